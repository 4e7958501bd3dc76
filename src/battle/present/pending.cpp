#include "engine/core/pending.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/present/btl_motion.hpp"
#include "battle/present/btl_motion_param.hpp"
#include "battle/present/btl_pc_extras.hpp"
#include "battle/present/btl_script2.hpp"
#include "battle/present/build_monster.hpp"
#include "battle/present/kx_sht_aura_effect_manager.hpp"
#include "battle/present/kx_status_effect_manager.hpp"
#include "battle/present/sword_after_effect.hpp"

namespace kx {

// clang-format off
std::optional<MOTION_KEY> btl_ext_func::GetMotionKey(const CCharacter&, std::string_view) { KX_PENDING(); return std::nullopt; }
void CSWordAfterEffect::Initialize(mgCStack&, int, int) { KX_PENDING(); }
void CSWordAfterEffect::SetTexture(Ref<mgCTexture>, int, int, int, int) { KX_PENDING(); }
void CSWordAfterEffect::StartEffect(Ref<mgCFrame>, Ref<mgCFrame>, int, int, int) { KX_PENDING(); }
void CSWordAfterEffect::Step() { KX_PENDING(); }
bool CSWordAfterEffect::IsDraw() const { KX_PENDING(); return false; }
void CSWordAfterEffect::CreatPointList() { KX_PENDING(); }
void CSWordAfterEffect::Draw() { KX_PENDING(); }
void btl_ext_func::CheckBaseMotion(kxCScene&, int) { KX_PENDING(); }
void btl_ext_func::SetBaseMotion(kxCScene&, int, MTN) { KX_PENDING(); }
void btl_ext_func::SetCharaActive(kxCScene&, int, bool) { KX_PENDING(); }
void btl_ext_func::SetLightShamsheer(kxCScene&, bool) { KX_PENDING(); }
void btl_ext_func::GetSkinFileName(int, std::string_view, std::string&) { KX_PENDING(); }
std::string btl_ext_func::GetBtlMotName(int, int) { KX_PENDING(); return ""; }
void btl_ext_func::SetCharaDrawFlag(kxCScene&, int, bool, int) { KX_PENDING(); }
void btl_ext_func::SetBaseMotion2(kxCScene&, int, MTN) { KX_PENDING(); }
void btl_ext_func::GetGroupCenter(const Mat4&, const Mat4&, std::span<BTL_CHARA_INFO* const>, int, float& width, float& height, Vec3& center, int, bool) { KX_PENDING(); width = height = 0.0f; center = {}; }
void CKXShtAuraEffectManager::SetEnable(int, bool) { KX_PENDING(); }
SND_ID btl_ext_func::SndTranslate(SND_PORT, const FileBytePtr&, int) { KX_PENDING(); return snd_def::SND_ERROR; }
void btl_ext_func::GetBtlPose(kxCScene&, Vec3& pos, Vec3& rot, int) { KX_PENDING(); pos = rot = {}; }
void btl_ext_func::GetTargetCenter(std::span<const int32_t>, int, Vec3& pos, float& w, float& h, int, bool) { KX_PENDING(); pos = {}; w = h = 0.0f; }
float btl_ext_func::GetBtlChrFly(int) { KX_PENDING(); return 0.0f; }
float btl_ext_func::GetBtlDistance(kxCScene&, int, int) { KX_PENDING(); return 0.0f; }
void btl_ext_func::BattleCharaMotionStep(kxCScene&, int, float) { KX_PENDING(); }
void btl_ext_func::SetActivePlayerAll(kxCScene&, bool) { KX_PENDING(); }
// The battle's state machine waits on these: they answer "nothing runs, all done".
int btl_motion::SuperEzMotionSeq(kxCScene&, VIS_COMMAND_OBJ&, bool) { KX_PENDING(); return 0; }
bool btl_motion::EzMosSearchSeq(int) { KX_PENDING(); return false; }
bool btl_motion::EzMosSearchRunSeqAll() { KX_PENDING(); return false; }
void btl_motion::EzMosRunSeqAll(kxCScene&) { KX_PENDING(); }
void btl_motion::EzMosInitAll() { KX_PENDING(); }
bool btl_motion::EzMosCheckActFinish() { KX_PENDING(); return true; }
void btl_motion::EzMosClearSkipSeq(int) { KX_PENDING(); }
void btl_motion::EZMOS_SET_TAME_DOWN(const VIS_COMMAND_OBJ&) { KX_PENDING(); }
void btl_motion::InitDressChangeBase(kxCScene&, int, bool) { KX_PENDING(); }
int btl_motion::LoopDressChangeBase(kxCScene&) { KX_PENDING(); return 1; }
void btl_motion::EndDressChangeBase(kxCScene&) { KX_PENDING(); }
void btl_motion::ResetBaseMotionAll(kxCScene&) { KX_PENDING(); }
void btl_motion::SetBaseMotionAllStand(kxCScene&) { KX_PENDING(); }
void kx_btleffect::BuildPreBattleEffects(kxCScene&) { KX_PENDING(); }
void CKXShtAuraEffectManager::Initialize() { KX_PENDING(); }
void CKXShtAuraEffectManager::Release() { KX_PENDING(); }
void btl_script2::DecidePossessedMember(kxCScene&) { KX_PENDING(); }
int btl_ext_func::CheckPCUnitID(int unit_id) { KX_PENDING(); return unit_id; }
void btl_ext_func::SetPartyCharaStartPosition(kxCScene&, float, float) { KX_PENDING(); }
void btl_ext_func::PutPlayerBtlIn(kxCScene&) { KX_PENDING(); }
void btl_ext_func::CheckNowStatusAll(kxCScene&) { KX_PENDING(); }
void btl_ext_func::CheckNowStatusRoundStart(kxCScene&) { KX_PENDING(); }
void btl_ext_func::SetDefaultTarget() { KX_PENDING(); }
void btl_ext_func::BattleChangeMotion(kxCScene&, int, std::string_view, MTN, float, bool) { KX_PENDING(); }
void btl_ext_func::BattleChangeMotion(kxCScene&, int, BTL_MOT_NAME, MTN) { KX_PENDING(); }
std::optional<std::string> btl_ext_func::GetBtlMotNameSceneID(int, BTL_MOT_NAME) { KX_PENDING(); return std::nullopt; }
float btl_ext_func::GetBtlDistance(kxCScene&, const BTL_CHARA_INFO&, const BTL_CHARA_INFO&) { KX_PENDING(); return 0.0f; }
void btl_ext_func::ResistBtlHitEffect(kxCScene&, int, int, BTL_DMG_REACT) { KX_PENDING(); }
bool btl_ext_func::CheckMalgrim() { KX_PENDING(); return false; }
float btl_ext_func::BattleRnd() { KX_PENDING(); return 0.0f; }
void btl_ext_func::BtlResetPositionAll(kxCScene&, int) { KX_PENDING(); }
bool btl_ext_func::CheckComboAttackPrev() { KX_PENDING(); return false; }
bool btl_ext_func::CheckComboAttackNext() { KX_PENDING(); return false; }
bool btl_ext_func::SetMonsterSpellEffect(kxCScene&, int, int) { KX_PENDING(); return false; }
bool btl_ext_func::CheckTargetReaction(const VIS_COMMAND_OBJ*, BTL_DMG_REACT) { KX_PENDING(); return false; }
void btl_ext_func::CheckNowStatus(kxCScene&, int, int64_t, int, int, int, int) { KX_PENDING(); }
int btl_ext_func::CheckStatusChange(int64_t before, int64_t after, int64_t bit) { KX_PENDING(); return (after & bit) && !(before & bit) ? 1 : (before & bit) && !(after & bit) ? -1 : 0; }
void btl_ext_func::BtlTexAnimeCtrl(CCharacter2&, int) { KX_PENDING(); }
void btl_ext_func::BattleResetMotion(kxCScene&, int) { KX_PENDING(); }
std::string btl_ext_func::GetDamageMotionName(int, int) { KX_PENDING(); return ""; }
void btl_ext_func::SetEffSpellmirror(kxCScene&, int, bool) { KX_PENDING(); }
int btl_ext_func::GetAliveNum(int) { KX_PENDING(); return 0; }
void btl_ext_func::BattleDeleteMonster(kxCScene&, int) { KX_PENDING(); }
void btl_ext_func::SetActiveAura(CCharacter2&, bool) { KX_PENDING(); }
void btl_ext_func::GetBattleVoiceFileName(std::string& name, int, int) { KX_PENDING(); name.clear(); }
void CKXStatusEffectManager::SetStatusEffectScene(int, int64_t, int) { KX_PENDING(); }
void CKXStatusEffectManager::EnterEffectInfo(int) { KX_PENDING(); }
void CKXStatusEffectManager::DeleteEffectInfo(int) { KX_PENDING(); }
void CKXStatusEffectManager::FadeOffScene(int) { KX_PENDING(); }
// clang-format on

}  // namespace kx
