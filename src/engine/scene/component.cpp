/*
 * Moves a component through its life and runs its hooks. A change of the enabled flag or of the
 * object's activity ends in Refresh, which creates the component once and then brings m_running in
 * line; Retire closes it for good. Routines, delayed calls and deferred destruction are passed to
 * the Scheduler. Hooks and operations run inside a StepScope, and a std::exception from one is
 * reported here instead of reaching the caller.
 */
#include "engine/scene/component.hpp"

#include "engine/scene/object.hpp"
#include "engine/scene/running_step.hpp"
#include "engine/scene/scheduler.hpp"

namespace engine {

Argument::Argument(Object* object) : value(Link<Object>(object)) {}
Argument::Argument(Component* component) : value(Link<Component>(component)) {}

void Component::set_enabled(bool enabled) {
    m_enabled = enabled;
    Refresh();
}

void Component::Destroy() { Scheduler::Get().DestroyLater(*this); }

void Component::DestroyNow() {
    // Retire marks the component Destroyed before its hooks run, so a DestroyNow from within
    // OnDisable or OnDestroy ends here.
    if (m_life == Life::Destroyed) return;
    Retire();
    m_object->Remove(*this);
}

Routine Component::StartRoutine(Routine routine) {
    if (m_life == Life::Destroyed || !m_object->activeInScene()) return {};
    Scheduler::Get().StartRoutine(*this, routine);
    return routine;
}

void Component::StopRoutine(const Routine& routine) { Scheduler::Get().StopRoutines(*this, &routine); }

void Component::StopAllRoutines() {
    if (m_routineCount > 0) Scheduler::Get().StopRoutines(*this, nullptr);
}

bool Component::Call(std::string_view operation, const Argument& argument) {
    const auto overloads = m_class->FindOperation(operation);
    if (overloads.empty()) return false;
    const StepScope scope(*this, operation);
    try {
        // An overload that takes the argument goes before one that ignores it.
        for (const bool withArgument : {true, false}) {
            // Within a pass a subclass's overload comes first, but a base overload that takes the
            // argument still beats a subclass's that ignores it.
            for (const auto& overload : overloads) {
                if (overload.takesArgument == withArgument && overload.call(*this, argument)) return true;
            }
        }
        // Thrown inside the try so that it is reported like a failure of the operation itself.
        // Call then still returns true, because the name exists.
        throw Error(fmt::format("the argument does not fit operation {}", operation));
    } catch (const std::exception& error) {
        ReportFailure(*this, error);
    }
    return true;
}

void Component::CallLater(std::string_view operation, float seconds, Argument argument) {
    Scheduler::Get().CallLater(*this, operation, seconds, std::move(argument));
}

void Component::CancelCalls(std::string_view operation) { Scheduler::Get().CancelCalls(*this, operation); }

bool Component::HasDelayedCall(std::string_view operation) const {
    return Scheduler::Get().HasDelayedCall(*this, operation);
}

void Component::Refresh() {
    if (m_life == Life::Dormant && m_object->activeInScene()) {
        // A set_enabled within OnCreate re-enters Refresh, finds Creating and returns below; the
        // new flag is picked up once the hook is done.
        m_life = Life::Creating;
        RunHook(&Component::OnCreate, "OnCreate");
        // OnCreate may have destroyed the component, and that state must stay.
        if (m_life == Life::Creating) m_life = Life::Created;
    }
    if (m_life != Life::Created) return;
    // Comes before the early return because a disabled component, which is not running anyway, may
    // still have routines.
    if (!m_object->activeInScene()) StopAllRoutines();

    const bool running = m_enabled && m_object->activeInScene();
    if (running == m_running) return;
    // Set before the hook, since the hook may re-enter: a set_enabled(false) in OnEnable runs
    // OnDisable at once, nested in it.
    m_running = running;
    if (running) Scheduler::Get().Enlist(*this);
    RunHook(running ? &Component::OnEnable : &Component::OnDisable, running ? "OnEnable" : "OnDisable");
}

void Component::Retire() {
    // Marking it first makes any Refresh from the closing hooks do nothing. A dormant component
    // leaves without hooks, as it never had its OnCreate.
    const Life life = std::exchange(m_life, Life::Destroyed);
    if (life == Life::Dormant || life == Life::Destroyed) return;
    StopAllRoutines();
    if (std::exchange(m_running, false)) RunHook(&Component::OnDisable, "OnDisable");
    RunHook(&Component::OnDestroy, "OnDestroy");
}

void Component::RunHook(void (Component::*hook)(), std::string_view name) {
    const StepScope scope(*this, name);
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        ReportFailure(*this, error);
    }
}

}  // namespace engine
