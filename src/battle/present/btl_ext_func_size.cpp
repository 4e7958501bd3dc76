#include "app/scene/kx_scene.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "chara/character2.hpp"

// The sizes and facings of battle characters, which the monsters' row and the drawing read.
namespace kx::btl_ext_func {
namespace {

constexpr float kNoCombatant = 8.0f, kNoCharacter = 10.0f;
constexpr float kPi = 3.14159265f;

bool IsMonsterUnit(int unit_id) { return unit_id >= 100 && unit_id < 600; }

float Size(kxCScene& scene, int scene_id, int (CMonsterID::*table)(int) const, float (CCharacter::*own)() const) {
    const BTL_CHARA_INFO* const chara = kx_battle::btlChrMan().GetCharaInfoPtrScene(scene_id);
    if (!chara || !chara->IsEnable()) return kNoCombatant;
    if (IsMonsterUnit(chara->unit_id))
        return static_cast<float>((kx_battle_data::btlMonsterID().*table)(chara->unit_id)) * 2.0f;
    const Ref<CCharacter2> model = scene.GetCharacter(scene_id);
    if (!model) return kNoCharacter;
    return ((*model).*own)() * 2.0f;
}

}  // namespace

float GetBtlChrWidth(kxCScene& scene, int scene_id) {
    return Size(scene, scene_id, &CMonsterID::GetWidth, &CCharacter::GetWidth);
}

float GetBtlChrHeight(kxCScene& scene, int scene_id) {
    return Size(scene, scene_id, &CMonsterID::GetHeight, &CCharacter::GetHeight);
}

float GetBtlChrLength(kxCScene& scene, int scene_id) {
    return Size(scene, scene_id, &CMonsterID::GetLength, &CCharacter::GetWidth);
}

void GetUnitBaseAngle(kxCScene& /*scene*/, Vec3& rotation, int scene_id) {
    const BTL_CHARA_INFO* const chara = kx_battle::btlChrMan().GetCharaInfoPtrScene(scene_id);
    float yaw = kx_battle::btlMainInfo().field_angle;
    if (chara && chara->IsSide() == 1) yaw += kPi;
    while (yaw > kPi) yaw -= 2.0f * kPi;
    while (yaw < -kPi) yaw += 2.0f * kPi;
    rotation = Vec3{0.0f, yaw, 0.0f};
}

}  // namespace kx::btl_ext_func
