#pragma once

#include <string_view>

#include "ui/framework/state_field_flow_base.hpp"

namespace kx {

enum class FieldAlchemyPotStatus { None, Idling, Init, Begin, WaitCommand, End, Finish, Exit };

/// The field menu's alchemy pot: it stands for the pot screen while that is open, and takes the menu's back and
/// close buttons to it.
class FieldAlchemyPot : public StateFieldFlowBase<FieldAlchemyPot, FieldAlchemyPotStatus> {
public:
    enum class PressCommonButton { None, Back, Close };
    static constexpr std::string_view kFlowName = "FieldAlchemyPot";
    /// What the strategy page is told when the pot gives the menu back.
    static constexpr int kBringBackType = 10;

    static void Describe(engine::Class<FieldAlchemyPot>& c);
    /// Null while it is not in the interface.
    static FieldAlchemyPot* Get() { return StateFlowBaseTemplate::Get().get(); }

    void StartMenu() override;
    void Begin() override;
    void End() override;
    /// Both lock input until the pot's controller has taken the press.
    void BackButton() override;
    void CloseButton() override;
    void BringInBack(int /*type*/) override {}

    /// To the strategy page.
    void BackToMenu();
    /// Out of the menu to the field.
    void CloseToField();

    /// A press of the menu's back or close button, seen for one frame.
    PressCommonButton PressBtn() const { return pressBtn; }
    void set_PressBtn(PressCommonButton press) { pressBtn = press; }
    FieldAlchemyPotStatus CurrentStatus() const { return currentStatus; }

protected:
    void OnCreate() override;
    void UpdateStatus() override;
    void Quit() override {}

private:
    void Press(PressCommonButton press);

    PressCommonButton pressBtn = PressCommonButton::None;
};

}  // namespace kx
