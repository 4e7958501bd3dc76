/*
 * Checks CMessage, which cuts a text into pages, titles and lines and steps through them as a
 * state machine: drawing, waiting at a page, scrolling, finished. Most cases use TestMessage,
 * whose Show makes a text and returns its pages joined by "|", and whose control stands in for the
 * window. Time moves only where a case advances the engine's clock, so waits and text speed come
 * out the same on each run.
 */
#include "text/message.hpp"

#include "script/script_assert_exception.hpp"
#include "support/page_control.hpp"
#include "text/message_tags.hpp"

namespace kx {
namespace {

using test::TestMessage;
using testing::ElementsAre;

MessageTable TableOf(std::vector<CMsgString> entries) {
    return engine::MakeRef<std::vector<CMsgString>>(std::move(entries));
}

// Gives up after 20 steps, so a scroll that never ends fails the next check on the state instead
// of hanging the test.
void StepWhileScrolling(CMessage& mes) {
    for (int i = 0; i < 20 && mes.State() == CMessage::kScrolling; ++i) mes.Step();
}

TEST(Message, PagesAreSteppedThroughOneByOne) {
    TestMessage mes;
    EXPECT_EQ(mes.Show("Ann: One<page>Two<page>End"), "One|Two|End");
    EXPECT_EQ(mes.mTitleStr, u"Ann");
    EXPECT_EQ(mes.State(), CMessage::kDrawing);
    mes.Step();
    EXPECT_EQ(mes.State(), CMessage::kPageWait);
    EXPECT_EQ(mes.GetNowDrawFontCnt(), 4);

    mes.GoNextPage();
    EXPECT_EQ(mes.State(), CMessage::kScrolling);
    StepWhileScrolling(mes);
    EXPECT_EQ(mes.State(), CMessage::kPageWait);

    mes.control->GoNextPage();  // a tap, which the engine follows
    mes.Step();
    StepWhileScrolling(mes);
    EXPECT_EQ(mes.State(), CMessage::kFinished);
}

TEST(Message, SpeakerTitles) {
    // The longest name taken for a title here: with one letter more, the same line stays in the
    // text.
    const std::string name33(33, 'n');
    // Each row holds the text, the title expected and the pages shown. A leading comment line and
    // tag do not hide the name, a colon inside a tag does not end it, and only the first line can
    // give one. A later page that repeats the name loses it too.
    const std::array<std::string, 3> cases[] = {
        {"// note\n<se_low>Ann「Hi", "Ann", "Hi"},
        {name33 + ":Hi", name33, "Hi"},
        {name33 + "n:Hi", "", name33 + "n:Hi"},
        {"Hi\nAnn: there", "", "Hi\nAnn: there"},
        {"<:y>ve: Hi", "<:y>ve", "Hi"},
        {"*: Hi", "", "*: Hi"},
        {"“Ann: Hi", "", "“Ann: Hi"},
        {"Ann: One\n\u3000two<page>Ann: Three", "Ann", "One\ntwo|Three"},
        {"Ann: One<page>Two<page>Ann: Three", "Ann", "One|Two|Three"},
    };
    for (const auto& [text, title, shown] : cases) {
        TestMessage mes;
        EXPECT_EQ(mes.Show(text), shown);
        EXPECT_EQ(engine::ToUtf8(mes.mTitleStr), title) << text;
    }

    TestMessage mes;
    // Without a name tab the title is still found, but the name also stays in the text, where the
    // player can read it.
    mes.control->nameTab = false;
    EXPECT_EQ(mes.Show("Ann: Hi"), "Ann: Hi");
    EXPECT_EQ(mes.mTitleStr, u"Ann");
}

TEST(Message, PagesAddedUnderATabDoNotNameItsSpeakerAgain) {
    TestMessage mes;
    EXPECT_EQ(mes.Show("Ann: Hi"), "Hi");
    mes.AddMessage(std::vector<std::u16string>{u"Ann: That's 20 G.", u"Ann: Deal?"});
    // Another speaker's name stays in the text, because the tab goes on showing Ann.
    mes.AddMessage(std::vector<std::u16string>{u"Bob: Me too.", u"No one"});
    EXPECT_EQ(mes.Shown(), "Hi|That's 20 G.|Deal?|Bob: Me too.|No one");
    EXPECT_EQ(mes.mTitleStr, u"Ann");

    // With no title there is no tab to repeat, so the name on an added page is kept.
    TestMessage untitled;
    EXPECT_EQ(untitled.Show("Hi"), "Hi");
    untitled.AddMessage(std::vector<std::u16string>{u"Ann: There"});
    EXPECT_EQ(untitled.Shown(), "Hi|Ann: There");
}

TEST(Message, LinesBreakAtTheWidthUntilTheLineLimit) {
    TestMessage mes;
    mes.SetAutoLinefeedW(100);
    mes.SetValue(0, 7);
    // Letters are 10 wide: "aaaa bbbb" takes 90 of the 100, and " cc" would make it 120.
    EXPECT_EQ(mes.Show("aaaa bbbb cc"), "aaaa bbbb\ncc");
    EXPECT_EQ(mes.Show("aaaa <val_1> bb"), "aaaa 7 bb");
    // A [-] shows as a hyphen only where the line breaks at it: "aabb" stays whole, while "cccccc"
    // and "ddddd" together would need 110.
    EXPECT_EQ(mes.Show("aa[-]bb cccccc[-]ddddd"), "aabb\ncccccc-\nddddd");
    EXPECT_EQ(mes.Show("aaa<...>bbb<...>c"), "aaa...bbb...\nc");

    mes.SetAutoLinefeedGyouMax(2);
    // The limit of two lines wins over the width: the second page stays on one line although it
    // measures 130, and the blank comes out at 8.
    EXPECT_EQ(mes.Show("a<page>bbbbbb cccccc"), "a|bbbbbb cccccc");
    EXPECT_EQ(mes.GetHalfSpaceW(), 8);
    EXPECT_THAT(std::span(mes.mGyouW).first(3), ElementsAre(10, 130, 0));
    EXPECT_THAT(std::span(mes.mPageGyouNum).first(3), ElementsAre(2, 1, -1));

    // With narrower blanks the first line takes its second word, and the text fits.
    mes.SetAutoLinefeedW(97);
    // Nine letters and a full blank make 100, over the 97 allowed, and breaking there would lead
    // to a third line. The blank has to shrink to 7 or less.
    EXPECT_EQ(mes.Show("aaaa bbbbb ccccccc"), "aaaa bbbbb\nccccccc");
}

TEST(Message, AWaitTagHoldsTheDrawCount) {
    TestMessage mes;
    EXPECT_EQ(mes.Show("ab<wait_m>cd<page><wait_s>"), "abcd|<wait_s>");
    for (int frame = 1; frame <= 17; ++frame) {
        engine::clock::Advance(0.125);
        mes.Step();
        mes.Draw();
        // Sixteen frames of 0.125 seconds, two seconds in all, hold the count at the two letters
        // before the tag. The next frame lifts it to the largest int, which holds nothing back.
        EXPECT_EQ(mes.control->DrawCount(), frame <= 16 ? 2 : 2147483647) << frame;
    }
}

TEST(Message, ALongMessageFinishes) {
    TestMessage mes;
    mes.Show(std::string(600, 'x'));
    mes.Step();
    EXPECT_EQ(mes.State(), CMessage::kFinished);

    std::string pages;
    for (int i = 0; i < 120; ++i) pages += "line<page>";
    mes.Show(pages);
    // The last page tag opens one more page, an empty one, hence 121.
    EXPECT_EQ(mes.GetPageNum(), 121);
}

TEST(Message, CountedTextWaitsUntilACharacterIsDue) {
    TestMessage mes;
    mes.SetFontDrawSpeed(0.01f);  // 2.4 characters a second
    mes.Show("abc");
    // After 0.25 seconds 0.6 of a character is due, and the text is still drawing; after 0.5
    // seconds it is 1.2, and the step finishes.
    for (const auto state : {CMessage::kDrawing, CMessage::kFinished}) {
        engine::clock::Advance(0.25);
        mes.Step();
        EXPECT_EQ(mes.State(), state);
    }
}

TEST(Message, TheSameNumberTurnsAWaitingPageAndIsOtherwiseMadeAgain) {
    TestMessage mes;
    mes.SetBuff(TableOf({{5, u"<val_1>"}, {6, u"One<page>Two"}}));
    // The message is not waiting at a page, so making it again composes it anew with the new
    // value.
    for (const int value : {1, 2}) {
        mes.SetValue(0, value);
        mes.Make(5);
        EXPECT_EQ(mes.Shown(), std::to_string(value));
    }
    mes.Make(6);
    mes.Step();
    // Now the first page waits, and the same number turns to the second page instead of starting
    // over.
    mes.Make(6);
    EXPECT_EQ(mes.control->NowPage(), 1);

    EXPECT_THROW(mes.Make(7), ScriptAssertException);
    // Thrown again, as a number that failed is not remembered as the current one; 6 stays.
    EXPECT_THROW(mes.Make(7), ScriptAssertException);
    EXPECT_EQ(mes.mMakeMesNo, 6);
    mes.CloseMesWin();
    mes.Make(-1);
    EXPECT_EQ(mes.State(), CMessage::kNotFound);
}

TEST(Message, AddedPagesQueueBehindThoseOnShow) {
    TestMessage mes;
    mes.Show("One");
    mes.AddMessage(std::array<std::u16string, 2>{u"Ann: Two", u"End"});
    EXPECT_EQ(mes.Shown(), "One|Ann: Two|End");
}

TEST(Message, ClosesByItselfAndOnlyWhenAllowed) {
    TestMessage mes;
    mes.Show("Hi");
    mes.SetWindowCloseFlg(false);
    // Has no effect while closing is barred: "Hi" is still there after the first step below.
    mes.CloseMesWin();
    mes.SetWindowCloseFlg(true);
    // Counts steps: the first leaves the text, the second closes the window.
    mes.mAutoCloseCnt = 2;
    mes.Step();
    EXPECT_EQ(mes.Shown(), "Hi");
    mes.Step();
    EXPECT_EQ(mes.Shown(), "");
    EXPECT_EQ(mes.mWindowMode, message::MESWIN_TOUCH_BALLOON);
}

TEST(Message, AControlMayReplaceItselfWhileItCloses) {
    struct Wrapper : BasicMessageControl {
        void Close() override {
            // Swaps out the control that is being closed. The wrapper is still used on the next
            // line, so it must stay alive through the swap and have lost its owner by then.
            Owner()->SetControl(before);
            EXPECT_FALSE(Owner());
        }
        MessageControlHandle before;
    };
    TestMessage mes;
    mes.SetControl(engine::MakeRef<Wrapper>());
    mes.Control().As<Wrapper>()->before = mes.control;
    EXPECT_FALSE(mes.control->Owner());
    mes.CloseMesWin();
    EXPECT_EQ(mes.control->Owner().get(), &mes);
}

TEST(Message, MessageFiles) {
    // A number counts only at the start of a line, so 13 in the first line and 14 are not entries,
    // and the text after 13 on its own line is ignored.
    const std::u16string file = u"// @13 is below\n@12\nHello\n@99999999999\nx\n@13 note\nA // @14\nB\n@15";
    EXPECT_EQ(CMessage::GetBuffMesIdPtr(file, 12), u"Hello\n");
    EXPECT_EQ(CMessage::GetBuffMesIdPtr(file, 13), u"A // @14\nB\n");
    // 15 has no text after it. 1215752191 is what 99999999999 becomes when cut to 32 bits: a
    // number too large must not pass for another one.
    for (const int missing : {14, 15, 0, -1, 1215752191}) EXPECT_FALSE(CMessage::GetBuffMesIdPtr(file, missing));
}

TEST(Message, WindowRectangles) {
    TestMessage mes;
    font::RECT rect;
    mes.SetWindowMode(message::MESWIN_KX_FUKIDASHI_SHOP);
    mes.mWindow.SetAbsRectX(40);
    message::GetWinRect(&mes, rect);
    EXPECT_EQ(rect, (font::RECT{40, -349, 650, 186}));

    mes.SetWindowMode(message::MESWIN_TOUCH_NORMAL);
    mes.AbsFukidashiPosSet(19);
    message::GetWinRect(&mes, rect);
    EXPECT_EQ(rect, (font::RECT{0, 120, 0, 0}));
    // Position 19 still gave a rectangle; 20 is refused.
    mes.AbsFukidashiPosSet(20);
    EXPECT_FALSE(mes.SetOuterRectXYFromFukidashiPos(rect));
}

}  // namespace
}  // namespace kx
