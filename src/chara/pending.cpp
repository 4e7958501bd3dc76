/*
 * Gives a set of character, motion, sound and stage methods bodies that call KX_PENDING and do
 * nothing else. Arguments are ignored and no member is changed. Where a result is due, a fixed one
 * follows the call: zero, false, an empty optional, a null reference, or in one case a motion
 * status.
 */
#include "engine/core/pending.hpp"
#include "chara/bone_anime.hpp"
#include "chara/character2.hpp"
#include "chara/character_attribute.hpp"
#include "chara/stage_character.hpp"
#include "chara/tpa_builder.hpp"

namespace kx {

// clang-format off
void CMotionObject::InitMotionObject() { KX_PENDING(); }
void CMotionObject::SetMotion(std::string_view, MTN) { KX_PENDING(); }
// The empty result reads the same as having no current motion.
std::optional<std::string> CMotionObject::GetNowMotionName() const { KX_PENDING(); return {}; }
void CMotionObject::ExchgStep(int, float, int) { KX_PENDING(); }
void CMotionManager::ResetMotion() { KX_PENDING(); }
void CMotionManager::SetChangeStep(int, float) { KX_PENDING(); }
// Reports a motion that has reached its end, not MTN_ST_NOT, so a caller that tests for the end
// finds it reached.
MTN_ST CMotionManager::GetNowMotionStatus(int) const { KX_PENDING(); return MTN_ST_END; }
void CCharacter::InitChara(int) { KX_PENDING(); }
void CCharacter::DeleteData(int) { KX_PENDING(); }
void CCharacter::Step(float) { KX_PENDING(); }
void CCharacter::StepMotion(float) { KX_PENDING(); }
void CCharacter::ResetMotion() { KX_PENDING(); }
int CCharacter::DrawDirect() { KX_PENDING(); return 0; }
void CCharacter::StageDrawStep() { KX_PENDING(); }
void CCharacter::SetScnType(SCN_TYPE) { KX_PENDING(); }
void CCharacter::SetShadowModelEnable(bool) { KX_PENDING(); }
void CCharacter::TexAnimeOn(std::string_view) { KX_PENDING(); }
void CCharacter::TexAnimeOff(std::string_view) { KX_PENDING(); }
void CCharacter::TexAnimeAllOff() { KX_PENDING(); }
// The vector is not written, so it keeps what the caller put in it; only the 0 tells that nothing
// was found.
int CCharacter::GetEntryObjectPos(int, Vec3&) const { KX_PENDING(); return 0; }
void CCharaSnd::InitChara(int) { KX_PENDING(); }
void CCharaSnd::DeleteChara() { KX_PENDING(); }
void CCharaSnd::DeleteData(int) { KX_PENDING(); }
void CCharaSnd::Step(float) { KX_PENDING(); }
void CCharaSnd::LoadChrFile(LoadChrSndInfo&) { KX_PENDING(); }
void CCharacter2::InitChara(int) { KX_PENDING(); }
void CCharacter2::Initialize(int) { KX_PENDING(); }
int CCharacter2::DrawDirect() { KX_PENDING(); return 0; }
void CCharacter2::SetIntcLightCol(int, const DirLights&, Color, bool) { KX_PENDING(); }
void StageCharacter::BuildData::Reset() { KX_PENDING(); }
// The reference is null, here and in Clone, so the result has to be tested before use.
Ref<StageCharacter::BuildData> StageCharacter::Build(LoadChrInfo&, engine::Object*, CCharacter&) { KX_PENDING(); return {}; }
Ref<StageCharacter::BuildData> StageCharacter::Clone(CCharacter&, CCharacter&, engine::Object*) { KX_PENDING(); return {}; }
void StageCharacter::LoadBody(LoadChrInfo&) { KX_PENDING(); }
void StageCharacter::LoadAddMotion(LoadChrInfo&, int) { KX_PENDING(); }
void StageCharacter::BuildUpdate() { KX_PENDING(); }
void StageCharacter::SetActive(bool) { KX_PENDING(); }
void StageCharacter::OnLateUpdate() { KX_PENDING(); }
bool CharacterAttribute::SettingTable(std::string_view) { KX_PENDING(); return false; }
// Empty for every key and type, in line with SettingTable, which takes no table and returns false.
std::optional<std::string> CharacterAttribute::GetTable(std::string_view, TYPE) const { KX_PENDING(); return {}; }
void TpaBuilder::Release() { KX_PENDING(); }
void CBoneAnime::Initialize() { KX_PENDING(); }
void CBoneAnime::Step(float) { KX_PENDING(); }
// clang-format on

}  // namespace kx
