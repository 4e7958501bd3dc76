/*
 * Tests the host that opens and closes the field menu, using a hub that has no display parts.
 * Opening raises the hub's FieldMenu request, creates the menu's command bridge and puts the host
 * on the back key's stack. Closing takes one input lock, ends and quits the registered screens,
 * waits until they have finished and then undoes the opening. The lock count, the back key's
 * stack, fieldMenuOpened and the end-menu switch are static, so the tests check or restore them.
 */
#include "menu/field/field_gui_menu.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/main_draw_info.hpp"
#include "app/input/touch_game_utility.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/ui_camera.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_menu_cursor_record_buffer.hpp"
#include "menu/field/field_menu_resident_cursor_record_buffer.hpp"
#include "support/test_game.hpp"

namespace kx {
namespace {

using engine::UICamera;
using Hub = FieldGUIManager;
using Req = Hub::HideRequestPatturn;
using Status = FieldGUIMenu::FieldGUIMenuStatus;

// One screen of the menu, which quits when the test lets it.
struct Screen : StateFlowBase {
    // The base still does its own ending; the counter shows that a close ends a screen once and
    // not once per frame.
    void End() override {
        StateFlowBase::End();
        ++ends;
    }
    void BackButton() override { ++backs; }
    void Quit() override { ++quits; }
    // The host asks this while it closes, so a test can hold the close open by setting closed to
    // false.
    bool IsQuitEnd() override { return closed; }

    int ends = 0, quits = 0, backs = 0;
    bool closed = true;
};

// The menu host over a hub without parts; an input camera gives the back key its stack.
struct MenuHost : testing::Test {
    // The camera comes first because it carries the back key's stack, then the hub that the menu
    // raises its requests on. The step lets the new components start.
    MenuHost() {
        const auto eye = engine::Object::Create("MenuCamera");
        eye->Add<engine::Camera>();
        eye->Add<UICamera>();
        hub = engine::Object::Create("Hub")->Add<Hub>();
        menu = engine::Object::Create("FieldGUIMenu")->Add<FieldGUIMenu>();
        game.Step();
    }
    // Puts the screen on the menu's own object and registers it under the name, with its back and
    // close handlers. The latest name is what GetCurrentMenuName returns.
    Link<Screen> AddScreen(std::string name) {
        const auto screen = menu->object().Add<Screen>();
        menu->SetStateFlow(std::move(name), screen.get(), {screen.get(), &Screen::BackButton},
                           {screen.get(), &Screen::CloseButton}, nullptr);
        return screen;
    }
    // Returns false if the close is still running after 30 frames, so callers can assert on it.
    bool Close() {
        menu->StartCloseMenu();
        return game.StepUntil([this] { return !menu->IsUpdating(); }, 30);
    }
    // Whether the back key's topmost handler is the menu; it is put back when it was.
    bool MenuTakesTheBackKey() const {
        // The top entry can only be seen by popping it, hence the push that follows when it was
        // the menu.
        const Link<engine::Object> top = UICamera::PopInterface(nullptr);
        if (top.get() != &menu->object()) return false;
        UICamera::PushInterface(menu.get());
        return true;
    }

    // Declared first, so the game is built before the links and destroyed after them.
    test::TestGame game;
    Link<Hub> hub;
    Link<FieldGUIMenu> menu;
};

TEST_F(MenuHost, OpeningTwiceKeepsOneOfEverything) {
    menu->Open();
    EXPECT_TRUE(TouchGameUtility::fieldMenuOpened);
    EXPECT_EQ(hub->GetHideRequestTop(), Req::FieldMenu) << "the display slides away";
    ASSERT_TRUE(menu->MenuCommand());
    EXPECT_TRUE(MenuTakesTheBackKey());
    // Kept to compare addresses: the second opening must reuse this bridge, not build an equal
    // one.
    const FieldMenuCommand* bridge = menu->MenuCommand();
    const auto screen = AddScreen("Screen");
    menu->SetMenuCommand(FieldMenuCommand::Main::Tool);

    menu->Open();
    EXPECT_EQ(menu->MenuCommand(), bridge);
    EXPECT_EQ(menu->GetCurrentMenuName(), "Screen") << "the flow table is kept";
    EXPECT_EQ(menu->GetMenuCommand(), FieldMenuCommand::Main::Tool);

    // Without the character tabs' buttons in view the back key reaches no screen.
    game.Back();
    game.Step();
    EXPECT_EQ(screen->backs, 0);
    EXPECT_FALSE(menu->CanOpenQuitDialog());

    ASSERT_TRUE(Close());
    // If the second opening had pushed the menu again, one entry would still be on top after the
    // close.
    EXPECT_FALSE(MenuTakesTheBackKey()) << "the close pops the one entry";
    EXPECT_FALSE(menu->MenuCommand());
    EXPECT_EQ(screen->ends, 1);
}

TEST_F(MenuHost, ACloseWaitsForEveryScreenAndThenGivesTheFieldBack) {
    MAIN_DRAW_INFO& draw = kx_main::GetMainDrawInfo();
    menu->Open();
    draw.SetBit(MAIN_DRAW_INFO::MAIN_ALLDRAWOFF, true);  // as the command menu does when it begins
    const auto screen = AddScreen("Screen");
    // Holds the close in UnderClosing until the test lets go.
    screen->closed = false;
    menu->SetMenuCommand(FieldMenuCommand::Main::Magic);

    // Two requests in one frame: one lock, one close.
    menu->StartCloseMenu();
    menu->StartCloseMenu();
    EXPECT_EQ(UICamera::GetLockCount(), 1);
    game.Step(10);
    EXPECT_EQ(menu->Status(), Status::UnderClosing) << "no time-out while a screen is still quitting";
    EXPECT_TRUE(TouchGameUtility::fieldMenuOpened);
    // End and Quit are called when the close begins, not when it finishes. The same pair is
    // checked again after the close, so waiting must not repeat them.
    EXPECT_EQ(std::pair(screen->ends, screen->quits), std::pair(1, 1));

    screen->closed = true;
    ASSERT_TRUE(game.StepUntil([this] { return !menu->IsUpdating(); }, 10));
    EXPECT_EQ(std::pair(screen->ends, screen->quits), std::pair(1, 1));
    EXPECT_EQ(menu->Status(), Status::Wait);
    EXPECT_EQ(menu->GetMenuCommand(), FieldMenuCommand::Main::None);
    EXPECT_FALSE(TouchGameUtility::fieldMenuOpened);
    EXPECT_FALSE(draw.CheckBit(MAIN_DRAW_INFO::MAIN_ALLDRAWOFF)) << "the field is drawn again";
    EXPECT_EQ(UICamera::GetLockCount(), 0);
    EXPECT_EQ(menu->GetCurrentMenuName(), "");
    EXPECT_EQ(hub->GetHideRequestTop(), Req::None);

    // The next opening starts afresh.
    menu->Open();
    EXPECT_EQ(menu->GetCurrentMenuName(), "");
    EXPECT_TRUE(Close());
}

// The menu's store forgets with each close; the resident one keeps what it holds while the field runs.
TEST_F(MenuHost, CursorRecordsLastAsLongAsTheirStore) {
    using Store = FieldMenuCursorRecordBuffer;
    FieldMenuResidentCursorRecordBuffer resident;
    resident.CreateBuffer();
    // Built while the first is alive, so Get must keep returning the first.
    FieldMenuResidentCursorRecordBuffer second;
    EXPECT_EQ(FieldMenuResidentCursorRecordBuffer::Get(), &resident) << "a second store does not replace the first";
    ASSERT_TRUE(Store::Get());
    EXPECT_FALSE(Store::Get()->GetCursorRecordData(Store::ActionCmd)) << "no tables while the menu is closed";

    menu->Open();
    const Ref<CursorRecordData> magic = Store::Get()->GetCursorRecordData(Store::MagicP2);
    ASSERT_TRUE(magic);
    EXPECT_FALSE(magic->IsSet());
    EXPECT_FALSE(Store::Get()->GetTabedCursorRecordData(0)) << "the tabbed table is empty";
    // CursorDataNUM is the number of keys and not a key itself, so the lookup gives nothing.
    EXPECT_FALSE(Store::Get()->GetCursorRecordData(Store::CursorDataNUM));
    ASSERT_TRUE(Store::Get()->GetRecordOfBattleMonsterListCursorRecordData(Store::MonsterListAll));
    // Sets page 1 and cursor 4 in the menu's store. After the close and the next opening this
    // record must read -1 and -1 again.
    magic->Set(1, 4);
    const auto bag = resident.GetToolPartyBagTabedCursorRecordData(FieldMenuResidentCursorRecordBuffer::ToolPartyBag);
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->GetTab(), 0) << "a bag record starts on the first tab";
    bag->SetTab(3);
    EXPECT_FALSE(bag->IsSet()) << "the tab alone does not set it";
    // Tab 3, page 2, cursor 5: the values that must come through the close in the resident store.
    bag->Set(3, 2, 5);
    ASSERT_TRUE(Close());

    menu->Open();
    for (int key = 0; key < Store::CursorDataNUM; ++key) {
        const Ref<CursorRecordData> record = Store::Get()->GetCursorRecordData(key);
        ASSERT_TRUE(record);
        EXPECT_EQ(std::tuple(record->IsSet(), record->GetPage(), record->GetCursor()), std::tuple(false, -1, -1))
            << key;
    }
    EXPECT_EQ(std::tuple(bag->IsSet(), bag->GetTab(), bag->GetPage(), bag->GetCursor()), std::tuple(true, 3, 2, 5));
    // A reset returns to the starting state, which is tab 0 but page -1.
    bag->Reset();
    EXPECT_EQ(std::tuple(bag->IsSet(), bag->GetTab(), bag->GetPage()), std::tuple(false, 0, -1));
    EXPECT_TRUE(Close());
}

TEST_F(MenuHost, ACloseWithoutTheDisplayLeavesItHiddenOnce) {
    menu->Open();
    // Holds for one close only. The display stays hidden until someone calls RestoreFieldUI, and
    // the flag is back to true for the close after that.
    menu->set_RestoreUI(false);
    ASSERT_TRUE(Close());
    EXPECT_FALSE(TouchGameUtility::fieldMenuOpened);
    EXPECT_EQ(hub->GetHideRequestTop(), Req::FieldMenu);
    EXPECT_TRUE(menu->RestoreUI()) << "for the next close";
    FieldGUIMenu::RestoreFieldUI();
    EXPECT_EQ(hub->GetHideRequestTop(), Req::None);
}

TEST_F(MenuHost, WhileAnotherScreenRunsAboveACloseLeavesTheMenuOpen) {
    menu->Open();
    const auto screen = AddScreen("Screen");
    // A static switch, so it must be set back to true, as happens below, or later closes would
    // leave their menus open too. Meanwhile a close runs to its end and returns its lock but
    // touches neither the screens nor the stack.
    FieldGUIMenu::set_IsEndMenu(false);
    ASSERT_TRUE(Close());
    EXPECT_EQ(menu->Status(), Status::Wait);
    EXPECT_TRUE(TouchGameUtility::fieldMenuOpened);
    EXPECT_TRUE(menu->MenuCommand());
    EXPECT_EQ(std::pair(screen->ends, screen->quits), std::pair(0, 0));
    EXPECT_EQ(UICamera::GetLockCount(), 0);
    EXPECT_TRUE(MenuTakesTheBackKey());

    FieldGUIMenu::set_IsEndMenu(true);
    ASSERT_TRUE(Close());
    EXPECT_FALSE(TouchGameUtility::fieldMenuOpened);
    EXPECT_EQ(screen->quits, 1);
}

TEST_F(MenuHost, DestroyedWhileOpenItLetsGoOfTheBackKey) {
    // Puts the hub beneath the menu. When the menu is destroyed without a close, the next pop must
    // find the hub and not an entry for a dead object.
    UICamera::PushInterface(hub.get());
    menu->Open();
    menu->object().DestroyNow();
    EXPECT_EQ(UICamera::PopInterface(nullptr).get(), &hub->object());
}

}  // namespace
}  // namespace kx
