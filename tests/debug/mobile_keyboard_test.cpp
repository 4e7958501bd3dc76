/*
 * Runs a keyboard wrapper and then the on-screen tester that holds one against the engine's
 * keyboard functions. Keys are typed through free functions, not through the wrapper, so a wrapper
 * sees them only by way of the keyboard it has open. Both tests end by checking that no keyboard
 * is left open.
 */
#include "debug/mobile_keyboard.hpp"

#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/ui_label.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

namespace keys = engine::keyboard;

TEST(MobileKeyboard, OpensOnceReportsTheOpeningOnceAndReadsWhatWasTyped) {
    MobileKeyboard wrapper;
    EXPECT_EQ(wrapper.GetInputResult(), MobileKeyboard::kNoKeyboard);
    EXPECT_FALSE(wrapper.IsDone());
    wrapper.Close();  // nothing to close
    EXPECT_FALSE(MobileKeyboard::IsOpen());

    wrapper.Open(keys::Kind::Email);
    const auto first = wrapper.keyboard;
    EXPECT_EQ(wrapper.GetInputResult(), MobileKeyboard::kInitialText);
    EXPECT_TRUE(wrapper.OpenIsEnd());
    EXPECT_FALSE(wrapper.OpenIsEnd()) << "once an opening";
    wrapper.Open(keys::Kind::Default);
    EXPECT_EQ(wrapper.keyboard, first) << "one keyboard stays open";
    EXPECT_TRUE(wrapper.OpenIsEnd()) << "the opening is reported anew";

    keys::Backspace();
    // The initial text loses its last letter first, "Test Keyboard" to "Test Keyboar"; then "é!"
    // is added and the "!" removed. A backspace takes one character, and é, two bytes in UTF-8,
    // stays whole.
    keys::Type("é!");
    keys::Backspace();
    EXPECT_EQ(wrapper.GetInputResult(), "Test Keyboaré");
    EXPECT_FALSE(wrapper.IsDone());
    keys::Submit();
    EXPECT_TRUE(wrapper.IsDone());
    keys::Type("x");
    EXPECT_EQ(wrapper.GetInputResult(), "Test Keyboaré") << "a finished entry takes no more";

    // The link taken earlier names the same keyboard that the wrapper holds, so switching it off
    // here changes what the wrapper reports.
    first->active = false;
    EXPECT_EQ(wrapper.GetInputResult(), MobileKeyboard::kInactive);
    wrapper.Close();
    EXPECT_FALSE(wrapper.keyboard);
    EXPECT_FALSE(MobileKeyboard::IsOpen());
}

TEST(MobileKeyboardTester, ItsButtonsCycleTheLayoutsAndItsLabelsFollowTheEntry) {
    test::TestEngine test;
    engine::RegisterClass<MobileKeyboardTester>("MobileKeyboardTester");
    const auto object = engine::Object::Create("tester");
    const auto tester = object->Add<MobileKeyboardTester>();
    tester->Typing = engine::Object::Create("typing", object.get())->Add<engine::UILabel>();
    tester->Result = engine::Object::Create("result", object.get())->Add<engine::UILabel>();
    test.Step();
    // A press changes the button's caption, so the name to tap is worked out again from the
    // current type on each pass.
    for (int press = 0; press < keys::kKinds; ++press) {
        test.TapOn("gui:" + MobileKeyboardTester::KindButton(tester->type));
        test.Step();  // drawn with its new name
    }
    EXPECT_EQ(tester->type, keys::Kind::Default) << "after the last layout comes the first";

    test.TapOn("gui:開く");
    test.Step();
    EXPECT_TRUE(tester->keyboard.openEnd);
    keys::Type(" A");
    // The labels are filled during a frame, so typed or submitted text shows only after a step.
    test.Step();
    EXPECT_EQ(engine::ToUtf8(tester->Typing->text()), "Test Keyboard A");
    keys::Submit();
    test.Step();
    EXPECT_EQ(engine::ToUtf8(tester->Result->text()), "Test Keyboard A");
    test.TapOn("gui:入力欄表示・非表示");
    EXPECT_TRUE(keys::hideInput());
    object->DestroyNow();
    EXPECT_FALSE(MobileKeyboard::IsOpen()) << "the keyboard goes with its screen";
}

}  // namespace
}  // namespace kx
