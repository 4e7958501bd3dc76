#include "menu/field/setting_virtual_pad.hpp"

#include "app/field/kx_main_save.hpp"
#include "app/input/touch_game_utility.hpp"
#include "app/input/virtual_pad_window.hpp"
#include "engine/ui/ui_camera.hpp"
#include "menu/field/field_gui_menu.hpp"
#include "menu/field/setting_virtual_pad_window.hpp"
#include "menu/field_display_fixture.hpp"
#include "save/kx_save_data.hpp"
#include "ui/message/talk_msg_manager.hpp"

namespace kx {
namespace {

using Hub = FieldGUIManager;
using Status = SettingVirtualPadStatus;

// The screen below the settings on the menu's back stack, as the strategy page is.
struct Below : StateFlowBase {
    // Keeps each code, so that a test can tell one return from none or from several.
    void BringInBack(int code) override { codes.push_back(code); }
    std::vector<int> codes;
};

// The settings screen opened over the field's interface from an open field menu.
struct PadSettings : testing::Test {
    PadSettings() {
        display.Start();
        menu = Hub::GUIMenu();
        menu->Open();
        // As the top menu does when it starts.
        TalkMsgManager::SetMsgBuff();
        TalkMsgManager::Init(TalkMsgManager::PlaceID::Shop);
        below = menu->object().Add<Below>();
        menu->SetStateFlow("StrategyTop", below.get(), nullptr, nullptr, {below.get(), &Below::BringInBack});
        flow = SettingVirtualPad::Get();
    }
    /// Opens the screen and waits until the player may choose.
    void Open() {
        // A failed ASSERT leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(flow);
        flow->StartMenu();
        ASSERT_TRUE(display.game.StepUntil([this] { return flow->Status() == Status::WaitCommand; }, 60));
        // Set only here, so a test that starts the flow without Open has to go through
        // flow->windowControl.
        window = flow->windowControl;
        display.game.Step(10);  // the window has slid in
    }
    int Saved() const { return kx_main::SaveData().UiOption.PadSize; }
    void Tap(std::string_view row) { display.game.TapOn(fmt::format("SettingVirtualPad(Clone)/{}", row)); }

    // Declared first and therefore destroyed last, after the links below it.
    test::FieldDisplay display;
    Link<FieldGUIMenu> menu;
    Link<Below> below;
    Link<SettingVirtualPad> flow;
    Link<SettingVirtualPadWindow> window;
};

TEST_F(PadSettings, ChoosingTheSmallPadStoresItAndTheDisplayAppliesIt) {
    Open();
    EXPECT_EQ(menu->GetCurrentMenuName(), SettingVirtualPad::kFlowName);
    EXPECT_TRUE(TouchGameUtility::messageWindowOpened) << "the prompt shows while the player chooses";
    EXPECT_EQ(window->GetCursorIndex(), 0) << "the cursor starts on the saved size";
    display.game.Screenshot("pad_settings");
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);

    // One tap moves the cursor and applies nothing.
    Tap("Sizes/Row1");
    display.game.Step();
    EXPECT_EQ(window->GetCursorIndex(), 1);
    EXPECT_EQ(Saved(), 0);
    EXPECT_EQ(display.hub().GetVirtualPadSize(), VirtualPadSize::Large);

    // The cursor is already on row 1, so the button decides for the small size, stored as 1.
    Tap("Decide");
    display.game.Step(2);
    EXPECT_EQ(flow->Status(), Status::Decide);
    EXPECT_EQ(Saved(), 1);
    EXPECT_EQ(display.hub().GetVirtualPadSize(), VirtualPadSize::Small);
    EXPECT_NEAR(Hub::GUIVPad()->windowInstance->localScale().x, VirtualPadWindow::PadSmallRate, 1e-6f);
    // The prompt takes some frames to close, so it is waited for instead of being checked at once.
    EXPECT_TRUE(display.game.StepUntil([] { return !TouchGameUtility::messageWindowOpened; }, 30));
    EXPECT_TRUE(below->codes.empty()) << "the command menu takes the menu back to the field";

    // Which it does through the display's event, and the close takes the screen down.
    display.hub().EVM_FIELD_RETURN_MAIN_WAIT();
    ASSERT_TRUE(display.game.StepUntil([this] { return !menu->IsUpdating(); }, 60));
    display.game.Step(20);
    EXPECT_FALSE(TouchGameUtility::fieldMenuOpened);
    // The window control can still be reached after the close; what must be gone is the instance
    // it had opened.
    EXPECT_FALSE(window->windowInstance);
    EXPECT_FALSE(flow->updateStatus);
    EXPECT_TRUE(Hub::GUIPad()->isShow);
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
}

TEST_F(PadSettings, BackLeavesTheSizeAndReturnsToTheScreenBelow) {
    // Open is not used, because it would wait past the moment in which the early back press has to
    // land.
    flow->StartMenu();
    flow->BackButton();  // before the player may choose
    display.game.Step(3);
    // The early press must be dropped: the flow does not end and still reaches WaitCommand
    // afterwards.
    EXPECT_NE(flow->Status(), Status::End);
    ASSERT_TRUE(display.game.StepUntil([this] { return flow->Status() == Status::WaitCommand; }, 60));
    display.game.Step(10);
    int exits = 0;
    flow->SetExitDelegate([&exits] { ++exits; });

    // Moves the cursor to the small size first, so that the unchanged save below shows that back
    // discards the choice.
    Tap("Sizes/Row1");
    menu->CallBackButton();
    ASSERT_TRUE(display.game.StepUntil([this] { return flow->Status() == Status::Exit; }, 10));
    display.game.Step(20);
    // Exactly one code: the screen below is brought back once, with this screen's own back code.
    EXPECT_EQ(below->codes, std::vector{SettingVirtualPad::kBackCode});
    EXPECT_EQ(menu->GetCurrentMenuName(), "StrategyTop");
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(Saved(), 0);
    EXPECT_EQ(display.hub().GetVirtualPadSize(), VirtualPadSize::Large);
    EXPECT_FALSE(TouchGameUtility::messageWindowOpened);
    EXPECT_EQ(flow->windowControl->GetMoveWindowFactor(), 0.0f) << "the window has slid out";
}

TEST_F(PadSettings, TheCloseButtonTakesThePromptAndTheMenuDown) {
    Open();
    menu->CallCloseButton();
    ASSERT_TRUE(display.game.StepUntil([this] { return !menu->IsUpdating(); }, 60));
    display.game.Step(20);
    EXPECT_FALSE(TouchGameUtility::fieldMenuOpened);
    EXPECT_FALSE(TouchGameUtility::messageWindowOpened);
    EXPECT_FALSE(window->windowInstance);
    EXPECT_EQ(Saved(), 0);
}

// The list has six rows for two sizes, and the save may hold anything.
TEST_F(PadSettings, ASizeThatIsNoRowReadsAsLarge) {
    // Stored before Open, since the cursor takes its row from the save as the screen opens.
    kx_main::SaveData().UiOption.PadSize = 5;
    Open();
    EXPECT_EQ(window->GetCursorIndex(), 0);
    // A second tap on a row decides as the button does.
    Tap("Sizes/Row0");
    Tap("Sizes/Row0");
    display.game.Step(2);
    EXPECT_EQ(flow->Status(), Status::Decide);
    // Deciding replaces the stored 5 with the row's own value, 0.
    EXPECT_EQ(Saved(), 0);
    EXPECT_EQ(display.hub().GetVirtualPadSize(), VirtualPadSize::Large);

    // Only 1 reads as small. -1 is no row at all, and 2 is one of the list's rows but stands for
    // no size, so both fall back to row 0.
    const struct {
        int stored, row;
        VirtualPadSize size;
    } cases[] = {{-1, 0, VirtualPadSize::Large}, {1, 1, VirtualPadSize::Small}, {2, 0, VirtualPadSize::Large}};
    for (const auto& [stored, row, size] : cases) {
        kx_main::SaveData().UiOption.PadSize = stored;
        // Reads the save again, so each stored value can be tried without reopening the screen.
        window->InitCusrorRecord();
        EXPECT_EQ(window->GetCursorIndex(), row) << stored;
        EXPECT_EQ(window->GetVirtualPadSize(), size) << stored;
    }
    // SetCursorIndex can put the cursor where no size exists; the size read from there must still
    // be a usable one, the large.
    for (const int row : {4, SettingVirtualPad::INVALID_INDEX}) {
        window->SetCursorIndex(row);
        EXPECT_EQ(window->GetVirtualPadSize(), VirtualPadSize::Large) << row;
    }
}

}  // namespace
}  // namespace kx
