/*
 * Checks the button scripts and the colour effects on widgets of an example prefab, by pressing,
 * stepping frames and reading the result. Calls made by name end up in the Probe's log, which Take
 * hands over, so a test compares both the calls and their order. The colour tests read the
 * widgets' colours directly, since dimming, fades and tweens all write to the same field.
 */
#include "engine/ui/tweens.hpp"
#include "engine/ui/ui_label.hpp"
#include "ui/framework/ui_button_invoke.hpp"
#include "ui/framework/ui_button_long_press.hpp"
#include "ui/framework/ui_radio_button.hpp"
#include "ui/framework/ux_global_setting.hpp"
#include "ui/framework/widget_fades.hpp"
#include "ui/ui_fixture.hpp"

namespace kx::test {
namespace {

class Buttons : public UiTest {
protected:
    Buttons() { Show("Ux/Example/Pack")->set_localPosition({}); }

    // Each part becomes one '#', and n marks split a text into n + 1 pieces, hence the - 1. The
    // text must hold no '#' of its own, and Split must keep an empty last piece, as when the text
    // ends with the part.
    static int Occurrences(std::string_view text, std::string_view part) {
        return engine::Count(engine::Split(engine::ReplaceAll(text, part, "#"), '#')) - 1;
    }
};

TEST_F(Buttons, SiblingsAreOneGroupAndTheOthersGoOffFirst) {
    test.Step();
    const auto first = Find<UIRadioButton>("Row1"), second = Find<UIRadioButton>("Row2");
    std::string order;
    for (const auto& row : {first, second}) {
        row->AddValueChangedDelegate(
            [&](UIRadioButton& button) { order += button.name() + (button.Value() ? "+" : "-"); });
    }
    test.TapOn("Row2");
    // The second tap is on a row already on, and must add nothing to the order.
    test.TapOn("Row2");
    EXPECT_EQ(order, "Row1-Row2+");
    EXPECT_EQ(RadioButtonGroup::GetSelected(*engine::scene::Find("Rows"))->name(), "Row2");
    EXPECT_TRUE(Find<UIRadioButton>("Tab0")->Value());

    // With no sprite for the disabled state, the button hides its target by scaling it to zero.
    // Enabling it again while its object is inactive must still bring back the old scale and the
    // sprite of a chosen row.
    second->disabledSprite.clear();
    const Vec3 size = second->target->object().localScale();
    second->set_controlIsEnabled(false);
    EXPECT_EQ(second->target->object().localScale(), Vec3());
    second->object().set_active(false);
    second->set_controlIsEnabled(true);
    second->object().set_active(true);
    EXPECT_EQ(second->target->object().localScale(), size);
    EXPECT_EQ(second->target->spriteName, "row_on");

    // The group's number is copied first, because the button goes with the root; a group without
    // buttons must no longer be found.
    const int group = second->radioGroup;
    root->DestroyNow();
    EXPECT_FALSE(RadioButtonGroup::SearchGroup(group));
}

TEST_F(Buttons, AHeldButtonRepeatsEverFaster) {
    const auto invoke = Find<UIButtonInvoke>("Yes");
    UIButtonInvoke::SetInvokeParameter(invoke, root->Get<Probe>(), "Accept", 0.0f);
    invoke->object().Add<UIRepeatButton>();
    test.Press(test.Locate("Yes"));
    // One unbroken press: the four calls come from repeating, not from new taps.
    test.Step(29);
    EXPECT_EQ(Occurrences(Probe::Take(), "Accept"), 4);
}

TEST_F(Buttons, ALongPressFiresCountsAndStopsUnlessItEndsEarly) {
    const auto press = engine::scene::Find("Yes")->Add<UIButtonLongPress>();
    press->scriptWithMethodToInvoke = press->countUpMono = press->countStopMono = root->Get<Probe>();
    // Three different Probe methods, so that one log tells firing, counting and stopping apart.
    std::tie(press->methodToInvoke, press->countUpInvoke, press->countStopInvoke) =
        std::tuple("Accept", "Refuse", "Closed");
    // An interval of 0.3 s within a count of 0.9 s gives two Refuse calls before Closed, not
    // three. The first press below is let go before 0.75 s and so logs nothing at all.
    std::tie(press->whenPressSec, press->intervalSec, press->countUpSec) = std::tuple(0.75f, 0.3f, 0.9f);
    test.Step();
    press->SetArea({190, 150, 200, 80}, true);
    test.Press(test.Locate("Yes"));
    test.Step(9);
    test.Release();
    EXPECT_EQ(Probe::Take(), "");
    test.Press(test.Locate("Yes"));
    test.Step(45);
    EXPECT_EQ(Probe::Take(), "Root:Accept Root:Refuse Root:Refuse Root:Closed");
}

TEST_F(Buttons, DimmingKeepsHueAndAlphaAndIsUndoneExactly) {
    const auto label = Find<engine::UILabel>("Yes/Label");
    label->color = {1.0f, 0.5f, 0.0f, 0.5f};
    ColorChanger changer;
    changer.ChangeBrightnessAutoSearch(0.5f, false);
    // The second dimming works on the already dimmed colour: red goes 1 to 0.5 to 0.25, green 0.5
    // to 0.25 to 0.125. Revert must return to the colour before both, not to the one in between.
    changer.ChangeBrightness(label, 0.5f, true);
    EXPECT_EQ(label->color, (Color{0.25f, 0.125f, 0.0f, 0.5f}));
    changer.Revert();
    EXPECT_EQ(label->color, (Color{1.0f, 0.5f, 0.0f, 0.5f}));

    // A fade of no length has to finish in a single Update, at its end value.
    FadeBrightness::Start(1.0f, 0.0f, 0.0f, false);
    FadeBrightness::Update();
    EXPECT_FALSE(FadeBrightness::IsFading());
    EXPECT_EQ(label->color.r, 0.0f);
    EXPECT_EQ(UxGlobalSetting::GetFontColorByHpRate(0.25f), Color::FromBytes(255, 200, 100));
}

// A badge that pulses by a colour tween would write its colour over the dimming in the tween's next step: the tween's
// ends are dimmed with it and given back with it. A tween that does not play is left as it is.
TEST_F(Buttons, APulsingWidgetStaysDimAndPulsesAgainOnceReverted) {
    const auto label = Find<engine::UILabel>("Yes/Label");
    const auto pulse = label->object().Add<engine::TweenColor>();
    std::tie(pulse->from, pulse->to, pulse->duration, pulse->style) =
        std::tuple(engine::kWhite, Color{0.8f, 0.8f, 0.8f}, 0.8f, engine::UITweener::Style::PingPong);
    pulse->Play(true);
    const auto still = Find<engine::UILabel>("No/Label")->object().Add<engine::TweenColor>();
    still->SetEnable(false);
    test.Step(2);
    ColorChanger changer;
    changer.ChangeBrightnessAutoSearch(0.0f, false);
    // The tween writes a colour as it plays, so every frame is checked: an undimmed end would show
    // in one of them.
    for (int frame = 0; frame < 8; ++frame) {
        test.Step();
        EXPECT_EQ(label->color.r, 0.0f) << frame;
    }
    EXPECT_EQ(still->from, engine::kWhite);
    changer.Revert();
    EXPECT_EQ(pulse->from, engine::kWhite);
    EXPECT_EQ(pulse->to, (Color{0.8f, 0.8f, 0.8f}));
    test.Step(2);
    // Red runs between 1 and 0.8 again, so anything lower would be a leftover of the dimming.
    EXPECT_GE(label->color.r, 0.8f);
}

TEST_F(Buttons, ColourFadesEndTogetherEvenIfAWidgetGoes) {
    const std::vector<Link<engine::UIWidget>> labels{
        Find<engine::UIWidget>("Yes/Label"), Find<engine::UIWidget>("No/Label"), Find<engine::UIWidget>("Title/Label")};
    FadeTweenColor::FadeToDark(labels, 0.1f);
    // The first label gets a longer fade over its running one, so fading as a whole lasts until
    // this one ends. The second label is destroyed in mid-fade, and its dead link must not keep
    // IsFading true.
    FadeTweenColor::StartFade(labels[0], engine::kWhite, engine::kClear, 0.4f);
    labels[1]->object().DestroyNow();
    for (const bool fading : {true, false}) {
        test.Step(4);
        FadeTweenColor::CheckNonUsedObject();
        EXPECT_EQ(FadeTweenColor::IsFading(), fading);
    }
    test.Step();
    EXPECT_FALSE(labels[0]->object().Get<engine::TweenColor>());
    EXPECT_EQ(labels[2]->color, engine::kBlack);
}

}  // namespace
}  // namespace kx::test
