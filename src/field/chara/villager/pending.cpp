/*
 * Gives bodies to villager functions and methods that do no work here: each runs KX_PENDING and,
 * if it has a result, returns an empty one, which is false, 0, -1 or nullptr. The parameters have
 * no names because no body reads them, so the answer does not depend on what is passed. Callers
 * must be ready for these empty results.
 */
#include "engine/core/pending.hpp"

#include "field/chara/villager/npc_party_task.hpp"
#include "field/chara/villager/npclist.hpp"
#include "field/chara/villager/npcload.hpp"

namespace kx {

// clang-format off
void vill_manager::DeleteVillageModelInfo(int) { KX_PENDING(); }
void CVillage_load_stateinfo::RotHeadEntry() { KX_PENDING(); }
// False whatever the pack holds; LoadVillagerScript ignores the result and goes on to the next
// villager.
bool CVillage_load_stateinfo::SetupScriptPack(mgCStack&, const FileBytePtr&, int) { KX_PENDING(); return false; }
// The scene code accepts a null row: the record keeps a null model_info and its mes_se becomes -1.
const VILLAGER_DATA_STR* npcload::GetVillageModelTableInfo(int) { KX_PENDING(); return nullptr; }
// The same -1 that the talk code gives when there is no manager.
int npcload::GetSceneCharacterNo(int) { KX_PENDING(); return -1; }
void npcload::PresetVillagerSceneData(kxCScene&) { KX_PENDING(); }
void npcload::LoadVillagerSceneData(const FileBytePtr&, kxCScene&, int, int, int) { KX_PENDING(); }
void npcload::SetVillageConfigData(kxCScene&, const VILLAGER_LOADINFO&) { KX_PENDING(); }
void npcload::SwitchVillageLoadFunc(bool, int) { KX_PENDING(); }
bool npcload::PauseVillageLoad(bool) { KX_PENDING(); return false; }
int npcload::CheckVillagerType1Stat() { KX_PENDING(); return 0; }
VILLAGE_MEM_DATA* npcload::SearchVillagerBuildStackSpaceDist(int) { KX_PENDING(); return nullptr; }
void npcload::ClearVillagerVillageBuildStack(int) { KX_PENDING(); }
void npcload::BuildNPCSub(kxCScene&, CVillage_load_stateinfo&, mgCStack&, int) { KX_PENDING(); }
void npcload::BuildNPCCharaSub(CCharacter2&, mgCStack&) { KX_PENDING(); }
void npcload::CheckNPCFoot(kxCScene&, CCharacter2&, CVillage_load_stateinfo&) { KX_PENDING(); }
void npcload::CheckNPCLight(kxCScene&, CCharacter2&, const CCPoly*) { KX_PENDING(); }
void CNpcBaseList::DeleteCharaData() { KX_PENDING(); }
CNpcBaseList* npclist::CheckBuildedNpcList(const VILLAGER_DATA_STR*) { KX_PENDING(); return nullptr; }
bool npclist::BuildNpcList(mgCStack&, mgCStack&, CCharacter2&, const CNpcListInfo&, const VILLAGER_DATA_STR*, const FileBytePtr&, mgCMemory*) { KX_PENDING(); return false; }
int npclist::DeleteNpcList(Key, int) { KX_PENDING(); return 0; }
void npclist::UpdateNPCSoundID(kxCScene&) { KX_PENDING(); }
void CNPCPartyTask::SetTraceStack(mgCStack&, int) { KX_PENDING(); }
void CNPCPartyTask::Step(COL_SELECT, STAGE_COL_FLAG, float, float) { KX_PENDING(); }
void npcload::InitVillagerSceneData(kxCScene&) { KX_PENDING(); }
void npcload::LoadVillagerScript(kxCScene&, int, mgCStack&) { KX_PENDING(); }
void npcload::VillageLoadBg(bool, int) { KX_PENDING(); }
void npcload::ReleaseNPCFixStack(kxCScene&, bool) { KX_PENDING(); }
int npcload::RelocateNPCStack(int) { KX_PENDING(); return 0; }
void npcload::DeleteVillager(int) { KX_PENDING(); }
void npcload::PresetNPCTalkButton(kxCScene&) { KX_PENDING(); }
// The 0 equals what npcload::GetVillagerTalkCnt returns without a manager.
int CVillagerManager::GetVillagerTalkCnt(int) const { KX_PENDING(); return 0; }
void CVillagerManager::SetVillagerTalkCnt(int, int) { KX_PENDING(); }
// An empty reference, so the result must be tested before use.
Ref<CCPoly> CVillagerManager::GetFootPolyNPC(int) const { KX_PENDING(); return nullptr; }
// clang-format on

}  // namespace kx
