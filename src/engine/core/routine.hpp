#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

struct NextFrame {};
inline constexpr NextFrame nextFrame;

/// Waits at least one frame, and until this much scaled time has passed.
struct WaitSeconds {
    float seconds;
};

/// A resumable routine: a coroutine that does nothing until its holder steps it. It may `co_yield`
///  - `nextFrame`, or an int that the holder reads with `value()`: the step ends;
///  - `WaitSeconds{s}`;
///  - another Routine, which takes its first step at once; when that ends, this one goes on in the same step.
/// Take parameters by value: a reference would outlive its target. Copies of a Routine are the same run;
/// destroying the last one abandons it.
class Routine {
public:
    struct promise_type;

    /// A routine that has already ended.
    Routine() = default;

    /// Runs to the next wait. Returns false once the routine has ended. An exception in the body ends the routine
    /// and comes out here. The body may destroy or replace this Routine; it then runs on to its next wait.
    bool Step();

    /// Ends the run for every copy. From inside the body, it takes effect at the next wait.
    void Stop();

    bool running() const;
    bool operator==(const Routine&) const = default;

    /// The int that the last step ended on, if it did.
    std::optional<int> value() const;

private:
    struct Frame;
    std::shared_ptr<Frame> m_frame;
};

struct Routine::promise_type {
    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(NextFrame) { return {}; }
    std::suspend_always yield_value(int number);
    std::suspend_always yield_value(WaitSeconds wait);
    std::suspend_always yield_value(Routine inner);
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::optional<int> value;
    std::optional<double> wakeTime;
    std::optional<Routine> nested;
    std::exception_ptr error;
};

}  // namespace engine
