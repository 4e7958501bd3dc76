/*
 * Checks the entry of a sixteen-character code shown across four labels, with its blinking caret
 * and its commit. The fixture binds one text object and four labels to the input before opening
 * it; tests type into the text object and read the labels back after an update. Because the input
 * looks at the same text object, shortening the text there also ends a commit.
 */
#include "online/present/code_input.hpp"
#include "engine/core/clock.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/ui_label.hpp"
#include "online/alphabet_input_window.hpp"
#include "support/test_engine.hpp"

namespace kx::test {
namespace {

class CodeEntry : public testing::Test {
protected:
    CodeEntry() {
        for (auto& label : labels) label = engine::Object::Create("Label")->Add<engine::UILabel>();
        input.SetInput(data);
        input.SetLabel(labels[0], labels[1], labels[2], labels[3]);
        input.Open();
    }
    void Type(std::string_view keys) { data->set_text(data->text() + std::string(keys)); }
    std::vector<std::string> Labels() {
        // Typing changes only the shared text; the labels follow on this update.
        input.UpdateLabel();
        std::vector<std::string> texts;
        for (const auto& label : labels) texts.push_back(engine::ToUtf8(label->text()));
        return texts;
    }

    TestEngine test;
    engine::Ref<AlphabetInputData> data = engine::MakeRef<AlphabetInputData>();
    std::array<engine::Link<engine::UILabel>, 4> labels;
    CodeInput input;
};

TEST_F(CodeEntry, SixteenCharactersShowInFourGroupsWithTheCaretInTheLast) {
    // The keys run from A to Q, so Q is the one too many.
    for (int key = 0; key < 17; ++key) Type(AlphabetInputWindow::_AlphabetTable[key]);
    EXPECT_EQ(data->text(), "ABCDEFGHIJKLMNOP") << "the 17th is dropped";
    EXPECT_TRUE(input.IsFillCode());
    EXPECT_THAT(Labels(), testing::ElementsAre("ABCD", "EFGH", "IJKL", "MNOP|"));

    data->BackSpaceText();
    EXPECT_FALSE(input.IsFillCode());
    // The last group has five places, four characters and one for the caret. With 15 characters
    // the caret stands right after O and a blank fills the rest.
    EXPECT_THAT(Labels(), testing::ElementsAre("ABCD", "EFGH", "IJKL", "MNO| "));
    EXPECT_EQ(AlphabetInputWindow::_NumberTable[9], "0");
    EXPECT_EQ(AlphabetInputWindow::_AlphabetTable[25], "Z");
}

TEST_F(CodeEntry, TheCaretBlinksEveryEightTenthsOfASecond) {
    Type("AB");
    const float start = engine::clock::Time();
    int toggledAfterFrames = 0;
    // Frames count from 1 so that zero can mean that the caret never changed.
    for (int frame = 1; frame < 60 && !toggledAfterFrames; ++frame) {
        test.Step();
        Labels();
        if (data->caratChar.empty()) toggledAfterFrames = frame;
    }
    ASSERT_GT(toggledAfterFrames, 0);
    // The blink is noticed on a frame, so the time passed may exceed the duration but not fall
    // short of it.
    EXPECT_GE(engine::clock::Time() - start, CodeInput::CursorBlinkDuration);
    EXPECT_THAT(Labels(), testing::ElementsAre("AB  ", "    ", "    ", "     ")) << "hidden on the next update";
}

TEST_F(CodeEntry, ACommitNeedsAWholeCodeAndLapsesWhenItShortens) {
    Type("ABCDEFGHIJKLMNO");
    // Fifteen characters are one short, so the submit is ignored.
    input.PressSubmitKey(input.GetNowText());
    EXPECT_FALSE(input.IsCommit());
    EXPECT_EQ(input.GetCodeText(), "");
    Type("P");
    input.PressSubmitKey(input.GetNowText());
    EXPECT_TRUE(input.IsCommit());
    EXPECT_EQ(input.GetCodeText(), "ABCDEFGHIJKLMNOP");
    data->BackSpaceText();
    EXPECT_FALSE(input.IsCommit());
    // The text is again the one committed, yet it takes a new submit to commit it.
    Type("P");
    EXPECT_FALSE(input.IsCommit()) << "a lapsed commit stays lapsed";

    input.ResetDisplayCode();
    EXPECT_EQ(data->text(), "");
    // With neither text nor labels bound, Open leaves the input closed and UpdateLabel has to
    // return without touching a label.
    CodeInput unbound;
    unbound.Open();
    EXPECT_FALSE(unbound.IsOpen);
    unbound.UpdateLabel();
}

}  // namespace
}  // namespace kx::test
