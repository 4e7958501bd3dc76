/*
 * Measures the battle's two sides and six groups, and applies placement, facing, visibility,
 * sequence and motion changes across the 32 combatant slots. UpdateGroupPoseInfo fills the width,
 * height and centre arrays, and the getters only read them back, so their answers are as old as
 * its last call. The two ResetBasePos methods share now_arrange, which records the arrangement in
 * force and lets a repeated request be skipped. Most of the rest walks the slots, filters the
 * records and hands the work to the record itself or to btl_ext_func.
 */
#include <algorithm>

#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/btl_putmons.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_script2.hpp"
#include "chara/character2.hpp"
#include "field/map/map_piece.hpp"

// The measures of the two sides and six groups, the two arrangements, and what is drawn and played of every
// combatant.

namespace kx {
namespace {

constexpr int kBasePosition = 2;  // the position kind of the presentation's group measure
constexpr int kSides = 2;
constexpr int kGroups = 6;

}  // namespace

// Both matrices go unchanged to GetGroupCenter for the party side and the groups. The monster side
// is measured by btlPutMons from the main scene instead.
void CBattleCharaMan::UpdateGroupPoseInfo(const Mat4& fwmat, const Mat4& wfmat) {
    std::array<BTL_CHARA_INFO*, CBATTLE_CHARA_MAN> members{};
    auto measure = [&](auto&& belongs, float& width, float& height, Vec3& centre) {
        int count = 0;
        for (BTL_CHARA_INFO& c : battle_chara) {
            // Standby members are left out, so they don't stretch a measure. The table is reused
            // between calls, and entries from count onwards may be left from an earlier one; only
            // the first count entries belong to the current measure.
            if (c.IsEnable() && !c.is_standby && belongs(c)) members[count++] = &c;
        }
        btl_ext_func::GetGroupCenter(fwmat, wfmat, members, count, width, height, centre, kBasePosition, false);
    };
    measure([](const BTL_CHARA_INFO& c) { return c.IsSide() == 0; }, width_side[0], height_side[0], center_side[0]);
    btl_putmons::btlPutMons().GetWHC(mloop::GetMainScene(), width_side[1], height_side[1], center_side[1]);
    for (int group = 0; group < kGroups; ++group) {
        measure([group](const BTL_CHARA_INFO& c) { return static_cast<int>(c.group_id) == group; }, width_group[group],
                height_group[group], center_group[group]);
    }
    // Needs the monster width measured above. A width of 150 or less gives 1.5, 250 gives 1.25,
    // and 350 or more gives 1.0.
    const float scale = 1.5f - 0.0025f * (width_side[1] - 150.0f);
    kx_battle::btlMainInfo().scale_atkput[1] = std::clamp(scale, 1.0f, 1.5f);
}

// A side other than 0 or 1 gives 0 rather than reading past the array.
float CBattleCharaMan::GetSideWidth(int side) const {
    return engine::HasIndex(width_side, side) ? width_side[side] : 0.0f;
}
float CBattleCharaMan::GetSideHeight(int side) const {
    return engine::HasIndex(height_side, side) ? height_side[side] : 0.0f;
}
Vec3 CBattleCharaMan::pGetSideCenterPos(int side) const {
    return engine::HasIndex(center_side, side) ? center_side[side] : Vec3();
}
void CBattleCharaMan::GetGroupCenterPos(int group, Vec3& pos) const {
    pos = engine::HasIndex(center_group, group) ? center_group[group] : Vec3();
}
float CBattleCharaMan::GetGroupWidth(int group) const {
    return engine::HasIndex(width_group, group) ? width_group[group] : 0.0f;
}
float CBattleCharaMan::GetGroupHeight(int group) const {
    return engine::HasIndex(height_group, group) ? height_group[group] : 0.0f;
}

void CBattleCharaMan::ResetBasePosCmdAll(CScene& scene, bool flg) {
    // Without flg, nothing happens if the command arrangement is already in force, which is also
    // the initial state. With flg set, the positions are applied again regardless.
    if (!flg && now_arrange == 0) return;
    now_arrange = 0;
    for (BTL_CHARA_INFO& c : battle_chara) {
        if (c.IsEnable()) c.ReSetBasePosCmd(scene, flg);
    }
}

void CBattleCharaMan::ResetBasePosAtKAll(CScene& scene, bool flg) {
    if (!flg && now_arrange == 1) return;
    now_arrange = 1;
    for (BTL_CHARA_INFO& c : battle_chara) {
        if (c.IsEnable()) c.ReSetBasePosAtk(scene, flg);
    }
}

void CBattleCharaMan::SaveBasePosAll(CScene& scene) {
    for (BTL_CHARA_INFO& c : battle_chara) {
        if (!c.IsEnable()) continue;
        // A record with no character in the scene keeps its earlier base position.
        if (const Ref<CCharacter2> chr = c.GetCharacter(scene)) c.pos_info.base_pos = chr->GetPosition();
    }
}

void CBattleCharaMan::SetCharaDrawSide(kxCScene& scene, int side, bool flg) {
    for (BTL_CHARA_INFO& c : battle_chara) {
        if (c.IsSide() == side) btl_ext_func::SetCharaDrawFlag(scene, c.scene_id, flg, 0);
    }
    if (side != 0) return;
    // The party's side takes the bird platform it rides and the staff's light with it.
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    // Either piece may be null, so each is tested separately.
    if (info.quill_piece) info.quill_piece->SetEnable(flg);
    if (info.tue_piece) info.tue_piece->SetEnable(flg);
}

void CBattleCharaMan::SetCharaDrawAll(kxCScene& scene, bool flg) {
    for (int side = 0; side < kSides; ++side) SetCharaDrawSide(scene, side, flg);
}

void CBattleCharaMan::UpdateAngleAll(CScene& /*scene*/) {
    for (BTL_CHARA_INFO& c : battle_chara) {
        // Only scene ids 0 to 3 take the field angle; other combatants are left as they are.
        if (c.IsEnable() && c.scene_id >= 0 && c.scene_id <= 3) c.SetBaseRot(kx_battle::btlMainInfo().field_angle);
    }
}

void CBattleCharaMan::ResetAngleAll(CScene& scene) {
    for (BTL_CHARA_INFO& c : battle_chara) {
        if (c.IsEnable()) ResetAngle(scene, c.scene_id);
    }
}

void CBattleCharaMan::ResetAngle(CScene& scene, int scene_id) {
    const BTL_CHARA_INFO* c = GetCharaInfoPtrScene(scene_id);
    if (!c) return;
    // Only the rotation about the vertical axis comes from the record; the other two are set to
    // zero, which removes any tilt.
    if (const Ref<CCharacter2> chr = c->GetCharacter(scene)) chr->SetRotation({0.0f, c->pos_info.baserot, 0.0f});
}

void CBattleCharaMan::CharaSyncObjSeqAll(CScene& scene) {
    btl_script2::InitEohMother();
    for (BTL_CHARA_INFO& c : battle_chara) {
        if (c.IsEnable()) c.ResetSeq(scene);
    }
}

void CBattleCharaMan::ResetSeqAll(CScene& scene) {
    // Unlike CharaSyncObjSeqAll, this includes disabled slots and doesn't call InitEohMother.
    for (BTL_CHARA_INFO& c : battle_chara) c.ResetSeq(scene);
}

void CBattleCharaMan::SetBaseMotionAll(kxCScene& scene) {
    for (BTL_CHARA_INFO& c : battle_chara) {
        if (c.IsEnable() && c.IsAlive()) btl_ext_func::SetBaseMotion(scene, c.scene_id, MTN::NO_INT);
    }
}

void CBattleCharaMan::ResetBaseMotionAll(kxCScene& scene) {
    for (BTL_CHARA_INFO& c : battle_chara) {
        // Escaped combatants are passed over here, while SetBaseMotionAll doesn't test for them.
        if (c.IsEnable() && c.IsAlive() && !c.IsEscape()) btl_ext_func::SetBaseMotion2(scene, c.scene_id, MTN::NO_INT);
    }
}

}  // namespace kx
