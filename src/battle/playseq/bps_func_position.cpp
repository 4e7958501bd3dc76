// Placing, moving, turning and scaling battle characters and temporary objects during an action, and the position
// labels and pose keywords that the motion lists share.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/game_delta_frame.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/playseq/bps_func_common.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_motion_param.hpp"
#include "chara/character2.hpp"
#include "event/sequence/scene_obj_seq.hpp"
#include "port/frame/mg_frame.hpp"
#include "port/mg_calc.hpp"

namespace kx::btl_playseqfunc {

namespace {

using btl_playseq::BtlPlaySeq;

constexpr float kPi = std::numbers::pi_v<float>;
// Used only when the facing step has no argument. An explicit argument replaces it, even 0, which
// turns at once.
constexpr int kToFaceFrames = 5;
constexpr float kToFaceWait = 0.5f;
constexpr std::string_view kSpeedLines = "shuchusen";  // its scale is given ten times too large
// Applied to every component, both when a scale is set at once and when it is reached gradually: a
// scripted 15 becomes 1.5.
constexpr float kSpeedLinesScale = 0.1f;

// The ids are what `GetBtlPose` takes as its pose number. No keyword maps to 0, because 0 is the
// answer for text that is not in the table.
struct PoseKeyword {
    std::string_view word;
    int id;
};

// Tested in this order; any other text is pose 0.
constexpr PoseKeyword kPoseKeywords[] = {
    {"POS_ACT", 8},          {"POS_TGT", 9},          {"POS_ACT_CHR", 12},     {"POS_TGT_CHR", 13},
    {"POS_ACT_SIDE", 16},    {"POS_TGT_SIDE", 17},    {"POS_TGT_SIDE_F", 27},  {"POS_ACT_CHR_F", 20},
    {"POS_TGT_CHR_F", 21},   {"POS_ACT_CTR_F", 22},   {"POS_TGT_CTR_F", 23},   {"POS_ACT_CHR_ATK", 28},
    {"POS_TGT_CHR_ATK", 29}, {"POS_ACT_CHR_CMD", 30}, {"POS_TGT_CHR_CMD", 31}, {"POS_TGT_F", 32},
    {"POS_TGT_GRP", 15},     {"POS_TGT_GRP_F", 25},
};

/// The angle a side faces: the field's for the party, the opposite for the monsters, wrapped.
float SideAngle(const BTL_CHARA_INFO& chara) {
    // Any side other than 0 gets the opposite angle: with the field at 0, side 0 faces 0 and the
    // other side faces half a turn away.
    const float field = kx_battle::btlMainInfo().field_angle;
    return mg_calc::mgAngleLimit(chara.IsSide() == 0 ? field : field + kPi);
}

/// The visual command's first target's combatant, or null.
BTL_CHARA_INFO* FirstTarget(const BTL_PLAY_SEQ& seq) {
    const VIS_COMMAND_OBJ& command = seq.vis_com_obj;
    // The count, the list and the entry are tested separately: `front()` on an empty list is
    // undefined, and the entry itself is a pointer that may be null.
    if (command.target_idnum < 1 || command.target_info.empty() || !command.target_info.front()) return nullptr;
    return bps::Combatant(command.target_info.front()->target_scene_id);
}

/// The yaw that looks along a direction; none for a zero direction, which keeps the angle.
std::optional<float> Yaw(Vec3 direction) {
    // Height is ignored, so two points one above the other give none as well. Without this test
    // `atan2(0, 0)` would answer 0 and turn the character to yaw 0.
    if (direction.x == 0.0f && direction.z == 0.0f) return std::nullopt;
    // x comes first, so yaw 0 looks along +z and the direction (1, 0, 0) gives a quarter turn,
    // pi/2.
    return std::atan2(direction.x, direction.z);
}

// Turns a point about the vertical axis by the field's angle and keeps its height, with the same
// sense of rotation as `Yaw`: at a field angle of pi/2 the point (0, 0, 1) becomes (1, 0, 0).
Vec3 TurnedByField(Vec3 local) {
    const float a = kx_battle::btlMainInfo().field_angle;
    const float c = std::cos(a), s = std::sin(a);
    return {local.x * c + local.z * s, local.y, -local.x * s + local.z * c};
}

/// The final angle of `BPS_ROTATION` for the turning character; none when the word cannot give one.
std::optional<float> TurnAngle(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, int turner, std::string_view word) {
    // Scene names are tried before the ROT_ words, so a word that resolves to a scene id never
    // reaches the comparisons below.
    if (const int other = GetSceneID(word, ctrl_seq); other >= 0) {
        const Ref<CCharacter2> from = scene.GetCharacter(turner), to = scene.GetCharacter(other);
        if (!from || !to) return std::nullopt;
        // Two characters on the same spot give yaw 0 here, and the turn goes ahead;
        // `BPS_TO_FACE_FANC` leaves the angle alone in that case.
        return Yaw(to->GetPosition() - from->GetPosition()).value_or(0.0f);
    }
    // A turner without a combatant entry still gets an answer from the next three words, namely 0.
    // The words about the actor or the target give none when their combatant is missing, and the
    // step then fails without turning anyone.
    const BTL_CHARA_INFO* own = bps::Combatant(turner);
    if (word == "ROT_BASE") return own ? own->pos_info.baserot : 0.0f;
    if (word == "ROT_FRONT") return own ? SideAngle(*own) : 0.0f;
    if (word == "ROT_BACK") return own ? mg_calc::mgAngleLimit(SideAngle(*own) + kPi) : 0.0f;
    const BTL_CHARA_INFO* actor = bps::Combatant(ctrl_seq.act_scene_id);
    if (word == "ROT_ACT_SIDE") return actor ? std::optional(SideAngle(*actor)) : std::nullopt;
    // Right is a quarter turn less than the side's angle and left a quarter turn more: for a side
    // facing 0 that is -pi/2 and +pi/2, each wrapped.
    if (word == "ROT_ACT_RIGHT")
        return actor ? std::optional(mg_calc::mgAngleLimit(SideAngle(*actor) - kPi / 2.0f)) : std::nullopt;
    if (word == "ROT_ACT_LEFT")
        return actor ? std::optional(mg_calc::mgAngleLimit(SideAngle(*actor) + kPi / 2.0f)) : std::nullopt;
    if (word == "ROT_TGT_SIDE") {
        const BTL_CHARA_INFO* target = FirstTarget(ctrl_seq);
        return target ? std::optional(SideAngle(*target)) : std::nullopt;
    }
    return std::nullopt;
}

/// One of the family that sets a temporary object's position, rotation or scale from its name and three floats.
int SetTmpObjVector(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, void (mgCModel::*set)(Vec3), bool scale) {
    // The arguments are read from the command itself, in the order name, x, y, z; the callers
    // leave their `ST_ARG` unused.
    BIC_CODE code;
    BIC_ARG first;
    if (!GetBicCodeArg(ctrl_seq, code, first)) return BPS_RET_false;
    bps::ArgReader args(code);
    const std::string name = args.Str();
    Vec3 value;
    // One statement per component fixes the order of the reads. As arguments of a single call they
    // could be evaluated in any order and mix up x, y and z.
    value.x = args.Float();
    value.y = args.Float();
    value.z = args.Float();
    // Only the scale is reduced; a position or rotation for the same object is used as written.
    if (scale && name == kSpeedLines) value *= kSpeedLinesScale;
    const int id = BtlPlaySeq().SearchTmpObjID(name);
    const Ref<CCharacter2> chr = id >= 0 ? scene.GetCharacter(id) : nullptr;
    if (!chr) return BPS_RET_false;
    ((*chr).*set)(value);
    return BPS_RET_true;
}

/// Turns a combatant to face a yaw, at once or through its object sequence over that many frames.
void FaceTowards(BTL_CHARA_INFO& chara, CCharacter2& chr, float yaw, int frames) {
    // Without an object sequence the turn cannot be spread over frames, so it happens at once
    // whatever the count. Both ways set the x and z rotation to 0.
    if (frames < 1 || !chara.seq)
        chr.SetRotation(Vec3(0.0f, yaw, 0.0f));
    else
        chara.seq->Rotation2(Vec3(0.0f, yaw, 0.0f), frames, 0, kToFaceWait);
}

}  // namespace

// Exact, case-sensitive match. A caller cannot tell an unknown word from pose 0, since both give
// 0.
int GetPosID(std::string_view keyword) {
    for (const PoseKeyword& pose : kPoseKeywords)
        if (pose.word == keyword) return pose.id;
    return 0;
}

// Turns a position label into a point. False means an empty label or a missing combatant, target
// or character, and `pos` is then the origin. Any other text that is not recognised goes through
// `GetPosID` and yields pose 0 with true, so a misspelt label does not stop the step.
bool getPos_BPS_MOTION2_MOVE2_Internal(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, int scene_id, std::string_view label,
                                       Vec3& pos) {
    pos = Vec3(0.0f);
    if (label.empty()) return false;
    const auto base_atk = [&](const BTL_CHARA_INFO* chara) {
        if (!chara) return false;
        chara->GetBasePosAtk(pos);
        return true;
    };
    // The POS_BASE_ labels refer to the character being moved, `scene_id`; the POS_ACT_ and
    // POS_TGT_ labels refer to the acting combatant and to the command's first target, whoever is
    // being moved.
    if (label == "POS_BASE_ATK") return base_atk(bps::Combatant(scene_id));
    if (label == "POS_BASE_CMD") {
        const BTL_CHARA_INFO* chara = bps::Combatant(scene_id);
        if (!chara) return false;
        chara->GetBasePosCmd(pos);
        return true;
    }
    if (label == "POS_ACT_ATK") return base_atk(bps::Combatant(ctrl_seq.act_scene_id));
    if (label == "POS_TGT_ATK") return base_atk(FirstTarget(ctrl_seq));
    if (label == "POS_HIT") {
        // The hit point needs the first target's scene id and character rather than its combatant
        // entry, so the command is read directly instead of through `FirstTarget`.
        const VIS_COMMAND_OBJ& command = ctrl_seq.vis_com_obj;
        if (command.target_idnum < 1 || command.target_info.empty() || !command.target_info.front()) return false;
        const int tgt = command.target_info.front()->target_scene_id;
        const Ref<CCharacter2> target = scene.GetCharacter(tgt), actor = scene.GetCharacter(ctrl_seq.act_scene_id);
        if (!target || !actor) return false;
        const Vec3 towards = actor->GetPosition() - target->GetPosition();
        const float len = glm::length(towards);
        // The point lies on the line from the target to the actor, one character length out from
        // the target: target at the origin, actor at (0, 0, 10) and length 2 give (0, 0, 2). When
        // both stand on the same spot the target's own position is used, which avoids a division
        // by zero.
        pos = target->GetPosition();
        if (len > 0.0f) pos += towards / len * btl_ext_func::GetBtlChrLength(scene, tgt);
        return true;
    }
    // `GetBtlPose` fills in a rotation too, but a label only asks for the place, so it is dropped.
    Vec3 rot;
    btl_ext_func::GetBtlPose(scene, pos, rot, GetPosID(label));
    return true;
}

// Poses the acting character from a numeric pose id, position and rotation together, whereas
// `BPS_SET_POS_FUNC` places a named temporary object.
int __BPS_SET_POS_FUNC__(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    BIC_CODE code;
    BIC_ARG first;
    if (!GetBicCodeArg(ctrl_seq, code, first)) return BPS_RET_false;
    const Ref<CCharacter2> chr = bps::Character(scene, ctrl_seq.act_scene_id);
    if (!chr) return BPS_RET_false;
    Vec3 pos, rot;
    btl_ext_func::GetBtlPose(scene, pos, rot, ArgInt(first));
    chr->SetPosition(pos);
    chr->SetRotation(rot);
    return BPS_RET_true;
}

int BPS_SET_POS_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    return SetTmpObjVector(scene, ctrl_seq, &mgCModel::SetPosition, false);
}

int BPS_SET_ROT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    return SetTmpObjVector(scene, ctrl_seq, &mgCModel::SetRotation, false);
}

int BPS_SET_SCALE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    return SetTmpObjVector(scene, ctrl_seq, &mgCModel::SetScale, true);
}

// Starts a gradual scale in a free slot: `vec[0]` is the final scale, `vec[1]` the change per
// frame and `cnt` the number of frames. It returns 0 when started and 1 when the frame count is 0,
// the character is missing or no slot is free; in those cases the scale stays as it is.
int BPS_MOVE_SCALE_START(kxCScene& scene, int scene_id, float x, float y, float z, int frames) {
    if (frames == 0) return 1;
    // The step divides by the scaled count: at least one frame.
    const int count = std::max(GameDeltaFrame::TIMESPEED_ADJUSTRATE(frames), 1);
    const Ref<CCharacter2> chr = bps::Character(scene, scene_id);
    if (!chr) return 1;
    // The slot is requested after the character is known, so a missing character does not take
    // one.
    BTL_PLAY_SEQ* seq = BtlPlaySeq().GetSeq();
    if (!seq) return 1;
    seq->Init();
    seq->seq_id = BPS_MOVE_SCALE;
    seq->iprm[0] = bps::Param16(scene_id);
    const Vec3 target(x, y, z);
    seq->vec[0] = sceVu0FVECTOR(target);
    seq->cnt = count;
    // From scale 1 to scale 2 over 4 frames the step is 0.25 on each axis.
    seq->vec[1] = sceVu0FVECTOR((target - chr->GetScale()) / static_cast<float>(count));
    return 0;
}

// Once the object is found the step reports success; the result of the start is not passed on.
int BPS_MOVE_SCALE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    BIC_CODE code;
    BIC_ARG first;
    if (!GetBicCodeArg(ctrl_seq, code, first)) return BPS_RET_false;
    bps::ArgReader args(code);
    const std::string name = args.Str();
    Vec3 scale;
    scale.x = args.Float();
    scale.y = args.Float();
    scale.z = args.Float();
    const int frames = args.Int();
    // Reduced before the start, so that the final scale and the step per frame are both computed
    // from the reduced value.
    if (name == kSpeedLines) scale *= kSpeedLinesScale;
    const int id = BtlPlaySeq().SearchTmpObjID(name);
    if (id < 0) return BPS_RET_false;
    BPS_MOVE_SCALE_START(scene, id, scale.x, scale.y, scale.z, frames);
    return BPS_RET_true;
}

// Ends the running moves of one character and leaves those of others alone. It runs before a new
// move or placement, because two moves would both drive the same character.
void killSameSceneIDSeq_BPS_MOVE2_Internal(int scene_id) {
    // As long as the slot table, so it has room even if every slot holds a move. Only the first
    // `count` entries are read; the rest stay null.
    std::array<BTL_PLAY_SEQ*, btl_playseq::BTL_PLAY_SEQ_NUM> moves{};
    const int count = BtlPlaySeq().SearchSeq(BPS_MOVE2, moves);
    for (BTL_PLAY_SEQ* move : std::span(moves).first(static_cast<size_t>(count)))
        if (move->iprm[0] == scene_id) move->End();
}

// Starts a straight move to a world position, returning 0 when started and 1 otherwise. A
// combatant that is not alive is refused, while an object without a combatant entry may move.
// Earlier moves of the same character are not ended here: the callers do that first.
int BPS_MOVE2_START(kxCScene& scene, int scene_id, float x, float y, float z, int frames) {
    if (const BTL_CHARA_INFO* chara = bps::Combatant(scene_id); chara && !chara->IsAlive()) return 1;
    const Ref<CCharacter2> chr = bps::Character(scene, scene_id);
    if (!chr) return 1;
    BTL_PLAY_SEQ* seq = BtlPlaySeq().GetSeq();
    if (!seq) return 1;
    seq->Init();
    seq->seq_id = BPS_MOVE2;
    seq->iprm[0] = bps::Param16(scene_id);
    const Vec3 dest(x, y, z);
    seq->vec[0] = sceVu0FVECTOR(dest);
    // The whole way in the scaled number of frames; the run counts the unscaled ones down by its frame step.
    const float scaled = GameDeltaFrame::TSPEED_ADJUSTRATE_F(static_cast<float>(frames));
    const Vec3 way = dest - chr->GetPosition();
    // A way of 30 units over 10 scaled frames gives 3 per frame. With a scaled count of 0 or less
    // the whole way becomes one step instead of a division by zero.
    seq->vec[1] = sceVu0FVECTOR(scaled > 0.0f ? way / scaled : way);
    seq->cnt = frames;
    return 0;
}

int BPS_MOVE2_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    const int id = GetSceneID(st_arg.sprm[0], ctrl_seq);
    const Ref<CCharacter2> chr = id >= 0 ? bps::Character(scene, id) : nullptr;
    if (!chr) return BPS_RET_false;
    // Ended before the label is resolved, so the old move stops even when the label then gives no
    // position.
    killSameSceneIDSeq_BPS_MOVE2_Internal(id);
    Vec3 pos;
    if (!getPos_BPS_MOTION2_MOVE2_Internal(scene, ctrl_seq, id, st_arg.sprm[1], pos)) return BPS_RET_false;
    // Less than one frame means placing at once. This path does not ask whether the combatant is
    // alive; the gradual one does, in `BPS_MOVE2_START`.
    if (st_arg.iprm[0] < 1) {
        chr->SetPosition(pos);
        return BPS_RET_true;
    }
    return BPS_MOVE2_START(scene, id, pos.x, pos.y, pos.z, st_arg.iprm[0]) == 0 ? BPS_RET_true : BPS_RET_false;
}

// Moves a character to three given floats, read in the frame of the second name: a character's own
// frame, the field's direction for "FIELD", or plain world coordinates for anything else.
int BPS_MOVE3_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    const int id = GetSceneID(st_arg.sprm[0], ctrl_seq);
    const Ref<CCharacter2> chr = id >= 0 ? bps::Character(scene, id) : nullptr;
    if (!chr) return BPS_RET_false;
    killSameSceneIDSeq_BPS_MOVE2_Internal(id);
    const Vec3 local(st_arg.fprm[0], st_arg.fprm[1], st_arg.fprm[2]);
    Vec3 dest = local;
    const int other = GetSceneID(st_arg.sprm[1], ctrl_seq);
    const Ref<CCharacter2> base = other >= 0 ? bps::Character(scene, other) : nullptr;
    // A character without a frame falls through to the "FIELD" test and, failing that, to world
    // coordinates.
    if (const Ref<mgCFrame> frame = base ? base->GetFrame() : nullptr)
        dest = frame->GetWorldPosition(local);
    else if (st_arg.sprm[1] == "FIELD")
        dest = TurnedByField(local);
    if (st_arg.iprm[0] < 1) {
        chr->SetPosition(dest);
        return BPS_RET_true;
    }
    return BPS_MOVE2_START(scene, id, dest.x, dest.y, dest.z, st_arg.iprm[0]) == 0 ? BPS_RET_true : BPS_RET_false;
}

// Starts a turn about the vertical axis, returning 0 when started and 1 otherwise. From 3.0 to
// -3.0 over 6 frames the step is -1.0, so the character sweeps through 0 rather than across the
// wrap.
int BPS_ROTATION_START(kxCScene& scene, int scene_id, float angle, int frames) {
    const Ref<CCharacter2> chr = bps::Character(scene, scene_id);
    if (!chr) return 1;
    const float current = chr->GetRotation().y;
    // The turn per frame divides by the scaled count: at least one frame.
    const int count = std::max(GameDeltaFrame::TIMESPEED_ADJUSTRATE(frames), 1);
    BTL_PLAY_SEQ* seq = BtlPlaySeq().GetSeq();
    if (!seq) return 1;
    seq->Init();
    seq->seq_id = BPS_ROTATION;
    seq->iprm[0] = bps::Param16(scene_id);
    // The plain difference, not the shorter way round.
    seq->fprm[0] = (angle - current) / static_cast<float>(count);
    seq->fprm[1] = angle;
    seq->cnt = count;
    return 0;
}

int BPS_ROTATION_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    const int id = GetSceneID(st_arg.sprm[0], ctrl_seq);
    const Ref<CCharacter2> chr = id >= 0 ? bps::Character(scene, id) : nullptr;
    if (!chr) return BPS_RET_false;
    // Tested before the frame count, so a fallen combatant is turned neither at once nor
    // gradually.
    if (const BTL_CHARA_INFO* chara = bps::Combatant(id); chara && !chara->IsAlive()) return BPS_RET_false;
    const std::optional<float> angle = TurnAngle(scene, ctrl_seq, id, st_arg.sprm[1]);
    if (!angle) return BPS_RET_false;
    if (st_arg.iprm[0] < 1) {
        chr->SetRotation(Vec3(0.0f, *angle, 0.0f));
        return BPS_RET_true;
    }
    return BPS_ROTATION_START(scene, id, *angle, st_arg.iprm[0]) == 0 ? BPS_RET_true : BPS_RET_false;
}

int BPS_TO_FACE_FANC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    const int act = ctrl_seq.act_scene_id;
    const BTL_ACTION_TARGETINFO* target = bps::CurrentTarget(ctrl_seq);
    BTL_CHARA_INFO* actor = bps::Combatant(act);
    BTL_CHARA_INFO* struck = target ? bps::Combatant(target->target_scene_id) : nullptr;
    const Ref<CCharacter2> actor_chr = bps::Character(scene, act);
    const Ref<CCharacter2> struck_chr = struck ? bps::Character(scene, struck->scene_id) : nullptr;
    // Both need their entries and characters: without them there is no one to face.
    if (!actor || !struck || !actor_chr || !struck_chr) return BPS_RET_false;

    // The presence of the argument decides, not its value.
    const int frames = st_arg.arg_num > 0 ? st_arg.iprm[0] : kToFaceFrames;
    // The yaws come from the base attack positions, not from where the characters stand now, so a
    // character away from its base is turned as if it stood there.
    Vec3 from, to;
    actor->GetBasePosAtk(from);
    struck->GetBasePosAtk(to);
    if (const std::optional<float> yaw = Yaw(to - from)) FaceTowards(*actor, *actor_chr, *yaw, frames);

    // The struck one turns back to the actor unless its motion parameters forbid it; a unit
    // without parameters is turned. The step still succeeds, because the actor has been dealt
    // with.
    if (const BTL_MOTION_PARAM* param = bps::MotionParam(*struck); param && !param->IsImpactRot()) return BPS_RET_true;
    if (ctrl_seq.vis_com_obj.target_idnum > 0)
        if (const std::optional<float> yaw = Yaw(from - to)) FaceTowards(*struck, *struck_chr, *yaw, frames);
    return BPS_RET_true;
}

int BPS_RESET_POSITION_ALL_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    BIC_CODE code;
    BIC_ARG first;
    if (!GetBicCodeArg(ctrl_seq, code, first)) return BPS_RET_false;
    btl_ext_func::BtlResetPositionAll(scene, ArgInt(first));
    // Turns still running would carry on towards their old angles after the reset, so they are
    // deleted once everyone is back in place.
    BtlPlaySeq().DeleteSeq(BPS_ROTATION);
    return BPS_RET_true;
}

}  // namespace kx::btl_playseqfunc
