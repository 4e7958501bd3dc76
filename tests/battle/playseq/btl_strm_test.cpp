#include "battle/core/btl_stream_manager.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "sound/sound_test.hpp"
#include "sound/stream/strm_manager.hpp"
#include "support/tone_bank.hpp"

namespace kx {
namespace {

constexpr int kVoice = 63;  // a short tone, filed as a jingle

class BattleVoiceTest : public SoundTest {
protected:
    BattleVoiceTest() {
        engine.WriteFile("snd2/VolumeSetting.txt", "Android\nBGM\t127\nME\t127\nEND\n");
        engine.WriteFile("snd2/ME_ALL.cfg", fmt::format("0\t\t\t\t\t\t\t\tBG_{:03}.mwv\t100\n", kVoice));
        engine.WriteFile(fmt::format("wav/bgm/BG_{:03}.android.abk.bytes", kVoice), test::ToneBank(0.5f));
        test::StartSound();
        // The sound library has four streams: the music keeps one, the voices take the other three.
        mloop::GetStrmManager().ReleaseStrmDat(STRM_HDL_ID_ME);
        for (const int handle : {STRM_HDL_ID_SYS2, STRM_HDL_ID_SYS3, STRM_HDL_ID_EVENT1})
            mloop::GetStrmManager().AssignStrmDat(handle, MakeRef<CStrmObj>());
        btl_strm::InitBtlStream();
        Frames(2);
    }

    // Steps the voices until the combatant's voice is closed; the step in which it was first heard playing.
    int PlayUntilClosed(int scene_id) {
        int first_played = -1;
        for (int frame = 0; frame < 200 && btl_strm::CheckStatusBtlStream(scene_id) != -2; ++frame) {
            btl_strm::StepBtlStream();
            Frames(1);
            if (first_played < 0 && btl_strm::CheckStatusBtlStream(scene_id) == static_cast<int>(STRM_STAT::PLAY))
                first_played = frame;
        }
        EXPECT_EQ(btl_strm::CheckStatusBtlStream(scene_id), -2);
        return first_played;
    }

    std::string voice = kx_sound::GetStreamMeFile(kVoice);
};

TEST_F(BattleVoiceTest, ThreeSlotsTakeVoicesAndAFourthOpenIsRefused) {
    const CBtlStreamManager& man = btl_strm::GetBtlStreamMan();
    EXPECT_EQ(man.m_pStrm[0], mloop::GetStrmManager().pGetStrm(STRM_HDL_ID_SYS2));
    EXPECT_EQ(man.m_pStrm[2], mloop::GetStrmManager().pGetStrm(STRM_HDL_ID_EVENT1));
    EXPECT_EQ(man.m_pStrm[3], nullptr);
    EXPECT_EQ(btl_strm::OpenBtlStream(1, voice), 0);
    EXPECT_EQ(btl_strm::OpenBtlStream(2, voice), 1);
    EXPECT_EQ(btl_strm::OpenBtlStream(3, voice), 2);
    Frames(2);
    EXPECT_EQ(btl_strm::OpenBtlStream(0, voice), -1);
    EXPECT_EQ(man.m_scene_info[0].scene_id, 1);
    EXPECT_EQ(man.m_scene_info[2].scene_id, 3);
    EXPECT_EQ(btl_strm::CheckStatusBtlStream(0), -2);
    // Opened and not played: kept, whatever the frames.
    Frames(10);
    btl_strm::StepBtlStream();
    EXPECT_EQ(man.m_scene_info[1].scene_id, 2);
}

TEST_F(BattleVoiceTest, APlayedVoiceRunsAfterItsDelayAndIsClosedAndUnboundOnceItStops) {
    ASSERT_EQ(btl_strm::OpenBtlStream(5, voice), 0);
    btl_strm::PlayBtlStream(5, 10);
    EXPECT_EQ(btl_strm::CheckStatusBtlStream(5), static_cast<int>(STRM_STAT::BUSY));
    EXPECT_EQ(PlayUntilClosed(5), 9);  // the tenth step starts it
    // The slot takes the next voice; a play for an unbound combatant does nothing.
    btl_strm::PlayBtlStream(5, -1);
    EXPECT_EQ(btl_strm::OpenBtlStream(6, voice), 0);
    Frames(3);  // loaded: it reads as stopped until the play is taken up
    btl_strm::PlayBtlStream(6, -1);
    EXPECT_EQ(PlayUntilClosed(6), 0);
    btl_strm::PlayBtlStream(7, voice, 0);
    EXPECT_GE(PlayUntilClosed(7), 0);
}

TEST_F(BattleVoiceTest, AVoiceWhoseFileNeverOpensLetsItsSlotGoOnceItIsPlayed) {
    ASSERT_EQ(btl_strm::OpenBtlStream(8, "WAV\\BTL\\v01"), 0);  // a name without a type is refused
    Frames(10);
    btl_strm::StepBtlStream();
    EXPECT_EQ(btl_strm::OpenBtlStream(9, voice), 1);  // unplayed, it keeps its slot
    btl_strm::PlayBtlStream(8, -1);
    EXPECT_EQ(PlayUntilClosed(8), -1);
    EXPECT_EQ(btl_strm::OpenBtlStream(10, voice), 0);
}

}  // namespace
}  // namespace kx
