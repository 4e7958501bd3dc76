#pragma once

/// Turns engine frames into game frames, of which the game's logic counts 30 a second. Everything here describes the
/// frame that was last stepped.
namespace kx::GameDeltaFrame {

inline constexpr int CONSOLE_FPS = 30;
inline constexpr float CONSOLE_FPS_F = 30.0f;

void Init();
void Step();
/// Back to the state before any frame was stepped: no time taken, each engine frame one game frame.
void Restart();

/// In seconds.
float GetDeltaTime();
/// The whole game frames that this engine frame stands for. The fraction is carried to the next.
int GetDeltaFrame();

/// Scales a quantity per game frame (a speed, a motion step) to one engine frame. It is 0.01 over the true rate.
float MOTSPEED_ADJUSTRATE(float perGameFrame = 1.0f);

/// Scale a count of game frames (a duration, a wait) to engine frames.
int TIMESPEED_ADJUSTRATE(int gameFrames);
float TSPEED_ADJUSTRATE_F(float gameFrames);

/// The same, but never for more frames a second than the fixed frame rate.
int TIMESPEED_ADJUSTRATE2(int gameFrames);
float TSPEED_ADJUSTRATE_F2(float gameFrames);

}  // namespace kx::GameDeltaFrame
