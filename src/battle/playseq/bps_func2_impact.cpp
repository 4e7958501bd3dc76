// How the hits of an action land and how the rest of it is paced: the two target-by-target impact players and the
// impact-effect tables they read, the runner's switches, the eight free flags that lists wait on, the target counter
// that ends an action after its last target, and a few one-off steps.

#include <algorithm>
#include <array>
#include <cmath>

#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/battle_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/round/vis_tech_info.hpp"
#include "battle/playseq/bps_func_common.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/present/btl_motion_param.hpp"
#include "battle/present/btl_script2.hpp"
#include "chara/character2.hpp"
#include "debug/battle_debug.hpp"
#include "engine/core/numbers.hpp"

namespace kx::btl_playseqfunc {

namespace {

using btl_playseq::BtlPlaySeq;

// Actions that give the impact players their own pace.
constexpr std::array kImpactInterval22{20,  21,  22,  23,  25,  26,  28,  29,  44,  45,  90,  93,  395, 433,
                                       434, 435, 442, 511, 531, 545, 553, 597, 598, 600, 601, 604, 2114};
// BPS_IMPACT2_FUNC tries the three pace lists in the order 22, 30, 18 and takes the first match.
// No id stands in two of them now; an id added to a second list would follow the earlier one.
constexpr std::array kImpactInterval30{39,  43,  62,  63,  68,  91,  285, 300, 301, 302, 303, 319, 534,
                                       554, 556, 558, 561, 578, 580, 589, 590, 592, 593, 595, 603};
constexpr std::array kImpactInterval18{95, 104, 105, 227, 431, 605};
// The status attacks, whose message may hold the impact step only once.
constexpr std::array kStatusAttacks{155, 156, 157, 436};  // NEMURI, DOKU, MAHI, NOROI _ATTACK
// The effect-driven impacts: RELIFEALL_KAIFUKU, MASTERZONE_SOFTENALL, TEAM_KURAYAMI_SONG_NEXTSTEP.
constexpr std::array kEffectDrivenImpacts{2104, 2109, 2126};

constexpr int kQuillDamageFrames = 35;
// Bounds the flag number in both BPS_FLAG_FUNC and BPS_WAIT_FLAG_FUNC, so it must not exceed the
// size of the gflg array they index.
constexpr int kFlagCount = 8;
constexpr int kTechMembers = 16;
constexpr int kDeathEffectFirst = 5, kDeathEffectLast = 159;  // the scene ids a death effect removes

// Takes a span so that lists of different lengths share one linear search.
bool IsOneOf(std::span<const int> list, int value) { return std::ranges::find(list, value) != list.end(); }

// n counts from zero: HasStr(st_arg, 2) holds only when at least three strings were given.
bool HasStr(const ST_ARG& st_arg, int n) { return st_arg.snum > n; }

/// A switch set by "ON" and cleared by "OFF"; another word leaves it. False without the word.
bool OnOffSwitch(const ST_ARG& st_arg, bool& flag) {
    if (!HasStr(st_arg, 0)) return false;
    if (st_arg.sprm[0] == "ON")
        flag = true;
    else if (st_arg.sprm[0] == "OFF")
        flag = false;
    // A word that is neither ON nor OFF still ends here with true, so the result tells that a word
    // was given, not that the flag changed.
    return true;
}

// Shared body of the plain ON/OFF commands: the caller picks the flag, and the return code is
// false only when the command carries no word.
int SwitchHandler(const ST_ARG& st_arg, bool& flag) { return OnOffSwitch(st_arg, flag) ? BPS_RET_true : BPS_RET_false; }

/// An impact step taking over the control state; null without a free slot.
BTL_PLAY_SEQ* StartImpactStep(BTL_PLAY_SEQ& ctrl_seq, BTL_PLAY_SEQ_ID id, const ST_ARG& st_arg) {
    // The slot is taken before anything else is written, so a failed start leaves ctrl_seq as it
    // was and both impact players can simply return false.
    BTL_PLAY_SEQ* seq = BtlPlaySeq().GetSeq();
    if (!seq) return nullptr;
    // The hand-over comes before the fields below are set: the command read from the new slot is
    // the one it took over from ctrl_seq, and the step's own id and parameters are written on top.
    ctrl_seq.Succee(seq);
    seq->seq_id = id;
    const VIS_COMMAND_OBJ& command = seq->vis_com_obj;
    // The script's three numbers go to iprm 0, 4 and 7, with the target count in iprm 1. Slot 0 is
    // the interval, which both impact players may replace after this returns.
    seq->iprm[0] = bps::Param16(st_arg.iprm[0]);
    seq->iprm[1] = bps::Param16(command.target_idnum);
    seq->iprm[2] = 0;
    seq->iprm[3] = 0;
    seq->iprm[4] = bps::Param16(st_arg.iprm[1]);
    seq->iprm[7] = bps::Param16(st_arg.iprm[2]);
    // Overrides the script's third number, so for these four actions slot 7 is 1 whatever the list
    // says.
    if (IsOneOf(kStatusAttacks, static_cast<int>(command.action_tagid))) seq->iprm[7] = 1;
    seq->step = 0;
    return seq;
}

/// The class of an impact-effect table entry; none outside 0 to 4.
std::optional<size_t> EffectClass(int index) {
    // Negative numbers are refused before the cast to size_t, which would turn -1 into a huge
    // index.
    if (index < 0 || index >= CBtlPlaySeq::kFlagCategories) return std::nullopt;
    return static_cast<size_t>(index);
}

}  // namespace

// Starts the step through StartImpactStep, then adds the message count of the first target and the
// interval that belongs to the action.
int BPS_IMPACT2_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    BTL_PLAY_SEQ* seq = StartImpactStep(ctrl_seq, BPS_IMPACT2, st_arg);
    if (!seq) return BPS_RET_false;
    const VIS_COMMAND_OBJ& command = seq->vis_com_obj;
    const int action = static_cast<int>(command.action_tagid);
    // An empty target list or a null first entry counts as zero messages; the emptiness test has
    // to come first, because front() on an empty list is undefined.
    seq->iprm[5] =
        command.target_info.empty() || !command.target_info.front() ? 0 : command.target_info.front()->msg_cnt;
    seq->iprm[6] = 0;
    seq->iprm[kImpact2ToldBefore] = 0;
    // The status attacks keep the interval the script gave. For the others the lists win over the
    // script: with 10 in the script, action 95 runs at 18, while action 50, found in no list,
    // stays at 10.
    if (!IsOneOf(kStatusAttacks, action)) {
        if (IsOneOf(kImpactInterval22, action))
            seq->iprm[0] = 22;
        else if (IsOneOf(kImpactInterval30, action))
            seq->iprm[0] = 30;
        else if (IsOneOf(kImpactInterval18, action))
            seq->iprm[0] = 18;
    }
    return BPS_RET_true;
}

// Differs from BPS_IMPACT2_FUNC in its pacing and message handling: a single list can change the
// interval, and the message on display decides whether slot 7 is forced to 1.
int BPS_IMPACT3_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    BTL_PLAY_SEQ* seq = StartImpactStep(ctrl_seq, BPS_IMPACT3, st_arg);
    if (!seq) return BPS_RET_false;
    const VIS_COMMAND_OBJ& command = seq->vis_com_obj;
    if (IsOneOf(kEffectDrivenImpacts, static_cast<int>(command.action_tagid))) seq->iprm[0] = 30;
    BtlPlaySeq().ResetMesStack();
    if (const CBtlMessage::MESLIST* now = kx_battle::BtlMess().GetMesListNow()) {
        PlaySeqFuncLog(fmt::format("BPS_IMPACT3_FUNC() : now_mes.sub_unique_id = {0}\n", now->sub_unique_id));
        // The first target's message is recognised by its sub_unique_id. When it is the one now
        // showing, slot 7 becomes 1; otherwise the slot keeps what StartImpactStep put there.
        const bool first = !command.target_info.empty() && command.target_info.front() &&
                           command.target_info.front()->sub_unique_id == now->sub_unique_id;
        if (first) seq->iprm[7] = 1;
    }
    seq->iprm[8] = -1;
    return BPS_RET_true;
}

// Fills one row of the impact-effect tables: two effect names, a motion name and a delay for the
// class in the first number. The position and rotation commands below fill the same row's other
// columns.
int BPS_IMPACT2_EFFECT_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    // A class outside the five tables is refused rather than written past them.
    const std::optional<size_t> k = EffectClass(st_arg.iprm[0]);
    if (!k) return BPS_RET_false;
    CBtlPlaySeq& player = BtlPlaySeq();
    // Each string is optional and a missing one keeps the name set earlier, so a list can change
    // the first name alone. The delay further down has no such test and is overwritten on each
    // accepted call.
    if (HasStr(st_arg, 0)) player.impact_eff[*k][0] = st_arg.sprm[0];
    if (HasStr(st_arg, 1)) player.impact_eff[*k][1] = st_arg.sprm[1];
    if (HasStr(st_arg, 2)) player.impact_mot[*k] = st_arg.sprm[2];
    player.impact_eff_delay[*k] = st_arg.iprm[1];
    // Class 3 also switches steal mode on. No command here switches it off again.
    if (*k == 3) player.steal_mode = true;
    return BPS_RET_true;
}

int BPS_IMPACT2_POS_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    if (!HasStr(st_arg, 0)) return BPS_RET_false;
    const std::optional<size_t> k = EffectClass(st_arg.iprm[0]);
    if (!k) return BPS_RET_false;
    // An unknown word matches no entry and leaves the position as it was, yet the command still
    // returns true. The words are compared whole, so POS_TGT does not match POS_TGT_F.
    constexpr std::array<std::pair<std::string_view, int>, 4> kWords{{{"POS_TGT", EFF_POS_TGT},
                                                                      {"POS_TGT_F", EFF_POS_TGT_F},
                                                                      {"POS_TGT_CTR", EFF_POS_TGT_CTR},
                                                                      {"POS_TGT_CTR_F", EFF_POS_TGT_CTR_F}}};
    for (const auto& [word, value] : kWords)
        if (st_arg.sprm[0] == word) BtlPlaySeq().impact_eff_pos[*k] = value;
    return BPS_RET_true;
}

int BPS_IMPACT2_ROT_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    if (!HasStr(st_arg, 0)) return BPS_RET_false;
    const std::optional<size_t> k = EffectClass(st_arg.iprm[0]);
    if (!k) return BPS_RET_false;
    if (st_arg.sprm[0] == "ROT_TGT")
        BtlPlaySeq().impact_eff_rot[*k] = EFF_ROT_TGT;
    else if (st_arg.sprm[0] == "ROT_TGT_R")
        BtlPlaySeq().impact_eff_rot[*k] = EFF_ROT_TGT_R;
    return BPS_RET_true;
}

int BPS_DELAY_IMPACT_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    return BPS_RET_true;
}

int BPS_REQ_IMPACT_CMR_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    // Uses the battle's current command from the main info, not the copy carried by the list that
    // runs this step.
    btl_script2::BtlScript2().ReqImpact(kx_battle::btlMainInfo().vis_com_obj);
    return BPS_RET_true;
}

int BTL_IMPACT_QUAKE_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    CBtlPlaySeq& player = BtlPlaySeq();
    // Unlike the switches built on SwitchHandler, a missing or unknown word turns the quake off
    // here.
    player.impact_quake_flg = HasStr(st_arg, 0) && st_arg.sprm[0] == "ON";
    if (player.impact_quake_flg) {
        // The fraction is dropped towards zero: 2.9 gives 2 and -2.9 gives -2. Amplitude and
        // frames are written only on ON, so after OFF the old numbers remain and the flag must be
        // tested first.
        player.impact_quake_amp = engine::ToInt(std::trunc(st_arg.fprm[0]));
        player.impact_quake_frm = st_arg.iprm[0];
    }
    return BPS_RET_true;
}

int BTL_INDEX_IMPACT_FLAG_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    return SwitchHandler(st_arg, BtlPlaySeq().target_index_impact_flg);
}

int BPS_INDEX_IMPACT_RESERVE_ADD(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    // Stores the number instead of adding it, so a second call replaces the first.
    BtlPlaySeq().target_index_impact_add = st_arg.iprm[0];
    return BPS_RET_true;
}

int BPS_SET_END_STAT_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    // The same end_flg is raised by BPS_TARGET_COUNT_FUNC when the targets run out, so a later OFF
    // would take that back.
    return SwitchHandler(st_arg, BtlPlaySeq().end_flg);
}

// Counts a target as done and ends the action once all are. With three targets, the first two
// counting calls move the index to 1 and 2 and return true; the third makes it 3 and goes on to
// the end.
int BPS_TARGET_COUNT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    CBtlPlaySeq& player = BtlPlaySeq();
    bool count = st_arg.arg_num == 0;
    if (st_arg.arg_num == 1 && st_arg.snum == 1) {
        const std::string& word = st_arg.sprm[0];
        // A lone string counts when it is empty, is ADD or names something GetSceneID can resolve.
        // Any other word, or more arguments, leaves the index alone but still runs the test below.
        count = word.empty() || word == "ADD" || GetSceneID(word, ctrl_seq) >= 0;
    }
    if (count) ++player.target_index;
    // The comparison is made even when nothing was counted, so a command with no targets ends at
    // the first call.
    if (player.target_index < ctrl_seq.vis_com_obj.target_idnum) return BPS_RET_true;
    // The flag is raised before the end step runs, and BPS_RET_EXIT in place of true tells the
    // runner that this list is over.
    player.end_flg = true;
    BPS_END_FUNC(scene, ctrl_seq, st_arg);
    return BPS_RET_EXIT;
}

int BPS_SET_DAMAGE_STAT_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    return SwitchHandler(st_arg, BtlPlaySeq().damage_popup_flg);
}

int BPS_CAMERA_STAT_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    return SwitchHandler(st_arg, BtlPlaySeq().camera_flg);
}

int BPS_SHORT_CUT_OFF_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    BtlPlaySeq().shortcut_flg = false;
    return BPS_RET_true;
}

int BPS_EFF_INDEX_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    BtlPlaySeq().eff_index = st_arg.iprm[0];
    return BPS_RET_true;
}

int BPS_DEAD_THROUGH_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    // A call without a word means OFF here, whereas the SwitchHandler commands would leave the
    // flag alone and return false.
    BtlPlaySeq().dead_through = HasStr(st_arg, 0) && st_arg.sprm[0] == "ON";
    return BPS_RET_true;
}

int BTL_CANT_COMBO_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    BtlPlaySeq().cant_combo_flg = true;
    return BPS_RET_true;
}

int BTL_HIT_SE_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    return SwitchHandler(st_arg, BtlPlaySeq().hit_se_flg);
}

int BPS_SPELLMIRROR_OFF_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    BtlPlaySeq().spellmirror_off_flag = true;
    return BPS_RET_true;
}

int BPS_MESS_SKIP_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    return SwitchHandler(st_arg, BtlPlaySeq().mess_skip_flag);
}

int BPS_COM_CAM_SKIP_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    kx_battle::btlMainInfo().camera_cmd_skip_flg = true;
    return BPS_RET_true;
}

int BPS_PRE_WIN_CAMERA_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    kx_battle::btlMainInfo().pre_win_camera = true;
    return BPS_RET_true;
}

// Sets one of eight flags, numbered 0 to 7. Any word but ON clears it, so a misspelt word acts as
// OFF instead of being ignored.
int BPS_FLAG_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    const int n = st_arg.iprm[0];
    if (!HasStr(st_arg, 0) || n < 0 || n >= kFlagCount) return BPS_RET_false;
    BtlPlaySeq().gflg[static_cast<size_t>(n)] = st_arg.sprm[0] == "ON";
    return BPS_RET_true;
}

namespace {

// Only another running list can set a free flag. Once nothing runs but lists that wait on flags themselves, nothing
// will ever set it.
bool AnotherListCanSetAFlag(const BTL_PLAY_SEQ& self) {
    // Walks the slots for one that could still set a flag. The asking list, free slots and control
    // lists halted at a flag wait are passed over; any other running step counts, even one that is
    // no list. Two lists waiting on each other therefore both get false.
    for (const BTL_PLAY_SEQ& seq : BtlPlaySeq().seq_obj_list) {
        if (&seq == &self || seq.IsFree()) continue;
        if (seq.seq_id == BPS_CTRL && seq.bic_code.code == BPS_WAIT_FLAG) continue;
        return true;
    }
    return false;
}

}  // namespace

// Holds a list until a flag has the wanted state. It keeps no state of its own, so each retry
// tests the flag and the other slots afresh.
int BPS_WAIT_FLAG_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    const int n = st_arg.iprm[0];
    if (!HasStr(st_arg, 0) || n < 0 || n >= kFlagCount) return BPS_RET_false;
    const bool wanted = st_arg.sprm[0] == "ON";
    // The flag is tested before the other lists, so one already set by a list that has since ended
    // lets this one through without an error.
    if (BtlPlaySeq().gflg[static_cast<size_t>(n)] == wanted) return BPS_RET_true;
    if (AnotherListCanSetAFlag(ctrl_seq)) return BPS_RET_WAIT;
    BattleDebug::LogError(fmt::format("error : BPS_WAIT_FLAG : flag {0} can no longer become {1}: nothing else runs\n",
                                      n, st_arg.sprm[0]));
    // Giving up returns true, so the list carries on after the log entry instead of hanging the
    // battle.
    return BPS_RET_true;
}

// Starts a 35-frame step of its own beside the calling list: the slot begins from Init() rather
// than taking over ctrl_seq. Every path returns BPS_RET_false, so the result does not tell whether
// the step was started.
int BTL_QUILL_DAMAGE_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    if (kx_battle::btlMainInfo().quill != KX_QUILL_MODE::NONE) {
        if (BTL_PLAY_SEQ* seq = BtlPlaySeq().GetSeq()) {
            seq->Init();
            seq->seq_id = BPS_QUILL_DAMAGE;
            seq->step = 0;
            seq->cnt = kQuillDamageFrames;
        }
    }
    return BPS_RET_false;
}

// Marks the acting combatant dead. Both its battle record and its model must exist, or nothing is
// changed.
int BPS_SUICIDE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    const int id = ctrl_seq.act_scene_id;
    BTL_CHARA_INFO* chara = bps::Combatant(id);
    if (!chara || !bps::Character(scene, id)) return BPS_RET_false;
    chara->alive = false;
    // Removing the model is a further condition on top of the death: ids 0 to 4 stay in the scene,
    // as does a monster without motion parameters or with use_dead_effect at zero.
    if (id >= kDeathEffectFirst && id <= kDeathEffectLast) {
        const BTL_MOTION_PARAM* param = bps::MotionParam(*chara);
        if (param && param->use_dead_effect != 0) btl_ext_func::BattleDeleteMonster(scene, id);
    }
    return BPS_RET_true;
}

int BPS_DAMMY_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    BTL_PLAY_SEQ* seq = BtlPlaySeq().GetSeq();
    if (!seq) return BPS_RET_false;
    ctrl_seq.Succee(seq);
    seq->seq_id = BPS_DAMMY;
    return BPS_RET_true;
}

int BPS_WAIT_SPELL_MOT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    const int id = ctrl_seq.act_scene_id;
    // A missing or empty spell motion name ends the wait at once, since nothing could ever match
    // it.
    const std::optional<std::string> spell = btl_ext_func::GetBtlMotNameSceneID(id, btl_ext_func::BTL_MOT_NAME::SPELL);
    if (!spell || spell->empty()) return BPS_RET_true;
    const Ref<CCharacter2> chr = bps::Character(scene, id);
    if (!chr) return BPS_RET_true;
    // The spell motion asked for in this frame is only taken by the character's next step: until then it is not yet
    // playing, and the spell would strike before the caster has cast it.
    if (chr->GetRequestedMotionName() == spell) return BPS_RET_WAIT;
    const std::optional<std::string> now = chr->GetNowMotionName();
    // Waits only while the spell motion itself is playing and has not ended. If another motion has
    // replaced it, or none is playing, the list goes on, so an interrupted cast cannot block it.
    return now && *now == *spell && !chr->CheckMotionEnd() ? BPS_RET_WAIT : BPS_RET_true;
}

int BPS_SP_ATK_START_EFF_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    const VIS_COMMAND_OBJ& command = ctrl_seq.vis_com_obj;
    const Ref<VIS_TECH_INFO>& tech = command.pVisTechInfo;
    if (!tech) return BPS_RET_false;
    std::array<int, kTechMembers> places{};
    size_t count = 0;
    // act_num is clamped at both ends: a negative count becomes 0 and a count beyond the array
    // becomes the array's size.
    const size_t members =
        std::min<size_t>(static_cast<size_t>(std::max<int>(tech->act_num, 0)), tech->act_scene_id.size());
    // Entries of -1 are empty places and are squeezed out: {2, -1, 3} becomes {2, 3} with a count
    // of 2. The second bound stops at the 16 places of the local array.
    for (size_t i = 0; i < members && count < places.size(); ++i)
        if (tech->act_scene_id[i] != -1) places[count++] = tech->act_scene_id[i];
    const int pos_type = HasStr(st_arg, 2) && st_arg.sprm[2] == "CENTER" ? 1 : 0;
    // The span points into the local array, so it is valid only during this call. Missing strings
    // are passed as empty names.
    BPS_EACH_EFFECT_START(command, std::span<const int>(places).first(count), HasStr(st_arg, 0) ? st_arg.sprm[0] : "",
                          HasStr(st_arg, 1) ? st_arg.sprm[1] : "", st_arg.iprm[0], pos_type);
    return BPS_RET_true;
}

}  // namespace kx::btl_playseqfunc
