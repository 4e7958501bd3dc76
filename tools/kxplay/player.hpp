#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/headless_host.hpp"

namespace kxplay {

using engine::Vec2;

/// A step could not be done, or found something other than it expected.
class StepFailed : public engine::Error {
public:
    using Error::Error;
};

/// Someone at a headless device, who changes the game only as a player could. Points are pixels from the top left of
/// the screen. Every action runs the frames that it needs to be seen by the game.
class Player {
public:
    static constexpr int kPatience = 900;  // frames

    explicit Player(int seed = 1);

    engine::HeadlessHost& host() { return m_host; }

    /// Makes every following frame take a time of its own, drawn from the seed as a busy machine's frames come: most
    /// about as long as the target frame rate says, some two or three times as long, a few a long stall.
    void MakeFramesUneven() { m_unevenFrames = true; }
    bool FramesUneven() const { return m_unevenFrames; }

    /// Throws StepFailed once the game has quit.
    void Step(int frames = 1);
    /// Steps until `done` holds, which may be at once. False if it still does not after `frames`.
    bool StepUntil(const std::function<bool()>& done, int frames = kPatience);

    /// A finger goes down. `downAt`, in real time, is when it did: before the frame that reads it begins.
    void Press(Vec2 point, int finger = 0, std::optional<float> downAt = std::nullopt);
    void Move(Vec2 point, int finger = 0);
    void Release(int finger = 0);
    void Tap(Vec2 point);
    /// A tap whose finger went down halfway through the last frame, while its picture was still being made, as a finger
    /// does on a busy machine: what that frame put up was not yet on the screen.
    void TapDuringFrame(Vec2 point);
    /// Whether the platform's dialog, or the game's own quit question where the platform has none, is open.
    static bool QuestionOpen();
    /// Presses and releases the back key, which cancels an open native dialog instead.
    void Back();
    /// Presses a button of the open native dialog, or of the game's own quit question.
    void Answer(bool positive);

    /// Where an active object, by name or path, is on the screen: the middle of its touch box, if it has one. A name
    /// "gui:LABEL" is the middle of the immediate-mode button of that label in the last interface pass.
    Vec2 Locate(std::string_view name) const;
    static constexpr std::string_view kGuiPrefix = "gui:";
    void TapOn(std::string_view name) { Tap(Locate(name)); }
    /// Steers the on-screen pad in a straight line to a place, in game units: slowing as he comes near, or at a run
    /// to the last frame, the pad let go as he arrives.
    void WalkTo(float x, float z, int frames = kPatience, bool run = false);
    /// Steers the pad towards the place for that many frames, whatever stands in the way, then lets it go: the hero
    /// walks up to what is there and stays pressed against it.
    void PushTo(float x, float z, int frames);

    /// Before the first frame: starts the field game on a map instead of the title, as a continued game with the
    /// start event `eventNo` would, and steps until the player walks there.
    void StartField(const std::string& mapName, int eventNo = 0, int frames = kPatience);
    /// Before the first frame: boots into the debug menu's loop instead of the title, and steps until its scene runs.
    void StartDebug(int frames = kPatience);

    /// Random taps, drags and back keys. It declines to quit. With `keepOn` it stops early, before a tap or a drag,
    /// once that no longer holds.
    void Monkey(int frames, const std::function<bool()>& keepOn = {});

    /// Draws the next frame for real and saves it as a PNG.
    void Shot(const std::string& path);

    /// Makes any error report of the engine fail the step in which it comes.
    bool failsOnErrors = false;
    /// Run after every frame, the innermost last; each throws StepFailed on what it finds wrong.
    std::vector<std::function<void()>> frameChecks;

    /// What each frame so far cost, in milliseconds.
    const std::vector<float>& frameCosts() const { return m_frameCosts; }
    /// The processor time that the main thread spent in each frame, in milliseconds: unlike the frame's own time, it
    /// leaves out what the thread waited for, be it the loader threads or a core on a crowded machine.
    const std::vector<float>& frameProcessorCosts() const { return m_frameProcessorCosts; }

private:
    /// Between the top-left points of steps and the engine's lower-left ones, either way.
    static Vec2 Flipped(Vec2 point);
    Vec2 RandomPoint();
    double UnevenFrameSeconds();

    engine::HeadlessHost m_host;
    engine::Random m_random;
    // Apart from the random player's, so that its taps stay the same with or without uneven frames.
    engine::Random m_frameTimes;
    bool m_unevenFrames = false;
    std::vector<float> m_frameCosts;
    std::vector<float> m_frameProcessorCosts;
};

/// The frames that the random player has played so far in this run, over all its steps.
int MonkeyFrames();

/// Whether an active object, by name or path, is where `Player::Locate` finds it: on the screen.
bool IsOnScreen(std::string_view name);
/// Where the middle of the object's touch box, or the object itself, is on the screen, in pixels from the top left;
/// none when it is not on the screen.
std::optional<Vec2> WhereOnScreen(std::string_view name);

}  // namespace kxplay
