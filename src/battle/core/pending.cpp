#include "engine/core/pending.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/battle_cmd.hpp"
#include "battle/core/battle_condition_manager.hpp"
#include "battle/core/btl_cmn.hpp"
#include "battle/core/btl_putmons.hpp"
#include "battle/core/chara/btl_chrinfo.hpp"
#include "battle/core/chara/btl_target_info.hpp"
#include "battle/core/encount_monsters.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/kx_encounter.hpp"
#include "battle/core/monster_habitat.hpp"
#include "battle/core/monster_id.hpp"
#include "battle/core/monster_param.hpp"
#include "battle/core/place_animal.hpp"
#include "battle/core/place_mons.hpp"
#include "battle/core/playerai_data.hpp"

namespace kx {

// clang-format off
int battle_cmd::KXCommandBattleKey(int, int) { KX_PENDING(); return 2; }
void battle_cmd::KXCommandBattleTurnInit(bool) { KX_PENDING(); }
void CPutMonster::GetWHC(kxCScene&, float&, float&, Vec3&) { KX_PENDING(); }
int kx_battle::BuildExtMotion(kxCScene&, mgCStack&, int, const FileBytePtr&, bool, bool) { KX_PENDING(); return 0; }
int kx_battle::BuildBlade(kxCScene&, const FileBytePtr&, int) { KX_PENDING(); return 0; }
int place_animal::GetFieldNPCGetBitNo(int) { KX_PENDING(); return -1; }
void place_mons::SeqPlaceMonsterOrder(int) { KX_PENDING(); }
void btl_cmn::AdjustCameraParameters(Vec3&, Vec3&, float&, Vec3) { KX_PENDING(); }
bool kx_encounter::CheckKairyuEncount() { KX_PENDING(); return false; }
float place_animal::GetFieldNPCWidth(int) { KX_PENDING(); return 0.0f; }
int place_animal::GetPlacedNPCMoveType(int) { KX_PENDING(); return 0; }
int place_animal::GetFieldNPCAnimalType(int) { KX_PENDING(); return 0; }
int place_animal::GetFieldNPCGetItem(int) { KX_PENDING(); return 0; }
float place_animal::GetFieldNPCMoveSpeed(int) { KX_PENDING(); return 5.0f; }
void place_mons::InitPlaceMonster() { KX_PENDING(); }
void place_mons::ClearPlaceBuildMonster() { KX_PENDING(); }
void place_mons::CancelLoadPlaceMonster() { KX_PENDING(); }
void place_mons::LoadPlaceMonsterInfo(mgCMemory&, mgCMemory&, int, int) { KX_PENDING(); }
void place_mons::StepPlaceMonster(kxCScene&) { KX_PENDING(); }
void place_mons::LoadingPlaceMonster(kxCScene&, int) { KX_PENDING(); }
bool place_mons::IsLoadPlaceMonster() { KX_PENDING(); return false; }
void place_mons_data::LoadHaikaiMonsterName(FileBytePtr) { KX_PENDING(); }
void CEncountMonsters::initEncountStep() { KX_PENDING(); }
void CEncountMonsters::Initialize() { KX_PENDING(); }
void CEncountMonsters::set(int, TIMESLOT) { KX_PENDING(); }
void CEncountMonsters::executeEncountProcess() { KX_PENDING(); }
ENCOUNT_MONSTER_LIST& CEncountMonsters::getMonsterList() { KX_PENDING(); return engine::Immortal<ENCOUNT_MONSTER_LIST>(); }
FIRST_ATTACK CEncountMonsters::checkFirstAttack(bool) { KX_PENDING(); return FIRST_ATTACK::NG; }
int CEncountMonsters::GetEncLevel() const { KX_PENDING(); return 0; }
bool CEncountMonsters::AdjustEncountMonstersInRange(ENCOUNT_MONSTER_LIST&) { KX_PENDING(); return false; }
void CEncountMonsters::Load(const FileBytePtr&) { KX_PENDING(); }
const ENCOUNT_TILE* CEncountMonsters::TileInfo() const { KX_PENDING(); return nullptr; }
void place_mons::EndPlaceMonsterBattle(kxCScene&, int) { KX_PENDING(); }
bool place_mons::CheckPlaceMonsterBattle(kxCScene&, int&) { KX_PENDING(); return false; }
void btl_cmn::PreCheckSymbolEncount() { KX_PENDING(); }
void btl_cmn::SetEncountTileNo(int) { KX_PENDING(); }
int btl_cmn::GetEncountTileNo() { KX_PENDING(); return 0; }
void btl_cmn::DebugEncount() { KX_PENDING(); }
bool btl_cmn::EventEncount() { KX_PENDING(); return false; }
void btl_cmn::RandomEncount() { KX_PENDING(); }
void btl_cmn::ScoutEncount(int) { KX_PENDING(); }
bool btl_cmn::IsRunBattle() { KX_PENDING(); return false; }
int btl_cmn::GetEncountType() { KX_PENDING(); return 0; }
FIRST_ATTACK btl_cmn::GetFirstAttack() { KX_PENDING(); return FIRST_ATTACK::NONE; }
void btl_cmn::PostEncount() { KX_PENDING(); }
bool CEncountMonsters::isEncount() const { KX_PENDING(); return false; }
void CEncountMonsters::decEncountStep(int, int, float, int, int, float) { KX_PENDING(); }
int CEncountMonsters::EncountTimeBand(float) { KX_PENDING(); return 0; }
void kx_battle::InitBattleLoop1() { KX_PENDING(); }
engine::Routine kx_battle::InitBattleLoop2() { KX_PENDING(); return {}; }
int kx_battle::BattleLoopMain() { KX_PENDING(); return 1; }
void kx_battle::BattleLoopDraw() { KX_PENDING(); }
void kx_battle::BattleLoopExit() { KX_PENDING(); }
bool kx_battle::BuildMainCharaExtData(kxCScene&) { KX_PENDING(); return false; }
void kx_battle::SetBattleReadBGWaitCount(int) { KX_PENDING(); }
// clang-format on

}  // namespace kx
