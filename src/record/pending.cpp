#include "engine/core/pending.hpp"
#include "record/field_record_of_battle.hpp"

namespace kx {

// clang-format off
FieldRecordOfBattle* FieldRecordOfBattle::Get() { KX_PENDING(); return nullptr; }
void FieldRecordOfBattle::StartMenu() { KX_PENDING(); }
// clang-format on

}  // namespace kx
