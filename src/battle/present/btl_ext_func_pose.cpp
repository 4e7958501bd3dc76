/*
 * Turns the current battle command and its combatants into positions, sizes and facings.
 * GetBtlPose picks a pose by number, finds the actor and first target through the command held in
 * the shared battle info, and hands group work to GetTargetCenter or GetGroupCenter.
 * GetGroupCenter measures a box around the members in the space one matrix gives and brings its
 * centre back with a second matrix. Sizes come from the namespace's size functions, so the
 * character records and the scene's models must exist before a call. Results leave through
 * reference parameters, and several functions leave these untouched when a model is missing.
 */
#include <algorithm>
#include <cmath>

#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/ai/action_list.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/round/vis_tech_info.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "chara/character2.hpp"
#include "port/frame/mg_frame.hpp"
#include "port/mg_calc.hpp"

// Where groups of combatants stand and the reference poses that the battle camera and the effects take.
namespace kx::btl_ext_func {
namespace {

constexpr float kPi = 3.1415927f;
// Start value for the box corners: the maximum starts at -9999 and the minimum at 9999, so a first
// member with coordinates inside that range replaces both.
constexpr float kCornerStart = 9999.0f;
/// A group whose members are all flat is taken as this tall.
constexpr float kFlatGroupHeight = 18.0f;

CBattleCharaMan& Man() { return kx_battle::btlChrMan(); }

/// The point of a combatant that `posflg` names: 0 its character's position, 1 its attack base position, others its
/// command base position.
Vec3 PointOf(const BTL_CHARA_INFO& chara, const CCharacter2* model, int posflg) {
    // Starts at the origin, which is also the answer for `posflg` 0 when there is no model.
    Vec3 p{};
    if (posflg == 1) {
        chara.GetBasePosAtk(p);
    } else if (posflg != 0) {
        chara.GetBasePosCmd(p);
    } else if (model) {
        p = model->GetPosition();
    }
    return p;
}

// Side 0 looks along the field angle and the other side looks the opposite way. Only the turned
// angle goes through mgAngleLimit; side 0 gets the stored angle as it is.
float SideFacing(int side) {
    const float angle = kx_battle::btlMainInfo().field_angle;
    return side == 0 ? angle : mg_calc::mgAngleLimit(angle + kPi);
}

float SideFacing(const BTL_CHARA_INFO& chara) { return SideFacing(chara.IsSide()); }

// Borrowed pointer to the command that the battle info holds; it can be null, so GetBtlPose tests
// it before use.
const VIS_COMMAND_OBJ* Current() { return kx_battle::btlMainInfo().vis_com_obj.get(); }

// Gives -1 when the command names no target, holds no records or has an empty first record.
// Callers take a negative id as "no target".
int FirstTargetId(const VIS_COMMAND_OBJ& cv) {
    if (cv.target_idnum < 1 || cv.target_info.empty() || !cv.target_info.front()) return -1;
    return cv.target_info.front()->target_scene_id;
}

/// The scene ids of the command's targets, at most the records it holds.
int TargetIds(const VIS_COMMAND_OBJ& cv, std::span<int32_t> out) {
    int n = 0;
    // The stated target count can be larger than the record list, so the smaller of the two bounds
    // the loop; the size of `out` bounds it as well.
    const int count = std::min<int>(cv.target_idnum, engine::Count(cv.target_info));
    for (int i = 0; i < count && n < engine::Count(out); ++i) {
        const Ref<BTL_ACTION_TARGETINFO>& target = cv.target_info[static_cast<size_t>(i)];
        // An empty record still takes a slot, as -1, so the ids keep the same order and index as
        // the records.
        out[static_cast<size_t>(n++)] = target ? target->target_scene_id : -1;
    }
    return n;
}

/// The greatest doubled depth among the command's targets.
float LongestTarget(kxCScene& scene, const VIS_COMMAND_OBJ& cv) {
    std::array<int32_t, CBattleCharaMan::CBATTLE_CHARA_MAN> ids{};
    const int n = TargetIds(cv, ids);
    float longest = 0.0f;
    for (int i = 0; i < n; ++i) longest = std::max(longest, GetBtlChrLength(scene, ids[static_cast<size_t>(i)]));
    return longest;
}

/// The group centre of the command's living targets, by their characters' positions.
Vec3 TargetGroupCentre(const VIS_COMMAND_OBJ& cv) {
    std::array<int32_t, CBattleCharaMan::CBATTLE_CHARA_MAN> ids{};
    const int n = TargetIds(cv, ids);
    std::array<BTL_CHARA_INFO*, CBattleCharaMan::CBATTLE_CHARA_MAN> table{};
    int count = 0;
    for (int i = 0; i < n; ++i) {
        // Ids without a battle record are dropped here, so `count` can be smaller than `n` and the
        // table has no gaps.
        if (BTL_CHARA_INFO* const chara = Man().GetCharaInfoPtrScene(ids[static_cast<size_t>(i)]))
            table[static_cast<size_t>(count++)] = chara;
    }
    const KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    // GetGroupCenter also reports a width and height, which are not needed here.
    float w = 0.0f, h = 0.0f;
    Vec3 centre{};
    GetGroupCenter(info.world_trans, info.field_trans, table, count, w, h, centre, 0, true);
    return centre;
}

bool EntryPos(const CCharacter2& model, Vec3& out) { return model.GetEntryObjectPos(0, out) != 0; }

/// `from` moved by `len` toward `toward` in the ground plane.
Vec3 MovedToward(Vec3 from, Vec3 toward, float len) {
    // The angle is measured from +z toward +x, hence atan2(x, z) with sin for x and cos for z.
    // From (0, 5, 0) toward (10, 0, 0) with `len` 4 the angle is a quarter turn and the result is
    // (4, 5, 0): the starting height is kept. The step is not capped at the goal, and two points
    // at the same place give angle 0, a move along +z.
    const float dir = mg_calc::mgAngleLimit(std::atan2(toward.x - from.x, toward.z - from.z));
    return Vec3{from.x + len * std::sin(dir), from.y, from.z + len * std::cos(dir)};
}

// The actions for which pose 23 is placed on the line from target to actor. Pose 32 makes a
// narrower test, for MIDCINDER alone.
bool IsCinderFamily(ACTION_LIST_E action) {
    return action == ACTION_LIST_E::CINDER || action == ACTION_LIST_E::MIDCINDER ||
           action == ACTION_LIST_E::MADOUSI_STAFF;
}

}  // namespace

// `fwmat` takes the members' points into the space where the box is measured and `wfmat` brings
// the centre back. A single member's point is returned without passing through either, so `wfmat`
// has to undo `fwmat` for the results to agree. `alive` filters the position pass only; the height
// pass and the single-member result ignore it.
void GetGroupCenter(const Mat4& fwmat, const Mat4& wfmat, std::span<BTL_CHARA_INFO* const> inf, int num, float& w,
                    float& h, Vec3& ctr, int posflg, bool alive) {
    // The count is cut to the span's size, so the indexing below stays in range. An empty group
    // yields zero sizes and the origin.
    num = std::min(num, engine::Count(inf));
    if (num < 1) {
        w = h = 0.0f;
        ctr = Vec3{};
        return;
    }
    kxCScene* const scene = &mloop::GetMainScene();
    Vec3 max{-kCornerStart}, min{kCornerStart};
    // Indices of the members that hold the right and left ends along x. Their widths are needed
    // later to push the box from their middles out to their sides.
    int imax = 0, imin = 0;
    for (int i = 0; i < num; ++i) {
        const BTL_CHARA_INFO* const chara = inf[static_cast<size_t>(i)];
        const Ref<CCharacter2> model = chara && scene ? scene->GetCharacter(chara->scene_id) : nullptr;
        if (!model || (alive && !chara->IsAlive())) continue;
        const Vec3 p = mg_calc::mgApplyMatrixW1(fwmat, PointOf(*chara, model.get(), posflg));
        for (int k = 0; k < 3; ++k) {
            // The comparison is strict, so on a tie the earlier member keeps the end.
            if (max[k] < p[k]) {
                max[k] = p[k];
                if (k == 0) imax = i;
            }
            if (min[k] > p[k]) {
                min[k] = p[k];
                if (k == 0) imin = i;
            }
        }
    }
    // Half of the average gap, taken from the bare points before the edges are widened below. It
    // is added to `w` only at the very end, so it does not move the centre. For two members 8 wide
    // at x -10 and 10: spread 20 / 2 * 0.5 = 5, edges -14 and 14, centre x 0, and a final width of
    // 28 + 10 = 38.
    const float spread = (max.x - min.x) / static_cast<float>(num) * 0.5f;
    const auto width_of = [&](int i) {
        const BTL_CHARA_INFO* const chara = inf[static_cast<size_t>(i)];
        // A null entry asks for the width of id -1; 8 matches the size functions' answer for an id
        // without a record.
        return scene ? GetBtlChrWidth(*scene, chara ? chara->scene_id : -1) : 8.0f;
    };
    max.x += width_of(imax) * 0.5f;
    min.x -= width_of(imin) * 0.5f;
    w = max.x - min.x;
    h = 0.0f;
    for (int i = 0; i < num && scene; ++i) {
        const BTL_CHARA_INFO* const chara = inf[static_cast<size_t>(i)];
        h = std::max(h, GetBtlChrHeight(*scene, chara ? chara->scene_id : -1));
    }
    if (h == 0.0f) h = kFlatGroupHeight;
    // With several members only x is centred; y and z are the smallest values found, so the point
    // lies on the low edge of the box in those two axes. A lone member gives its own point
    // instead.
    if (num != 1) {
        ctr = mg_calc::mgApplyMatrixW1(wfmat, Vec3{min.x + w * 0.5f, min.y, min.z});
    } else if (const BTL_CHARA_INFO* const only = inf.front()) {
        const Ref<CCharacter2> model = scene ? scene->GetCharacter(only->scene_id) : nullptr;
        ctr = PointOf(*only, model.get(), posflg);
    } else {
        ctr = Vec3{};
    }
    w += 2.0f * spread;
}

// One target is measured from its model directly, while the id overload goes through
// GetBtlChrWidth and GetBtlChrHeight, which use the monster table for monsters. A lone target can
// therefore get different sizes from the two overloads.
void GetTargetCenter(const VIS_COMMAND_OBJ& vis, Vec3& pos, float& w, float& h, int posflg, bool alive) {
    std::array<int32_t, CBattleCharaMan::CBATTLE_CHARA_MAN> ids{};
    const int n = TargetIds(vis, ids);
    if (vis.target_idnum == 1) {
        kxCScene* const scene = &mloop::GetMainScene();
        const BTL_CHARA_INFO* const chara = n > 0 ? Man().GetCharaInfoPtrScene(ids[0]) : nullptr;
        const Ref<CCharacter2> model = chara && scene ? scene->GetCharacter(chara->scene_id) : nullptr;
        // Leaves `pos`, `w` and `h` as the caller had them, so callers should set them beforehand.
        if (!model) return;
        pos = PointOf(*chara, model.get(), posflg);
        w = GetModelWidth(*model);
        h = GetModelHeight(*model);
        return;
    }
    // `n` may be lower than the command's count. With a count of 3 but one record, the id overload
    // receives one id and takes its single-target path.
    GetTargetCenter(ids, n, pos, w, h, posflg, alive);
}

void GetTargetCenter(std::span<const int32_t> tgt_id, int tgt_num, Vec3& pos, float& w, float& h, int posflg,
                     bool alive) {
    tgt_num = std::min(tgt_num, engine::Count(tgt_id));
    kxCScene* const scene = &mloop::GetMainScene();
    if (tgt_num == 1) {
        const BTL_CHARA_INFO* const chara = Man().GetCharaInfoPtrScene(tgt_id[0]);
        const Ref<CCharacter2> model = chara && scene ? scene->GetCharacter(chara->scene_id) : nullptr;
        if (!model) return;
        pos = PointOf(*chara, model.get(), posflg);
        w = GetBtlChrWidth(*scene, chara->scene_id);
        h = GetBtlChrHeight(*scene, chara->scene_id);
        return;
    }
    std::array<BTL_CHARA_INFO*, CBattleCharaMan::CBATTLE_CHARA_MAN> table{};
    int count = 0;
    for (int i = 0; i < tgt_num && count < CBattleCharaMan::CBATTLE_CHARA_MAN; ++i) {
        if (BTL_CHARA_INFO* const chara = Man().GetCharaInfoPtrScene(tgt_id[static_cast<size_t>(i)]))
            table[static_cast<size_t>(count++)] = chara;
    }
    const KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    GetGroupCenter(info.world_trans, info.field_trans, table, count, w, h, pos, posflg, alive);
}

// Puts the point one full character length ahead of a frame of the model, along the model's
// heading. `pos` and `rot` stay unchanged when the model or the frame is missing.
void GetCharaFrontPos(kxCScene& scene, int scene_id, Vec3& pos, Vec3& rot, int frm_id) {
    const Ref<CCharacter2> model = scene.GetCharacter(scene_id);
    if (!model) return;
    Ref<mgCFrame> frame = model->GetFrame(model->GetObjectID(frm_id));
    bool grounded = false;
    // A model without object 1 falls back to object 0, whose height is then replaced by 0 so that
    // the point lies at ground level. Other ids have no fallback.
    if (!frame && frm_id == 1) {
        frame = model->GetFrame(model->GetObjectID(0));
        grounded = true;
    }
    if (!frame) return;
    rot = model->GetRotation();
    Vec3 at = frame->GetWorldPosition0();
    if (grounded) at.y = 0.0f;
    const float len = GetBtlChrLength(scene, scene_id);
    pos = at + Vec3{len * std::sin(rot.y), 0.0f, len * std::cos(rot.y)};
}

// Poses 1 and 2, the centres of side 0 and side 1, work without a current command; the others need
// one. An unknown number, a missing command or a missing combatant leaves the zeros written first,
// apart from poses that can still fill in a part.
void GetBtlPose(kxCScene& scene, Vec3& pos, Vec3& rot, int id) {
    pos = rot = Vec3{};
    const KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    const VIS_COMMAND_OBJ* const cv = Current();
    // These two are rewritten to pose 1 or 2 by the side of the actor or of the first target. If
    // id 17 meets a first target on side 1, it becomes 2 and is served by the block below. Without
    // a record the choice is 1, side 0.
    if (id == 16 || id == 17) {
        if (!cv) return;
        const int who = id == 16 ? cv->act_scene_id : FirstTargetId(*cv);
        const BTL_CHARA_INFO* const chara = Man().GetCharaInfoPtrScene(who);
        id = chara && chara->IsSide() == 1 ? 2 : 1;
    }
    if (id == 1 || id == 2) {
        const int side = id - 1;
        Man().GetSideCenterPos(side, pos);
        rot.y = side == 0 ? mg_calc::mgAngleLimit(info.field_angle) : mg_calc::mgAngleLimit(info.field_angle + kPi);
        return;
    }
    if (!cv) return;
    const int actor_id = cv->act_scene_id;
    const int target_id = FirstTargetId(*cv);
    const BTL_CHARA_INFO* const actor = Man().GetCharaInfoPtrScene(actor_id);
    const BTL_CHARA_INFO* const target = Man().GetCharaInfoPtrScene(target_id);
    const Ref<CCharacter2> actor_model = scene.GetCharacter(actor_id);
    const Ref<CCharacter2> target_model = target_id >= 0 ? scene.GetCharacter(target_id) : nullptr;
    float w = 0.0f, h = 0.0f;
    switch (id) {
        // The actor together with the members of its joint technique. The clamp keeps the extra
        // ids within the array, which has one slot for the actor and kMembers for the others. The
        // rotation stays zero.
        case 8: {
            std::array<int32_t, 1 + VIS_TECH_INFO::kMembers> ids{};
            int n = 0;
            ids[static_cast<size_t>(n++)] = actor_id;
            if (cv->pVisTechInfo) {
                const int extra = std::clamp<int>(cv->pVisTechInfo->act_num, 0, VIS_TECH_INFO::kMembers);
                for (int i = 0; i < extra; ++i)
                    ids[static_cast<size_t>(n++)] = cv->pVisTechInfo->act_scene_id[static_cast<size_t>(i)];
            }
            GetTargetCenter(std::span<const int32_t>(ids), n, pos, w, h, 0, true);
            return;
        }
        // Pose 9 counts living targets through the group path. Pose 13 takes the dead as well and,
        // for a lone target, uses that target's own position.
        case 9:
        case 13:
            // Without the first target's record the centre still stands; only the facing is left zero.
            if (id == 9) {
                pos = TargetGroupCentre(*cv);
            } else {
                GetTargetCenter(*cv, pos, w, h, 0, false);
            }
            if (target) rot.y = SideFacing(*target);
            return;
        case 12:
            if (!actor_model) return;
            pos = actor_model->GetPosition();
            rot = actor_model->GetRotation();
            return;
        case 18:
        case 19: {
            const Ref<CCharacter2>& model = id == 18 ? actor_model : target_model;
            if (!model) return;
            model->GetEntryObjectPos(0, pos);
            rot = model->GetRotation();
            return;
        }
        case 20: GetCharaFrontPos(scene, actor_id, pos, rot, 1); return;
        case 21: GetCharaFrontPos(scene, target_id, pos, rot, 1); return;
        case 22: GetCharaFrontPos(scene, actor_id, pos, rot, 0); return;
        case 23:
            // The point lies off the target's entry object, moved toward the actor by the target's
            // length; `rot` stays zero on this path. In other cases the target's front at object 0
            // is used.
            if (IsCinderFamily(cv->action_tagid) && actor_model && target_model) {
                Vec3 from, toward;
                EntryPos(*target_model, from);
                EntryPos(*actor_model, toward);
                pos = MovedToward(from, toward, GetBtlChrLength(scene, target_id));
                return;
            }
            GetCharaFrontPos(scene, target_id, pos, rot, 0);
            return;
        // Starts at the centre of the target's whole side, not of the chosen targets, and steps
        // forward by the longest target's length so that the point clears the deepest of them.
        case 27: {
            if (!target) return;
            const int side = target->IsSide();
            Man().GetSideCenterPos(side, pos);
            const float facing = SideFacing(side);
            const float len = LongestTarget(scene, *cv);
            pos.x += len * std::sin(facing);
            pos.z += len * std::cos(facing);
            rot.y = facing;
            return;
        }
        case 28:
        case 30:
            if (!actor) return;
            if (id == 28) {
                actor->GetBasePosAtk(pos);
            } else {
                actor->GetBasePosCmd(pos);
            }
            rot.y = SideFacing(*actor);
            return;
        case 29:
        case 31:
            if (!target) return;
            if (id == 29) {
                target->GetBasePosAtk(pos);
            } else {
                target->GetBasePosCmd(pos);
            }
            rot.y = SideFacing(*target);
            return;
        // Like pose 27 but from the centre of the living targets themselves. MIDCINDER steps
        // toward the actor instead of along the side's facing, and stays at the centre when the
        // actor's entry position cannot be had; the facing is the target side's in both cases.
        case 32: {
            if (!target) return;
            pos = TargetGroupCentre(*cv);
            const float len = LongestTarget(scene, *cv);
            const float facing = SideFacing(*target);
            if (cv->action_tagid == ACTION_LIST_E::MIDCINDER) {
                Vec3 toward;
                if (actor_model && EntryPos(*actor_model, toward)) pos = MovedToward(pos, toward, len);
            } else {
                pos.x += len * std::sin(facing);
                pos.z += len * std::cos(facing);
            }
            rot.y = facing;
            return;
        }
        default: return;
    }
}

}  // namespace kx::btl_ext_func
