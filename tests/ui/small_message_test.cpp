#include "engine/asset/bundle.hpp"
#include "engine/asset/stored_object.hpp"
#include "ui/message/balloon/field_gui_small_message.hpp"
#include "ui/message_fixture.hpp"

namespace kx::test {
namespace {

using SmallMessages = MessageTest;

TEST_F(SmallMessages, APromptGrowsToTheMiddleRunsItsOKOnceAndShrinksAway) {
    const auto root =
        engine::LoadResource<engine::StoredObject>("Ux/Field/SmallMessage")->root()->Instantiate(uiRoot.get());
    const auto prompt = root->Get<FieldGUISmallMessage>();
    ASSERT_TRUE(game.StepUntil([&] { return prompt->IsStartEnd(); }));
    int oks = 0;
    prompt->SetPressOKDelegate([&] { ++oks; });
    prompt->Open(u"Push the crate?", false);
    EXPECT_TRUE(prompt->panelBase->active());
    EXPECT_FALSE(prompt->buttonClose->active());
    game.Step(4);
    EXPECT_EQ(prompt->panelBase->localScale(), Vec3(1.0f));
    EXPECT_EQ(prompt->spriteText->text(), u"Push the crate?");
    EXPECT_EQ(prompt->buttonOK->Find("Label")->Get<engine::UILabel>()->text(), u"Yes")
        << "the OK button says what it does";

    game.TapOn("OK");
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(prompt->isOpened);
    prompt->PressOK();
    EXPECT_EQ(oks, 1) << "the callback went with the close";
    game.Step(4);
    EXPECT_FALSE(prompt->panelBase->active());

    prompt->Open(u"Climb the ladder?", true);
    EXPECT_TRUE(prompt->buttonClose->active());
}

TEST_F(SmallMessages, APromptBrokenIntoWhileItGrowsOrShrinksNeverJumpsInSize) {
    const auto root =
        engine::LoadResource<engine::StoredObject>("Ux/Field/SmallMessage")->root()->Instantiate(uiRoot.get());
    const auto prompt = root->Get<FieldGUISmallMessage>();
    ASSERT_TRUE(game.StepUntil([&] { return prompt->IsStartEnd(); }));
    const auto scale = [&] { return prompt->panelBase->localScale().x; };
    // Each frame's size may only move the way the prompt is going: up while open, down while closing.
    const auto stepWatching = [&](int frames, bool growing) {
        for (int i = 0; i < frames; ++i) {
            const float before = scale();
            game.Step(1);
            if (growing)
                EXPECT_GE(scale(), before) << "frame " << i;
            else
                EXPECT_LE(scale(), before) << "frame " << i;
        }
    };

    prompt->Open(u"Let go?", false);
    game.Step(1);
    const float grown = scale();
    ASSERT_LT(grown, 1.0f) << "still growing";
    prompt->PressOK();  // a tap on OK while it grows
    EXPECT_LE(scale(), grown) << "the shrink goes on from the size it had reached";
    game.Step(1);
    const float shrunk = scale();
    ASSERT_GT(shrunk, FieldGUISmallMessage::MinScale) << "still shrinking";
    prompt->Open(u"Let go?", false);  // asked again while it shrinks
    EXPECT_GE(scale(), shrunk) << "the grow goes on from the size it had reached";
    stepWatching(6, true);
    EXPECT_EQ(scale(), 1.0f);
    prompt->Close();
    stepWatching(6, false);
    EXPECT_FALSE(prompt->panelBase->active());
}

TEST_F(SmallMessages, APromptGrowingOrShrinkingStaysUnderTheMessageWindow) {
    // As the field's interface stands them: the message window's root well over the panels, the prompt among them.
    uiRoot->set_localPosition({0.0f, 0.0f, -40.0f});
    const auto panels = engine::Object::Create("Panels");
    panels->layer = engine::LayerByName("GUI");
    const auto root =
        engine::LoadResource<engine::StoredObject>("Ux/Field/SmallMessage")->root()->Instantiate(panels.get());
    root->set_localPosition({0.0f, 0.0f, -25.0f});
    const auto prompt = root->Get<FieldGUISmallMessage>();
    ASSERT_TRUE(game.StepUntil([&] { return prompt->IsStartEnd(); }));
    // The lower the depth, the nearer the eye: the prompt's panel keeps the prompt's own, behind the message window,
    // in every frame of its grow and of the shrink that a line opening as the push ends overlaps.
    const auto expectBehindTheWindow = [&](int frames) {
        for (int i = 0; i <= frames; ++i) {
            EXPECT_FLOAT_EQ(prompt->panelBase->position().z, root->position().z) << "frame " << i;
            EXPECT_GT(prompt->panelBase->position().z, window().object().position().z) << "frame " << i;
            game.Step(1);
        }
    };
    prompt->Open(u"Let go?", false);
    expectBehindTheWindow(4);
    prompt->Close();
    expectBehindTheWindow(4);
    prompt->Open(u"Let go?", false);
    game.Step(1);
    prompt->Close();  // closed while it grows
    expectBehindTheWindow(4);
}

TEST_F(SmallMessages, TheLandingQuestionAnswersWithItsTwoButtons) {
    VezivuzLandingMsgWindow::Open();
    game.Step(3);
    EXPECT_TRUE(VezivuzLandingMsgWindow::IsOpened());
    EXPECT_EQ(window().GetLabelText(), u"Shall the great bird come down here?");
    EXPECT_EQ(VezivuzLandingMsgWindow::GetInputResult(), VezivuzLandingMsgWindow::InputResult::None);
    game.TapOn("Right");
    EXPECT_EQ(VezivuzLandingMsgWindow::GetInputResult(), VezivuzLandingMsgWindow::InputResult::No);
    VezivuzLandingMsgWindow::Close();
    game.Step(2);
    EXPECT_FALSE(VezivuzLandingMsgWindow::IsOpened());
}

}  // namespace
}  // namespace kx::test
