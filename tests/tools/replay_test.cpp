#include "kxplay/replay.hpp"

#include <gtest/gtest.h>

#include "engine/host/input.hpp"

namespace kxplay {
namespace {

using Kind = Replay::Pointer::Kind;

// What the window's trace says of a drag over the pad, with the lines of other kinds between that a replay passes over.
constexpr std::string_view kWindowTrace = R"(ALSA lib pcm.c:2666:(snd_pcm_open_noupdate) Unknown PCM default
trace 0 0.000 touch: the window game starts on local second 1798973190, its seed, at 720x1280 in a window of 720x1280, with SDL's clock at 163 ms 0.166 s after the game's
trace 0 0.000 touch: a long frame: 0.174 s
trace 2 0.241 touch: frames 1 to 3 took 173714192 66764956 66649534 (1000000000 a second)
trace 3 0.307 touch: mouse down button 1 at 360,1077 (sdl 470 ms)
trace 3 0.307 touch: touch 0 began at 360,203
trace 4 0.374 ui: press Centre at 360,203, down 0.000 s ago over the picture of frame 3
trace 4 0.374 touch: mouse motion to 405,1077 (sdl 537 ms)
trace 5 0.441 touch: frames 4 to 6 took 66667164 66674772 66670870 (1000000000 a second)
trace 6 0.508 touch: mouse up button 1 at 405,1077 (sdl 671 ms)
trace 6 0.508 touch: key escape down
)";

TEST(Replay, TakesTheWindowsSeedFrameTimesAndPointerEventsFromItsTrace) {
    const Replay replay = Replay::Parse(kWindowTrace);
    EXPECT_EQ(replay.StartSecond(), 1798973190);
    EXPECT_TRUE(replay.HasFrameTimes());
    EXPECT_EQ(replay.LastFrame(), 6);
    // The host's own seconds to the last bit, so that the frames' real times add up as the window's did.
    EXPECT_EQ(replay.FrameSeconds(1), 173714192.0 / 1e9);
    EXPECT_EQ(replay.FrameSeconds(6), 66670870.0 / 1e9);

    const auto down = replay.PointersBefore(3);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].kind, Kind::Down);
    EXPECT_EQ(down[0].button, 1);
    EXPECT_EQ(down[0].at, Vec2(360, 1077));
    EXPECT_EQ(down[0].sdlMs, 470u);
    const auto motion = replay.PointersBefore(4);
    ASSERT_EQ(motion.size(), 1u);
    EXPECT_EQ(motion[0].kind, Kind::Motion);
    EXPECT_EQ(motion[0].at, Vec2(405, 1077));
    const auto up = replay.PointersBefore(6);
    ASSERT_EQ(up.size(), 2u);
    EXPECT_EQ(up[0].kind, Kind::Up);
    EXPECT_EQ(up[1].kind, Kind::KeyDown);
    EXPECT_EQ(up[1].button, static_cast<int>(engine::input::Key::Escape));
    EXPECT_TRUE(replay.PointersBefore(5).empty());
}

TEST(Replay, SharesTheTimeBetweenStampsOutAmongFramesAnOlderTraceDoesNotTime) {
    // Frames 1 to 4 took 0.5 s in all, of which the long second frame took 0.3; frames 5 to 9 took 0.5 s.
    const Replay replay = Replay::Parse(
        "trace 1 0.100 touch: a long frame: 0.300 s\n"
        "trace 4 0.500 ui: press Centre at 360,203, down 0.001 s ago over the picture of frame 3\n"
        "trace 9 1.000 balloon: window 0 opens a balloon for npc 73\n");
    EXPECT_FALSE(replay.HasFrameTimes());
    EXPECT_FALSE(replay.StartSecond());
    EXPECT_EQ(replay.LastFrame(), 9);
    EXPECT_DOUBLE_EQ(replay.FrameSeconds(1), 0.1);
    EXPECT_DOUBLE_EQ(replay.FrameSeconds(2), 0.3);
    EXPECT_DOUBLE_EQ(replay.FrameSeconds(3), 0.05);
    EXPECT_DOUBLE_EQ(replay.FrameSeconds(4), 0.05);
    for (int frame = 5; frame <= 9; ++frame) EXPECT_DOUBLE_EQ(replay.FrameSeconds(frame), 0.1) << frame;
    // After the last line, the game's own rate.
    EXPECT_DOUBLE_EQ(replay.FrameSeconds(10), 1.0 / 15.0);
}

}  // namespace
}  // namespace kxplay
