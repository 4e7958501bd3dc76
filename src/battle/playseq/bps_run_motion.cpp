// The runners that follow a character's motion: motion lists, walks to the target and back, the skip to the end of
// an action, camera cuts and quakes at a motion position.

#include "app/game_delta_frame.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/ai/action_list.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "battle/playseq/bps_run_common.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_script2.hpp"
#include "chara/character2.hpp"
#include "event/sequence/scene_cmr_seq.hpp"
#include "event/sequence/scene_obj_seq.hpp"
#include "port/mg_calc.hpp"

namespace kx::btl_playseqfunc {

using namespace bps_run;

namespace {

using namespace action_list;

// A motion position counts as reached this close to it.
constexpr float kPositionSlack = 0.01f;
// A walk back in a combo ends the turn after this many frames, so that the next attacker starts at once.
constexpr int kComboExitFrames = 5;
// Passed to PlaySeSkip as the number of game frames to look back from where the motion stands
// after the skip.
constexpr int kSkipSeOffset = 30;

// The facing of a motion object by the action shown: unturned, the stored facing, from the first target to the actor,
// the field angle turned round, or the field angle.
enum class Facing { NONE, STORED, TARGET_TO_ACTOR, FIELD_BACK, FIELD };

// The unturned list is searched before the switch, so an action found in both would stay unturned.
// An action named in neither falls to the default and takes the field angle.
Facing FacingOf(int action) {
    static constexpr int kUnturned[] = {
        MAXSEAR,
        SELFBLAST,
        LULL,
        DEEPLULL,
        HUSH,
        MAXBURST,
        BREATHWARD,
        FULLMEND,
        FULLMENDALL,
        ALL_FULLMEND,
        MAGIC_BARIAR,
        SUTETEKO_DANCE,
        101,
        104,
        105,
        106,
        140,
        OSSAN_YOBI,
        OTAKEBI_2,
        ATTACK_WHIP,
        ATTACK_BOOMERANG,
        TEAM_FULLMENDALL,
        FULLMENDALL_3,
        331,
        332,
        333,
        335,
        346,
        349,
        350,
        SHINIGAMI_KAMA,
        HITSUJI_KAZOE_UTA,
        HITSUJI_YOBI,
        BEAM,
        WILDMAGIC_ALLFULLMEND,
        425,
        426,
        427,
        428,
        431,
        CHO_PAWORFULL_THROW,
        JIGOKU_KAMA,
        QUEEN_WHIP,
        DEVINE_SPELL,
        552,
        553,
        581,
        582,
        583,
        584,
        585,
        586,
        587,
        588,
        596,
        597,
        598,
        600,
        605,
        606,
        ATTACK_WHIP_ALL,
    };
    if (std::ranges::find(kUnturned, action) != std::end(kUnturned)) return Facing::NONE;
    switch (action) {
        case CINDER:
        case MIDCINDER:
        case RIME:
        case DOOM_P:
        case DOOM_M:
        case 549: return Facing::STORED;
        case MAHI_ATTACK:
        case KONRAN_ATTACK: return Facing::TARGET_TO_ACTOR;
        case SAJIN_YARI: return Facing::FIELD_BACK;
        default: return Facing::FIELD;
    }
}

// Leaves the rotation alone when the character has no frame or its frame has a reference enabled.
// Otherwise it replaces the whole rotation: x and z become 0 and only the yaw chosen by FacingOf
// remains.
void TurnMotionObject(kxCScene& scene, CCharacter2& chara, const BTL_PLAY_SEQ& seq) {
    const Ref<mgCFrame> frame = chara.GetFrame();
    if (!frame || frame->ReferenceEnable()) return;
    const auto& info = kx_battle::btlMainInfo();
    const VIS_COMMAND_OBJ* vis = info.vis_com_obj.get();
    // Without a command the action counts as 0. The TARGET_TO_ACTOR case reads vis without testing
    // it, so it relies on 0 not being one of that case's actions.
    const int action = vis ? static_cast<int>(vis->action_tagid) : 0;
    float yaw = 0.0f;
    switch (FacingOf(action)) {
        case Facing::NONE: return;
        case Facing::STORED: yaw = seq.vec[0].y; break;
        case Facing::TARGET_TO_ACTOR: {
            const Ref<CCharacter2> actor = scene.GetCharacter(vis->act_scene_id);
            const Ref<CCharacter2> target = vis->target_idnum > 0 && !vis->target_info.empty() && vis->target_info[0]
                                                ? scene.GetCharacter(vis->target_info[0]->target_scene_id)
                                                : nullptr;
            if (!actor || !target) return;
            // The difference points from the target to the actor, and atan2(x, z) measures the yaw
            // from +Z towards +X. An actor 5 units along +X from its target gives atan2(5, 0), a
            // quarter turn.
            const Vec3 d = actor->GetPosition() - target->GetPosition();
            yaw = std::atan2(d.x, d.z);
            break;
        }
        case Facing::FIELD_BACK: yaw = info.field_angle + mg_calc::PI; break;
        case Facing::FIELD: yaw = info.field_angle; break;
    }
    chara.SetRotation(0.0f, yaw, 0.0f);
}

// The mode word that may follow a name in a motion list, and the play mode it gives.
std::optional<MTN> ModeWord(const std::string& word) {
    if (word == def_name[kMotLoop]) return MTN::NO_INT;
    if (word == "PLAY") return MTN::PLAY;
    if (word == "STOP") return MTN::STOP | MTN::NO_INT;
    // No value tells the caller that the string is not a mode word, so it stays in the list as the
    // next motion name.
    return std::nullopt;
}

// A character without a current motion matches no name, not even an empty one.
bool MotionIs(const CCharacter2& chara, const std::string& name) {
    const std::optional<std::string> now = chara.GetNowMotionName();
    return now && *now == name;
}

// The slot's actor; a missing one ends the slot.
Ref<CCharacter2> ActorOrEnd(kxCScene& scene, BTL_PLAY_SEQ& seq) {
    Ref<CCharacter2> chara = scene.GetCharacter(seq.act_scene_id);
    if (!chara) seq.End();
    return chara;
}

// The wait on a named motion: step 0 until the character plays it, then until it stops playing it, which ends the
// slot; true while it plays.
bool WhilePlaying(BTL_PLAY_SEQ& seq, const CCharacter2& chara, const std::string& name) {
    // The step separates "not started yet" from "already over". Both look like a different motion
    // playing, and without it the slot would end on a frame before the motion begins.
    if (seq.step == 0) {
        if (!MotionIs(chara, name)) return false;
        seq.step = 1;
    }
    // The call that first sees the motion also reaches this test, so a mark at position 0 can take
    // effect on that same call.
    if (MotionIs(chara, name)) return true;
    seq.End();
    return false;
}

// The first motion argument of the slot's code and its position, or the second pair.
struct MotionMark {
    std::string name;
    float position = 0.0f;
};

// Arguments come in pairs of name and position. Pair 0 reads arguments 0 and 1; pair 1 first steps
// over 2 * 1 = 2 arguments and reads 2 and 3. NextArg is called on the local code object.
MotionMark ReadMark(BTL_PLAY_SEQ& seq, int pair) {
    BIC_CODE code = seq.GetBicCode();
    MotionMark mark;
    for (int i = 0; i < 2 * pair; ++i) code.NextArg();
    mark.name = ArgString(code.GetArg());
    code.NextArg();
    mark.position = ArgFloat(code.GetArg());
    return mark;
}

// The shared wait of the walks: 0 until the actor plays the first motion, 1 until it reaches the start position;
// true once the move is to be issued.
bool WalkStarts(BTL_PLAY_SEQ& seq, CCharacter2& chara) {
    const MotionMark mark = ReadMark(seq, 0);
    if (seq.step == 0) {
        if (!MotionIs(chara, mark.name)) return false;
        seq.step = 1;
    }
    // If the motion changes before the position is reached, that position can no longer come, so
    // the move is issued at once instead of waiting on. With a start position of 12 the walk
    // otherwise begins from 11.99.
    if (!MotionIs(chara, mark.name)) return true;
    return chara.GetNowFrameWait() >= mark.position - kPositionSlack;
}

// Hands the point in vec[0] and the value in iprm[0] to the unit's own sequence object. The log
// line is written even when the unit has none. The log text is a run-time format string, so its
// placeholders must stay within {0} to {3}.
void IssueMove(kxCScene& scene, BTL_PLAY_SEQ& seq, bool turn, std::string_view log) {
    BTL_CHARA_INFO* chr = kx_battle::btlChrMan().GetCharaInfoPtrScene(seq.act_scene_id);
    if (chr && chr->seq) chr->seq->Move(seq.vec[0].xyz(), seq.iprm[0], 0);
    PlaySeqFuncLog(fmt::format(fmt::runtime(log), seq.vec[0].x, seq.vec[0].y, seq.vec[0].z, seq.iprm[0]), 0);
    if (!turn) return;
    if (const Ref<CCharacter2> chara = scene.GetCharacter(seq.act_scene_id)) {
        // The current rotation is read first so that x and z survive and only the yaw can change.
        Vec3 rot = chara->GetRotation();
        // A zero direction (the actor stands on the target's base) keeps the facing.
        if (seq.vec[1].x != 0.0f || seq.vec[1].z != 0.0f) rot.y = std::atan2(seq.vec[1].x, seq.vec[1].z);
        chara->SetRotation(rot);
    }
}

}  // namespace

// Works through the strings of the slot, one motion at a time. iprm[0] is the scene id, iprm[1]
// the number of strings to use, iprm[2] a delay, and step the index of the next string to read. A
// call either waits, starts one motion or ends the slot.
int BPS_CHARA_MOTION_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq) {
    CBtlPlaySeq& player = btl_playseq::BtlPlaySeq();
    if (seq.iprm[2] > 0) {
        // The call that uses up the delay still returns here, so the list starts one call later.
        // With a FrameStep of 2, a delay of 3 goes to 1, then to -1, and the third call starts the
        // first motion.
        seq.iprm[2] = ClampToParam(seq.iprm[2] - FrameStep());
        return BPS_RET_false;
    }
    const int scene_id = seq.iprm[0];
    const Ref<CCharacter2> chara = scene.GetCharacter(scene_id);
    if (!chara) {
        seq.End();
        return BPS_RET_false;
    }
    // The count is cut to the strings really held, which keeps the indexes below inside the list.
    const int count = std::clamp<int>(seq.iprm[1], 0, static_cast<int>(seq.str.size()));
    if (seq.step > 0) {
        const std::optional<std::string> now = chara->GetNowMotionName();
        // This is the last string consumed. If the character now plays something else, another
        // step has taken it over and the list gives up. A mode word counts as a string too, so
        // after one the names differ and the slot ends on the next call, with the motion left
        // playing.
        const std::string& last = SeqString(seq, seq.step - 1);
        if (now && *now != last) {
            seq.End();
            return BPS_RET_false;
        }
        // The wait holds only for a motion whose key has a step other than 0. With a step of 0, or
        // with no current motion, the list goes on without waiting for CheckMotionEnd.
        const std::optional<MOTION_KEY> key = now ? btl_ext_func::GetMotionKey(*chara, *now) : std::nullopt;
        if (key && key->step != 0.0f && !chara->CheckMotionEnd()) return BPS_RET_false;
    }
    scene.SetActive(SCNID::CHARA, scene_id);
    // An empty string closes the list early: with a count of 3 and the strings A, empty, B, only A
    // is played.
    if (seq.step >= count || SeqString(seq, seq.step).empty()) {
        seq.End();
        return BPS_RET_false;
    }
    const std::string name = SeqString(seq, seq.step);
    // A base motion name is the last entry that counts. SetBaseMotion2 takes over and strings
    // after it are not read.
    if (name == def_name[kMotBase] || name == def_name[kMotBaseInt]) {
        btl_ext_func::SetBaseMotion2(scene, scene_id, name == def_name[kMotBase] ? MTN::NO_INT : MTN::PLAY);
        seq.End();
        return BPS_RET_false;
    }
    // A motion the character does not have ends the whole list; the entries after it are not
    // tried.
    if (!btl_ext_func::GetMotionKey(*chara, name)) {
        seq.End();
        return BPS_RET_false;
    }
    // A motion without a mode word is played with NO_LOOP, and the wait above then goes by
    // CheckMotionEnd before the next string is read.
    MTN mode = MTN::NO_LOOP | MTN::NO_INT;
    if (seq.step + 1 < count)
        if (const auto word = ModeWord(SeqString(seq, seq.step + 1))) {
            mode = *word;
            ++seq.step;
        }
    // Characters known to the battle's character manager change motion through BattleChangeMotion.
    // Others are plain motion objects, which get the motion directly and are then turned for the
    // action shown.
    if (kx_battle::btlChrMan().GetCharaInfoPtrScene(scene_id)) {
        btl_ext_func::BattleChangeMotion(scene, scene_id, name, mode, -1.0f, false);
    } else {
        chara->SetMotion(name, mode);
        TurnMotionObject(scene, *chara, seq);
    }
    // The first motion started after a skip is moved to the skip's position. The rate must be set
    // before PlaySeSkip, which reads it as the end of the stretch to sound. Clearing the flag
    // keeps later motions from being moved as well.
    if (player.mot2_skip_flg) {
        chara->StepMotion(1.0f);
        chara->SetNowMotionRate(player.skipstart_step);
        PlaySeSkip(*chara, name, kSkipSeOffset);
        player.mot2_skip_flg = false;
    }
    ++seq.step;
    return BPS_RET_false;
}

// Waits through WalkStarts, then issues the move once and turns the actor along vec[1]. The slot
// ends when the move is issued; it does not stay for the walk itself.
int BPS_MOVE_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq) {
    const Ref<CCharacter2> chara = ActorOrEnd(scene, seq);
    if (!chara) return BPS_RET_false;
    if (!WalkStarts(seq, *chara)) return BPS_RET_true;
    IssueMove(scene, seq, true, "MOVE START ( {0}, {1}, {2} ) : {3}\n");
    seq.End();
    return BPS_RET_true;
}

// Steps 0 and 1 are the shared wait of WalkStarts; step 2 is the short countdown of a combo. The
// move back is issued without turning the actor.
int BPS_BACK_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq) {
    CBtlPlaySeq& player = btl_playseq::BtlPlaySeq();
    // The countdown is handled before the actor is looked up, so it still ends the turn if the
    // actor has left the scene.
    if (seq.step == 2) {
        ++seq.cnt;
        if (seq.cnt >= kComboExitFrames || player.load_motinfo_flg) {
            player.SetExitTurn(scene);
            seq.End();
        }
        return BPS_RET_true;
    }
    const Ref<CCharacter2> chara = ActorOrEnd(scene, seq);
    if (!chara) return BPS_RET_false;
    if (!WalkStarts(seq, *chara)) return BPS_RET_true;
    IssueMove(scene, seq, false, "BACK START ( {0}, {1}, {2} ) : {3}\n");
    // The early exit needs a combo, a following combo attack and no loaded motion instructions. If
    // the next command belongs to the same actor or is TEAM_BACK, the slot simply ends and does
    // not end the turn itself.
    if (player.combo_flag && btl_ext_func::CheckComboAttackNext() && !player.load_motinfo_flg) {
        const Ref<VIS_COMMAND_OBJ> next = btl_playdata::KXActionTable().GetCurrentVisCOMMAND(1);
        if (next && next->act_scene_id != seq.act_scene_id && next->action_tagid != TEAM_BACK) {
            seq.step = 2;
            // The count starts at 1 because this call is the first frame. It reaches 5 on the
            // fourth call after this one, and that call ends the turn.
            seq.cnt = 1;
            return BPS_RET_true;
        }
    }
    seq.End();
    return BPS_RET_true;
}

// Waits for the motion skipend_mot, then ends the turn once its position has passed skipend_step.
// Step 0 is the wait for the motion, step 1 the wait for the position.
int BPS_SKIP_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq) {
    CBtlPlaySeq& player = btl_playseq::BtlPlaySeq();
    const Ref<CCharacter2> chara = scene.GetCharacter(seq.act_scene_id);
    if (!chara || player.load_motinfo_flg) {
        seq.End();
        return BPS_RET_true;
    }
    if (player.skipend_mot.empty()) {
        seq.End();
        return BPS_RET_false;
    }
    const std::optional<std::string> now = chara->GetNowMotionName();
    if (seq.step == 0) {
        if (now && *now != player.skipend_mot) return BPS_RET_true;
        seq.step = 1;
        return BPS_RET_true;
    }
    if (chara->GetNowFrameWait() > player.skipend_step) {
        PlaySeqFuncLog(fmt::format("SKIP EXIT TURN {0}\n", seq.act_scene_id), 0);
        player.SetExitTurn(scene);
        seq.End();
        return BPS_RET_true;
    }
    // If the motion has changed or the turn is already being left, the slot ends without calling
    // SetExitTurn.
    if (!now || *now != player.skipend_mot || player.turn_exit) seq.End();
    return BPS_RET_true;
}

// Goes to the next camera cut when the motion named by the first string passes the position in
// fprm[0]. If the motion stops earlier, WhilePlaying ends the slot and no cut is made.
int BPS_NEXT_CUT2_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq) {
    const Ref<CCharacter2> chara = ActorOrEnd(scene, seq);
    if (!chara) return BPS_RET_false;
    const std::string name = SeqString(seq, 0);
    if (!WhilePlaying(seq, *chara, name)) return BPS_RET_true;
    if (chara->GetNowFrameWait() > seq.fprm[0]) {
        btl_script2::BtlScript2().NextCut();
        seq.End();
    }
    return BPS_RET_true;
}

// The character comes from iprm[0], not from act_scene_id. fprm[0] is the position that sets off
// the quake, fprm[1] its strength and iprm[1] its length in frames before scaling.
int BTL_CAMERA_QUAKE_MOT_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq) {
    const Ref<CCharacter2> chara = scene.GetCharacter(seq.iprm[0]);
    const std::string name = SeqString(seq, 0);
    // A character with no motion at all ends the slot here; WhilePlaying would keep waiting for
    // the name in step 0.
    if (!chara || name.empty() || !chara->GetNowMotionName()) {
        seq.End();
        return BPS_RET_false;
    }
    if (!WhilePlaying(seq, *chara, name)) return BPS_RET_true;
    if (chara->GetNowFrameWait() >= seq.fprm[0]) {
        ShakeBattleCamera(seq.fprm[1], seq.iprm[1]);
        seq.End();
    }
    return BPS_RET_true;
}

}  // namespace kx::btl_playseqfunc
