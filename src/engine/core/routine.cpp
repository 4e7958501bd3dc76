/*
 * Drives coroutines one step at a time. Each yield leaves its wait in the promise, as a value, a
 * wake time or a nested routine, and the next step settles that wait before it resumes the body.
 * Copies of a Routine share one Frame, which owns the coroutine.
 */
#include "engine/core/routine.hpp"

namespace engine {

struct Routine::Frame {
    explicit Frame(std::coroutine_handle<promise_type> coroutine) : handle(coroutine) {}
    Frame(const Frame&) = delete;
    ~Frame() { handle.destroy(); }

    /// One step; false when the routine has ended.
    bool Advance();

    std::coroutine_handle<promise_type> handle;
    bool stepping = false;
    bool ended = false;
};

bool Routine::Frame::Advance() {
    promise_type& promise = handle.promise();
    // A value lasts for one step, so a step spent waiting shows none.
    promise.value.reset();
    if (promise.wakeTime && clock::PreciseTime() < *promise.wakeTime) return true;
    promise.wakeTime.reset();

    do {
        if (promise.nested && promise.nested->Step()) {
            promise.value = promise.nested->value();
            return true;
        }
        promise.nested.reset();
        // The nested routine may have stopped this one during its own step; the body must then not
        // go on.
        if (ended) return false;
        handle.resume();
        // The promise stored the exception when the body threw; here it reaches whoever stepped.
        if (promise.error) std::rethrow_exception(promise.error);
    } while (promise.nested);
    return !handle.done();
}

bool Routine::Step() {
    if (!running()) return false;
    // Without this copy, the coroutine could be destroyed while it is still running.
    const std::shared_ptr<Frame> frame = m_frame;  // the body may drop this Routine
    if (frame->stepping) throw Error("a routine stepped itself");
    frame->stepping = true;
    try {
        if (!frame->Advance()) frame->ended = true;
    } catch (...) {
        frame->ended = true;
        throw;
    }
    frame->stepping = false;
    return !frame->ended;
}

void Routine::Stop() {
    if (m_frame) m_frame->ended = true;
}

bool Routine::running() const { return m_frame && !m_frame->ended; }

std::optional<int> Routine::value() const { return m_frame ? m_frame->handle.promise().value : std::nullopt; }

Routine Routine::promise_type::get_return_object() {
    Routine routine;
    routine.m_frame = std::make_shared<Frame>(std::coroutine_handle<promise_type>::from_promise(*this));
    return routine;
}

std::suspend_always Routine::promise_type::yield_value(int number) {
    value = number;
    return {};
}

std::suspend_always Routine::promise_type::yield_value(WaitSeconds wait) {
    wakeTime = clock::TimeAfter(wait.seconds);
    return {};
}

std::suspend_always Routine::promise_type::yield_value(Routine inner) {
    nested = std::move(inner);
    return {};
}

}  // namespace engine
