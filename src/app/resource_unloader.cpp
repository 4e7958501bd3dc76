/*
 * Paces unloading with a start frame, a request flag and a timer in one shared state. UpdateTimer
 * or CallRequest raises the flag, Exec turns it into a CallDirect, and the Exec of a later frame
 * ends the unload.
 */
#include "app/resource_unloader.hpp"

#include "app/game_delta_frame.hpp"

namespace kx::ResourceUnloader {
namespace {

constexpr float kIntervalSeconds = 60.0f;

struct State {
    std::optional<int> sAsyncOp;  // the frame in which the running unload began
    bool sRequest = false;
    float sCallTimer = 0.0f;
};

State& state() { return engine::Immortal<State>(); }

}  // namespace

bool CallDirect() {
    if (IsActive()) return false;
    state().sAsyncOp = engine::clock::FrameCount();
    state().sCallTimer = 0.0f;
    return true;
}

void CallRequest() { state().sRequest = true; }

void Exec() {
    State& s = state();
    if (std::exchange(s.sRequest, false)) CallDirect();
    // An unload begun in frame 100 stays active through frame 100 and ends in the Exec of frame
    // 101.
    if (s.sAsyncOp && *s.sAsyncOp < engine::clock::FrameCount()) s.sAsyncOp.reset();
}

bool IsActive() { return state().sAsyncOp.has_value(); }

void UpdateTimer() {
    state().sCallTimer += GameDeltaFrame::GetDeltaTime();
    // Only a CallDirect that starts an unload resets the timer, so until then each update asks
    // again.
    if (state().sCallTimer >= kIntervalSeconds) CallRequest();
}

}  // namespace kx::ResourceUnloader
