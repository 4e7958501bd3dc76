#include "menu/legacy/field_use_item.hpp"

#include "app/field/kx_main_save.hpp"
#include "save/kx_save_data.hpp"

namespace kx::field_use_item {
namespace {
constexpr int kEncounterWard = 231;
}  // namespace

bool CheckBattleEncount() { return kx_main::SaveData().UserData.CheckNowEquipCount(kEncounterWard) > 0; }

}  // namespace kx::field_use_item
