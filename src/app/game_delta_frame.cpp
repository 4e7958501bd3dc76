/*
 * Measures each engine frame and converts between it and game frames of a thirtieth of a second.
 * Init and Step store the results in one shared State, and the getters and scalers just read it,
 * so they describe the last frame taken.
 */
#include "app/game_delta_frame.hpp"

#include "app/app.hpp"

namespace kx::GameDeltaFrame {
namespace {

// Motions and their events are timed with this excess in.
constexpr float kMotionRateBias = 0.01f;

struct State {
    float mDeltaTime = 0.0f;
    float mModTime = 0.0f;
    int mDeltaFrame = 0;
    float mDeltaPer60 = 1.0f;
    float m60PerDelta = 1.0f;
};

State& state() { return engine::Immortal<State>(); }

// At 60 engine frames a second, mDeltaPer60 is 2 and m60PerDelta is 0.5 plus the bias, 0.51.
void TakeFrameTime() {
    State& s = state();
    s.mDeltaTime = engine::clock::DeltaTime();
    const float framesPerSecond = 1.0f / s.mDeltaTime;
    s.mDeltaPer60 = framesPerSecond / CONSOLE_FPS_F;
    s.m60PerDelta = CONSOLE_FPS_F / framesPerSecond + kMotionRateBias;
}

}  // namespace

void Init() {
    state().mModTime = 0.0f;
    state().mDeltaFrame = 0;
    TakeFrameTime();
}

void Restart() { state() = State{}; }

void Step() {
    TakeFrameTime();
    State& s = state();
    s.mModTime += s.mDeltaTime;
    // Rounding to nearest can leave mModTime negative, which later frames make up. Frames of 0.02
    // s count 0.6, 0.2 and 0.8, giving 1, 0 and 1.
    s.mDeltaFrame = engine::RoundToInt(s.mModTime * CONSOLE_FPS_F);
    s.mModTime -= static_cast<float>(s.mDeltaFrame) / CONSOLE_FPS_F;
}

float GetDeltaTime() { return state().mDeltaTime; }
int GetDeltaFrame() { return state().mDeltaFrame; }

float MOTSPEED_ADJUSTRATE(float perGameFrame) { return state().m60PerDelta * perGameFrame; }

int TIMESPEED_ADJUSTRATE(int gameFrames) { return engine::ToInt(TSPEED_ADJUSTRATE_F(static_cast<float>(gameFrames))); }
float TSPEED_ADJUSTRATE_F(float gameFrames) { return state().mDeltaPer60 * gameFrames; }

int TIMESPEED_ADJUSTRATE2(int gameFrames) {
    return engine::ToInt(TSPEED_ADJUSTRATE_F2(static_cast<float>(gameFrames)));
}

// If the fixed rate is 60, the factor stops at 2, so 10 game frames never exceed 20.
float TSPEED_ADJUSTRATE_F2(float gameFrames) {
    const float fixed = static_cast<float>(App::FixedFrameRate) / CONSOLE_FPS_F;
    return (state().mDeltaPer60 < fixed ? state().mDeltaPer60 : fixed) * gameFrames;
}

}  // namespace kx::GameDeltaFrame
