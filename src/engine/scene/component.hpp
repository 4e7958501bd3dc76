#pragma once

#include <string_view>
#include <vector>

#include "engine/core/link.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/argument.hpp"

namespace engine {

class ClassInfo;
class Object;
template <class T>
class Class;

/// Behaviour attached to an Object, made with Object::Add or from a stored object. A subclass overrides the hooks that
/// it needs, and says in `static void Describe(Class<T>&)` what data may set and messages may call (see class.hpp).
/// Its constructor cannot reach the object yet: OnCreate is the place for that.
class Component : public Linkable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Object& object() const { return *m_object; }
    const ClassInfo& classInfo() const { return *m_class; }

    /// Counts up in creation order: a stable tie-break and identity.
    int serial() const { return m_serial; }

    bool enabled() const { return m_enabled; }
    void set_enabled(bool enabled);

    /// Enabled, on an object that is active in the scene.
    bool running() const { return m_running; }

    /// Removes this component after the current phase of the frame; until then it works as before.
    void Destroy();
    /// Removes it at once. Its memory stays until the frame ends, so a caller up the stack may finish.
    void DestroyNow();

    /// Takes the routine's first step now and then one in each later frame, also while the component is disabled.
    /// Deactivating the object ends it; on an inactive object it never starts. Returns it, for StopRoutine.
    Routine StartRoutine(Routine routine);
    void StopRoutine(const Routine& routine);
    void StopAllRoutines();

    /// Calls a described operation of this component now. False if it has none of that name.
    bool Call(std::string_view operation, const Argument& argument = {});

    /// Calls it after `seconds` of scaled time, and at the earliest in the next frame. The call is made even if the
    /// component is disabled or its object inactive by then.
    void CallLater(std::string_view operation, float seconds, Argument argument = {});
    /// An empty name stands for every operation.
    void CancelCalls(std::string_view operation = {});
    bool HasDelayedCall(std::string_view operation = {}) const;

private:
    friend class Object;
    friend class Scheduler;

    // The hooks, in the order of a life. They are private because the empty ones take a component off the per-frame
    // lists: a subclass overrides them but must not call them. An exception in a hook is reported and goes no further.

    /// Once, when the object is first active in the scene, even if the component is disabled. Stored fields are set.
    virtual void OnCreate() {}
    /// Whenever running() turns true.
    virtual void OnEnable() {}
    /// Once, while running, before the first OnUpdate or OnLateUpdate.
    virtual void OnStart() {}
    virtual void OnUpdate() { m_hooks[kUpdate].wanted = false; }
    /// After all updates, routines and animation.
    virtual void OnLateUpdate() { m_hooks[kLateUpdate].wanted = false; }
    /// Whenever running() turns false, also before OnDestroy.
    virtual void OnDisable() {}
    /// Only after an OnCreate. Links to the component and its object still hold.
    virtual void OnDestroy() {}
    /// Starts and updates run by rising order, then in creation order.
    virtual int executionOrder() const { return 0; }

    enum class Life { Dormant, Creating, Created, Destroyed };
    enum FrameHook { kUpdate, kLateUpdate, kFrameHookCount };
    struct HookState {
        bool wanted = true;
        bool listed = false;
    };

    /// Runs the hooks that a change of the enabled or active state calls for.
    void Refresh();
    /// Runs the closing hooks.
    void Retire();
    /// `name` is the hook's, for RunningStep.
    void RunHook(void (Component::*hook)(), std::string_view name);

    Object* m_object = nullptr;
    const ClassInfo* m_class = nullptr;
    int m_serial = 0;
    int m_routineCount = 0;
    Life m_life = Life::Dormant;
    bool m_enabled = true;
    bool m_running = false;
    bool m_started = false;
    HookState m_hooks[kFrameHookCount];
};

}  // namespace engine
