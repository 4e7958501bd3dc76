#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.hpp"

namespace engine {

/// Reports an exception that came out of a component, under its object's path and its class.
void ReportFailure(const Component& component, const std::exception& error);

/// The scene's own bookkeeping: who runs when, and what waits to be destroyed. Private to engine/scene.
class Scheduler {
public:
    static Scheduler& Get() { return Immortal<Scheduler>(); }

    std::vector<Object*> roots;  // owned
    int objectCount = 0;
    int NextSerial() { return ++m_serial; }

    /// Puts a component that has begun to run on the lists of the frame.
    void Enlist(Component& component);
    void RunStarts();
    void RunUpdates() { RunList(Component::kUpdate, &Component::OnUpdate, "OnUpdate"); }
    void RunLateUpdates() { RunList(Component::kLateUpdate, &Component::OnLateUpdate, "OnLateUpdate"); }

    void StartRoutine(Component& owner, Routine routine);
    /// All of the owner's for null.
    void StopRoutines(Component& owner, const Routine* only);
    void RunRoutines();

    void CallLater(Component& target, std::string_view operation, float seconds, Argument argument);
    void CancelCalls(const Component& target, std::string_view operation);
    bool HasDelayedCall(const Component& target, std::string_view operation) const;
    void RunDelayedCalls();

    void DestroyLater(Object& object) { m_doomedObjects.emplace_back(&object); }
    void DestroyLater(Component& component) { m_doomedComponents.emplace_back(&component); }
    void DestroyAfter(Object& object, float seconds);
    void RunDestruction();

    /// Keeps the memory of what was destroyed until FreeBuried.
    void Bury(std::unique_ptr<Object> object) { m_buriedObjects.push_back(std::move(object)); }
    void Bury(std::unique_ptr<Component> component) { m_buriedComponents.push_back(std::move(component)); }
    void FreeBuried();

private:
    struct HookList {
        std::vector<Link<Component>> members;  // in running order
        std::vector<Link<Component>> joining;
    };
    struct RunningRoutine {
        Link<Component> owner;  // null once stopped
        Routine routine;
        int startFrame;
    };
    struct DelayedCall {
        Link<Component> target;  // null once made or cancelled
        std::string operation;
        Argument argument;
        double time;
        int frame;

        bool Matches(const Component& component, std::string_view name) const {
            return target == &component && (name.empty() || name == operation);
        }
    };

    static void SortByOrder(std::vector<Link<Component>>& components);
    void RunList(Component::FrameHook which, void (Component::*hook)(), std::string_view name);
    void StepRoutine(std::size_t index);
    static void Release(RunningRoutine& entry);

    int m_serial = 0;
    std::vector<Link<Component>> m_unstarted;
    HookList m_lists[Component::kFrameHookCount];
    std::vector<RunningRoutine> m_routines;
    std::vector<DelayedCall> m_calls;
    std::vector<std::pair<Link<Object>, double>> m_timedObjects;
    std::vector<Link<Object>> m_doomedObjects;
    std::vector<Link<Component>> m_doomedComponents;
    std::vector<std::unique_ptr<Object>> m_buriedObjects;
    std::vector<std::unique_ptr<Component>> m_buriedComponents;
};

}  // namespace engine
