/*
 * Drives the name keyboard by tapping its scene objects, then checks the name it builds, the
 * button it last reported and the input locks it holds. The fixture loads and opens one keyboard
 * under a panel of its own, so a test starts with nothing typed. Slots reads the labels on screen
 * and GetName the stored name, which lets a test compare the two.
 */
#include "engine/ui/ui_panel.hpp"
#include "ui/message/i_name_input_window.hpp"
#include "ui/message_fixture.hpp"

namespace kx::test {
namespace {

using engine::UICamera;
using Press = iNameInputWindow::eNameInputPressBtn;
using Mode = iNameInputWindow::eMode;

/// The keyboard of a language, opened for the hero's name.
class NameInputWindow : public MessageTest {
protected:
    explicit NameInputWindow(bool kana = false) {
        const auto panel = engine::Object::Create("Panel", uiRoot.get());
        panel->Add<engine::UIPanel>();
        const auto holder = engine::Object::Create("NameInput", panel.get());
        panel->layer = holder->layer = uiRoot->layer;
        // The holder stays inactive until the component has its prefab filename, and is active
        // again before Load.
        holder->set_active(false);
        keyboard = holder->Add<iNameInputWindow>();
        keyboard->windowPrefabFilename = "Common/NameInput";
        holder->set_active(true);
        keyboard->Load();
        // An ASSERT cannot stand in a constructor, so a load that never finishes is recorded as a
        // failure and the set-up still runs on.
        EXPECT_TRUE(game.StepUntil([&] { return keyboard->IsLoaded(); }));
        keyboard->CreateStart();
        // The game ships no Japanese, which alone has the kana keyboard.
        if (kana) keyboard->set_InputLangMode(iNameInputWindow::eInputLangMode::JAPANESE);
        keyboard->Init(Mode::Player);
        keyboard->Open();
        game.Step(5);
    }

    /// What the hero's slots show.
    std::u16string Slots(int first, int count) const {
        std::u16string shown;
        for (int slot = first; slot < first + count; ++slot)
            shown += engine::scene::Find(fmt::format("NameInput/Even/Slot{}", slot))->Get<engine::UILabel>()->text();
        return shown;
    }

    // Key numbers start at 0, and what a key types depends on the open tab: Alphabet key 1 gives a
    // full stop on one tab and b on another.
    void Key(std::string_view keyboardName, int key) { game.TapOn(fmt::format("{}/Keys/Key{}", keyboardName, key)); }

    Link<iNameInputWindow> keyboard;
};

// TEST_F constructs its fixture without arguments, so the kana choice needs a class of its own.
class KanaKeyboard : public NameInputWindow {
protected:
    KanaKeyboard() : NameInputWindow(true) {}
};

TEST_F(KanaKeyboard, TypesKanaAndTurnsTheLastOneVoiced) {
    ASSERT_EQ(keyboard->InputLangMode(), iNameInputWindow::eInputLangMode::JAPANESE);
    // An empty place shows ＊. The four places here are slots 7 to 10 and the eight of the alphabet
    // 5 to 12, both centred on 8.5.
    EXPECT_EQ(Slots(7, 4), u"＊＊＊＊");
    Key("Japanese", 5);   // か
    Key("Japanese", 25);  // は
    game.TapOn("Japanese/Voiced");
    EXPECT_EQ(Slots(7, 4), u"かば＊＊");
    EXPECT_EQ(keyboard->PressBtn(), Press::DakutenBtn);
    game.TapOn("Japanese/Voiced");
    EXPECT_EQ(keyboard->GetName(), u"かは") << "a second press turns it back";

    // かは leaves two places: keys 0 and 1 fill them, then key 2 puts う over the い.
    for (const int key : {0, 1, 2}) Key("Japanese", key);
    EXPECT_EQ(keyboard->GetName(), u"かはあう") << "a character typed into a full name replaces the last";
    game.TapOn("Japanese/Tabs/Katakana");
    EXPECT_EQ(keyboard->SelectTab(), iNameInputWindow::eSelectTab::KATAKANA);
    // The name is still full, so a key that typed anything would show as a changed last character.
    keyboard->PressKey(52);
    keyboard->PressKey(53);
    EXPECT_EQ(keyboard->GetName(), u"かはあう") << "the keys past the table type nothing";
}

TEST_F(NameInputWindow, RefusesAPatternedWordAndTypingGoesOnAfterTheNotice) {
    ASSERT_EQ(keyboard->InputLangMode(), iNameInputWindow::eInputLangMode::ALPHABET);
    // One tap on the case key lasts across the tab changes below, where b and c come out small
    // too.
    game.TapOn("Alphabet/Case");
    Key("Alphabet", 0);  // a
    game.TapOn("Alphabet/Tabs/Tab4/A");
    Key("Alphabet", 1);  // .
    game.TapOn("Alphabet/Tabs/Tab1/B");
    Key("Alphabet", 1);  // b
    game.TapOn("Alphabet/Tabs/Tab3/C");
    Key("Alphabet", 21);  // -
    game.TapOn("Alphabet/Tabs/Tab1/C");
    Key("Alphabet", 2);  // c
    EXPECT_EQ(keyboard->GetName(), u"a.b-c");
    EXPECT_EQ(Slots(5, 8), u"a.b-c＊＊＊");

    game.TapOn("Decide");
    EXPECT_EQ(keyboard->PressBtn(), Press::DesideBtn);
    // Deciding on a real name leaves one input lock held, where deciding on blanks leaves none.
    EXPECT_EQ(UICamera::GetLockCount(), 1);
    EXPECT_TRUE(keyboard->IsCheckProhibitWord(iNameInputWindow::eWordCheckType::KINSHI));

    // The opening screen says why, with the keyboard put aside, then gives it back.
    keyboard->SetEnable(false);
    // MessageBox is called again on each pass until it returns true, and the tap waits until the
    // whole text is drawn.
    while (!MessageWindowUtility::MessageBox(102, false, Style::MessageClick)) {
        game.Step();
        if (MessageWindowManager::IsOpened() && window().IsDrawAllText()) game.Tap(At(0, 0));
    }
    game.Step(2);
    keyboard->SetEnable(true);
    // Opening again keeps the typed name: Back takes only the c off a.b-c.
    keyboard->Open();
    game.TapOn("Alphabet/Back");
    EXPECT_EQ(keyboard->GetName(), u"a.b-");
    EXPECT_EQ(keyboard->PressBtn(), Press::BackBtn);
}

TEST_F(NameInputWindow, ADecideOnBlanksClearsTheNameAndReportsNothing) {
    game.TapOn("Alphabet/Tabs/Tab4/A");
    for (int i = 0; i < 3; ++i) Key("Alphabet", 28);  // the space
    game.TapOn("Decide");
    EXPECT_EQ(keyboard->PressBtn(), Press::None);
    EXPECT_EQ(keyboard->GetName(), u"");
    EXPECT_EQ(UICamera::GetLockCount(), 0);
}

// The hero is named after the title's question; a team's letter keys keep a line of their own that says what they
// name, once the owner's question has been read and put away.
TEST_F(NameInputWindow, OnlyATeamsNameHasTheLineThatSaysWhatIsNamed) {
    const auto prompt = engine::scene::Find("NameInput/Even")->Find("../TeamPrompt");
    ASSERT_TRUE(prompt);
    EXPECT_FALSE(prompt->activeInScene());
    keyboard->Init(Mode::MonsterTeam);
    game.Step(2);
    EXPECT_TRUE(prompt->activeInScene());
    EXPECT_EQ(prompt->Get<engine::UILabel>()->messageId, 64190);
    // No step follows, so Init itself must hide the line.
    keyboard->Init(Mode::Player);
    EXPECT_FALSE(prompt->activeInScene());
}

}  // namespace
}  // namespace kx::test
