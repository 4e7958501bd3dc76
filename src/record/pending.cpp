#include "engine/core/pending.hpp"
#include "record/btl_savedata.hpp"
#include "record/mons_dic_data.hpp"
#include "record/save_battle_data.hpp"

namespace kx {

// clang-format off
void btl_savedata::BtlScoreFlgChng(int) { KX_PENDING(); }
int btl_savedata::GetSenrekiBigFlagAuto() { KX_PENDING(); return 0; }
void btl_savedata::AddBtlFlg(int, int, int) { KX_PENDING(); }
int CSaveBattleData::CountupMonstersItem(int, int) { KX_PENDING(); return 0; }
void CSaveBattleData::AddBattleResult(const BTL_RESULTINFO&) { KX_PENDING(); }
MONS_ZUKAN_INFO* mons_dic_data::GetMonsterZukanInfo(int) { KX_PENDING(); return nullptr; }
// clang-format on

}  // namespace kx
