/*
 * Runs sound effects through the game's sound system frame by frame, from the loading of a list to
 * the end of its sounds. The fixture writes a volume table, a tone bank and an effect list before
 * the sound starts; a test then loads the list as a bank, plays entries by their index and reads
 * back the sound that the entry holds. Requests are queued and acted on as frames pass, so the
 * frame counts between a call and its expectation are part of what is tested. The placement test
 * needs none of this and calls the volume and pan calculation directly.
 */
#include "app/field/kx_main_save.hpp"
#include "port/file_request.hpp"
#include "sound/se/snd_mngr.hpp"
#include "sound/se/snd_port_info.hpp"
#include "sound/sound_test.hpp"
#include "support/tone_bank.hpp"

namespace kx {
namespace {

using namespace snd_mngr;

// The values are row numbers of the EV_001 list below, so a row moved there must be moved here
// too.
enum Effect { kPlain, kLooping, kShared, kRedirected };

class EffectsTest : public SoundTest {
protected:
    EffectsTest() {
        engine.WriteFile("snd2/VolumeSetting.txt", "Android\nSE\t127\nSY\t64\nEND\n");
        engine.WriteFile("snd2/SEData/second.android.abk.bytes", test::ToneBank(1.0f));
        // The columns are split at tabs: the x in the eighth marks a loop, the ninth names the
        // sound. Row 2 names a sound of the system bank, while row 3 names no sound and points to
        // entry 42 of the SY list.
        engine.WriteFile("snd2/event/EV_001.snd",
                         "0\t\t\t\t\t0\t\t\tsecond.wav\t100\n"
                         "1\t\t\t\t\t1\t\tx\tsecond.wav\t100\n"
                         "2\t\t\t\t\t2\t\t\tSY_000_041.wav\t100\n"
                         "3\t\t\tSY\t\t42\n");
        test::StartSound();
    }

    // Two frames let the bank's file be read, so that a play request made afterwards starts in the
    // next step. The id is kept for Sound().
    SND_ID LoadReady() {
        id = sndLoadSound("EV_001");
        Frames(2);
        return id;
    }
    int Sound(int effect) const { return GetSeInfo(id, effect)->soundID; }

    SND_ID id;
};

TEST_F(EffectsTest, ASystemEffectIsHeardAtTheProductOfItsLevels) {
    id = kx_sound::GetSystemSndID();
    ASSERT_EQ(GetSeInfo(id, SystemSeCall::SY_OK)->def_vol, 100);
    kx_sound::SystemSePlay(SystemSeCall::SY_OK);
    Frames(2);
    EXPECT_EQ(Sound(SystemSeCall::SY_OK), -1) << "the request waits for the bank";
    test::StepSound();
    // The entry's 100/127, the SY level's 64/127 and a further factor of 0.8, which other gains in
    // these tests carry too, make 0.31744.
    EXPECT_NEAR(Gain(Sound(SystemSeCall::SY_OK)), 0.31744f, 1e-5f);
    EXPECT_GT(Peak(0.1f), 0.02f);

    kx_main::SystemSaveData().SoundOption.SeSw = 0;
    kx_main::SystemSaveData().SoundOption.BgmVol = 99;
    // The options reach the ports through this call. The switch takes the system port to 0, and a
    // BgmVol of 99 comes out as exactly 1, not as a percentage.
    kx_sound::SoundPortVolUpdate();
    EXPECT_EQ(sndGetDefPortVol(SND_PORT::SYS), 0.0f);
    EXPECT_EQ(kx_sound::GetSoundVolumeBGM(), 1.0f);
}

TEST_F(EffectsTest, PortsTakeTheirNumberOfBanksAndGiveEverythingBack) {
    // The count is taken once the stationed banks are in; taken earlier, they would be added to
    // those of the event lists.
    Frames(2);
    const int stationed = Banks();
    for (int bank = 0; bank < 4; ++bank) EXPECT_EQ(LoadReady(), CreateID(SND_PORT::EVENT, bank));
    EXPECT_EQ(sndLoadSound("EV_001"), snd_def::SND_ERROR);
    EXPECT_EQ(sndLoadSound(SND_PORT::ENV, "snd2/event/EV_001.snd"), snd_def::SND_ERROR);
    EXPECT_EQ(sndLoadSound("XX_001"), snd_def::SND_ERROR);
    // Two rows of the list, the plain and the looping one, take a slot apiece, so four loads take
    // eight.
    EXPECT_EQ(Banks(), stationed + 4 * 2) << "the shared effect takes no slot";
    EXPECT_FALSE(file::GetReadBGFile("snd2/SEData/second.android.abk.bytes"));
    sndDeleteBank(CreateID(SND_PORT::EVENT, 1));
    // With banks 0, 2 and 3 still loaded, the new one gets the number that was just freed.
    EXPECT_EQ(LoadReady(), CreateID(SND_PORT::EVENT, 1));
    kx_sound::AllInitPortSound();
    EXPECT_EQ(Banks(), stationed);
}

TEST_F(EffectsTest, SharedAndRedirectedEffectsPlayFromTheSystemBank) {
    LoadReady();  // before the stationed bank has loaded
    sndSePlay(id, kShared);
    sndSePlay(id, kRedirected);
    test::StepSound();
    EXPECT_TRUE(Sounds(Sound(kShared)));
    // A redirected effect is looked up on the system entry that it points to, whereas the shared
    // one above is recorded on its own entry.
    EXPECT_TRUE(Sounds(GetSeInfo(kx_sound::GetSystemSndID(), SystemSeCall::SY_CANCEL)->soundID));
}

TEST_F(EffectsTest, OverlappingInstancesAreStoppedOneAtATime) {
    LoadReady();
    std::vector<int> sounds;
    for (int play = 0; play < 3; ++play) sndSePlay(id, kPlain);
    // Three requests made at once start one per frame, so the entry's sound is noted after each
    // frame to learn all three ids.
    for (int play = 0; play < 3; ++play) {
        Frames(1);
        sounds.push_back(Sound(kPlain));
    }
    sndSeStop(id, kPlain);
    Frames(1);
    EXPECT_FALSE(Sounds(sounds[2]));
    // The stop ended the newest instance, and the entry now names the oldest. The second one plays
    // on until the port is cleared.
    EXPECT_EQ(Sound(kPlain), sounds[0]);
    sndInitPort(SND_PORT::EVENT);
    EXPECT_FALSE(Sounds(sounds[1])) << "it went with its bank";
}

TEST_F(EffectsTest, AWaitDelaysALoopRestartsAndAFadeEndsIt) {
    LoadReady();
    SeWaitSeID(id, kLooping, 3);
    sndSePlayVf(id, kLooping, 2.0f);
    // A wait of 3 keeps the effect silent for three frames, and it starts in the fourth.
    Frames(3);
    EXPECT_FALSE(Sounds(Sound(kLooping)));
    Frames(1);
    // The requested 2.0 times the entry's 100/127 would be 1.57; the level is held at 1 before the
    // factor of 0.8.
    EXPECT_FLOAT_EQ(Gain(Sound(kLooping)), 0.8f);
    Frames(15);
    EXPECT_TRUE(Sounds(Sound(kLooping)));

    SeFadeOutSeID(id, kLooping, 0.5f);
    Frames(7);
    EXPECT_TRUE(IsSeFadeOutSeID(id, kLooping));
    Frames(3);
    EXPECT_FALSE(IsSeFadeOutSeID(id, kLooping));
    EXPECT_FALSE(Sounds(Sound(kLooping)));
}

TEST_F(EffectsTest, ALoopedEffectSoundsForAsLongAsItIsAskedFor) {
    LoadReady();
    mgCMemory stack;
    stack.SetBuffer(2048);
    scene.InitSndMemory(&stack);
    scene.InitLooSeMngr();
    std::set<int> sounds;
    for (int frame = 0; frame < 5; ++frame) {
        scene.GetLoopSeMngr().SeLoopPlayStop(id, kLooping, 3, 7);
        Frames(1);
        sounds.insert(Sound(kLooping));
    }
    // Asking again in each frame keeps the one sound going. After the last request it lasts one
    // more frame and is gone in the second.
    EXPECT_EQ(sounds.size(), 1u);
    Frames(1);
    EXPECT_TRUE(Sounds(Sound(kLooping)));
    Frames(1);
    EXPECT_FALSE(Sounds(Sound(kLooping)));
}

TEST_F(EffectsTest, ARefusedBankIsReportedAndGivenUp) {
    auto cut = test::ToneBank(1.0f);
    cut.resize(100);
    // The bank is replaced after the sound has started but before the list is loaded, which is
    // when its file is read.
    engine.WriteFile("snd2/SEData/second.android.abk.bytes", cut);
    sndSePlay(LoadReady(), kPlain);
    // Two rows use the refused bank, yet exactly one error is reported.
    EXPECT_THAT(engine::TakeErrors(), testing::ElementsAre(testing::HasSubstr("second.android.abk.bytes")));
    Frames(5);
    EXPECT_EQ(Sound(kPlain), -1);
}

TEST_F(EffectsTest, FullSlotsRefuseABankAndKeepTheirOwn) {
    const Link<SdSoundSystem> system = kx_sound::soundSystem();
    const auto bank = test::ToneBank(0.01f);
    const int first = system->LoadSound(bank);
    while (Banks() < SdSoundSystem::LOAD_SOUND_DATA_MAX) system->LoadSound(bank);
    // A refused load answers 0, so 0 is not a valid bank number.
    EXPECT_EQ(system->LoadSound(bank), 0);
    system->ClearBank(first);
    EXPECT_NE(system->LoadSound(bank), 0);
}

TEST(SoundPlacement, VolumeAndPanFollowTheListener) {
    // Between the near and far distances the volume falls evenly: at 150 it is (200 - 150) / (200
    // - 100) = 0.5. A source straight to the side is raised by 1.28, hence 0.64, and panned by
    // 0.7, negative towards positive x. Equal distances must not divide by zero.
    sndSetMicPos({10, 0, 0}, {0, -1, 2});
    const struct {
        Vec3 offset;
        float near_dist, far_dist, vol, pan;
    } cases[] = {
        {{0, 0, 150}, 100, 200, 0.5f, 0.0f},  {{150, 0, 0}, 100, 200, 0.64f, -0.7f},
        {{-50, 0, 0}, 100, 200, 1.28f, 0.7f}, {{0, 0, -201}, 100, 200, 0.0f, 0.0f},
        {{0, 0, 100}, 100, 100, 1.0f, 0.0f},
    };
    for (const auto& c : cases) {
        const VolPan heard = sndGetVolPan(Vec3(10, 0, 0) + c.offset, c.near_dist, c.far_dist);
        EXPECT_NEAR(heard.vol, c.vol, 1e-5f);
        EXPECT_NEAR(heard.pan, c.pan, 1e-5f);
    }
    // A source may also be a line. Its nearest point to the listener is (10, 0, 150), 150 away,
    // although both ends lie far out of range.
    EXPECT_NEAR(sndGetVolPan({-900, 0, 150}, {900, 0, 150}, 100, 200).vol, 0.5f, 1e-5f);
}

TEST_F(EffectsTest, AListCutShortIsNamedWithTheSoundItNamesWrongly) {
    engine.WriteFile("snd2/event/EV_002.snd", "0\t\t\t\t\t0\t\t\tsecond.wav\t100\n1\t\t\t\t\t1\t\t\tsec");
    // Drops the errors gathered so far, so that the text taken below comes from this list alone.
    test::TakeErrorText();
    EXPECT_NE(sndLoadSound("EV_002"), snd_def::SND_ERROR);
    const std::string errors = test::TakeErrorText();
    EXPECT_THAT(errors, testing::HasSubstr("snd2/SEData/sec.android.abk.bytes"));
    EXPECT_THAT(errors, testing::HasSubstr("snd2/event/EV_002.snd"));
}

// A stationed list cut short names a sound that its pack lacks; the report names the list as well as the pack.
class CutStationedListTest : public SoundTest {
protected:
    CutStationedListTest() {
        // The second line breaks off inside the name and has no volume, so FG_00 is looked for as
        // if it were a whole name.
        engine.WriteFile("snd2/fg/FG_000.snd", "0\t\t\t*\t\t0\t0\t\tsoundless\t100\n1\t\t\t*\t\t1\t0\t\tFG_00");
        test::StartSound();
    }
};

TEST_F(CutStationedListTest, TheReportNamesTheListAndThePack) {
    Frames(3);
    const std::string errors = test::TakeErrorText();
    EXPECT_THAT(errors, testing::HasSubstr("snd2/SEData/FG_000.pac"));
    EXPECT_THAT(errors, testing::HasSubstr("the sound FG_00 of "));
    EXPECT_THAT(errors, testing::HasSubstr("snd2/fg/FG_000.snd"));
}

}  // namespace
}  // namespace kx
