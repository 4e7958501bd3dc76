#include "app/input/game_input_manager.hpp"
#include "app/scene/kx_scene.hpp"
#include "script/event_script.hpp"
#include "script/script_ext_function_table.hpp"
#include "script/script_func.hpp"
#include "support/event_commands.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message.hpp"
#include "ui/message_fixture.hpp"

namespace kx {
namespace {

using Code = ScriptExtFunctionTable;

/// The event's main message, shown in the message window.
class EventMessageWindow : public test::MessageTest {
protected:
    static constexpr int kStackUnits = 4096;

    EventMessageWindow() {
        kxCScene& scene = mloop::GetMainScene();
        scene.SetMainStackBuff(BytePtr::New(mg_memory::GetConvertSize(kStackUnits)), kStackUnits);
        ScriptFunc::Runner().SetScene(scene);
        ScriptFunc::Runner().mEvInfo().stack_id.fill(-1);
        ScriptFunc::Runner().mEvInfo().stack_id[0] = scene.GetChildStack("ev");
        message->InitAll();
        message->Preset(CMessage::kPresetTalk);
        scene.AssignMessage(0, message);
    }

    /// Steps the message with the frames until it reports `state`.
    bool Reaches(int state) {
        for (int frame = 0; frame < 120; ++frame) {
            game.Step();
            message->Step();
            if (test::CommandResult(Code::GET_MES_STATUS, {0}) == state) return true;
        }
        return false;
    }

    /// Runs _ANY_TAP_WAIT once: whether it would go on waiting.
    static bool TapWaitGoesOn() {
        int retry = 0;
        ScriptFunc::Data().mExtFunc->Function(Code::ANY_TAP_WAIT, ScriptStack::Arguments({}), 0, retry, nullptr);
        return retry != 0;
    }

    Ref<CMessage> message = MakeRef<CMessage>(MessageControlHandle(MessageWindowUtility::Control()));
};

TEST_F(EventMessageWindow, ALoadedTextIsShownToItsEndAndAMissingNumberIsNotFound) {
    game.WriteFile(lang_func::ConvertLanguageFilePath("event/text/event_text.pac"),
                   test::OneMemberPack("harbour.txt", "@3\nThe tide is turning.\n@4\nGo now."));
    ScriptFunc::EXT_FUNC(Code::LOAD_MES, {0, 0, "event/harbour.txt"});
    ScriptFunc::EXT_FUNC(Code::MES_MAKE, {0, 3});
    EXPECT_TRUE(Reaches(CMessage::kFinished));
    EXPECT_EQ(window().GetLabelText(), u"The tide is turning.\n") << "a message runs to the next header";

    ScriptFunc::EXT_FUNC(Code::MES_MAKE, {0, 5});
    EXPECT_EQ(test::CommandResult(Code::GET_MES_STATUS, {0}), CMessage::kNotFound);
}

TEST_F(EventMessageWindow, ATapAnywhereEndsTheWaitInItsFrame) {
    engine::Object::Create("Input", uiRoot)->Add<GameInputManager>();
    game.Step();
    ASSERT_TRUE(GameInputManager::Get());
    EXPECT_TRUE(TapWaitGoesOn());
    game.Step();
    EXPECT_TRUE(TapWaitGoesOn());
    game.Tap(At(100, 100));
    EXPECT_FALSE(TapWaitGoesOn());
}

// The tap on a message's last page can come a frame before the script waits for it; the window then holds every other
// touch off until it is closed, so that tap must end the wait.
TEST_F(EventMessageWindow, ATapTheWindowTookOnItsLastPageEndsALaterWait) {
    engine::Object::Create("Input", uiRoot)->Add<GameInputManager>();
    game.WriteFile(lang_func::ConvertLanguageFilePath("event/text/event_text.pac"),
                   test::OneMemberPack("harbour.txt", "@3\nThe tide is turning.\n"));
    ScriptFunc::EXT_FUNC(Code::LOAD_MES, {0, 0, "event/harbour.txt"});
    ScriptFunc::EXT_FUNC(Code::MES_MAKE, {0, 3});
    ASSERT_TRUE(Reaches(CMessage::kFinished));
    window().OnClickWindow();
    game.Step(2);
    ASSERT_GT(engine::UICamera::GetLockCount(), 0) << "the window holds the touch it took";
    EXPECT_FALSE(TapWaitGoesOn());
}

}  // namespace
}  // namespace kx
