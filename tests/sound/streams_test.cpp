/*
 * Drives the streamed sounds, which are music, jingles and voices, through opening, playing,
 * fading, pausing and closing. The fixture writes volume levels, the music and jingle tables and
 * their banks, starts the sound and notes how many banks are stationed; the tests compare with
 * that count to see that a stream gives its bank back. Music is followed on stream 0 and jingles
 * on stream 1, while commands go through the scene, the slots or the front functions. Most
 * expectations hold after an exact number of frames, because opening, waits and fades advance once
 * per step.
 */
#include "save/savedata.hpp"
#include "sound/front/drama_message_manager.hpp"
#include "sound/front/gui_sound.hpp"
#include "sound/sound_test.hpp"
#include "sound/stream/snd_stream.hpp"
#include "sound/stream/strm_manager.hpp"
#include "support/tone_bank.hpp"

namespace kx {
namespace {

using enum STRM_STAT;

// The last three fail in different ways: 65 has a table line but no bank, 66 a bank but no line,
// and 67 both, with a bank of three bytes that cannot be read.
constexpr int kSaveJingle = 63, kCurseJingle = 64, kWithoutFile = 65, kWithoutLine = 66, kCorrupt = 67;

class StreamsTest : public SoundTest {
protected:
    StreamsTest() {
        engine.WriteFile("snd2/VolumeSetting.txt", "Android\nBGM\t127\nME\t127\nEND\n");
        WriteTable("snd2/BG_ALL.cfg", {6, 7}, "loop\t", 127);
        WriteTable("snd2/ME_ALL.cfg", {kSaveJingle, kCurseJingle, kWithoutFile, kCorrupt}, "\t", 100);
        for (const int music : {6, 7}) WriteBank(music, test::ToneBank(10.0f, true));
        for (const int jingle : {kSaveJingle, kCurseJingle, kWithoutLine}) WriteBank(jingle, test::ToneBank(1.0f));
        WriteBank(kCorrupt, {1, 2, 3});
        test::StartSound();
        // The stationed banks need these frames to load; without them the count below would be too
        // low.
        Frames(2);
        stationed = Banks();
    }

    // The loop text must bring its own tab: "loop\t" fills the eighth column and "\t" leaves it
    // empty. Without the tab the name would slip out of the ninth.
    void WriteTable(std::string_view path, std::initializer_list<int> numbers, std::string_view loop, int volume) {
        std::string text;
        for (const int no : numbers) text += fmt::format("0\t\t\t\t\t\t\t{}BG_{:03}.mwv\t{}\n", loop, no, volume);
        engine.WriteFile(path, text);
    }
    void WriteBank(int no, const ByteArray& bytes) {
        engine.WriteFile(fmt::format("wav/bgm/BG_{:03}.android.abk.bytes", no), bytes);
    }

    int PlayMusic(int no) {
        scene.OpenStreamBGM(no, true, true);
        // Five frames take the stream past its opening, so the id returned belongs to a sound that
        // has started.
        Frames(5);
        return music.soundID();
    }

    CStrmManager& slots = mloop::GetStrmManager();
    // Both are fetched before the constructor's body starts the sound.
    CSndStream& music = *snd_strm::GetStreamDirect(0);
    CSndStream& jingle = *snd_strm::GetStreamDirect(1);
    int stationed = 0;
};

TEST_F(StreamsTest, AJingleStartsInTheFourthStepEndsAndGivesItsBankBack) {
    GUISound::PlayMe(kSaveJingle, true);
    // Opening takes three steps, and even in the third, with the status already PLAY, no time has
    // been played.
    for (const STRM_STAT expected : {BUSY, STOP, PLAY}) {
        Frames(1);
        EXPECT_EQ(slots.GetStatus(STRM_HDL_ID_ME), expected);
        EXPECT_LE(jingle.GetPlayTime(), 0);
    }
    Frames(1);
    // The table's 100/127 times 0.8 times 1.3225 is 0.83307. The music below has 127 in its table
    // and so reaches the full 0.8 * 1.3225.
    EXPECT_NEAR(Gain(jingle.soundID()), 0.83307f, 1e-5f);
    EXPECT_GT(jingle.GetPlayTime(), 0);

    Frames(16);
    EXPECT_FALSE(kx_sound::IsNowPlayingStreamingMe(0));
    // MonitorMe counts its own calls here: it holds on for ten after the jingle has ended, with no
    // frame in between, and the eleventh lets go. The bank is returned in the frame after that.
    for (int grace = 0; grace < 10; ++grace) EXPECT_TRUE(GUISound::MonitorMe());
    EXPECT_FALSE(GUISound::MonitorMe());
    Frames(1);
    EXPECT_TRUE(kx_sound::IsEnableStreamingMe());
    EXPECT_EQ(Banks(), stationed);
}

TEST_F(StreamsTest, ALimitCutsAJingleOff) {
    GUISound::PlayMeLimit(kSaveJingle, 0.5f, false);
    int frames = 0;
    for (; GUISound::MonitorMe(); ++frames) Frames(1);
    // Ten frames, against the twenty given to the whole jingle in the test above.
    EXPECT_EQ(frames, 2 + 8);
}

TEST_F(StreamsTest, AJingleThatCannotPlayEndsIdleWithoutABank) {
    for (const int no : {kWithoutFile, kWithoutLine, kCorrupt}) {
        kx_sound::OpenStreamingMe(no, false);
        kx_sound::PlayStreamingMe(true);
        Frames(4);
        EXPECT_EQ(slots.GetStatus(STRM_HDL_ID_ME), IDLE) << no;
        EXPECT_EQ(Banks(), stationed);
        // Taking the errors also empties them, so each number answers for exactly one.
        EXPECT_THAT(engine::TakeErrors(), testing::ElementsAre(testing::HasSubstr(fmt::format("BG_0{}", no))));
    }
    EXPECT_EQ(slots.OpenStrm(STRM_HDL_ID_ME, "no_extension", false), 0);
}

TEST_F(StreamsTest, MusicResumesAfterAPauseAndRestartsAfterAStop) {
    const int sound = PlayMusic(6);
    EXPECT_FLOAT_EQ(Gain(sound), 0.8f * 1.3225f);
    scene.PauseBGM();
    Frames(1);
    // The pause takes hold in the frame after the call, so the time is read after that frame.
    const int pausedAt = scene.GetBGMPlayTime();
    Frames(5);
    EXPECT_EQ(scene.GetBGMPlayTime(), pausedAt);
    scene.RePlayBGM();
    Frames(2);
    // The same id shows that the sound went on, where the stop further down leads to a new one.
    EXPECT_EQ(music.soundID(), sound);
    EXPECT_GT(scene.GetBGMPlayTime(), pausedAt);

    scene.StopBGM();
    scene.PlayBGMVfWait(1.0f, 0, -1, 60);
    // The wait of 60 is still running after 14 frames and has run out by the 18th. A time below
    // pausedAt + 100 shows that the music began again from its start.
    Frames(14);
    EXPECT_EQ(scene.GetBGMPlayTime(), -1);
    Frames(4);
    EXPECT_THAT(scene.GetBGMPlayTime(), testing::AllOf(testing::Gt(0), testing::Lt(pausedAt + 100)));
    EXPECT_NE(music.soundID(), sound);
}

TEST_F(StreamsTest, FadesTakeTheirSteps) {
    const int sound = PlayMusic(6);
    // Half a second of silence comes before a fade of one second: nothing is heard after 7 frames,
    // the fade still runs after 21 and is complete after 22.
    music.FadeIn(1.0f, 0.5f, 1.0f, 0.0f);
    Frames(7);
    EXPECT_EQ(Gain(sound), 0.0f);
    Frames(14);
    EXPECT_TRUE(music.IsFade());
    Frames(1);
    EXPECT_EQ(music.m_NowFadeVol, 1.0f);
    EXPECT_FALSE(music.FadeOut(0.05f, 0.0f, 0.0f, -1.0f)) << "shorter than a step";

    CStrmObj& slot = *scene.GetActiveBGMStream();
    slot.SetFadeVol(0.5f, 1.0f);
    Frames(14);
    EXPECT_TRUE(slot.IsFade());
    Frames(1);
    // The slot's fade does not scale the gain evenly: at 0.5 the gain is 0.322, about three tenths
    // of the full 1.058.
    EXPECT_FLOAT_EQ(Gain(sound), 0.8f * 0.35f * 1.15f);
    slot.SetFadeVol(1.0f, 0.0f);
    // A fade of no length applies at once, without a frame.
    EXPECT_FLOAT_EQ(slot.GetVol(), 0.8f * 1.15f);

    scene.FadeSetBGM(1.0f, 0.0f);
    scene.FadeOutBGM(30);
    Frames(16);
    EXPECT_FALSE(scene.CheckFadeBGM());
    EXPECT_EQ(Gain(sound), 0.0f);
}

TEST_F(StreamsTest, ADeletedStreamFinishesItsFadeBeforeItFreesItsHandle) {
    const int sound = PlayMusic(6);
    snd_strm::VolFadeOut(scene, 1.2f);
    scene.DeleteStreamBGM();
    kx_sound::LoadSndFileInfo();  // as the field does while the title's music fades
    Frames(10);
    EXPECT_THAT(Gain(sound), testing::AllOf(testing::Gt(0.0f), testing::Lt(0.5f)));
    // The fading music still holds handle 0, so a new stream gets 2. Once the fade is over, 0 is
    // handed out again.
    EXPECT_EQ(snd_strm::CreateStream(2, {}, 0), 2);
    Frames(15);
    EXPECT_FALSE(Sounds(sound));
    EXPECT_EQ(Banks(), stationed);
    EXPECT_EQ(snd_strm::CreateStream(2, {}, 0), 0);
}

TEST_F(StreamsTest, StoppingAllSoundEndsEvenBehindAWait) {
    const int sound = PlayMusic(6);
    scene.WaitBGM(2.0f);
    snd_strm::VolFadeOut(scene, 1.0f);
    slots.Finish();
    // No frame follows, so the wait and the fade must both be ended inside these calls.
    scene.SoundAllStop();
    EXPECT_FALSE(Sounds(sound));
    EXPECT_FALSE(snd_strm::GetStream(0));
    EXPECT_FALSE(snd_strm::IsWaiting());
}

TEST_F(StreamsTest, TheCurseSilencesTheMusicAndBringsItBack) {
    const int sound = PlayMusic(6);
    kx_sound::CurseMePlay(scene);
    Frames(20);
    // The music is paused and not stopped, which is why the same sound can come back below.
    EXPECT_TRUE(SdSoundSystem_SoundCtrl_IsPaused(sound));
    EXPECT_EQ(Gain(sound), 0.0f);
    EXPECT_GT(jingle.GetPlayTime(), 0);
    while (kx_sound::CurseSePlayNow(scene)) Frames(1);
    kx_sound::CurseMeEnd(scene);
    Frames(20);
    EXPECT_FALSE(SdSoundSystem_SoundCtrl_IsPaused(sound));
    EXPECT_FLOAT_EQ(Gain(sound), 0.8f * 1.3225f);
}

TEST_F(StreamsTest, AMapChoosesItsMusicByTheHourAndKeepsOrFadesTheLast) {
    constexpr int kMap = 9000, kSet = 3;  // no map has this number, so no rule goes by its name
    kx_sound::LoadSndFileInfo(BytePtr::FromText("3\t\t\t\tBG_006\tBS_999\n"));
    const auto enterAt = [&](float hour, int frames) {
        scene.NowTime = hour;
        kx_sound::LoadMapSound(scene, kMap, kMap, kSet);
        Frames(frames);
        return music.soundID();
    };
    // The set names music 6, but in the evening the map plays 7, the next number. At six in the
    // morning it is still night, and the sound already playing is kept.
    const int night = enterAt(20.0f, 25);
    EXPECT_TRUE(scene.IsFieldBGMExist(7));
    EXPECT_FLOAT_EQ(Gain(night), 0.8f * 1.3225f);
    EXPECT_EQ(scene.GetSeBaseID(), 3u << 24);
    EXPECT_EQ(enterAt(6.0f, 25), night);

    // At noon the choice changes to 6. The night music is still fading after five frames, and the
    // new one follows when it has gone.
    EXPECT_EQ(enterAt(12.0f, 5), night);
    EXPECT_THAT(Gain(night), testing::AllOf(testing::Gt(0.0f), testing::Lt(0.5f)));
    Frames(20);
    EXPECT_FALSE(Sounds(night));
    EXPECT_TRUE(scene.IsFieldBGMExist(6));
    EXPECT_FLOAT_EQ(Gain(music.soundID()), 0.8f * 1.3225f);
    EXPECT_EQ(Banks(), stationed + 1);

    // A preset lasts for one map, and the save data's choice goes before it.
    scene.PresetSoundBgmNoID(7);
    // By the hour this would be 6, so the preset decides. It is used up by this one map and reads
    // -1 afterwards.
    enterAt(12.0f, 25);
    EXPECT_TRUE(scene.IsFieldBGMExist(7));
    EXPECT_EQ(scene.GetPresetSoundBgmNo(), -1);
    scene.PresetSoundBgmNoID(7);
    savedata::SetSaveDataBgmNo(6);
    // Both the preset and the evening hour ask for 7, and the save data's 6 still wins.
    enterAt(20.0f, 25);
    EXPECT_TRUE(scene.IsFieldBGMExist(6));
}

TEST_F(StreamsTest, VoicesTakeIdleHandlesAndCloseThemselves) {
    CDramaMessageManager voices;
    for (int handle = 0; handle < 2; ++handle) voices.AssignDramaStream(MakeRef<CStrmObj>());
    mgCMemory stack;
    stack.SetBuffer(8000);
    voices.CreateStream(stack, 4);
    // The first two voices take handles 0 and 1. Both are busy when the third asks, so it is
    // refused with -1.
    for (const int handle : {0, 1, -1}) {
        EXPECT_EQ(voices.Play(kx_sound::GetStreamMeFile(handle == 0 ? kSaveJingle : kCurseJingle)), handle);
        Frames(3);
    }
    EXPECT_EQ(voices.Open("a.mwv", 7), -1);
    voices.SetAutoCloseFlag(1, false);
    Frames(20);
    voices.Step();
    Frames(1);
    EXPECT_EQ(voices.GetStatus(0), IDLE);
    EXPECT_EQ(voices.GetStatus(1), STOP);
    // Voice 1 was told not to close itself, so it stays at STOP and holds up the deletion.
    EXPECT_FALSE(voices.IsEnableDelete());
}

TEST_F(SoundTest, TheSamplesMusicAndJinglesAllPlay) {
    test::StartSound();
    CStrmManager& slots = mloop::GetStrmManager();
    for (const int no : {1, 2, 5, 6, 7, 12, 63, 64}) {
        kx_sound::OpenStreamingMe(no, false);
        kx_sound::PlayStreamingMe(false);
        Frames(4);
        EXPECT_THAT(Peak(1.5f), testing::AllOf(testing::Gt(0.05f), testing::Lt(1.0f))) << no;
        // Two minutes outlast a jingle but not looped music, so numbers below 63 must still play
        // and the others must have stopped.
        engine::Mixer::Main().Skip(120 * engine::kMixRate);
        Frames(2);
        EXPECT_EQ(slots.GetStatus(STRM_HDL_ID_ME), no < kSaveJingle ? PLAY : STOP) << no;
        kx_sound::CloseStreamingMe();
        Frames(2);
    }
}

}  // namespace
}  // namespace kx
