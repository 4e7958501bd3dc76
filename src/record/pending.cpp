#include "engine/core/pending.hpp"
#include "record/btl_savedata.hpp"
#include "record/field_record_of_battle.hpp"
#include "record/mons_dic_data.hpp"
#include "record/save_battle_data.hpp"

namespace kx {

// clang-format off
void btl_savedata::SetBtlFlag(int, int, int) { KX_PENDING(); }
void btl_savedata::SetDummyBtlFlag(int, int, int) { KX_PENDING(); }
void CSaveBattleData::AddEncountNum(int) { KX_PENDING(); }
int CSaveBattleData::GetEncountNum() const { KX_PENDING(); return 0; }
std::uint32_t CSaveBattleData::GetBattleMoney() const { KX_PENDING(); return 0; }
int CSaveBattleData::GetKillNum() const { KX_PENDING(); return 0; }
int CSaveBattleData::GetViectoryNum() const { KX_PENDING(); return 0; }
int CSaveBattleData::GetAllDeadNum() const { KX_PENDING(); return 0; }
int CSaveBattleData::GetEscapeNum() const { KX_PENDING(); return 0; }
DMG_PERFORMANCE CSaveBattleData::GetDmgPerformance() const { KX_PENDING(); return {}; }
int CSaveBattleData::GetDeadCount(int) const { KX_PENDING(); return 0; }
float CSaveBattleData::GetTensionInfo(BTL_SCORE_TENSION&) const { KX_PENDING(); return 0.0f; }
int CSaveBattleData::GetBtlScoreNum(int) const { KX_PENDING(); return 0; }
void btl_savedata::BtlScoreFlgChng(int) { KX_PENDING(); }
int btl_savedata::GetSenrekiBigFlagAuto() { KX_PENDING(); return 0; }
void btl_savedata::AddBtlFlg(int, int, int) { KX_PENDING(); }
int CSaveBattleData::CountupMonstersItem(int, int) { KX_PENDING(); return 0; }
void CSaveBattleData::AddBattleResult(const BTL_RESULTINFO&) { KX_PENDING(); }
void CSaveBattleData::AddBtlScoreNum(int, int) { KX_PENDING(); }
MONS_ZUKAN_INFO* mons_dic_data::GetMonsterZukanInfo(int) { KX_PENDING(); return nullptr; }
FieldRecordOfBattle* FieldRecordOfBattle::Get() { KX_PENDING(); return nullptr; }
void FieldRecordOfBattle::StartMenu() { KX_PENDING(); }
// clang-format on

}  // namespace kx
