/*
 * Follows a battle voice from its opening to the release of its stream slot. Files for one short
 * tone are written and the sound is started, then the standby and play instructions go straight to
 * their start handlers with hand-built arguments. Standby gives the actor a stream slot, play adds
 * a sequence with a delay, and stepping the streams frame by frame lets the voice go and closes
 * the slot.
 */
#include <cstring>

#include "battle/core/btl_stream_manager.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "sound/sound_test.hpp"
#include "sound/stream/strm_manager.hpp"
#include "support/tone_bank.hpp"

namespace kx {
namespace {

using namespace btl_playseqfunc;

constexpr int kVoice = 63;  // a short tone, filed as a jingle
// This name must agree with kVoice, because the sound configuration builds it from that number.
constexpr std::string_view kVoiceFile = "BG_063";

BIC_ARG Arg(uint8_t type, std::vector<uint8_t> bytes) {
    BIC_ARG arg;
    arg.type = type;
    arg.loaded = true;
    arg.offset = static_cast<int16_t>(bytes.size() + 4);
    arg.dat = BytePtr(ByteArray(std::move(bytes)));
    return arg;
}
BIC_ARG I(int32_t value) {
    std::vector<uint8_t> bytes(4);
    std::memcpy(bytes.data(), &value, 4);
    return Arg(0, bytes);
}
BIC_ARG S(std::string_view text) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    // The text ends with a zero byte, which marks its end for the argument reader.
    bytes.push_back(0);
    return Arg(2, bytes);
}

/// The voice steps of an actor at scene 2, over the battle's voice streams.
class VoiceSteps : public SoundTest {
protected:
    VoiceSteps() {
        // The settings and the tone are written before the sound starts, and the stream objects
        // are assigned before the battle streams are set up over them.
        engine.WriteFile("snd2/VolumeSetting.txt", "Android\nBGM\t127\nME\t127\nEND\n");
        engine.WriteFile("snd2/ME_ALL.cfg", fmt::format("0\t\t\t\t\t\t\t\tBG_{:03}.mwv\t100\n", kVoice));
        engine.WriteFile(fmt::format("WAV/BTL/{}.android.abk.bytes", kVoiceFile), test::ToneBank(0.5f));
        test::StartSound();
        mloop::GetStrmManager().ReleaseStrmDat(STRM_HDL_ID_ME);
        for (const int handle : {STRM_HDL_ID_SYS2, STRM_HDL_ID_SYS3, STRM_HDL_ID_EVENT1})
            mloop::GetStrmManager().AssignStrmDat(handle, MakeRef<CStrmObj>());
        btl_strm::InitBtlStream();
        player.Init();
        ctrl.Init();
        ctrl.seq_id = BPS_CTRL;
        ctrl.act_scene_id = 2;
        Frames(2);
    }

    int Start(int id, std::vector<BIC_ARG> args) {
        BIC_CODE code;
        code.code = id;
        code.arg_num = static_cast<int16_t>(args.size());
        code.arg = std::move(args);
        // The handler gets the instruction twice, raw inside the control sequence and sorted by
        // type as its last argument, so both must come from the same code.
        ctrl.bic_code = code;
        return btl_play_seq_start.at(static_cast<size_t>(id))(scene, ctrl, ReadStArg(code));
    }

    CBtlPlaySeq& player = btl_playseq::BtlPlaySeq();
    BTL_PLAY_SEQ ctrl;
};

TEST_F(VoiceSteps, AVoiceOpensOnTheActorsSlotItsPlayWaitsItsDelayAndOpensWithoutPlayKeepTheirSlots) {
    const CBtlStreamManager& man = btl_strm::GetBtlStreamMan();
    // Two arguments, the first -1: the named file, whoever acts.
    EXPECT_EQ(Start(BPS_VOICE_STANDBY, {I(-1), S(kVoiceFile)}), BPS_RET_true);
    // The slot is recorded under the actor's scene id 2, not under the -1 passed as argument.
    EXPECT_EQ(man.m_scene_info[0].scene_id, 2);
    Frames(3);

    EXPECT_EQ(Start(BPS_VOICE_PLAY, {I(10)}), BPS_RET_true);
    ASSERT_EQ(player.SearchSeq(BPS_VOICE_PLAY), 1);
    std::array<BTL_PLAY_SEQ*, 1> play{};
    player.SearchSeq(BPS_VOICE_PLAY, play);
    EXPECT_EQ(play[0]->act_scene_id, 2);
    // The play waits out its delay, then the voice goes and its slot closes by itself.
    std::vector<int> statuses;
    // A status of -2 means that the actor holds no slot. The limit of 300 frames keeps a voice
    // that never ends from hanging the test.
    for (int frame = 0; frame < 300 && btl_strm::CheckStatusBtlStream(2) != -2; ++frame) {
        btl_strm::StepBtlStream();
        Frames(1);
        statuses.push_back(btl_strm::CheckStatusBtlStream(2));
    }
    // A delay of 10 gives 9 busy readings, because each status is read after a step has already
    // been taken.
    EXPECT_EQ(std::ranges::count(statuses, static_cast<int>(STRM_STAT::BUSY)), 9);
    // Shows that the loop stopped because the slot closed and not because it ran into the frame
    // limit.
    EXPECT_EQ(statuses.back(), -2);

    // Opens without plays keep their slots: three take one each and a fourth finds none.
    for (const int actor : {0, 1, 3, 130}) {
        ctrl.act_scene_id = actor;
        Start(BPS_VOICE_STANDBY, {I(-1), S(kVoiceFile)});
    }
    // Index 0 belonged to actor 2 before, so finding actor 0 there shows that a closed slot is
    // used again.
    EXPECT_EQ(man.m_scene_info[0].scene_id, 0);
    EXPECT_EQ(man.m_scene_info[1].scene_id, 1);
    EXPECT_EQ(man.m_scene_info[2].scene_id, 3);
    EXPECT_EQ(btl_strm::CheckStatusBtlStream(130), -2);
}

}  // namespace
}  // namespace kx
