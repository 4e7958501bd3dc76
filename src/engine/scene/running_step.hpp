#pragma once

#include <string_view>

namespace engine {

class Component;

/// What the scene is running at this moment: whose hook, routine or operation, by name ("OnUpdate", "a routine",
/// "OnClick"). A report made from inside a step, such as who took an input lock, reads it; nothing is kept after.
struct RunningStep {
    const Component* component = nullptr;  // null outside any component's step
    std::string_view step;                 // a name that lives as long as the step

    static const RunningStep& Current();
};

namespace detail {
inline RunningStep runningStep;  // set only by StepScope
}

inline const RunningStep& RunningStep::Current() { return detail::runningStep; }

/// Makes a step the running one for the length of a scope, and puts back the one that it found.
class StepScope {
public:
    StepScope(const Component& component, std::string_view step) : m_outer(detail::runningStep) {
        detail::runningStep = {&component, step};
    }
    ~StepScope() { detail::runningStep = m_outer; }
    StepScope(const StepScope&) = delete;
    StepScope& operator=(const StepScope&) = delete;

private:
    RunningStep m_outer;
};

}  // namespace engine
