#pragma once

#include "ui/framework/state_field_flow_base.hpp"

namespace kx {

/// The common button pressed on the record of battle that no page has taken yet.
enum class PressCommonButton { None = 0, Back = 1, Close = 2 };

enum class FieldRecordOfBattleStatus { None = 0, Idling, Init, Begin, WaitCommand, End, Finish, Exit };

/// The field menu's flow of the record of battle: it makes the screen and remembers which common button was pressed.
class FieldRecordOfBattle : public StateFieldFlowBase<FieldRecordOfBattle, FieldRecordOfBattleStatus> {
public:
    static void Describe(engine::Class<FieldRecordOfBattle>& c);

    void StartMenu() override;
    void Begin() override;
    void End() override;
    void BringInBack(int) override {}
    void BackButton() override { pressBtn = PressCommonButton::Back; }
    void CloseButton() override { pressBtn = PressCommonButton::Close; }

    /// Pops this flow off the menu, which brings back the one below it.
    void BackToMenu();
    /// Closes the whole field menu.
    void CloseToField();

    PressCommonButton PressBtn() const { return pressBtn; }
    void set_PressBtn(PressCommonButton value) { pressBtn = value; }
    FieldRecordOfBattleStatus Status() const { return currentStatus; }

protected:
    void OnCreate() override;
    void UpdateStatus() override;
    void Quit() override {}

private:
    PressCommonButton pressBtn = PressCommonButton::None;
};

}  // namespace kx
