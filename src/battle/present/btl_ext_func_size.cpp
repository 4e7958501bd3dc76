/*
 * Answers how large a battle character is, how far apart two should stand and which way one faces
 * at rest. The width, height and length queries share one lookup that takes monsters from the
 * monster table and others from their model. The distance queries use a separate, undoubled depth,
 * while the resting angle of side 1 is built on the command camera's distance. Lookups go by scene
 * id, and a missing record or model gives a fallback value instead of an error.
 */
#include <cmath>

#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/monster_id.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "chara/character2.hpp"
#include "port/mg_calc.hpp"

// The sizes and facings of battle characters, which the monsters' row, the cameras and the effects read.
namespace kx::btl_ext_func {
namespace {

// Fallback sizes: 8 when the id has no battle record, 10 when a record that is not a monster's has
// no model in the scene.
constexpr float kNoCombatant = 8.0f, kNoCharacter = 10.0f;
constexpr float kPi = 3.1415927f;

// The command camera: 130 away, 0.95 further per unit of width above 120, or the height rule when that is further.
constexpr float kCameraBase = 130.0f, kCameraWideFrom = 120.0f, kCameraWidthRate = 0.95f;
// The two factors make 3.85 per unit of height, so height starts to win over the base of 130 at a
// height of about 33.8.
constexpr float kCameraHeightRate = 0.55f, kCameraHeightScale = 7.0f;
/// A monster aims 60 units nearer than the command camera stands.
constexpr float kAimNearer = 60.0f;

/// Monster units are 100-999; the guest (901) has no monster table entry.
bool IsMonster(const BTL_CHARA_INFO& chara) {
    return chara.mons_dat != nullptr || (chara.unit_id >= 100 && chara.unit_id < 1000 && chara.unit_id != 901);
}

// The order matters: a monster is answered from the table before the scene is asked, so its size
// is known even without a model. Table values are doubled, so an entry of 6 gives 12; `own` does
// any scaling for models itself.
float Size(kxCScene& scene, int scene_id, int (CMonsterID::*table)(int) const, float (*own)(const CCharacter&)) {
    const BTL_CHARA_INFO* const chara = kx_battle::btlChrMan().GetCharaInfoPtrScene(scene_id);
    if (!chara) return kNoCombatant;
    if (IsMonster(*chara)) return static_cast<float>((kx_battle_data::btlMonsterID().*table)(chara->unit_id)) * 2.0f;
    const Ref<CCharacter2> model = scene.GetCharacter(scene_id);
    if (!model) return kNoCharacter;
    return own(*model);
}

// One combatant's share of a distance, so unlike the sizes above it is not doubled. It depends on
// `mons_dat` alone: a monster known just by its unit number is measured by its model. With neither
// source it adds 0.
float Depth(kxCScene& scene, const BTL_CHARA_INFO& chara) {
    if (chara.mons_dat) return static_cast<float>(chara.mons_dat->length);
    const Ref<CCharacter2> model = scene.GetCharacter(chara.scene_id);
    return model ? model->GetWidth() : 0.0f;
}

}  // namespace

// The model's width is doubled to match the doubled table values; the height below is taken as it
// is.
float GetModelWidth(const CCharacter& model) { return model.GetWidth() * 2.0f; }

float GetModelHeight(const CCharacter& model) { return model.GetHeight(); }

float GetBtlChrWidth(kxCScene& scene, int scene_id) {
    return Size(scene, scene_id, &CMonsterID::GetWidth, &GetModelWidth);
}

float GetBtlChrHeight(kxCScene& scene, int scene_id) {
    return Size(scene, scene_id, &CMonsterID::GetHeight, &GetModelHeight);
}

// For anyone who is not a monster the length is the model's width, as if the body were round.
float GetBtlChrLength(kxCScene& scene, int scene_id) {
    return Size(scene, scene_id, &CMonsterID::GetLength, &GetModelWidth);
}

float GetBtlChrFly(int scene_id) {
    const BTL_CHARA_INFO* const chara = kx_battle::btlChrMan().GetCharaInfoPtrScene(scene_id);
    if (!chara || !IsMonster(*chara)) return 0.0f;
    return static_cast<float>(kx_battle_data::btlMonsterID().GetFly(chara->unit_id)) * 2.0f;
}

// The sum of the two depths, not how far apart they stand now: depths 5 and 7 give 12. An id
// without a record counts as 0.
float GetBtlDistance(kxCScene& scene, int id1, int id2) {
    CBattleCharaMan& man = kx_battle::btlChrMan();
    const BTL_CHARA_INFO* const a = man.GetCharaInfoPtrScene(id1);
    const BTL_CHARA_INFO* const b = man.GetCharaInfoPtrScene(id2);
    return (a ? Depth(scene, *a) : 0.0f) + (b ? Depth(scene, *b) : 0.0f);
}

float GetBtlDistance(kxCScene& scene, const BTL_CHARA_INFO& inf1, const BTL_CHARA_INFO& inf2) {
    return Depth(scene, inf1) + Depth(scene, inf2);
}

// Gives 1 when the model stands strictly closer than `dist`, in the ground plane, to either its
// command base or its attack base, and 0 when the record or model is missing.
int CheckBasePosNear(kxCScene& scene, int scene_id, float dist) {
    const BTL_CHARA_INFO* const chara = kx_battle::btlChrMan().GetCharaInfoPtrScene(scene_id);
    const Ref<CCharacter2> model = scene.GetCharacter(scene_id);
    if (!chara || !model) return 0;
    const Vec3 at = model->GetPosition();
    Vec3 base;
    chara->GetBasePosCmd(base);
    if (mg_calc::mgDistVectorXZ(at, base) < dist) return 1;
    chara->GetBasePosAtk(base);
    return mg_calc::mgDistVectorXZ(at, base) < dist ? 1 : 0;
}

// The larger of two distances. Width 140 gives 20 * 0.95 + 130 = 149; a height of 20 asks for 77,
// so 149 stands, while a height of 50 asks for 192.5 and wins.
float GetCommandCameraDistance(float w, float h) {
    const float d0 = w <= kCameraWideFrom ? kCameraBase : (w - kCameraWideFrom) * kCameraWidthRate + kCameraBase;
    const float by_height = kCameraHeightRate * h * kCameraHeightScale;
    return by_height > d0 ? by_height : d0;
}

void GetUnitBaseAngle(kxCScene& scene, Vec3& rot, int scene_id) {
    const KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    const BTL_CHARA_INFO* const chara = kx_battle::btlChrMan().GetCharaInfoPtrScene(scene_id);
    if (!chara || chara->IsSide() == 0) {
        rot = Vec3{0.0f, info.field_angle, 0.0f};
        return;
    }
    CBattleCharaMan& man = kx_battle::btlChrMan();
    // A side up to 120 wide and low enough gives 130 - 60 = 70. The distance grows with side 1's
    // size, so larger groups aim at a point further out.
    const float aim_distance = GetCommandCameraDistance(man.GetSideWidth(1), man.GetSideHeight(1)) - kAimNearer;
    const Vec3 aim = mg_calc::mgApplyMatrixW1(mg_calc::mgRotMatrixY(mg_calc::mgAngleLimit(info.field_angle + kPi)),
                                              Vec3{0.0f, 0.0f, aim_distance});
    const Ref<CCharacter2> model = scene.GetCharacter(scene_id);
    // Each monster turns from where its model stands now toward the shared aim point, so place the
    // model before asking. Without a model the origin stands in.
    const Vec3 at = model ? model->GetPosition() : Vec3{};
    rot = Vec3{0.0f, std::atan2(aim.x - at.x, aim.z - at.z), 0.0f};
}

}  // namespace kx::btl_ext_func
