#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/se/snd_mngr.hpp"
#include "sound/se/snd_port_info.hpp"
#include "ui/message_fixture.hpp"

namespace kx::test {
namespace {

using engine::UICamera;

constexpr int kThreePages = 100, kOnePage = 102;  // three pages of the test set, and one

class MessageWindowTest : public MessageTest {
protected:
    bool Box() {
        return MessageWindowUtility::MessageBox(kThreePages, false, Style::MessageClick, Style::MessageWithSelect2,
                                                Position::Lower, false, true, true);
    }

    /// Steps frames, polling the box once after each as a screen would; true as soon as it ends.
    bool Poll(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            game.Step();
            if (Box()) return true;
        }
        return false;
    }

    bool Sounding(int se) {
        const auto* info = snd_mngr::GetSeInfo(kx_sound::GetSystemSndID(), se);
        return info && info->soundID >= 0;
    }
};

TEST_F(MessageWindowTest, ABoxOfThreePagesTurnsToButtonsOnItsLastPageAndEndsOnTheAnswer) {
    kx_sound::InitAllSound();
    EXPECT_FALSE(Box());
    EXPECT_FALSE(Poll(3));
    EXPECT_EQ(control().GetPageNum(), 3);
    EXPECT_EQ(window().GetLabelText(), u"The lamp on the quay burns all night.");
    EXPECT_FALSE(Sounding(SystemSeCall::SY_OPEN_SELECT));

    for (const int page : {1, 2}) {
        game.Tap(At(0, 0));
        EXPECT_FALSE(Box());
        EXPECT_TRUE(MessageWindowUtility::IsMessageClick(page));
        EXPECT_FALSE(Poll(2));
        EXPECT_EQ(control().NowPage(), page);
    }
    EXPECT_EQ(window().WindowStyle(), Style::MessageWithSelect2);
    EXPECT_EQ(window().GetLabelText(), u"Will you wait for it?");
    EXPECT_TRUE(window().makePopUpMessageWindow.GetActive());
    EXPECT_EQ(engine::scene::Find("Left/Label")->Get<engine::UILabel>()->text(), u"Yes");
    EXPECT_TRUE(Sounding(SystemSeCall::SY_OPEN_SELECT)) << "the buttons come with their sound";
    EXPECT_EQ(UICamera::GetLockCount(), 0);

    game.Tap(game.Locate("Left"));
    EXPECT_EQ(UICamera::GetLockCount(), 1) << "the answer holds the input until the window has closed";
    EXPECT_TRUE(Box());
    EXPECT_EQ(MessageWindowUtility::GetMessageBoxResult(), InputResult::Yes);
    game.Step(2);
    EXPECT_EQ(MessageWindowControl::LastSelectButton, 0);
    EXPECT_TRUE(control().IsWindowClosed());
    EXPECT_EQ(UICamera::GetLockCount(), 0);
}

// A question in a window at the foot with one who speaks standing just above it, where its answers would come over
// the window and hide him: they go to the top of the screen, which is clear. With nobody in the way they keep their
// place over the window.
TEST_F(MessageWindowTest, AnswersOverAWindowAtTheFootGoToTheTopRatherThanHideTheSpeaker) {
    for (const bool speakerAbove : {true, false}) {
        SCOPED_TRACE(speakerAbove ? "one who speaks just above the window" : "nobody there");
        const auto ask = [] {
            return MessageWindowUtility::MessageBox(kOnePage, false, Style::MessageWithSelect2,
                                                    Style::MessageWithSelect2, Position::Lower, false, true, true);
        };
        EXPECT_FALSE(ask());
        // From the screen's lower left corner: from just over the window's top up to a head's height above it.
        window().KeepSelectorsClearOf([speakerAbove] {
            return speakerAbove ? std::vector<engine::Rect>{{150.0f, 300.0f, 150.0f, 200.0f}}
                                : std::vector<engine::Rect>{};
        });
        for (int frame = 0; frame < 60 && !window().makePopUpMessageWindow.GetActive(); ++frame) {
            game.Step();
            ask();
        }
        ASSERT_TRUE(window().makePopUpMessageWindow.GetActive());
        game.Step(2);
        const float answers = game.Locate("Left").y;  // from the top of the screen
        if (speakerAbove) {
            EXPECT_LT(answers, 960.0f - 500.0f - 40.0f) << "the answers hide the one above the window";
        } else {
            EXPECT_GT(answers, 960.0f - 500.0f) << "the answers left their place over the window";
        }
        game.Tap(game.Locate("Left"));
        for (int frame = 0; frame < 30 && !ask(); ++frame) game.Step();
        game.Step(10);
    }
}

TEST_F(MessageWindowTest, AWindowAtTheTopTakesATapAnywhereForOnePage) {
    MessageWindowUtility::Open(kThreePages, Style::MessageClick, Position::Upper);
    game.Step(2);
    EXPECT_EQ(window().GetMessageWindowPosition().y, 240.0f);
    ASSERT_TRUE(HitAt(At(0, 240)));
    EXPECT_EQ(HitAt(At(-316, -476)).get(), HitAt(At(0, 240)).get());

    game.Tap(At(-316, -476));
    game.Tap(At(316, -476));  // while the first holds the input, a second touch reaches nothing
    game.Step(2);
    EXPECT_EQ(control().NowPage(), 1);
    EXPECT_EQ(control().GetBufferMessageNum(), 1);

    MessageWindowUtility::Close();
    game.Step(2);
    EXPECT_FALSE(HitAt(At(0, 240))) << "nothing is touchable once it has closed";
    EXPECT_EQ(UICamera::GetLockCount(), 0);
}

// A message opened over one that is still open, as a dialogue's next words are, shows the page mark only when it asks
// for it: the mark that the words before it asked for goes with them, whether they were read on by a tap or answered.
TEST_F(MessageWindowTest, AMessageOpenedOverAnotherShowsOnlyItsOwnPageMark) {
    for (const Style before : {Style::MessageClick, Style::MessageWithSelect2}) {
        MessageWindowUtility::Open(kOnePage, Style::MessageClick, Position::Upper, true, false);
        if (before != Style::MessageClick) MessageWindowUtility::Open(kOnePage, before, Position::Upper, false, true);
        game.Step(5);
        ASSERT_FALSE(control().IsWindowClosed());
        MessageWindowUtility::Open(kOnePage, Style::MessageClick, Position::Upper, false, true);
        game.Step(5);
        EXPECT_FALSE(window().IsSendingCursorDisp()) << "after style " << static_cast<int>(before);
        MessageWindowUtility::Open(kOnePage, Style::MessageClick, Position::Upper, true, true);
        game.Step(5);
        EXPECT_TRUE(window().IsSendingCursorDisp()) << "one that asks for it has it";
        MessageWindowUtility::Close();
        game.Step(5);
    }
}

// The page mark at the end of a page stands clear of its words, however far the last line runs: a board of three
// lines whose last runs nearly to the frame's edge keeps its last word in sight in every frame of the mark's bob.
TEST_F(MessageWindowTest, ThePageMarkKeepsClearOfTheLastLine) {
    constexpr int kFullLastLine = 103;
    MessageWindowUtility::Open(kFullLastLine, Style::MessageClick, Position::Upper, true, true);
    game.Step(40);
    ASSERT_TRUE(window().IsSendingCursorDisp());
    const auto text = engine::scene::Find("MessageWindow(Clone)/Text");
    const auto mark = engine::scene::Find("SendingCursorLocalize");
    ASSERT_TRUE(text && mark);
    const auto words = text->Get<engine::UILabel>();
    ASSERT_TRUE(words);
    EXPECT_EQ(std::ranges::count(words->text(), u'\n'), 2) << "the board fills three lines";
    const auto box = [](const engine::UIWidget& widget) {
        const engine::Rect rect = widget.localRect();
        const Vec3 low = widget.object().ToWorld({rect.x, rect.y, 0.0f});
        const Vec3 high = widget.object().ToWorld({rect.x + rect.width, rect.y + rect.height, 0.0f});
        return engine::Rect{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                            std::abs(high.y - low.y)};
    };
    const auto meet = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    const engine::Rect lines = box(*words);
    ASSERT_FALSE(mark->GetAllInTree<engine::UISprite>().empty());
    for (int frame = 0; frame < 30; ++frame) {
        game.Step();
        for (const Link<engine::UISprite>& sprite : mark->GetAllInTree<engine::UISprite>()) {
            const engine::Rect drawn = box(*sprite);
            EXPECT_FALSE(meet(drawn, lines))
                << "frame " << frame << ": the mark's top at " << drawn.y + drawn.height << ", its left at " << drawn.x
                << "; the words' bottom at " << lines.y << ", their right at " << lines.x + lines.width;
        }
    }
}

// A question's buttons slide back after it has closed, and the three-button set's take a few frames: a touch on one
// on the way, or the back key's no, reaches nothing, where it held the input with nothing left to read it.
TEST_F(MessageWindowTest, AnAnswerAfterTheQuestionHasClosedTakesNoLock) {
    for (const Style style : {Style::MessageWithSelect2, Style::MessageWithSelect3}) {
        for (const bool back : {false, true}) {
            MessageWindowUtility::Open(kOnePage, style, Position::Upper, false, true);
            game.Step(5);
            const Vec2 left = game.Locate("Left");
            game.Tap(game.Locate("Right"));
            ASSERT_TRUE(game.StepUntil([&] { return control().IsWindowClosed(); }, 10));
            ASSERT_TRUE(window().makePopUpMessageWindow.GetActive()) << "the buttons are still on their way back";
            back ? window().CallInputButton1() : game.Tap(left);
            game.Step(30);
            EXPECT_EQ(UICamera::GetLockCount(), 0) << static_cast<int>(style) << (back ? " by the back key" : "");
            EXPECT_EQ(control().GetInputStyle(), MessageWindow::InputStyle::None);
        }
    }
}

}  // namespace
}  // namespace kx::test
