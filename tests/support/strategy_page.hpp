#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "app/input/touch_game_utility.hpp"
#include "engine/ui/ui_camera.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_gui_menu.hpp"
#include "menu/field/field_top_menu.hpp"
#include "menu/field/strategy/strategy_top.hpp"
#include "support/test_field.hpp"

namespace kx::test {

/// The Menu button, then Strategy on the field menu, until the strategy page waits for a command.
inline void OpenStrategyPage(TestField& field) {
    field.TapOn("ButtonPanel(Clone)/Menu");
    ASSERT_TRUE(field.StepUntil(
        [] { return FieldTopMenu::Get() && FieldTopMenu::Get()->Status() == FieldTopMenuStatus::WaitCommand; }, 30));
    field.Step(5);
    field.TapOn("TopMenu(Clone)/Btn5");
    ASSERT_TRUE(field.StepUntil([] { return StrategyTop::Get()->Status() == StrategyTopStatus::WaitCommand; }, 40));
    field.Step(6);
}

/// The field menu's close button, until the menu has closed and settled: it must leave no lock held and no words on
/// the field.
inline void CloseTheMenuAndSettle(TestField& field) {
    FieldGUIManager::GUIMenu()->CallCloseButton();
    ASSERT_TRUE(field.StepUntil([] { return !TouchGameUtility::fieldMenuOpened; }, 120));
    field.Step(30);
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    EXPECT_FALSE(TouchGameUtility::messageWindowOpened);
}

/// A moment of a menu screen at which something is tried: its name, how the screen is brought to it, and when it
/// stands.
struct MenuMoment {
    std::string_view name;
    std::function<void()> start;
    std::function<bool()> moment;
};

/// Play steps from the field to the tools screen: the Menu button, then Tools on the field menu.
inline constexpr std::string_view kToolsFromTheField = R"(tap-on Menu
until menu == "FieldTopMenu" 60
wait 20
tap-on TopMenu(Clone)/Btn1
wait 40
)";

/// Play steps on the tools screen: the bag, its tab `tab`, its first row chosen, and its use button's `side` ("Left"
/// uses the thing, "Right" hands it over).
inline std::string FirstBagRowTaken(int tab, std::string_view side) {
    return fmt::format(R"(tap-on Top_Left_bag(Clone)/Bag
wait 10
tap-on ToolBag(Clone)/ItemList/Tabs/Tab{}
wait 20
tap-on ToolBag(Clone)/ItemList/List/Page0/Items/Row0
wait 4
tap-on ToolBag(Clone)/UseButton/Two/{}
)",
                       tab, side);
}

}  // namespace kx::test
