/*
 * Drives the message window through its static utility and its control on the booted game, and
 * checks the state left behind: status, answer, input locks, drawn text, balloon scale and widget
 * colours. Most tests open a message, step a few frames so that the window settles, act on it,
 * step again and read the result. The order matters, since opening, closing and answering are
 * spread over frames. LastSelectButton is static and the lock count is read through UICamera, so
 * both are checked apart from the window itself.
 */
#include "text/message.hpp"
#include "ui/message_fixture.hpp"

namespace kx::test {
namespace {

using engine::UICamera;
using InputStyle = MessageWindow::InputStyle;

// Message numbers in the test set. The first leaves pages waiting in the buffer, which a close has
// to use up; the second is on its last page from the start.
constexpr int kThreePages = 100, kOnePage = 102;

using MessageWindowControlTest = MessageTest;

TEST_F(MessageWindowControlTest, AForcedCloseFeedsEveryPageAndLeavesAWindowAnswer) {
    // With no message open the forced close must leave the control idle, not start a closing that
    // has nothing to finish.
    MessageWindowControl::ForceExit();
    game.Step();
    EXPECT_EQ(control().NowStatus, MessageWindowControl::Status::Idling) << "nothing to close";

    MessageWindowUtility::Open(kThreePages, Style::MessageWithSelect2, Position::Lower, false, false);
    game.Step(2);
    // A stale answer is planted here, so that the -1 expected below shows that the forced exit
    // cleared it and not that it was never set.
    MessageWindowControl::LastSelectButton = 1;
    MessageWindowControl::ForceExit();
    game.Step(2);
    EXPECT_EQ(control().NowStatus, MessageWindowControl::Status::Idling);
    EXPECT_TRUE(control().IsWindowClosed());
    EXPECT_EQ(control().GetBufferMessageNum(), 0);
    EXPECT_EQ(MessageWindowControl::LastSelectButton, -1);
    EXPECT_EQ(control().GetInputStyle(), InputStyle::Window) << "so that whatever waits for a touch goes on";
    EXPECT_EQ(UICamera::GetLockCount(), 0);

    // The Window answer left by the forced exit must not leak into the next message, which would
    // then count as touched before anyone touched it.
    MessageWindowUtility::Open(kOnePage, Style::MessageClick, Position::Lower);
    EXPECT_EQ(control().GetInputStyle(), InputStyle::None);
}

// Checks both forms of an answer, the InputResult and the index in LastSelectButton. With three
// buttons the index follows the place on screen and not the handler's number: DebugInputButton2 is
// the centre and gives 1, while DebugInputButton1 is the right and gives 2. A touch on the window
// itself is no button and gives -1.
TEST_F(MessageWindowControlTest, AnswersAreNumberedAsTheButtonsStand) {
    struct Case {
        Style style;
        void (MessageWindow::*press)();
        InputResult result;
        int button;
    };
    const Case cases[] = {
        {Style::MessageWithSelect2, &MessageWindow::DebugInputButton0, InputResult::Yes, 0},
        {Style::MessageWithSelect2, &MessageWindow::DebugInputButton1, InputResult::No, 1},
        {Style::MessageWithSelect3, &MessageWindow::DebugInputButton0, InputResult::LeftOfSelect3, 0},
        {Style::MessageWithSelect3, &MessageWindow::DebugInputButton2, InputResult::CenterOfSelect3, 1},
        {Style::MessageWithSelect3, &MessageWindow::DebugInputButton1, InputResult::RightOfSelect3, 2},
        {Style::MessageWithSelect2, &MessageWindow::OnClickWindow, InputResult::Window, -1},
    };
    for (const Case& c : cases) {
        MessageWindowUtility::Open(kOnePage, c.style, Position::Lower);
        // The window gets two frames to open before the press, and the press two more to be taken
        // in. The answer is read before Close, and the frames after Close let the next case start
        // from a closed window.
        game.Step(2);
        (window().*c.press)();
        game.Step(2);
        EXPECT_EQ(MessageWindowUtility::GetInputResult(), c.result) << static_cast<int>(c.style);
        EXPECT_EQ(MessageWindowControl::LastSelectButton, c.button) << static_cast<int>(c.style);
        MessageWindowUtility::Close();
        game.Step(2);
    }
}

TEST_F(MessageWindowControlTest, TheCloseCallbackRunsOnceAndMaySetTheNext) {
    int first = 0, second = 0;
    MessageWindowUtility::Open(kOnePage, Style::MessageClick, Position::Lower);
    // The callback replaces itself while it runs. The second Close comes before any frame has
    // passed and must find nothing left to close, or it would run the callback just installed and
    // second would be 1.
    MessageWindowUtility::SetCloseDelegate([&] {
        ++first;
        MessageWindowUtility::SetCloseDelegate([&] { ++second; });
    });
    game.Step(2);
    MessageWindowUtility::Close();
    MessageWindowUtility::Close();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "a close while idle runs nothing";
    game.Step(2);
    control().Close();
    EXPECT_EQ(second, 0);
}

TEST_F(MessageWindowControlTest, ALaidOutTextFitsTheWindowsLinesAsItWasBroken) {
    // The battle's narration and the field's talk lay their texts out at the window's own width: the window's label
    // must not break a line that the layout let stand.
    CMessage mes;
    mes.InitAll();
    mes.SetControl(MessageWindowManager::Instance()->Controller());
    mes.Preset(0);  // a framed talk window, four lines at most
    const engine::UILabel& label = *window().TextLabel();
    std::u16string filler;
    // Each round lengthens the lead by six or two characters in turn, so the breaks fall at
    // different words. The text is built before the filler grows: the first round has the bare
    // sentence, the sixteenth a lead of 62 characters.
    for (int words = 0; words < 16; ++words) {  // up to four lines, which the window takes
        const std::u16string text = filler + u"A swings at Tussock Hopper A, and a Barrow Crow takes fright at it!";
        filler += words % 2 ? u"a " : u"Brumo ";
        mes.MakeMesWin(text);
        for (int frame = 0; frame < 3; ++frame) {
            mes.Step();
            mes.Draw();
            game.Step();
        }
        const std::u16string shown = label.text();
        // A break takes the place of a blank, so blanks and breaks shown must add up to the blanks
        // put in. Four words with one break show two blanks and one newline, three in all; a
        // dropped word would lower the sum.
        ASSERT_EQ(std::ranges::count(shown, u' ') + std::ranges::count(shown, u'\n'), std::ranges::count(text, u' '))
            << "the whole text is on show, every blank either kept or broken: " << engine::ToUtf8(shown);
        // Equal strings mean that the label's own wrapping added no break to those already in the
        // text.
        EXPECT_EQ(engine::ToUtf8(label.processedText()), engine::ToUtf8(shown));
        for (const auto line : engine::Split(shown, u'\n')) EXPECT_LE(mes.PreMesMake2_GetStrWidth(line), 560.0f);
    }
}

TEST_F(MessageWindowControlTest, CountsAndLocksStayInRange) {
    window().SetMessageString(u"Twenty-five characters...");
    // The text has 25 characters, so a count of 10 leaves some undrawn. Adding to the maximum must
    // stay at the maximum, and an empty text is fully drawn at a count of 0.
    window().set_DrawCount(10);
    EXPECT_FALSE(window().IsDrawAllText());
    window().set_DrawCount(MessageWindow::DRAW_COUNT_MAX);
    window().AddDrawCount(1);
    EXPECT_EQ(window().DrawCount(), MessageWindow::DRAW_COUNT_MAX);
    window().SetMessageString(u"");
    window().set_DrawCount(0);
    EXPECT_TRUE(window().IsDrawAllText());

    MessageWindowUtility::StartLockInput(1);
    // A request made while the lock is held must not add a second one, since the lock count is
    // expected to stay at 1 and to be 0 two frames later.
    MessageWindowUtility::StartLockInput(5);
    EXPECT_EQ(UICamera::GetLockCount(), 1);
    game.Step(2);
    EXPECT_EQ(UICamera::GetLockCount(), 0);
}

TEST_F(MessageWindowControlTest, ABoxOfOneTextEndsAtTheFirstTouchWithoutItsEndStyle) {
    // The same call opens the box and polls it, so it is repeated with the same arguments until it
    // returns true. The first poll opens, the second still waits, and the one after the tap ends
    // it.
    const auto box = [] {
        return MessageWindowUtility::MessageBox(MaybeTextView(u"The tide is out."), false, Style::MessageClick,
                                                Style::MessageWithSelect2, Position::Upper);
    };
    EXPECT_FALSE(box());
    game.Step(2);
    EXPECT_FALSE(box());
    game.Tap(At(0, 0));
    EXPECT_TRUE(box());
    EXPECT_EQ(MessageWindowUtility::GetMessageBoxResult(), InputResult::Window);
    // The end style would bring two buttons; with a single page the box keeps the style it was
    // opened in and a plain touch answers it.
    EXPECT_EQ(window().WindowStyle(), Style::MessageClick);
}

TEST_F(MessageWindowControlTest, ABalloonGrowsInAFifthOfASecondUnlessOneWasOpenBefore) {
    CMessage& mes = MessageWindowUtility::GetCMessage();
    const std::vector<std::u16string> pages = {u"Psst."};
    const auto scale = [&] { return window().anchorObject->localScale().x; };
    // Reset comes first so that this balloon has none before it and starts from MIN_SCALE. The
    // second BalloonOpen below has neither Reset nor Close ahead of it, and so stays at full
    // scale.
    control().Reset();
    control().BalloonOpen(pages, Style::MessageClick, &mes);
    EXPECT_FLOAT_EQ(scale(), MessageWindowControl::MIN_SCALE);
    game.Step();
    EXPECT_LT(scale(), 1.0f);
    EXPECT_FALSE(control().IsWindowOpened());
    game.Step(2);  // 0.2 s in all
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_TRUE(control().IsWindowOpened());

    control().BalloonOpen(pages, Style::MessageClick, &mes);
    game.Step();
    EXPECT_FLOAT_EQ(scale(), 1.0f) << "a balloon that follows a balloon does not grow again";
}

TEST_F(MessageWindowControlTest, DimmingSparesTheMessageWindow) {
    MessageWindowUtility::Open(kOnePage, Style::MessageClick, Position::Lower);
    game.Step(2);
    const auto other = engine::Object::Create("Lamp", uiRoot.get())->Add<engine::UISprite>();
    const auto frame = window().windowInstance->Find("Frame")->Get<engine::UISprite>();
    // False darkens and true brightens back. At the rate of 0.7 a white widget falls to 0.7, under
    // the 0.75 tested, while the window's frame must stay at exactly 1.
    MessageWindowUtility::FadeBg(false);
    EXPECT_LT(other->color.r, 0.75f);
    EXPECT_EQ(frame->color.r, 1.0f);
    MessageWindowUtility::FadeBg(true);
    EXPECT_EQ(other->color.r, 1.0f);
}

TEST_F(MessageWindowControlTest, BrighteningBackGivesEachWidgetItsOwnColour) {
    MessageWindowUtility::Open(kOnePage, Style::MessageClick, Position::Lower);
    game.Step(2);
    const auto sprite = [&](const char* name, Color color) {
        const auto widget = engine::Object::Create(name, uiRoot.get())->Add<engine::UISprite>();
        widget->color = color;
        return widget;
    };
    // None of these is white, so a restore that simply set white, or scaled up too far, would show
    // in the comparisons below.
    const Color red{0.75f, 0.125f, 0.165f, 1.0f}, grey{0.5f, 0.5f, 0.5f, 1.0f}, ink{0.11f, 0.11f, 0.13f, 1.0f};
    const auto cell = sprite("RedCell", red), button = sprite("GreyButton", grey), later = sprite("Later", ink);
    const auto recoloured = sprite("Recoloured", grey);

    MessageWindowUtility::FadeBg(false);
    MessageWindowUtility::FadeBg(false);  // a message box darkens again what its screen has darkened
    // One dimming takes 0.75 to 0.525; if the repeated call multiplied again it would be 0.3675.
    EXPECT_NEAR(cell->color.r, 0.75f * 0.7f, 1e-5f) << "dimmed once, by the rate";
    EXPECT_LT(later->color.b, ink.b) << "a dark widget darkens too";
    recoloured->color = engine::kWhite;  // the screen enables a button while the message is up
    // Created while the screen is dim, so it has no earlier colour to go back to; brightening it
    // by the rate would make it lighter than it was made.
    const auto fresh = sprite("Fresh", ink);
    MessageWindowUtility::FadeBg(true);

    const auto near = [](Color a, Color b) {
        return glm::all(glm::lessThan(glm::abs(a.vector() - b.vector()), Vec4(1e-5f)));
    };
    EXPECT_TRUE(near(cell->color, red)) << "not washed out to full value";
    EXPECT_TRUE(near(button->color, grey)) << "not turned white";
    EXPECT_TRUE(near(later->color, ink));
    EXPECT_TRUE(near(recoloured->color, engine::kWhite)) << "a colour set while dim stands";
    EXPECT_TRUE(near(fresh->color, ink)) << "what was never darkened is left alone";
    // A second round checks that the colour to return to is taken afresh: the grey remembered in
    // the first round must not come back over the white.
    MessageWindowUtility::FadeBg(false);
    MessageWindowUtility::FadeBg(true);
    EXPECT_TRUE(near(recoloured->color, engine::kWhite));
}

}  // namespace
}  // namespace kx::test
