/*
 * Checks that the pot's window utility dims and restores the colours of a widget tree, and that it
 * keeps its open and moving states straight with no window bound. The first test builds its tree
 * by hand, and the second calls the end-of-move callback itself.
 */
#include <gtest/gtest.h>

#include "alchemy/alchemy_pot_window_utility.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "menu/field/tool/party_bag_alchemy_pot_free_inner.hpp"

namespace kx::test {
namespace {

// A count label keeps its shade under the dimming; any other widget is dimmed to the darkness rate.
TEST(AlchemyWindowUtility, DimmingKeepsTheShadeOfNameAndCountLabelsAndIsUndoneExactly) {
    const Link<engine::Object> root = engine::Object::Create("Line");
    const auto point = engine::Object::Create("Label_Point", root.get())->Add<engine::UILabel>();
    const auto caption = engine::Object::Create("Label", root.get())->Add<engine::UILabel>();
    const auto icon = engine::Object::Create("Icon", root.get())->Add<engine::UISprite>();
    point->color = {0.5f, 0.5f, 0.5f, 1.0f};
    caption->color = {0.5f, 0.25f, 0.0f, 0.5f};
    icon->color = {1.0f, 1.0f, 1.0f, 1.0f};

    AlchemyPotWindowUtility utility;
    // The rate is 0.7. Label_Point is multiplied, 0.5 * 0.7 = 0.35. The caption is scaled until
    // its brightest channel is 0.7, a factor of 1.4, which takes green from 0.25 to 0.35 and
    // leaves alpha alone.
    utility.EnableObjectColor(*root, false);
    EXPECT_NEAR(point->color.r, 0.35f, 1e-5f);
    EXPECT_NEAR(caption->color.r, 0.7f, 1e-5f) << "set to the rate, whatever it was";
    EXPECT_NEAR(caption->color.g, 0.35f, 1e-5f) << "the hue kept";
    EXPECT_EQ(caption->color.a, 0.5f);
    EXPECT_NEAR(icon->color.g, 0.7f, 1e-5f);

    // Dimming twice must not store the dimmed colours as the originals, or the restore would give
    // Label_Point 0.35 instead of 0.5.
    utility.EnableObjectColor(*root, false);
    utility.EnableObjectColor(*root, true);
    EXPECT_EQ(point->color, (Color{0.5f, 0.5f, 0.5f, 1.0f})) << "the colours from before the first dimming";
    EXPECT_EQ(caption->color, (Color{0.5f, 0.25f, 0.0f, 0.5f}));
    EXPECT_EQ(icon->color, (Color{1.0f, 1.0f, 1.0f, 1.0f}));
    root->DestroyNow();
}

TEST(AlchemyWindowUtility, WithoutAWindowNothingMovesAndNothingIsDestroyed) {
    AlchemyPotWindowUtility utility;
    EXPECT_TRUE(utility.Open(0));
    EXPECT_FALSE(utility.Open(0)) << "open already";
    EXPECT_TRUE(utility.IsMove());
    EXPECT_TRUE(utility.Close(0)) << "closing while it opens";
    EXPECT_FALSE(utility.IsOpen());
    // Neither opening nor closing ends the move; IsMove stays true until this callback.
    utility.MoveFinishCallback();
    EXPECT_FALSE(utility.IsMove());
    utility.Destroy();
    utility.SetEnable(false);
    EXPECT_EQ(utility.GetTween(0), nullptr);
    EXPECT_TRUE(utility.GetTextList().empty());

    PartyBagAlchemyPotFreeInner inner(nullptr, &utility, nullptr, nullptr);
    EXPECT_FALSE(inner.RestartCursorBlinkAll()) << "no panel is bound";
    inner.SetListFlickAreaEnable(false);
}

}  // namespace
}  // namespace kx::test
