#pragma once

#include "record/record_of_battle_list_pages.hpp"
#include "record/record_of_battle_window.hpp"

namespace kx {

/// The base of the monster screen's list windows, whose presses wait for the monster list's controller: a line's
/// choice passes at once, any other press locks the window's touch areas until the controller clears it.
class RecordOfBattleMonsterListWindowBase : public RecordOfBattleListWindowBase {
public:
    using Press = nsRecordOfBattle::MonsterListPressBtnc;

    Press PressBtn() const { return pressBtn; }
    void set_PressBtn(Press value);

protected:
    Press pressBtn = Press::None;
};

}  // namespace kx
