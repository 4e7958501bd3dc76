#include "menu/field/equip/strategy_equip.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/input/touch_game_utility.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_label.hpp"
#include "menu/field/equip/strategy_hp_full.hpp"
#include "menu/field/field_character_tab.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_gui_menu.hpp"
#include "menu/field/field_top_menu.hpp"
#include "menu/field/strategy/strategy_top.hpp"
#include "menu/legacy/fldcmd_tactics.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_parts_ctrl_if.hpp"
#include "save/kx_save_data.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"
#include "ui/framework/prefab_tag.hpp"

namespace kx {
namespace {

using Equip = StrategyEquipStatus;
constexpr int kOtterCharm = 243;

CUserData& Party() { return kx_main::SaveData().UserData; }
std::string ActiveKey() { return kx_menu::GetMenuCtrlIF()->GetActiveKeyName(); }

// The equipment screen over the sample's town, reached from the strategy page by touch.
struct StrategyEquipScreen : testing::Test {
    StrategyEquipScreen() { field.Step(10); }

    void OpenStrategy() {
        field.TapOn("ButtonPanel(Clone)/Menu");
        ASSERT_TRUE(field.StepUntil(
            [] { return FieldTopMenu::Get() && FieldTopMenu::Get()->Status() == FieldTopMenuStatus::WaitCommand; },
            30));
        field.Step(5);
        field.TapOn("TopMenu(Clone)/Btn5");
        ASSERT_TRUE(field.StepUntil([] { return StrategyTop::Get()->Status() == StrategyTopStatus::WaitCommand; }, 40));
        field.Step(6);
    }
    void OpenEquipment() {
        OpenStrategy();
        field.TapOn("StrategyTop_4ver(Clone)/Btn3");
        ASSERT_TRUE(WaitFor(Equip::WaitCommandTop, 60));
        field.Step(6);
    }
    bool WaitFor(Equip status, int frames) {
        return field.StepUntil([status] { return StrategyEquip::Get()->Status() == status; }, frames);
    }
    /// Chooses a place on the top window and starts there.
    void StartAt(int place) {
        field.TapOn(fmt::format("StrategyEquipTop(Clone)/Body/Places/Row{}", place));
        field.Step(2);
        field.TapOn("StrategyEquipTop(Clone)/Body/Change");
        ASSERT_TRUE(WaitFor(Equip::WaitCommand, 60));
        field.Step(8);
    }
    std::u16string TopRowName(int place) const {
        const auto& tag = *StrategyEquip::Get()->windowControl->windowPrefabTag;
        return engine::At(tag.areaItemPanelList, 0)
            ->listItems[static_cast<size_t>(place)]
            ->object()
            .Find("Name")
            ->Get<engine::UILabel>()
            ->text();
    }
    bool Locks0() const { return engine::UICamera::GetLockCount() == 0; }

    test::TestField field{"m01"};
};

// The hero's accessory place, then the otter charm: worn, the command past the last place, back at the member choice.
TEST_F(StrategyEquipScreen, TheHeroWearsTheOtterCharmFromHisAccessoryRow) {
    Party().PartyItemData.GetItem(0, kOtterCharm);
    OpenEquipment();
    const auto flow = StrategyEquip::Get();
    EXPECT_EQ(FieldGUIManager::GUIMenu()->GetCurrentMenuName(), "StrategyEquip");
    EXPECT_EQ(ActiveKey(), "k_tac_equip_charasel");
    EXPECT_TRUE(Locks0());
    EXPECT_EQ(TopRowName(4), u"-") << "nothing worn there yet";
    field.Screenshot("equip_top");

    StartAt(EQUIP_ITEM_ACCES);
    EXPECT_EQ(fldcmd_tactics::equipStartItem(), EQUIP_ITEM_ACCES);
    EXPECT_EQ(flow->selectItemType, EQUIP_ITEM_ACCES);
    EXPECT_EQ(ActiveKey(), "k_tac_equip");
    EXPECT_TRUE(Locks0());
    const auto list = flow->equipWindowControl;
    EXPECT_FALSE(list->isPageNoItem);
    field.TapOn("StrategyEquip(Clone)/List/Page0/Items/Row0");
    field.Step(4);
    field.Screenshot("equip_item");
    field.TapOn("StrategyEquip(Clone)/Description/Buttons/Two/Left");
    ASSERT_TRUE(WaitFor(Equip::WaitCommandTop, 120));
    field.Step(4);
    EXPECT_EQ(Party().GetNowEquipNo(0, EQUIP_ITEM_ACCES), kOtterCharm);
    EXPECT_EQ(fldcmd_tactics::tac_equip_progress(), EQUIP_ITEM_NUM);
    EXPECT_EQ(ActiveKey(), "k_tac_equip_charasel");
    EXPECT_EQ(TopRowName(4), u"otter charm");
    EXPECT_TRUE(Locks0());
}

}  // namespace
}  // namespace kx
