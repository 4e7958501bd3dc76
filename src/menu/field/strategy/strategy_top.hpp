#pragma once

#include <array>
#include <string_view>

#include "menu/field/field_menu_flow.hpp"
#include "ui/framework/gui_delay_window.hpp"

namespace kx {

/// The strategy page's window of large buttons. Slot i of its layout is bound to entry i of `invokeInf` when it is
/// made; the page binds the added slots and the last two again.
class StrategyTopMenuWindow : public GUIDelayWindow {
public:
    enum class Button {
        Change = 0,
        Rearrangement = 1,
        Equip = 2,
        HpFull = 3,
        Record = 4,
        Skill = 5,
        AlchemyPot = 6,
        TeamOrganization = 7,
        Num = 8,
        NumMin = 5,
        NumMax = 8,
        NumAdd = 3,
    };
    /// The first special tween group: its end state lays out an even number of buttons.
    static constexpr int DelayPlay = 0;

    static void Describe(engine::Class<StrategyTopMenuWindow>& c);

    /// Binds slots 5 on to the added buttons, captions them, and lays out the count.
    void SetUpAddButton(int buttonNum, std::span<const Button> addButtons);
    /// The second-to-last slot calls binding entry `index`.
    void SetUpReturnToTitleButton(int index);
    /// The last slot calls binding entry `index`.
    void SetUpSettingButton(int index);

    /// Caption messages by button.
    std::array<int, static_cast<int>(Button::Num)> buttonNameMsgId{61020, 61021, 61022, 61006,
                                                                   61005, 61023, 61007, 61024};

private:
    void BindSlot(int slot, int entry);
};

/// A message window of the strategy page, with nothing of its own.
class StrategyMessageWindow : public GUIDelayWindow {
public:
    static void Describe(engine::Class<StrategyMessageWindow>& c) { c.Base<GUIDelayWindow>(); }
};

enum class StrategyTopStatus {
    None = 0,
    Idling = 1,
    Init = 2,
    Begin = 3,
    WaitCommand = 4,
    End = 5,
    Finish = 6,
    Exit = 7,
    Change = 8,
    Rearrangement = 9,
    Equip = 10,
    HpFull = 11,
    Record = 12,
    Skill = 13,
    AlchemyPot = 14,
    TeamOrganization = 15,
    ReturnToTitle = 16,
    InterruptAlchemy = 17,
    SettingVirtualPad = 18,
};

/// The hub of the party's screens in the field menu: tactics, order, equipment, the full heal, the record of battle,
/// skill points, and, once the story allows them, the alchemy pot and the monster team; then the return to the
/// title and the pad's settings.
class StrategyTop : public FieldMenuFlow<StrategyTop, StrategyTopStatus> {
public:
    using Button = StrategyTopMenuWindow::Button;
    static constexpr int InvokeInfIndexReturnToTitle = 8;
    static constexpr int InvokeInfIndexSetting = 9;
    /// The message that tells the pot may not be used here, in the menu's message set.
    static constexpr int kAlchemyRefusedMessage = 1009;
    static constexpr int kTitleMessage = 61004;

    static void Describe(engine::Class<StrategyTop>& c);

    void StartMenu() override;
    void Begin() override;
    void End() override;
    void BackButton() override;
    void CloseButton() override;
    void BringInBack(int type) override;

    void PressChange();
    void PressRearrangement();
    void PressEquip();
    void PressHPFull();
    void PressRecord();
    void PressSkill();
    void PressAlchemyPot();
    void PressTeamOrganization();
    void PressReturnToTitle();
    void PressSettingVirtualPad();

    /// Chooses the buttons and the layout, dropping a window made from the other layout.
    void DecideStrategyTopMenu();
    /// The layout's index; fills `useButtonNum` and `addButton`.
    int GetUseStrategyTopMenuIndex();
    static bool IsEnableSkill() { return true; }
    static bool IsEnableAlchemyPot();
    static bool IsEnableTeamOrganization();

    Link<StrategyTopMenuWindow> windowControl;
    std::array<std::string, 2> menuFilenameTBL{"Field/Strategy/StrategyTop_4ver", "Field/Strategy/StrategyTop_6ver"};
    int useMenuIndex = 0;
    int useButtonNum = 6;
    std::array<Button, static_cast<int>(Button::NumAdd)> addButton{Button::Skill, Button::Skill, Button::Skill};
    int interruptAlchemyStep = 0;

protected:
    void UpdateStatus() override;
    void Quit() override;

private:
    void SetUpAddButton();
    void InterruptAlchemyStep();
    void BeginProc();
    void SlideOut();
    bool IsWaiting() const { return currentStatus == StrategyTopStatus::WaitCommand; }
};

}  // namespace kx
