#include "engine/core/pending.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/present/btl_motion_param.hpp"
#include "battle/present/btl_pc_extras.hpp"
#include "battle/present/btl_script2.hpp"
#include "battle/present/build_monster.hpp"
#include "battle/present/kx_sht_aura_effect_manager.hpp"

namespace kx {

// clang-format off
const BTL_MOTION_PARAM* CBattleMotionParam::GetBattleActionParam(int) const { KX_PENDING(); return nullptr; }
bool CBtlPCInfo::LoadBGWeapon(mgCStack&) { KX_PENDING(); return false; }
bool CBtlPCInfo::BuildWeapon(kxCScene&) { KX_PENDING(); return false; }
void CBtlPCInfo::ChangeWeapon(int) { KX_PENDING(); }
void CBtlPCInfo::SetCoffinState(int) { KX_PENDING(); }
void btl_ext_func::CheckBaseMotion(kxCScene&, int) { KX_PENDING(); }
void btl_ext_func::SetBaseMotion(kxCScene&, int, MTN) { KX_PENDING(); }
void btl_ext_func::SetCharaActive(kxCScene&, int, bool) { KX_PENDING(); }
void btl_ext_func::SetLightShamsheer(kxCScene&, bool) { KX_PENDING(); }
void btl_ext_func::GetSkinFileName(int, std::string_view, std::string&) { KX_PENDING(); }
std::string btl_ext_func::GetBtlMotName(int, int) { KX_PENDING(); return ""; }
void btl_ext_func::SetCharaDrawFlag(kxCScene&, int, bool, int) { KX_PENDING(); }
void btl_ext_func::SetBaseMotion2(kxCScene&, int, MTN) { KX_PENDING(); }
void btl_ext_func::GetGroupCenter(const Mat4&, const Mat4&, std::span<BTL_CHARA_INFO* const>, int, float& width, float& height, Vec3& center, int, bool) { KX_PENDING(); width = height = 0.0f; center = {}; }
bool btl_script2::GetBtlObjSeq(CSceneObjSeq*&, int&) { KX_PENDING(); return false; }
void btl_script2::InitEohMother() { KX_PENDING(); }
void CKXShtAuraEffectManager::SetEnable(int, bool) { KX_PENDING(); }
void btl_script2::SetBtlProjection(float) { KX_PENDING(); }
void CBuildMonster::BeginPartyWidthCheck() { KX_PENDING(); }
int CBuildMonster::MemoryCheck2(std::span<const int>, int count) const { KX_PENDING(); return count; }
int CBuildMonster::PartyWidthCheck(int, int, std::span<const int>, int count) { KX_PENDING(); return count; }
void CBuildMonster::EndPartyWidthCheck() { KX_PENDING(); }
void CBuildMonster::BeginMemoryCheck() { KX_PENDING(); }
void CBuildMonster::EndMemoryCheck() { KX_PENDING(); }
void btl_script2::SecureMemoryBtlScript2() { KX_PENDING(); }
void btl_script2::LoadBtlScriptFile2(std::string_view, std::string_view) { KX_PENDING(); }
void CBattleMotionParam::Load(FileBytePtr) { KX_PENDING(); }
// clang-format on

}  // namespace kx
