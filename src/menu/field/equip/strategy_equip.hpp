#pragma once

#include "menu/field/equip/strategy_equip_windows.hpp"
#include "menu/field/field_menu_command.hpp"
#include "menu/field/field_menu_flow.hpp"
#include "ui/framework/ux_global_setting.hpp"

namespace kx {

class UIRadioButton;

enum class StrategyEquipStatus {
    None = 0,
    Idling = 1,
    Init = 2,
    Begin = 3,
    SyncWaitCommandTop = 4,
    WaitCommandTop = 5,
    ToEquip = 6,
    SyncWaitCommand = 7,
    WaitCommand = 8,
    SyncEquipWait = 9,
    EquipWait = 10,
    ReturnTop = 11,
    ReturnPrevious = 12,
    End = 13,
    Finish = 14,
    Exit = 15,
};

/// The equipment screen: one member at a time, place by place from the chosen one on. The command menu's tactics
/// equipment does the work; this screen writes its cursors, presses its keys and follows its key states, holding the
/// input lock from each request until the key state that the next step needs is ready.
class StrategyEquip : public FieldMenuFlow<StrategyEquip, StrategyEquipStatus> {
public:
    static constexpr int kTitleMessage = 61022;
    static constexpr std::string_view kCharaSelKey = "k_tac_equip_charasel";
    static constexpr std::string_view kEquipKey = "k_tac_equip";
    static constexpr std::string_view kEquipWaitKey = "k_tac_equip_wait";
    static constexpr Color ColSelected = UxGlobalSetting::COLOR_EQUIPMENT_TARGET;
    static constexpr Color ColNormal = UxGlobalSetting::COLOR_EQUIPMENT_DEFAULT;

    static void Describe(engine::Class<StrategyEquip>& c);

    void StartMenu() override;
    void Begin() override;
    void End() override;
    void BackButton() override;
    void CloseButton() override { CallQuit(); }
    void BringInBack(int type) override;

    /// The party tabs' tap handler: only while the places are shown.
    void TapCharacterTab(UIRadioButton& tab);
    /// The top window's button.
    void PressEquipment();
    /// The equipment window's buttons: equip, remove or pass over the place.
    void PressActionButton(FieldMenuCommand::Sub action);
    /// The close handler of a message of the item command.
    void AfterCurseMessage();
    bool IsEquipStartItemType() const;

    Link<StrategyEquipTopWindow> windowControl;
    Link<StrategyEquipWindow> equipWindowControl;
    int selectedTab = 0;
    int selectItemType = -1;
    int oldSelectItemType = -2;
    bool lockOnceFlag = false;

protected:
    void UpdateStatus() override;
    void Quit() override;

private:
    void BeginProc();
    void SyncWaitCommandTop();
    void ToEquip();
    void SyncWaitCommand();
    void EquipWait();
    void ReturnTop();
};

}  // namespace kx
