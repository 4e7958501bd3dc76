// The steps that start outside the flow of a control sequence: the control sequence of an acting unit, and the
// child slots that impacts and the victory start; and the small helpers that the runners share.

#include <fmt/format.h>

#include "app/game_delta_frame.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/btl_pcinfo.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/playseq/bps_run_common.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_motion.hpp"
#include "battle/present/btl_script2.hpp"
#include "battle/present/build_monster.hpp"
#include "chara/character2.hpp"
#include "event/sequence/scene_cmr_seq.hpp"
#include "port/c_runtime.hpp"
#include "port/file_request.hpp"
#include "save/user_param.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx {
namespace btl_playseqfunc {

using namespace bps_run;

namespace {

// A unit has at most this many instruction commands for one action to choose from.
constexpr int kCommandChoices = 16;
// A party member's equipment models stand in the three scene slots from 3 × member + 8.
constexpr int kEquipSceneTop = 8, kEquipScenes = 3;

// Shared by the failures of BPS_CTRL_START. It passes 1 as the last argument of PlaySeqFuncLog,
// where the line for a successful start passes 0.
void LogCtrl(std::string_view what, int scene_id, int unit_id, int action) {
    PlaySeqFuncLog(fmt::format("BPS_CTRL_START() : {0} : SCN_ID = {1}, CHR_ID = {2}, ACT_ID = {3}\n", what, scene_id,
                               unit_id, action),
                   1);
}

}  // namespace

}  // namespace btl_playseqfunc

namespace btl_playseqfunc::bps_run {

// Slot parameters are 16 bits wide, so a larger value is held at the limit instead of wrapping:
// 40000 becomes 32767, not -25536.
int16_t ClampToParam(int value) { return static_cast<int16_t>(std::clamp<int>(value, INT16_MIN, INT16_MAX)); }

// An index outside the list gives an empty string, so runners can treat a missing string and an
// empty one alike. The result is a reference into the slot and holds only while its strings stay
// unchanged.
const std::string& SeqString(const BTL_PLAY_SEQ& seq, int index) {
    static const std::string kNone;
    return index >= 0 && index < static_cast<int>(seq.str.size()) ? seq.str[index] : kNone;
}

// The length is scaled by the game's time speed before use, and the log keeps the scaled number,
// not the one passed in.
void ShakeBattleCamera(float amp, int frames) {
    const int scaled = GameDeltaFrame::TIMESPEED_ADJUSTRATE(frames);
    btl_script2::btlCameraSeq().Quake2(Vec3(amp), scaled);
    PresentLog().Quake(amp, scaled);
}

void PlayBasicSe(int no) {
    snd_mngr::sndSePlay(kx_battle::btlMainInfo().BasicSndID, no);
    PresentLog().Sound(no);
}

namespace {
// The index is checked against both the stated count and the real list, as the two are separate
// values. With a count of 3 and a list of 2, index 2 gives null. An empty entry gives null as
// well, so callers have one test to make.
BTL_ACTION_TARGETINFO* Record(const VIS_COMMAND_OBJ::TargetRecords& list, int count, int i) {
    if (i < 0 || i >= count || i >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(i)].get();
}
}  // namespace

// The pointer still belongs to the command's list, so it must not be kept longer than the command.
BTL_ACTION_TARGETINFO* Target(const VIS_COMMAND_OBJ& vis, int i) {
    return Record(vis.target_info, vis.target_idnum, i);
}
BTL_ACTION_TARGETINFO* Self(const VIS_COMMAND_OBJ& vis, int i) {
    return Record(vis.selfreaction_info, vis.selfreaction_num, i);
}

}  // namespace btl_playseqfunc::bps_run

namespace btl_playseqfunc {

PRESENT_LOG& PresentLog() { return engine::Immortal<PRESENT_LOG>(); }

// Keeps the newest kKept entries, oldest first, by dropping the front one when the list is full.
void PRESENT_LOG::Keep(std::vector<PRESENT_LOG::Entry>& list, Entry e) {
    if (list.size() >= kKept) list.erase(list.begin());
    list.push_back(e);
}

// Takes a slot, finds the unit's instruction command for the action and leaves the slot at its
// first code. Returns 0 on success and 1 on failure. Each failure also calls SetExitTurn, so a
// turn whose sequence could not start is still ended.
int BPS_CTRL_START(int unit_id, int scene_id, int action) {
    CBtlPlaySeq& player = btl_playseq::BtlPlaySeq();
    kxCScene& scene = mloop::GetMainScene();
    SetPreloadMode(static_cast<ACTION_LIST_E>(action));
    const Ref<VIS_COMMAND_OBJ> vis = kx_battle::btlMainInfo().vis_com_obj;
    if (!vis) {
        LogCtrl("VIS_COMMAND_OBJ の取得に失敗", scene_id, unit_id, action);
        player.SetExitTurn(scene);
        return 1;
    }
    // The deletion goes by scene id, so it has to come before the new slot is given the same id
    // below.
    player.DeleteSeqFromActID(scene_id);
    BTL_PLAY_SEQ* seq = player.GetSeq();
    if (!seq) {
        player.SetExitTurn(scene);
        return 1;
    }
    seq->Init();
    seq->seq_id = BPS_CTRL;
    seq->act_scene_id = scene_id;
    // The slot gets its own Copy of the command, and later steps such as GetLoadFileName read the
    // target and the item from the slot.
    seq->vis_com_obj.Copy(*vis);
    BTL_CHARA_INFO* chr = kx_battle::btlChrMan().GetCharaInfoPtrScene(scene_id);
    // From here on a slot is in use, so a failure must also end it. The two returns above have no
    // slot to end.
    auto fail = [&](std::string_view what) {
        LogCtrl(what, scene_id, unit_id, action);
        player.SetExitTurn(scene);
        seq->End();
        return 1;
    };
    if (!chr) return fail("BTL_CHARA_INFOの取得に失敗");
    chr->ResetSeq(scene);
    int unit = unit_id;
    // Ids up to 3 are translated by CheckPCUnitID, and ids from 1000 have 1000 taken off first, so
    // 1002 is looked up as 2. Ids in between are used as they are.
    if (unit <= 3) unit = btl_ext_func::CheckPCUnitID(unit);
    if (unit >= 1000) unit = btl_ext_func::CheckPCUnitID(unit - 1000);
    const BTL_MOTION_INFO* info = btl_motion::MotInfoMan().Search(unit, true);
    if (!info) return fail("BTL_MOTION_INFOの取得に失敗");
    seq->mot_info = info;
    // Collects the commands that share this action id so that one can be drawn at random. Matches
    // after the first 16 are ignored.
    std::array<const BIC_COMMAND*, kCommandChoices> found{};
    int n = 0;
    for (const BIC_COMMAND& com : info->command)
        if (com.id == action && n < kCommandChoices) found[n++] = &com;
    if (n > 0) {
        // With three candidates a draw of 7 picks 7 % 3 = 1, the second one. The draw is made even
        // for a single candidate, so it still uses up a random number.
        const int r = Conversion::rand();
        seq->bic_com.Copy(*found[r % n]);
    } else if (const BIC_COMMAND* com = btl_motion::MotInfoMan().SearchActID(unit, action)) {
        // This is reached only if the unit's own list has no match; the manager is then asked for
        // the unit and action.
        seq->bic_com.Copy(*com);
    } else {
        return fail("BIC_COMMANDの取得に失敗");
    }
    // The code count is reset before GetCode is called, so that the slot starts at the command's
    // beginning. The preload copy is taken after the reset for the same reason.
    seq->bic_com.ResetCodeCnt();
    if (statics().bPreload) statics().play_bic_com.Copy(seq->bic_com);
    seq->bic_code = seq->bic_com.GetCode();
    seq->code_step = 0;
    PlaySeqFuncLog(
        fmt::format("BPS_CTRL_START() : 制御シーケンスを起動 {0}: SCN_ID = {1}, CHR_ID = {2}, ACT_ID = {3}\n",
                    seq->number, scene_id, unit_id, action),
        0);
    return 0;
}

// The frame count is stored twice: limited to 16 bits in iprm[1] and in full in step.
int BPS_MOTION_BLUR_START(int strength, int frames, int shape) {
    BTL_PLAY_SEQ* seq = btl_playseq::BtlPlaySeq().GetSeq();
    if (!seq) return 1;
    seq->Init();
    seq->seq_id = BPS_MOTION_BLUR;
    seq->iprm[0] = ClampToParam(strength);
    seq->iprm[1] = ClampToParam(frames);
    seq->iprm[2] = ClampToParam(shape);
    seq->step = frames;
    return 0;
}

// The character is looked up before a slot is taken, so a missing one leaves no half-filled slot.
// Its position at the start is kept in vec[0].
int BPS_CHARA_SHAKE_START(kxCScene& scene, int scene_id) {
    const Ref<CCharacter2> chara = scene.GetCharacter(scene_id);
    if (!chara) return 1;
    BTL_PLAY_SEQ* seq = btl_playseq::BtlPlaySeq().GetSeq();
    if (!seq) return 1;
    seq->Init();
    seq->seq_id = BPS_CHARA_SHAKE;
    seq->iprm[0] = ClampToParam(scene_id);
    seq->vec[0] = chara->GetPosition();
    return 0;
}

int BPS_DRAW_OFF_FRAME_START(int scene_id, int frames, int type) {
    BTL_PLAY_SEQ* seq = btl_playseq::BtlPlaySeq().GetSeq();
    if (!seq) return 1;
    seq->Init();
    seq->seq_id = BPS_DRAW_OFF_FRAME;
    seq->iprm[0] = ClampToParam(scene_id);
    seq->iprm[1] = ClampToParam(type);
    seq->cnt = frames;
    return 0;
}

// The read stack is cleared before loading, so whatever it held is lost. A null read_stack selects
// the battle's own stack for the load, but the slot stores the pointer as passed, null included.
// Both stacks stay the caller's and must outlive the slot.
int BPS_LOADBG_CHARA_START(int unit_id, mgCStack* read_stack, mgCStack* stack) {
    BTL_PLAY_SEQ* seq = btl_playseq::BtlPlaySeq().GetSeq();
    if (!seq) return 1;
    seq->Init();
    seq->seq_id = BPS_LOADBG_CHARA;
    file::StartReadBG();
    mgCStack& read = read_stack ? *read_stack : kx_battle::btlMainInfo().stack_read;
    read.Clear();
    buildMonster::btlBuildMonster().LoadBG(unit_id, read);
    seq->iprm[0] = ClampToParam(unit_id);
    seq->read_stack = read_stack;
    seq->stack = stack;
    return 0;
}

int SET_FRAME_FADE(kxCScene& /*scene*/, Link<mgCFrame> frame, float start, float end, int frames, int delay) {
    // A count of 0 is refused because the change per frame is found by dividing by it.
    if (frames == 0 || !frame) return 1;
    BTL_PLAY_SEQ* seq = btl_playseq::BtlPlaySeq().GetSeq();
    if (!seq) return 1;
    seq->Init();
    seq->seq_id = BPS_FRAME_FADE;
    seq->pf = std::move(frame);
    seq->cnt = frames;
    seq->fprm[0] = start;
    // The change for one frame: from 1 to 0 in 20 frames gives -0.05. The end value is stored
    // beside it, because repeated float additions need not land on it exactly.
    seq->fprm[1] = (end - start) / static_cast<float>(frames);
    seq->fprm[2] = end;
    seq->iprm[0] = ClampToParam(delay);
    return 0;
}

// The slot is taken first, so with none free no voice is played. A unit without a voice file still
// occupies the slot and is logged, but no stream starts.
int BPS_STREAM_PLAY(int scene_id, int voice_type, int delay) {
    BTL_PLAY_SEQ* seq = btl_playseq::BtlPlaySeq().GetSeq();
    if (!seq) return 1;
    seq->Init();
    seq->seq_id = BPS_VOICE_PLAY;
    seq->act_scene_id = scene_id;
    std::string file;
    btl_ext_func::GetBattleVoiceFileName(file, scene_id, voice_type);
    PresentLog().Voice(scene_id, voice_type, delay);
    if (!file.empty()) btl_strm::PlayBtlStream(scene_id, file, delay);
    return 0;
}

void SetWinMotion(kxCScene& scene) {
    // As a motion list this plays the first motion once and then the second. The third string is
    // not a motion but the mode word that ModeWord turns into the play mode of the second.
    static const std::array<std::string, 3> kWin = {std::string(def_name[kMotWin]), std::string(def_name[kMotWinL]),
                                                    std::string(def_name[kMotLoop])};
    auto play = [&](int slot) { BPS_CHARA_MOTION_START(scene, slot, kWin, static_cast<int>(kWin.size()), 0); };
    const int members = user_param::CheckNowPartyExistNum();
    for (int order = 0; order < members; ++order) {
        const int slot = user_param::GetPartyCharaID(order, 0);
        // Party order and scene slot are different numbers. Only slots 0 to 3 are party members,
        // and the weapon lookup below is indexed by slot.
        if (slot < 0 || slot > 3) continue;
        play(slot);
        btl_ext_func::SetCharaDrawFlag(scene, slot, true, 0);
        if (const Ref<CCharacter2> chara = scene.GetCharacter(slot)) chara->TexAnimeAllOff();
        // For slot 2 this activates scenes 14, 15 and 16.
        for (int k = 0; k < kEquipScenes; ++k) scene.SetActive(SCNID::CHARA, 3 * slot + kEquipSceneTop + k);
        btl_pcinfo::btlPCInfo()[slot].ChangeWeapon(0);
    }
    // The guest is no party member, so it gets the motion only. A scene id of 0 or less means
    // there is none.
    const int guest = kx_battle::btlMainInfo().wendrel_scene_id;
    if (guest > 0) play(guest);
}

}  // namespace btl_playseqfunc
}  // namespace kx
