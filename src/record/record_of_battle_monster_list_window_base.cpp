/*
 * Stores a press, locking the window's touch for anything but None and Select.
 */
#include "record/record_of_battle_monster_list_window_base.hpp"

namespace kx {

void RecordOfBattleMonsterListWindowBase::set_PressBtn(Press value) {
    ApplyPress(value == Press::None || value == Press::Select);
    pressBtn = value;
}

}  // namespace kx
