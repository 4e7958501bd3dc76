/*
 * Turns a player's actions into touches, keys and answers for the headless host. Nearly every
 * action hands its input over and then calls Step, since the game sees the input only when a frame
 * runs. Step is thus where each frame is timed, noted and checked, and where a quit game or a
 * reported error turns into StepFailed. The random player is built from the same actions and draws
 * from a generator of its own, so a seed repeats its choices as long as the game answers alike.
 */
#include "kxplay/player.hpp"

#include <chrono>
#include <ctime>

#include "engine/host/device.hpp"
#include "engine/host/input.hpp"
#include "engine/host/screen.hpp"
#include "engine/ui/ui_camera.hpp"
#include "kxplay/report.hpp"
#include "kxplay/state_keys.hpp"
#include "online/quit_dialog_editor.hpp"

namespace kxplay {

namespace device = engine::device;
namespace input = engine::input;
namespace screen = engine::screen;

namespace {
double ThreadProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

int monkeyFramesBefore = 0;             // of the random player's finished steps
// A step that throws leaves this set, so MonkeyFrames goes on counting from its start.
std::optional<int> monkeyRunningSince;  // the frame at which its running step began
}  // namespace

int MonkeyFrames() {
    return monkeyFramesBefore + (monkeyRunningSince ? engine::clock::FrameCount() - *monkeyRunningSince : 0);
}

// All three get the same seed but draw separately, so one's draws never shift another's.
Player::Player(int seed) : m_host(seed), m_random(seed), m_frameTimes(seed) {
    m_frameCosts.reserve(kFramesRecorded);
    m_frameProcessorCosts.reserve(kFramesRecorded);
}

void Player::Step(int frames) {
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < frames; ++i) {
        // Asked before each frame, so the frame in which the game quits still finishes, and only a
        // further one throws.
        if (device::IsQuitting()) throw StepFailed("the game has quit");
        if (m_unevenFrames) m_host.SetFrameSeconds(UnevenFrameSeconds());
        const Clock::time_point start = Clock::now();
        const double processorStart = ThreadProcessorMilliseconds();
        m_host.StepFrame();
        m_frameCosts.push_back(std::chrono::duration<float, std::milli>(Clock::now() - start).count());
        m_frameProcessorCosts.push_back(static_cast<float>(ThreadProcessorMilliseconds() - processorStart));
        NoteFrame(m_frameCosts.back());
        NoteStill();
        NoteNarration();
        for (std::size_t check = 0; check < frameChecks.size(); ++check) frameChecks[check]();
        if (failsOnErrors && !engine::ReportedErrors().empty()) throw StepFailed(engine::ReportedErrors().front());
    }
}

// One roll picks the kind of frame and a second draw its length. At 60 frames a second the
// interval is 16.7 ms: a roll of 3 is a stall of 50 to 200 ms, 10 a late frame of 25 to 50 ms, and
// 50 an ordinary one of 15 to 20 ms.
double Player::UnevenFrameSeconds() {
    constexpr int kLatePercent = 20;
    constexpr int kStallPercent = 5;
    constexpr int kFreeFrameRate = 60;  // what a free frame rate is taken to run at
    const int rate = engine::clock::TargetFrameRate();
    const double interval = 1.0 / (rate > 0 ? rate : kFreeFrameRate);
    const int roll = m_frameTimes.Range(0, 100);
    if (roll < kStallPercent) return interval * m_frameTimes.Range(3.0f, 12.0f);
    if (roll < kStallPercent + kLatePercent) return interval * m_frameTimes.Range(1.5f, 3.0f);
    return interval * m_frameTimes.Range(0.9f, 1.2f);
}

// The condition is also asked after the last frame: with `frames` at 2 it is asked up to three
// times around two steps.
bool Player::StepUntil(const std::function<bool()>& done, int frames) {
    for (; !done(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

// Its own inverse: on a screen 720 high, a y of 100 becomes 620, and 620 becomes 100 again.
Vec2 Player::Flipped(Vec2 point) { return {point.x, static_cast<float>(screen::Height()) - point.y}; }

void Player::Press(Vec2 point, int finger, std::optional<float> downAt) {
    input::PressTouch(finger, Flipped(point), downAt);
    Step();
}

void Player::Move(Vec2 point, int finger) {
    input::MoveTouch(finger, Flipped(point));
    Step();
}

void Player::Release(int finger) {
    input::ReleaseTouch(finger);
    Step();
}

void Player::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Player::TapDuringFrame(Vec2 point) {
    // The headless frame lasts its whole interval before its picture goes up.
    const float halfway = engine::clock::RealTime() + 0.5f / static_cast<float>(engine::clock::TargetFrameRate());
    Press(point, 0, halfway);
    Release();
}

bool Player::QuestionOpen() { return device::OpenQuestion() || kx::QuitDialogEditor::openDialog; }

void Player::Back() {
    if (device::OpenQuestion()) {
        device::GiveAnswer(device::Answer::Cancel);
        Step();
        return;
    }
    // One frame with the key down and one with it up, so that the game sees both the press and the
    // release.
    for (const bool held : {true, false}) {
        input::SetKey(input::Key::Escape, held);
        Step();
    }
}

void Player::Answer(bool positive) {
    using kx::QuitDialogEditor;
    if (device::OpenQuestion()) {
        device::GiveAnswer(positive ? device::Answer::Positive : device::Answer::Negative);
    } else if (QuitDialogEditor::openDialog) {
        TapOn(std::string(kGuiPrefix) + (positive ? QuitDialogEditor::labelPositive : QuitDialogEditor::labelNegative));
    } else {
        throw StepFailed("no dialog is open");
    }
    // The answer may have quit the game, and Step would then throw although the answer did what it
    // should.
    if (!device::IsQuitting()) Step();
}

Vec2 Player::RandomPoint() { return Vec2{m_random.Range(0, screen::Width()), m_random.Range(0, screen::Height())}; }

void Player::Monkey(int frames, const std::function<bool()>& keepOn) {
    constexpr int kBackPercent = 5;
    constexpr int kDragPercent = 30;
    constexpr int kMostDragLegs = 4;
    constexpr int kLongestPause = 6;  // frames

    const int start = engine::clock::FrameCount();
    const int end = start + frames;
    monkeyRunningSince = start;
    // The end is looked at only between actions, so a drag or a pause begun just before it runs
    // past `frames`.
    while (engine::clock::FrameCount() < end && (!keepOn || keepOn())) {
        // With no question open, 3 is a back key, 20 a drag and 60 a tap. With one open, an even
        // roll says No and an odd one goes back, so no random tap can hit Yes.
        const int roll = m_random.Range(0, 100);
        if (QuestionOpen() && roll % 2 == 0) {
            Answer(false);  // the quit dialog's No; a back key below cancels it
        } else if (roll < kBackPercent || QuestionOpen()) {
            Back();
        } else if (roll < kBackPercent + kDragPercent) {
            Press(RandomPoint());
            // Counts down to 0 inclusive, so that even a draw of 0 moves the finger once.
            for (int legs = m_random.Range(0, kMostDragLegs); legs >= 0; --legs) {
                Move(RandomPoint());
                Step(m_random.Range(0, kLongestPause));
            }
            Release();
        } else {
            Tap(RandomPoint());
        }
        Step(m_random.Range(0, kLongestPause));
    }
    // A back key near the end may have opened a question (the quit dialog on the field): the random player
    // dismisses it as it would during its run, so that what follows finds the game as the player left it. A back key
    // in the last frame has taken the quit dialog's block already, and the dialog comes up in the next.
    using engine::UICamera;
    const int quitBlock = 1 << static_cast<int>(UICamera::SystemBlock::QuitDialog);
    if (!QuestionOpen() && (UICamera::GetSystemBlockStatus() & quitBlock) != 0) Step();
    // Bounded, so that a question which will not close cannot hang the run.
    for (int tries = 0; QuestionOpen() && tries < 10; ++tries) Back();
    monkeyFramesBefore += engine::clock::FrameCount() - start;
    monkeyRunningSince.reset();
}

// Rasterising is on for this one frame only and goes back to what it was before the file is
// written, so a failed write does not leave it changed.
void Player::Shot(const std::string& path) {
    const bool wasRasterising = screen::IsRasterising();
    if (!screen::SetRasterising(true)) throw StepFailed("nothing can be drawn here");
    Step();
    screen::SetRasterising(wasRasterising);
    if (!screen::SavePng(path)) throw StepFailed("cannot write " + path);
}

}  // namespace kxplay
