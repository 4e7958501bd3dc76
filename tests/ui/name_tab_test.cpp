/*
 * Checks that a name tab and its bar split one fixed width between them, and that resetting a
 * shake restores that split and the tab's position and removes its scale tween.
 */
#include "ui/message/name_tab.hpp"

#include "ui_fixture.hpp"

namespace kx::test {
namespace {

using NameTabTest = UiTest;

TEST_F(NameTabTest, TabAndBarShareTheEdgeAlsoAfterAShake) {
    const auto bar = AddBox("Bar", {250, 8, 0}), tab = AddBox("Tab", {-60, 8, 0});
    const auto tag = root->Add<PrefabChildTag>();
    tag->otherGameObjectList = {bar, tab};
    tag->textList = {AddBox("Name", {})->Add<engine::UILabel>()};
    NameTab nameTab;
    nameTab.Init(*tag);
    EXPECT_EQ(bar->localScale().x, NameTab::FRAME_WIDTH);

    nameTab.SetName(u"Orla");
    const float width = tab->localScale().x;
    EXPECT_GE(width, 42.0f);
    nameTab.ShakeNameTab(*tag);
    // Sampling at 0 puts the tab at the start of its tweens, wider than at rest, so the reset has
    // a change to undo.
    tab->Get<engine::TweenScale>()->Sample(0.0f);
    tab->Get<engine::TweenPosition>()->Sample(0.0f);
    EXPECT_GT(tab->localScale().x, width);

    nameTab.ResetShakeNameTab();
    EXPECT_FLOAT_EQ(tab->localScale().x + bar->localScale().x, NameTab::FRAME_WIDTH);
    EXPECT_FLOAT_EQ(tab->localPosition().x, -60.0f);
    EXPECT_FALSE(tab->Get<engine::TweenScale>());
}

}  // namespace
}  // namespace kx::test
