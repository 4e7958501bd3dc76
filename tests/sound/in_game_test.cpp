/*
 * Plays jingles in the booted game to check what surrounds the sound: the input lock a jingle may
 * hold, and the pause of the application. The fixture writes the jingle's bank, gives the jingle
 * slot its object, buffer and stream, and loads a scene; Play then opens and starts a jingle and
 * steps the game until it sounds.
 */
#include <gtest/gtest.h>

#include "app/app.hpp"
#include "app/input/game_input_manager.hpp"
#include "app/mloop.hpp"
#include "engine/ui/ui_camera.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/stream/game_stream.hpp"
#include "sound/stream/snd_stream.hpp"
#include "sound/stream/strm_manager.hpp"
#include "support/test_game.hpp"
#include "support/tone_bank.hpp"

namespace kx {
namespace {

using engine::UICamera;

/// The booted game without an audio device, with an input manager and a jingle of one second.
class SoundInGameTest : public testing::Test {
protected:
    // The second number has no bank written for it, so opening it fails.
    static constexpr int kJingle = 63, kMissingJingle = 999;

    SoundInGameTest() {
        game.WriteFile("wav/bgm/BG_063.android.abk.bytes", test::ToneBank(1.0f));
        kx_sound::LoadSndFileInfo();
        slots.AssignStrmDat(STRM_HDL_ID_ME, MakeRef<CStrmObj>());
        slots.AllocStrmBuff(STRM_HDL_ID_ME, BytePtr::New(16), 16);
        slots.CreateStrm(STRM_HDL_ID_ME, game_stream::STREAM_DEF_CHANNEL);
        game.LoadScene("Touches");
    }

    void Play(int jingle, bool blockInput) {
        kx_sound::OpenStreamingMe(jingle, false);
        kx_sound::PlayStreamingMe(blockInput);
        // A jingle is first heard in its fourth step, so after six it is well under way.
        game.Step(6);
    }

    // Members are set up in the order they are declared: the game is booted before the stream
    // manager is fetched from it.
    test::TestGame game{"shell"};
    CStrmManager& slots = mloop::GetStrmManager();
};

TEST_F(SoundInGameTest, AJingleLocksInputOnlyWhileItSounds) {
    Play(kJingle, true);
    EXPECT_EQ(UICamera::GetLockCount(), 1);
    game.Step(16);
    EXPECT_EQ(slots.GetStatus(STRM_HDL_ID_ME), STRM_STAT::STOP);
    EXPECT_EQ(UICamera::GetLockCount(), 0);

    kx_sound::CloseStreamingMe();
    Play(kMissingJingle, true);
    // A jingle that fails to load must not leave the lock behind, or the player could no longer
    // touch anything.
    EXPECT_EQ(UICamera::GetLockCount(), 0);
    EXPECT_EQ(engine::TakeErrors().size(), 1u);
}

TEST_F(SoundInGameTest, AJingleThatDoesNotBlockReleasesTheLockOfTheOneItCutsOff) {
    Play(kJingle, true);
    kx_sound::CloseStreamingMe();
    Play(kJingle, false);
    EXPECT_EQ(slots.GetStatus(STRM_HDL_ID_ME), STRM_STAT::PLAY);
    // The first jingle was closed while it sounded, so its lock could not be released by its end.
    EXPECT_EQ(UICamera::GetLockCount(), 0);
}

TEST_F(SoundInGameTest, SoundStandsStillWhileTheApplicationIsPaused) {
    Play(kJingle, false);
    const CSndStream& jingle = *snd_strm::GetStream(slots.GetStrmHdl(STRM_HDL_ID_ME));
    const int before = jingle.GetPlayTime();
    App::soundPlace->Broadcast("OnApplicationPause", true);
    game.Step(3);
    // Equality is meant: not even one step of the jingle may pass during the pause.
    EXPECT_EQ(jingle.GetPlayTime(), before);
    App::soundPlace->Broadcast("OnApplicationPause", false);
    game.Step(3);
    EXPECT_GT(jingle.GetPlayTime(), before);
}

}  // namespace
}  // namespace kx
