#pragma once

#include <gtest/gtest.h>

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

}  // namespace kx::test
