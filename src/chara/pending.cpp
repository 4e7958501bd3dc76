#include "engine/core/pending.hpp"
#include "chara/bone_anime.hpp"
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
void CMotionObject::SetMotion(std::string_view, MTN) { KX_PENDING(); }
void CMotionObject::ResetMotion() { KX_PENDING(); }
bool CMotionObject::CheckMotionEnd() const { KX_PENDING(); return true; }
std::optional<std::string> CMotionObject::GetNowMotionName() const { KX_PENDING(); return {}; }
void CCharacter::StepMotion(float) { KX_PENDING(); }
void CCharacter::SetStep(float) { KX_PENDING(); }
void CCharacter::SetChangeStep(float) { KX_PENDING(); }
void CCharacter::TexAnimeOn(std::string_view) { KX_PENDING(); }
void CCharacter::TexAnimeOff(std::string_view) { KX_PENDING(); }
void CCharacter::TexAnimeAllOff() { KX_PENDING(); }
void CCharacter::SetCharaAlpha(float) { KX_PENDING(); }
float CCharacter::GetCharaAlpha() const { KX_PENDING(); return kFullIntensity; }
int CCharacter::GetEntryObjectPos(int, Vec3&) { KX_PENDING(); return 0; }
void CCharaSnd::SetSoundID(SND_ID) { KX_PENDING(); }
void CCharaSnd::SetFootSeNo(int) { KX_PENDING(); }
void CBoneAnime::Initialize() { KX_PENDING(); }
void CBoneAnime::Step(float) { KX_PENDING(); }
void CCharaSnd::SetFootSeID(SND_ID) { KX_PENDING(); }
// clang-format on

}  // namespace kx
