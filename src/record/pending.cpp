#include "engine/core/pending.hpp"
#include "record/field_record_of_battle.hpp"
#include "record/mons_dic_data.hpp"

namespace kx {

// clang-format off
MONS_ZUKAN_INFO* mons_dic_data::GetMonsterZukanInfo(int) { KX_PENDING(); return nullptr; }
FieldRecordOfBattle* FieldRecordOfBattle::Get() { KX_PENDING(); return nullptr; }
void FieldRecordOfBattle::StartMenu() { KX_PENDING(); }
// clang-format on

}  // namespace kx
