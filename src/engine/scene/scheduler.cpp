/*
 * Holds the queues behind each phase of a frame: starts, updates, routines, delayed calls and
 * destruction. Entries refer to components and objects by link, so a phase checks that its target
 * is still there before using it. Hooks may add or stop work while a phase runs, so the loops take
 * a batch out, go by index or let newcomers wait in a separate list. Stopped entries are only
 * marked, and a later sweep removes them.
 */
#include "engine/scene/scheduler.hpp"

#include "engine/scene/running_step.hpp"

namespace engine {

void ReportFailure(const Component& component, const std::exception& error) {
    ReportError(fmt::format("{} ({})", component.object().path(), component.classInfo().name()), error.what());
}

void Scheduler::Enlist(Component& component) {
    if (!component.m_started) m_unstarted.emplace_back(&component);
    for (int which = 0; which < Component::kFrameHookCount; ++which) {
        auto& state = component.m_hooks[which];
        // The listed flag prevents a second entry when a component stops and runs again before
        // RunList has dropped it.
        if (state.wanted && !std::exchange(state.listed, true)) m_lists[which].joining.emplace_back(&component);
    }
}

void Scheduler::SortByOrder(std::vector<Link<Component>>& components) {
    // Dead links must go first, because the sort reads through each one. Order -1 comes before 0,
    // and at equal order serial 4 comes before serial 7.
    std::erase(components, nullptr);
    std::ranges::stable_sort(
        components, {}, [](const Link<Component>& each) { return std::pair(each->executionOrder(), each->m_serial); });
}

void Scheduler::RunStarts() {
    // An OnStart may enlist further components; they form the next batch, within the same call.
    while (!m_unstarted.empty()) {
        auto batch = std::exchange(m_unstarted, {});
        SortByOrder(batch);
        for (const auto& component : batch) {
            // The exchange stands last, so a component that is not running keeps m_started false
            // and can be enlisted again. A duplicate entry finds it true and is skipped.
            if (!component || !component->m_running || std::exchange(component->m_started, true)) continue;
            component->RunHook(&Component::OnStart, "OnStart");
        }
    }
}

void Scheduler::RunList(Component::FrameHook which, void (Component::*hook)(), std::string_view name) {
    auto& [members, joining] = m_lists[which];
    if (!joining.empty()) {
        // Newcomers join only before the pass. One that is enlisted by a hook waits for the next
        // pass, and members does not move under the loop below.
        members.insert(members.end(), joining.begin(), joining.end());
        joining.clear();
        SortByOrder(members);
    }
    for (const auto& component : members) {
        if (component && component->m_running && component->m_started) component->RunHook(hook, name);
    }
    std::erase_if(members, [which](const Link<Component>& component) {
        if (!component) return true;
        auto& state = component->m_hooks[which];
        // Clearing the flag of a dropped component lets Enlist add it again later.
        state.listed = state.wanted && component->m_running;
        return !state.listed;
    });
}

void Scheduler::StartRoutine(Component& owner, Routine routine) {
    ++owner.m_routineCount;
    m_routines.push_back({&owner, std::move(routine), clock::FrameCount()});
    // The first step runs inside this call. The recorded frame keeps RunRoutines from stepping it
    // again in the same frame.
    StepRoutine(m_routines.size() - 1);
}

void Scheduler::StepRoutine(std::size_t index) {
    // The step may start routines, which moves the entries.
    const Component& owner = *m_routines[index].owner;
    Routine routine = m_routines[index].routine;
    const StepScope scope(owner, "a routine");
    try {
        if (routine.Step()) return;
    } catch (const std::exception& error) {
        ReportFailure(owner, error);
    }
    // Reached when the routine has ended or thrown. If it was stopped during its own step, the
    // owner is already null and the count is not lowered twice.
    Release(m_routines[index]);
}

void Scheduler::Release(RunningRoutine& entry) {
    if (entry.owner) --entry.owner->m_routineCount;
    // The entry stays in place, marked by a null owner, because RunRoutines may be walking the
    // vector by index.
    entry.owner = nullptr;
    entry.routine.Stop();
}

void Scheduler::StopRoutines(Component& owner, const Routine* only) {
    for (auto& entry : m_routines) {
        if (entry.owner == &owner && (!only || entry.routine == *only)) Release(entry);
    }
}

void Scheduler::RunRoutines() {
    for (std::size_t i = 0; i < m_routines.size(); ++i) {
        if (m_routines[i].owner && m_routines[i].startFrame != clock::FrameCount()) StepRoutine(i);
    }
    // The locals of an abandoned routine may reach the scheduler as they go, so they go last.
    std::vector<Routine> ended;
    std::erase_if(m_routines, [&](const RunningRoutine& entry) {
        if (!entry.owner) ended.push_back(entry.routine);
        return !entry.owner;
    });
}

void Scheduler::CallLater(Component& target, std::string_view operation, float seconds, Argument argument) {
    m_calls.push_back(
        {&target, std::string(operation), std::move(argument), clock::TimeAfter(seconds), clock::FrameCount()});
}

void Scheduler::CancelCalls(const Component& target, std::string_view operation) {
    for (auto& call : m_calls) {
        // An empty operation matches all calls of the target. The slot is only cleared, so
        // cancelling from inside RunDelayedCalls shifts nothing.
        if (call.Matches(target, operation)) call.target = nullptr;
    }
}

bool Scheduler::HasDelayedCall(const Component& target, std::string_view operation) const {
    return std::ranges::any_of(m_calls, [&](const DelayedCall& call) { return call.Matches(target, operation); });
}

void Scheduler::RunDelayedCalls() {
    // Calls due at the same time keep the order in which they were made.
    std::ranges::stable_sort(m_calls, {}, &DelayedCall::time);
    for (std::size_t i = 0; i < m_calls.size(); ++i) {
        DelayedCall& slot = m_calls[i];
        // A call made in this frame waits even with a delay of 0, so calls that keep renewing
        // themselves cannot hold the loop.
        if (!slot.target || slot.frame == clock::FrameCount() || slot.time > clock::PreciseTime()) continue;
        // The slot is emptied before the call, which may grow the vector and invalidate the
        // reference. The operation also no longer counts as pending while it runs.
        const DelayedCall call = std::exchange(slot, {});
        call.target->Call(call.operation, call.argument);
    }
    std::erase_if(m_calls, [](const DelayedCall& call) { return !call.target; });
}

void Scheduler::DestroyAfter(Object& object, float seconds) {
    m_timedObjects.emplace_back(&object, clock::TimeAfter(seconds));
}

void Scheduler::RunDestruction() {
    std::erase_if(m_timedObjects, [this](const auto& timed) {
        const bool due = timed.second <= clock::PreciseTime();
        if (due) m_doomedObjects.push_back(timed.first);
        return due;
    });
    // Destruction may doom more, so this repeats until both lists are empty. Each list is taken
    // out before its loop, which leaves additions a fresh one.
    while (!m_doomedComponents.empty() || !m_doomedObjects.empty()) {
        for (const auto& component : std::exchange(m_doomedComponents, {})) {
            if (component) component->DestroyNow();
        }
        for (const auto& object : std::exchange(m_doomedObjects, {})) {
            if (object) object->DestroyNow();
        }
    }
}

void Scheduler::FreeBuried() {
    // Components first, as their destructors may still look at their objects.
    while (!m_buriedComponents.empty() || !m_buriedObjects.empty()) {
        // Destructors may bury more; that lands in the emptied member and is freed on the next
        // turn.
        std::exchange(m_buriedComponents, {}).clear();
        std::exchange(m_buriedObjects, {}).clear();
    }
}

}  // namespace engine
