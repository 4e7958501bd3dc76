/*
 * Gives bodies to effect calls that do no more than invoke KX_PENDING() and, where a value is due,
 * return a neutral one: an empty handle or reference, or a plain number. Their parameters are
 * unnamed because no body reads them. Nothing is passed from one to another, so their order here
 * is free.
 */
#include "engine/core/pending.hpp"
#include "effect/effect_mngr.hpp"

#include "effect/object/billboard.hpp"
#include "effect/script/effect_script_man.hpp"

namespace kx {

// clang-format off
Handle geff::CEffectMngr::DisguiseChrAsEfp(std::string_view, mgCStack&) { KX_PENDING(); return {}; }
Handle geff::CEffectMngr::GetEffectPatternHandle(std::string_view) const { KX_PENDING(); return {}; }
Ref<geff::CEffectPattern> geff::CEffectMngr::GetEffectPattern(Handle) const { KX_PENDING(); return {}; }
float geff::CEffectMngr::GetLifeTimeMax(Handle) const { KX_PENDING(); return 0.0f; }
void geff::CEffectMngr::DeleteEffectPattern(Handle) { KX_PENDING(); }
Handle geff::CEffectMngr::CreateEffect(std::string_view, INST_KEY) { KX_PENDING(); return {}; }
Ref<geff::CEffPatternInstance> geff::CEffectMngr::LockEffect(Handle) const { KX_PENDING(); return {}; }
void geff::CEffectMngr::AutoDeleteEffect(Handle) { KX_PENDING(); }
void geff::CEffectMngr::StopAutoDeleteEffect(Handle) { KX_PENDING(); }
void geff::CEffectMngr::DeleteEffect(Handle) { KX_PENDING(); }
void geff::CEffectMngr::DeleteSelEffect(Handle, INST_KEY) { KX_PENDING(); }
void geff::CEffectMngr::Delete() { KX_PENDING(); }
Ref<CCharacter2> CEffectScriptMan::GetBaseChara(std::string_view) { KX_PENDING(); return {}; }
// The answer is a table number, and 0 would name a character's first cell; -1 names none.
int CEffectScriptMan::CreateEffSpt(std::string_view, int, bool, int) { KX_PENDING(); return -1; }
// 0 is the manager's answer for an address where no script is found.
int CEffectScriptMan::SetScriptVect1(Vec3, int, int) { KX_PENDING(); return 0; }
void Billboard::OnLateUpdate() { KX_PENDING(); }
void CEffectScriptMan::ChengeBuildLevel(int) { KX_PENDING(); }
void CEffectScriptMan::ClearBaseFromLevel(int) { KX_PENDING(); }
int CEffectScriptMan::LoadBaseEffSpt(std::string_view, mgCMemory*, int) { KX_PENDING(); return 0; }
// clang-format on

}  // namespace kx
