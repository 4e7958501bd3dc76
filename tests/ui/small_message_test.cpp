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
