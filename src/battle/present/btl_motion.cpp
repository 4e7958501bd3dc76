/*
 * Runs the short staged steps of a battle action from a fixed pool of slots. A setter fills a slot
 * and gives it a mode; SuperEzMotionSeq then hands each slot in use to the step function of its
 * mode, and the step frees the slot by setting EZMOS_MODE_NONE. A slot may be held back until
 * another is free. Changing a member back to the base skin is a separate state machine in the same
 * shared state, polled by the TAME_OFF step. It knows one member at a time, so a new request
 * replaces the one before.
 */
#include "battle/present/btl_motion.hpp"

#include "app/game_delta_frame.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/ai/btl_ai_param.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/btl_cmn.hpp"
#include "battle/core/btl_pcinfo.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/chara/btl_small_records.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/present/kx_sht_aura_effect_manager.hpp"
#include "battle/present/kx_status_effect_manager.hpp"
#include "chara/character2.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "port/file_request.hpp"
#include "port/frame/mg_frame.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx::btl_motion {
namespace {

using btl_ext_func::BTL_MOT_NAME;

constexpr int kActionMax = 700;
constexpr int kTripleSword = 292;
// The wait of the end states from ODORI to TOMADOI, in game frames.
constexpr int kEndStateWait = 30;
// The status step's calls: the motion changes at the fourth and the slot ends at the fortieth.
constexpr int kStatusMotionCall = 4, kStatusEndCall = 40;
constexpr int kDummyRepeat = 30;
constexpr int kSeParalysis = 34, kSeSleep = 33, kSeConfuse = 30, kSeTensionDown = 40;
constexpr int kCrossFadeFrames = 20;
constexpr MTN kPlayOnce = static_cast<MTN>(6);  // NO_LOOP and NO_INT
constexpr int kPartyMembers = 4;
constexpr int kBouganScene = 18;
// Kinds of a status step.
constexpr int kStatusSet = 1, kStatusEnded = 3;

struct MotionState {
    std::array<EZMOS_SEQ, EZMOS_SEQ_NUM> slots{};
    int recover_scene_id = -1;
    // 0 before any request, 1 requested, 2 file being read, 3 character hidden and ready for the
    // swap, 4 done.
    int recover_skin_phase = 0;
    FileBytePtr read_buf;
    std::optional<std::string> old_motion_name_ptr;
    std::array<BTL_TMP_OBJ, BTL_TEMP_OBJ_NUM> tmp_obj{};
};
MotionState& M() { return engine::Immortal<MotionState>(); }

// A call count or frame step of the running frame rate.
int FrameStep() { return engine::ToInt(GameDeltaFrame::MOTSPEED_ADJUSTRATE()); }

Ref<CCharacter2> CharaOf(kxCScene& scene, int scene_id) { return scene.GetCharacter(scene_id); }

// With skipped set, a slot whose skip_flag is on counts as finished although its step may still be
// running.
bool IsFinished(const EZMOS_SEQ& seq, bool skipped) {
    return seq.mode == EZMOS_MODE_NONE || seq.mode == EZMOS_MODE_DEAD || seq.mode == EZMOS_MODE_DEAD_OFF ||
           (skipped && seq.skip_flag);
}

// The action table: every action but the triple sword shows its impacts at once.
EZMOS_SEQ_FUNC Starter(int action) {
    // Ids outside the table fall back to entry 0 and so to EZMOS_SET_NONE; 701, for one, becomes
    // 0.
    if (action < 1 || action > kActionMax) action = 0;
    if (action >= EZMOS_SEQFUNC_NUM) action = 0;
    return action == kTripleSword ? EZMOS_SET_TRIPLE_SWORD : EZMOS_SET_NONE;
}

// Without a command the action counts as 0, and EZMOS_SET_NONE then returns at once without
// showing an impact.
int LookUp(kxCScene& scene, EZMOS_SEQ_ARG& arg) {
    const int action = arg.visobj ? static_cast<int>(arg.visobj->action_tagid) : 0;
    return Starter(action)(scene, arg);
}

std::optional<std::string> MotionName(int scene_id, BTL_MOT_NAME kind) {
    return btl_ext_func::GetBtlMotNameSceneID(scene_id, kind);
}

}  // namespace

// Leaves skip_flag as it is; EzMosGetSeq resets that one when it hands the slot out.
void EZMOS_SEQ::ZeroClear() {
    mode = unit1_id = unit2_id = 0;
    act = def = nullptr;
    seq_step = group_step = cnt_step = attack_max = attack_step = 0;
    frm_step_weight = 0.0f;
    unit1 = unit2 = nullptr;
    base_pos = goal_pos = mov_vec = back_vec = Vec3{};
    motion_skip.fill(0);
    val.fill(0);
    before_seq = nullptr;
}

std::array<EZMOS_SEQ, EZMOS_SEQ_NUM>& ez_motion() { return M().slots; }
std::array<BTL_TMP_OBJ, BTL_TEMP_OBJ_NUM>& btl_tmp_obj() { return M().tmp_obj; }
const std::optional<std::string>& old_motion_name() { return M().old_motion_name_ptr; }

// ---- Slots ----

void EzMosInitAll() {
    for (EZMOS_SEQ& seq : ez_motion()) seq.ZeroClear();
}

// The slot is found, not reserved: its mode is still NONE, so the caller must set a mode before
// asking again or it gets the same slot twice. Apart from skip_flag and before_seq the fields keep
// their earlier values. Null means that all slots are in use.
EZMOS_SEQ* EzMosGetSeq() {
    for (EZMOS_SEQ& seq : ez_motion()) {
        if (seq.mode != EZMOS_MODE_NONE) continue;
        seq.skip_flag = false;
        seq.before_seq = nullptr;
        return &seq;
    }
    return nullptr;
}

// The id is compared with the mode, so this asks whether any slot is in that mode.
bool EzMosSearchSeq(int seq_id) {
    return std::ranges::any_of(ez_motion(), [&](const EZMOS_SEQ& seq) { return seq.mode == seq_id; });
}

// A mode of -1 matches every slot in use whose first unit is the given one. Only the slot is given
// up; a motion already started on the character is not touched here. Returns how many were freed.
int EzMosDelSeq(int scene_id, int mode) {
    int freed = 0;
    for (EZMOS_SEQ& seq : ez_motion()) {
        if (seq.mode == EZMOS_MODE_NONE || seq.unit1_id != scene_id || (mode != -1 && seq.mode != mode)) continue;
        seq.mode = EZMOS_MODE_NONE;
        ++freed;
    }
    return freed;
}

// Makes EzMosSearchRunSeq wait again for the slots of the listed units. The count is held to the
// list's length, so too large a number reads nothing beyond it.
void EzMosClearSkipSeq(std::span<const int> list, int num) {
    num = std::clamp(num, 0, engine::Count(list));
    for (EZMOS_SEQ& seq : ez_motion()) {
        if (seq.mode == EZMOS_MODE_NONE) continue;
        for (int i = 0; i < num; ++i)
            if (seq.unit1_id == list[static_cast<size_t>(i)]) seq.skip_flag = false;
    }
}

// True means that nothing runs any more: every slot is free or dead. Skipped slots still count as
// running here, unlike in EzMosSearchRunSeq.
bool EzMosSearchRunSeqAll() {
    return std::ranges::all_of(ez_motion(), [](const EZMOS_SEQ& seq) { return IsFinished(seq, false); });
}

bool EzMosSearchRunSeq() {
    return std::ranges::all_of(ez_motion(), [](const EZMOS_SEQ& seq) { return IsFinished(seq, true); });
}

// Once turn_end_flg is set the answer is true in either case: a busy slot returns here, and with
// all slots free the search below finds nothing running.
bool EzMosCheckActFinish() {
    const bool busy =
        std::ranges::any_of(ez_motion(), [](const EZMOS_SEQ& seq) { return seq.mode != EZMOS_MODE_NONE; });
    if (kx_battle::btlMainInfo().turn_end_flg && busy) return true;
    return EzMosSearchRunSeq();
}

void SuperEzMotionSeq(kxCScene& scene) {
    for (EZMOS_SEQ& seq : ez_motion()) {
        if (seq.mode == EZMOS_MODE_NONE) continue;
        // A slot with a predecessor stands still until that one is free. Slots are visited in
        // array order, so a follower further along can start in the pass in which its predecessor
        // ends, while one placed earlier starts in the next pass.
        if (seq.before_seq) {
            if (seq.before_seq == &seq || seq.before_seq->mode != EZMOS_MODE_NONE) continue;
            seq.before_seq = nullptr;
        }
        switch (seq.mode) {
            case EZMOS_MODE_WAIT: SuperEzMotionWait(scene, seq); break;
            case EZMOS_MODE_STATUS_ERROR: SuperEzMotionStatusError(scene, seq); break;
            case EZMOS_MODE_DMY_SEQ: SuperEzMotionDmySeq(scene, seq); break;
            case EZMOS_MODE_TAME_OFF: SuperEzMotionTameOff(scene, seq); break;
            case EZMOS_MODE_NONE_ACTION: SuperEzMotionNoneAction(scene, seq); break;
            case EZMOS_MODE_TEAM_ATTACK_START: SuperEzMotionTeamAttackStart(scene, seq); break;
            case EZMOS_MODE_TRIPLE_SWORD: SuperEzMotionTripleSword(scene, seq); break;
            case EZMOS_MODE_LOAD_TMP_OBJ: SuperEzMotionLoadTmpObj(scene, seq); break;
            // Modes without a step function, such as the dead ones, keep their slot until
            // something else frees it.
            default: break;
        }
    }
}

// ---- Starters and dispatchers ----

int BTL_END_STAT_OK_ACTION(kxCScene& scene, EZMOS_SEQ_ARG& arg) {
    // Only a command whose result is 0 starts its action; any other leaves the slot untouched.
    if (!arg.visobj || static_cast<int>(arg.visobj->action_result) != 0) return 0;
    return LookUp(scene, arg);
}

int EZMOS_ENDSTAT_ERR_ACTION(kxCScene& scene, EZMOS_SEQ_ARG& arg, BTL_END_STAT end_state) {
    switch (end_state) {
        case BTL_END_STAT::RUNAWAY_NG: return 0;
        case BTL_END_STAT::PARALYSIS:
        case BTL_END_STAT::SLEEP:
        case BTL_END_STAT::PARALYSIS_RECOVER:
        case BTL_END_STAT::SLEEP_RECOVER:
        case BTL_END_STAT::CONFUSE_RECOVER: {
            if (!arg.visobj) return 0;
            const VIS_COMMAND_OBJ& command = *arg.visobj;
            kx_battle::btlChrMan().ResetAngle(scene, command.act_scene_id);
            // EZMOS_SET_STATUS_ERROR reads these by position: unit, kind of step, statuses
            // concerned, statuses remaining. The order must match there.
            arg.val = {command.act_scene_id, command.status_error_action, command.status_error_info,
                       command.status_error_info_result};
            EZMOS_SET_STATUS_ERROR(scene, arg);
            return 0;
        }
        default: break;
    }
    const int state = static_cast<int>(end_state);
    // Compares by number, so every state placed between ODORI and TOMADOI in the enum gets the
    // plain wait.
    if (state >= static_cast<int>(BTL_END_STAT::ODORI) && state <= static_cast<int>(BTL_END_STAT::TOMADOI)) {
        EZMOS_SET_WAIT(scene, arg);
        return 0;
    }
    return LookUp(scene, arg);
}

int EZMOS_SET_NONE(kxCScene& scene, EZMOS_SEQ_ARG& arg) { return EZMOS_DMY_SEQUENCE(scene, arg); }

// Uses no slot: the impacts of all targets are shown within this call. The count is held to the
// size of the target array, and empty entries are passed over.
int EZMOS_DMY_SEQUENCE(kxCScene& scene, EZMOS_SEQ_ARG& arg) {
    if (!arg.visobj) return 1;
    VIS_COMMAND_OBJ& command = *arg.visobj;
    const int count = std::clamp(command.target_idnum, 0, engine::Count(command.target_info));
    for (int i = 0; i < count; ++i) {
        if (const Ref<BTL_ACTION_TARGETINFO>& target = command.target_info[static_cast<size_t>(i)])
            btl_playseqfunc::Impact(scene, command.act_scene_id, target.get(), false);
    }
    return 1;
}

int EZMOS_SET_THREATEN_ATTACK(kxCScene& /*scene*/, EZMOS_SEQ_ARG& /*arg*/) { return 0; }

int EZMOS_SET_STATUS_ERROR(kxCScene& scene, EZMOS_SEQ_ARG& arg) {
    if (!arg.seq) return -1;
    const int unit = static_cast<int>(arg.val[0]);
    kx_battle::btlChrMan().ResetAngle(scene, unit);
    EZMOS_SET_STATUS_ERROR(scene, arg.seq, unit, btl_ext_func::GetBtlMotionParam(unit),
                           static_cast<int32_t>(arg.val[1]), static_cast<uint64_t>(arg.val[2]),
                           static_cast<uint64_t>(arg.val[3]));
    return 0;
}

void EZMOS_SET_STATUS_ERROR(kxCScene& scene, EZMOS_SEQ* seq, int my, const BTL_MOTION_PARAM* action, int32_t err_action,
                            uint64_t err_info, uint64_t result) {
    if (!seq) return;
    // The step function counts its calls from zero, so a reused slot has to lose its old count
    // here.
    seq->seq_step = 0;
    seq->cnt_step = 0;
    seq->mode = EZMOS_MODE_STATUS_ERROR;
    seq->unit1_id = my;
    seq->unit1 = CharaOf(scene, my);
    seq->act = action;
    // Only the low 32 bits of the masks are kept.
    seq->val[0] = err_action;
    seq->val[1] = static_cast<int32_t>(static_cast<uint32_t>(err_info));
    seq->val[2] = static_cast<int32_t>(static_cast<uint32_t>(result));
}

int EZMOS_SET_WAIT(kxCScene& /*scene*/, EZMOS_SEQ_ARG& arg) {
    if (!arg.seq) return -1;
    arg.seq->mode = EZMOS_MODE_WAIT;
    // The wait counts upward from here; a leftover value would shorten it.
    arg.seq->seq_step = 0;
    return 0;
}

int EZMOS_SET_TAME_DOWN(kxCScene& scene, EZMOS_SEQ_ARG& arg) {
    if (!arg.seq || !arg.visobj) return -1;
    const VIS_COMMAND_OBJ& command = *arg.visobj;
    EZMOS_SEQ& seq = *arg.seq;
    seq.mode = EZMOS_MODE_TAME_OFF;
    seq.seq_step = 0;
    seq.unit1_id = command.act_scene_id;
    seq.unit1 = CharaOf(scene, command.act_scene_id);
    // Drops any earlier request first. If no skin is to be changed, the request for -1 runs
    // through without touching a character, and the slot goes on to look at the targets.
    InitDressChangeBase(-1);
    // Bit 1 brings back the base skin if needed and plays the sound; bit 2 moves the message on.
    // Both can be set together.
    if ((command.sub_bit & 1) != 0) {
        if (kx_battle::btlChrMan().CheckLoadBaseSkin(command.act_scene_id)) InitDressChangeBase(command.act_scene_id);
        snd_mngr::sndSePlay(kx_battle::btlMainInfo().BasicSndID, kSeTensionDown);
    }
    if ((command.sub_bit & 2) != 0) kx_battle::BtlMess().StepNext(1);
    return 0;
}

// ---- Steps ----

void SuperEzMotionWait(kxCScene& /*scene*/, EZMOS_SEQ& seq) {
    // Adds the frame step rather than 1, so the wait lasts equally long at other frame rates: 30
    // calls at a step of 1, 15 at a step of 2.
    seq.seq_step += FrameStep();
    if (seq.seq_step >= kEndStateWait) seq.mode = EZMOS_MODE_NONE;
}

// Counts plain calls, without the frame step used by the wait. The unit's effect, motion and sound
// change together on one call, and the calls after it only let them play until the slot ends.
void SuperEzMotionStatusError(kxCScene& scene, EZMOS_SEQ& seq) {
    ++seq.seq_step;
    const int unit = seq.unit1_id;
    if (seq.seq_step == kStatusMotionCall) {
        const int kind = seq.val[0];
        // Going through uint32_t keeps bit 31 from spreading: a stored 0x80000000 is negative as
        // an int32_t and would otherwise widen to 0xFFFFFFFF80000000, setting bits nobody asked
        // for.
        const auto set = static_cast<int64_t>(static_cast<uint32_t>(seq.val[1]));
        const auto after = static_cast<int64_t>(static_cast<uint32_t>(seq.val[2]));
        const Ref<CCharacter2> chara = CharaOf(scene, unit);
        std::optional<std::string> motion;
        MTN play = MTN::PLAY;
        const SND_ID bank = kx_battle::btlMainInfo().BasicSndID;
        if (kind == kStatusSet) {
            kx_battle::StatusInfoEffectMan().SetStatusEffectScene(unit, set, 0);
            // The tests below are not exclusive, and the last match decides the motion. Paralysis
            // together with sleep starts both texture animations and both sounds, but the unit
            // takes the sleep motion.
            bool matched = false;
            if (set & ai_param::BTL_STATUS_PARALYSIS) {
                motion = MotionName(unit, BTL_MOT_NAME::PARALYZE);
                BattleTexAnimeCtrl(chara.get(), "マヒ", true);
                snd_mngr::sndSePlay(bank, kSeParalysis);
                matched = true;
            }
            if (set & ai_param::BTL_STATUS_SLEEP) {
                motion = MotionName(unit, BTL_MOT_NAME::SLEEP);
                BattleTexAnimeCtrl(chara.get(), "ねむり", true);
                snd_mngr::sndSePlay(bank, kSeSleep);
                matched = true;
            }
            if (set & ai_param::BTL_STATUS_CONFUSE) {
                motion = MotionName(unit, BTL_MOT_NAME::DAMAGE);
                snd_mngr::sndSePlay(bank, kSeConfuse);
                matched = true;
            }
            if (set &
                (ai_param::BTL_STATUS_EMPOWR | ai_param::BTL_STATUS_CHG_AGILITY | ai_param::BTL_STATUS_CHG_DEFENCE)) {
                motion = MotionName(unit, BTL_MOT_NAME::STAND);
                matched = true;
            }
            if (!matched) {
                motion = MotionName(unit, BTL_MOT_NAME::DAMAGE);
                play = kPlayOnce;
            }
        } else if (kind == kStatusEnded) {
            kx_battle::StatusInfoEffectMan().SetStatusEffectScene(unit, after, 0);
            motion = MotionName(unit, BTL_MOT_NAME::STAND);
            if (set & ai_param::BTL_STATUS_PARALYSIS) BattleTexAnimeCtrl(chara.get(), "マヒ", false);
            if (set & ai_param::BTL_STATUS_SLEEP) BattleTexAnimeCtrl(chara.get(), "ねむり", false);
            // The statuses that remain override the stand motion. If paralysis ends while sleep
            // goes on, the paralysis texture stops and the unit takes the sleep motion. Sleep wins
            // if both remain.
            if (after & ai_param::BTL_STATUS_PARALYSIS) motion = MotionName(unit, BTL_MOT_NAME::PARALYZE);
            if (after & ai_param::BTL_STATUS_SLEEP) motion = MotionName(unit, BTL_MOT_NAME::SLEEP);
        }
        // Kept in the shared state because the end call, 36 calls later, has to know which motion
        // was started. A kind that is neither set nor ended stores no name and changes no motion.
        M().old_motion_name_ptr = motion;
        if (motion) btl_ext_func::BattleChangeMotion(scene, unit, *motion, play, -1.0f, false);
    }
    if (seq.seq_step >= kStatusEndCall) {
        seq.mode = EZMOS_MODE_NONE;
        // The damage motion is not one to rest in, so the unit goes back to standing. Sleep,
        // paralysis and stand motions are left running.
        if (M().old_motion_name_ptr && M().old_motion_name_ptr == MotionName(unit, BTL_MOT_NAME::DAMAGE))
            btl_ext_func::BattleChangeMotion(scene, unit, BTL_MOT_NAME::STAND, MTN::PLAY);
    }
}

// Once the count runs out, the message is moved on if it is still the one noted in val[0], and
// another 30 calls are waited. As soon as a different message or none is current, the slot ends.
void SuperEzMotionDmySeq(kxCScene& /*scene*/, EZMOS_SEQ& seq) {
    if (--seq.cnt_step >= 1) return;
    const CBtlMessage::MESLIST* const now = kx_battle::BtlMess().GetMesListNow();
    if (now && now->unique_id == seq.val[0]) {
        kx_battle::BtlMess().StepNext(1);
        seq.cnt_step = kDummyRepeat;
        return;
    }
    seq.mode = EZMOS_MODE_NONE;
}

void SuperEzMotionNoneAction(kxCScene& /*scene*/, EZMOS_SEQ& seq) {
    // A count of 5 ends on the fifth call; 0 or 1 ends on the first.
    if (--seq.cnt_step < 1) seq.mode = EZMOS_MODE_NONE;
}

void SuperEzMotionTameOff(kxCScene& scene, EZMOS_SEQ& seq) {
    if (seq.seq_step == 0) {
        if (LoopDressChangeBase(scene)) {
            InitDressChangeBase(-1);
            seq.seq_step = 1;
        } else if (IsDressChangingPlayer() && !scene.IsActive(SCNID::CHARA, seq.unit1_id)) {
            // Reached when the skin's file has been read and the character has just been hidden.
            // The old picture is captured at this point so that the fade covers the swap made on a
            // later call.
            scene.CaptureCFadeScreen();
            scene.CrossFade(kCrossFadeFrames, 1.0f);
        }
        return;
    }
    // With one skin done, the targets are searched for a member in high tension who died from this
    // action. The first one found sends the same slot back to step 0, so several are handled one
    // after the other.
    if (seq.seq_step != 1) return;
    const Ref<VIS_COMMAND_OBJ>& command = kx_battle::btlMainInfo().vis_com_obj;
    if (command) {
        const int count = std::clamp(command->target_idnum, 0, engine::Count(command->target_info));
        for (int i = 0; i < count; ++i) {
            const Ref<BTL_ACTION_TARGETINFO>& target = command->target_info[static_cast<size_t>(i)];
            if (!target) continue;
            const BTL_CHARA_INFO* const combatant =
                kx_battle::btlChrMan().GetCharaInfoPtrScene(target->target_scene_id);
            // The skin change clears this bit when it finishes, so a member already changed back
            // is not picked again.
            if (!combatant || (combatant->charadata_bit & BTL_CHARABIT_HIGHTENTION) == 0) continue;
            if (target->reaction != BTL_DMG_REACT::DEAD && target->reaction != BTL_DMG_REACT::DEAD2) continue;
            InitDressChangeBase(target->target_scene_id);
            seq.unit1_id = target->target_scene_id;
            seq.seq_step = 0;
            return;
        }
    }
    seq.mode = EZMOS_MODE_NONE;
}

// ---- The base skin ----

void InitDressChangeBase(int scene_id) {
    // Only notes the request; LoopDressChangeBase does the work over later calls. An id of -1
    // means nobody.
    M().recover_scene_id = scene_id;
    M().recover_skin_phase = 1;
}

bool IsDressChangingPlayer() { return M().recover_scene_id >= 0; }

// Has to be called again and again, as each call does at most one phase. True is returned when the
// swap is through, and again on every call until the next request; false means not yet, or that
// nothing was ever requested.
bool LoopDressChangeBase(kxCScene& scene) {
    MotionState& m = M();
    const int id = m.recover_scene_id;
    switch (m.recover_skin_phase) {
        case 0: return false;
        case 1: {
            // Only the party's scene ids 0 to 3 have a skin to bring back. Others skip to the end,
            // and the next call returns true.
            if (id < 0 || id >= kPartyMembers) {
                m.recover_skin_phase = 4;
                return false;
            }
            // The battle's read memory is emptied to receive the file, so nothing else may still
            // be using it when a change begins.
            mgCStack& read = kx_battle::btlMainInfo().stack_read;
            read.Clear();
            std::string name;
            kx_mainchara::GetDressFileName(name, id, kx_mainchara::CheckDressChange(id));
            const std::string path = "chara/" + name + ".chr";
            m.read_buf = FileBytePtr{read.GetAddress(), path, 0};
            // A skin larger than the read memory goes unread, and the member is shown as it is.
            if (!kx_battle::FitsReadAt(read, path) || !file::LoadFileBG(path, m.read_buf)) m.read_buf = {};
            m.recover_skin_phase = 2;
            return false;
        }
        case 2:
            // The member stays visible in the old skin for as long as files are being read and is
            // hidden only afterwards.
            if (file::ReadBGSync()) return false;
            scene.ResetActive(SCNID::CHARA, id);
            m.recover_skin_phase = 3;
            return false;
        case 3: {
            // The swap waits until the scene really reports the character inactive, asking again
            // on each call.
            if (scene.IsActive(SCNID::CHARA, id)) {
                scene.ResetActive(SCNID::CHARA, id);
                return false;
            }
            const Ref<CCharacter2> chara = CharaOf(scene, id);
            mgCStack* const dress = kx_mainchara::GetDressStack(id);
            const BG_READ_INFO* const read = file::GetReadBGFile(m.read_buf.filepath);
            const FileBytePtr data = read && read->read_size > 0 ? read->GetFileBytePtr() : FileBytePtr{};
            // Without the character, its dress memory or the read file there is nothing to swap: show it as it is.
            if (chara && dress && !data.isNull()) {
                // The old image and added parts are removed before the dress memory is emptied,
                // because the new skin is built into that same memory.
                chara->DeleteImage(0);
                btl_pcinfo::BtlPCAddPartsDelete(id);
                dress->Clear();
                LoadChrSndInfo& request = btl_cmn::sLoadInfo();
                request.Init();
                make_loadchrinfo_battle(request, data, *dress);
                request.ol_flag = true;
                // Name, play type and position of the motion are taken before the skin is loaded
                // and set again after it, so that the member carries on from the same point
                // instead of starting over.
                const std::optional<std::string> motion = chara->GetNowMotionName();
                CMotionControl::MotionKeyInfo now;
                chara->MotionMngr.GetNowMotion(motion::MOTION_PARTS_TOP, now);
                const MTN play = now.motion_type;
                const float time = chara->GetNowMotionRate();
                chara->LoadSkinFile(request);
                chara->RebuildTexAnime(3);
                chara->MoveImageList(0, 1);
                chara->MoveImageList(3, 0);
                chara->SetTexAnimeFlag(true);
                if (motion) {
                    chara->SetMotion(*motion, play);
                    chara->SetNowMotionRate(time);
                }
                kx_mainchara::AttachMainCharaEquipment(scene, id);
            }
            // Done even when no swap was possible; otherwise the member hidden in the phase before
            // would stay hidden. High tension and its aura end here in both cases.
            scene.SetActive(SCNID::CHARA, id);
            scene.SetWindChara(id);
            kx_battle::btlChrMan().SetCharaDataBit(id, BTL_CHARABIT_HIGHTENTION, false);
            kx_battle::ShtAuraEffectMan().SetEnable(id, false);
            m.recover_skin_phase = 4;
            return true;
        }
        default: return true;
    }
}

// ---- Small operations ----

void BattleTexAnimeCtrl(CCharacter2* chr, std::string_view anime_name, bool flag) {
    // Accepts a null character, so the status step can pass on what it looked up without testing
    // it.
    if (!chr || anime_name.empty()) return;
    if (flag) {
        chr->TexAnimeOn(anime_name);
    } else {
        chr->TexAnimeOff(anime_name);
    }
}

void BouganObjOnOff(kxCScene& scene, bool onoff) {
    const Ref<CCharacter2> chara = CharaOf(scene, kBouganScene);
    if (!chara || !chara->GetTopFrame()) return;
    for (const char* name : {"migi", "hidari"}) {
        const Ref<mgCFrame> frame = chara->GetTopFrame()->SearchFrame(name);
        if (!frame) continue;
        // Attribute 2 is set in both cases, and 1 follows only when switching on, so the order of
        // the two calls matters. A model lacking one of the frames still has the other one set.
        frame->SetDrawAttr(2);
        if (onoff) frame->SetDrawAttr(1);
    }
}

// Midpoint of two characters: at x 2 and x 6 it gives 4. With only one present its own position is
// used, and with neither, or without a scene, the zero vector.
void getCharaCenter(Vec3& pos, kxCScene* scene, int id, int id2) {
    pos = Vec3{};
    if (!scene) return;
    const Ref<CCharacter2> a = scene->GetCharacter(id);
    const Ref<CCharacter2> b = scene->GetCharacter(id2);
    if (a && b) {
        pos = (a->GetPosition() + b->GetPosition()) * 0.5f;
    } else if (a || b) {
        pos = (a ? a : b)->GetPosition();
    }
}

void make_loadchrinfo_battle(LoadChrSndInfo& info, const FileBytePtr& load_adr, mgCStack& stack) {
    info.pack = load_adr;
    info.info = std::string(mloop::chara_build_cfgname);
    // Model and motions share one stack, and the request keeps its address, not a copy, so the
    // stack must outlive the loading.
    info.model_stack = info.motion_stack = &stack;
}

}  // namespace kx::btl_motion
