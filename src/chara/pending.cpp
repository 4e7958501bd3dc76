#include "engine/core/pending.hpp"
#include "chara/character2.hpp"
#include "chara/character_attribute.hpp"
#include "chara/stage_character.hpp"
#include "chara/tpa_builder.hpp"

namespace kx {

// clang-format off
void CCharacter::InitChara(int) { KX_PENDING(); }
void CCharacter::DeleteChara() { KX_PENDING(); }
void CCharacter::Step(float) { KX_PENDING(); }
void CCharacter::SetScnType(SCN_TYPE) { KX_PENDING(); }
void CCharacter::SetShadowModelEnable(bool) { KX_PENDING(); }
void CCharaSnd::LoadChrFile(LoadChrSndInfo&) { KX_PENDING(); }
void CCharacter2::SetIntcLightCol(int, const DirLights&, Color, bool) { KX_PENDING(); }
void StageCharacter::BuildData::Reset() { KX_PENDING(); }
Ref<StageCharacter::BuildData> StageCharacter::Build(LoadChrInfo&, engine::Object*, CCharacter&) { KX_PENDING(); return {}; }
Ref<StageCharacter::BuildData> StageCharacter::Clone(CCharacter&, CCharacter&, engine::Object*) { KX_PENDING(); return {}; }
void StageCharacter::LoadBody(LoadChrInfo&) { KX_PENDING(); }
void StageCharacter::LoadAddMotion(LoadChrInfo&, int) { KX_PENDING(); }
void StageCharacter::BuildUpdate() { KX_PENDING(); }
void StageCharacter::SetActive(bool) { KX_PENDING(); }
bool CharacterAttribute::SettingTable(std::string_view) { KX_PENDING(); return false; }
std::optional<std::string> CharacterAttribute::GetTable(std::string_view, TYPE) const { KX_PENDING(); return {}; }
void TpaBuilder::Release() { KX_PENDING(); }
// clang-format on

}  // namespace kx
