#include "menu/field/field_tool.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/kx_main_state.hpp"
#include "app/input/touch_game_utility.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "arena/varro_memo.hpp"
#include "battle/present/btl_message.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_label.hpp"
#include "mapscreen/gui_map.hpp"
#include "menu/field/field_character_tab.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_gui_menu.hpp"
#include "menu/field/field_top_menu.hpp"
#include "menu/field/tool/field_tool_chara_select_window.hpp"
#include "menu/field/tool/field_tool_common_item_windows.hpp"
#include "menu/field/tool/field_tool_panel_top_window.hpp"
#include "menu/legacy/field_use_item.hpp"
#include "menu/legacy/fieldcmd/field_talk_mes.hpp"
#include "menu/legacy/fldcmd_item.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_event_driven.hpp"
#include "menu/legacy/menu_parts_ctrl_if.hpp"
#include "save/itemdata.hpp"
#include "save/kx_save_data.hpp"
#include "support/errors.hpp"
#include "support/strategy_page.hpp"
#include "support/test_field.hpp"
#include "support/touch_bounds.hpp"
#include "text/desc/description_msg.hpp"
#include "text/message.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/message/message_window.hpp"
#include "ui/message/message_window_manager.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

using Status = FieldToolStatus;
using Sub = FieldMenuCommand::Sub;

constexpr int kMarshMint = 261, kLampOil = 310, kChart = 343, kSluiceKey = 340;

CUserData& Party() { return kx_main::SaveData().UserData; }

/// The items that a holder (a character id, or 4 for the bag) carries, in order.
std::vector<int> Carried(int holder) {
    std::vector<int> items;
    for (int slot = 0; slot < 480; ++slot) {
        const int item = Party().PartyItemData.GetItemListNo(holder, slot);
        if (item <= 0) break;
        items.push_back(item);
    }
    return items;
}

// The tools screen over the sample's town, reached from the first page of the menu by touch.
struct FieldToolTest : testing::Test {
    FieldToolTest() { field.Step(10); }

    void OpenTools() {
        field.TapOn("ButtonPanel(Clone)/Menu");
        ASSERT_TRUE(field.StepUntil(
            [] { return FieldTopMenu::Get() && FieldTopMenu::Get()->Status() == FieldTopMenuStatus::WaitCommand; },
            30));
        field.Step(5);
        field.TapOn("TopMenu(Clone)/Btn1");
        ASSERT_TRUE(WaitFor(Status::WaitCommand, 60));
        field.Step(20);  // the window slides in
    }
    /// `item` given to the hero and chosen in his list, where it stands on the third row after the two things he
    /// carries, and one of the two buttons under it tapped: Left uses it, Right passes it.
    void ChooseTheHerosNewItem(int item, std::string_view button) {
        Party().GetItem(0, item, 1);
        OpenTools();
        field.TapOn("ToolMember(Clone)/List/Page0/Items/Row2");
        field.Step(4);
        field.TapOn(fmt::format("ToolMember(Clone)/Desc/Buttons/Two/{}", button));
    }
    /// The bag's tab, its marsh mint chosen and its use button tapped: the window that asks on whom is up.
    void AskWhomTheBagsMintIsFor() {
        field.TapOn("Top_Left_bag(Clone)/Bag");
        field.Step(6);
        TapBagRow(kMarshMint);
        field.TapOn("ToolBag(Clone)/UseButton/Two/Left");
        ASSERT_TRUE(WaitFor(Status::UseCmdTargetSelect, 60));
        field.Step(12);
    }
    bool WaitFor(Status status, int frames) {
        return field.StepUntil([status] { return FieldTool::Get() && FieldTool::Get()->Status() == status; }, frames);
    }
    bool Locks0() const { return engine::UICamera::GetLockCount() == 0; }
    /// Taps the command menu's messages away until the screen waits for the player again.
    bool Settle(int frames = 600) {
        int frame = 0;
        return field.StepUntil(
            [this, &frame] {
                if (++frame % 8 == 0 && !MessageWindowUtility::IsWindowClosed()) field.Tap({320, 500});
                const auto tool = FieldTool::Get();
                return tool->Status() == Status::WaitCommand && tool->LatestAction() == Sub::None && Locks0();
            },
            frames);
    }
    /// The row of the bag window's page that shows the item, or -1.
    int BagRow(int item) const {
        const auto& panels = FieldTool::Get()->commonItem->windowPrefabTag->areaItemPanelList;
        const auto& rows = panels.front()->listItemsOpt;
        const auto at = std::ranges::find(rows, item);
        return at == rows.end() ? -1 : static_cast<int>(at - rows.begin());
    }
    /// The bag from the tools screen, its tabs turned until one lists `item`, and that row tapped.
    void OpenTheBagAndTapRowOf(int item) {
        field.TapOn("Top_Left_bag(Clone)/Bag");
        field.Step(10);
        for (int tab = 0; tab < 5 && BagRow(item) < 0; ++tab) {
            field.TapOn(fmt::format("ToolBag(Clone)/ItemList/Tabs/Tab{}", tab));
            field.Step(20);
        }
        TapBagRow(item);
    }

    // The chart used from the bag's tab of important things, which opens the world map.
    void UseTheChart() {
        field.TapOn("Top_Left_bag(Clone)/Bag");
        field.Step(10);
        field.TapOn("ToolBag(Clone)/ItemList/Tabs/Tab4");
        field.Step(20);
        TapBagRow(kChart);
        field.TapOn("ToolBag(Clone)/UseButton/Two/Left");
    }

    void TapBagRow(int item) {
        const int row = BagRow(item);
        ASSERT_GE(row, 0) << item;
        field.TapOn(fmt::format("ToolBag(Clone)/ItemList/List/Page0/Items/Row{}", row));
        field.Step(4);
    }
    void Answer(std::string_view buttons, std::string_view button) {
        field.Step(20);  // the question opens and shows its text
        field.TapOn(fmt::format("MessageWindowSelect{}(Clone)/{}", buttons, button));
        field.Step(2);
    }
    std::string Key() const { return kx_menu::GetMenuCtrlIF()->GetActiveKeyName(); }

    test::TestField field{"m01"};
};

TEST_F(FieldToolTest, OpensOnTheFirstMemberAndGoesBackToTheTopPage) {
    OpenTools();
    const auto tool = FieldTool::Get();
    EXPECT_EQ(FieldGUIManager::GUIMenu()->GetCurrentMenuName(), "kx::FieldTool");
    EXPECT_EQ(tool->SelectedTab(), 0);
    EXPECT_EQ(tool->LatestAction(), Sub::None);
    EXPECT_EQ(Key(), "k_fld_itemsel");
    EXPECT_TRUE(Locks0());
    field.Screenshot("tools_member");
    FieldGUIManager::GUIMenu()->CallBackButton();
    ASSERT_TRUE(WaitFor(Status::Exit, 60));
    EXPECT_EQ(FieldGUIManager::GUIMenu()->GetCurrentMenuName(), "FieldTopMenu");
    EXPECT_TRUE(Locks0());
}

// Windows whose layouts cannot be read are reported, and nothing is left waiting or locked: without the item
// windows the screen gives the menu back to the first page; without the pass window the pass ends as if backed
// out of.
TEST_F(FieldToolTest, AWindowThatCannotBeReadLeavesNothingLocked) {
    const auto tool = FieldTool::Get();
    tool->panelTop->windowPrefabFilename = "Field/Tool/NoSuchMember";
    tool->panelTop->UpdateRealWindowPrefabFilename();
    field.TapOn("ButtonPanel(Clone)/Menu");
    ASSERT_TRUE(field.StepUntil(
        [] { return FieldTopMenu::Get() && FieldTopMenu::Get()->Status() == FieldTopMenuStatus::WaitCommand; }, 30));
    field.Step(5);
    field.TapOn("TopMenu(Clone)/Btn1");
    ASSERT_TRUE(WaitFor(Status::Exit, 60));
    field.Step(10);
    EXPECT_EQ(FieldGUIManager::GUIMenu()->GetCurrentMenuName(), "FieldTopMenu");
    EXPECT_TRUE(Locks0());
    EXPECT_NE(test::TakeErrorText().find("NoSuchMember"), std::string::npos);
}

TEST_F(FieldToolTest, APassWindowThatCannotBeReadEndsThePass) {
    const auto tool = FieldTool::Get();
    tool->characterSelect->windowPrefabFilename = "Field/Tool/NoSuchPass";
    tool->characterSelect->UpdateRealWindowPrefabFilename();
    OpenTools();
    field.TapOn("ToolMember(Clone)/List/Page0/Items/Row0");
    field.Step(4);
    field.TapOn("ToolMember(Clone)/Desc/Buttons/Three/Right");  // a worn item: use, take off, hand over
    ASSERT_TRUE(field.StepUntil([&] { return tool->Status() == Status::PassLoad; }, 10));
    ASSERT_TRUE(field.StepUntil([&] { return tool->Status() == Status::WaitCommand; }, 60))
        << static_cast<int>(tool->Status());
    field.Step(4);
    EXPECT_EQ(tool->LatestAction(), Sub::None);
    EXPECT_TRUE(Locks0());
    EXPECT_NE(test::TakeErrorText().find("NoSuchPass"), std::string::npos);
    FieldGUIManager::GUIMenu()->CallBackButton();
    EXPECT_TRUE(WaitFor(Status::Exit, 60));
}

// Something to wear, used: the worn blade in the hero's list, and a helm in the bag, whose use falls to the first
// member standing. Each says that it is worn and how it is put on, in words that hold for the bag as well, whose
// buttons are Use and Hand over, and the list takes the next operation.
TEST_F(FieldToolTest, SomethingToWearUsedSaysItIsWornAndGivesTheListBack) {
    constexpr int kKettleHelm = 189;
    Party().GetItem(4, kKettleHelm, 1);
    OpenTools();
    const auto tool = FieldTool::Get();
    const std::u16string hero = GUIUtility::GetNameByUnitID(0).value_or(u"");
    const auto says = [&](std::u16string_view thing) {
        EXPECT_TRUE(field.StepUntil([] { return !MessageWindowUtility::IsWindowClosed(); }, 120)) << "no words";
        field.Step(60);  // the words are written out
        std::u16string words = MessageWindowManager::Instance()->WindowControl()->GetLabelText();
        std::ranges::replace(words, u'\n', u' ');
        field.Screenshot("tools_worn_not_used");
        EXPECT_EQ(words, hero + u" turns the " + std::u16string(thing) +
                             u" over. It is worn, not used; once handed to a member, Equip puts it on. ");
        ASSERT_TRUE(Settle(240)) << static_cast<int>(tool->Status()) << " " << Key();
        EXPECT_EQ(Key(), "k_fld_itemsel");
        EXPECT_EQ(tool->LatestAction(), Sub::None);
        field.Step(15);  // the list slides in again
    };
    field.TapOn("ToolMember(Clone)/List/Page0/Items/Row0");
    field.Step(4);
    field.TapOn("ToolMember(Clone)/Desc/Buttons/Three/Left");
    says(u"reed cutter");

    OpenTheBagAndTapRowOf(kKettleHelm);
    field.TapOn("ToolBag(Clone)/UseButton/Two/Left");
    says(u"kettle helm");
    EXPECT_EQ(Party().CountNumItemNo(4, kKettleHelm), 1) << "nothing is used up";
}

// What the member's list asks follows what it shows. The item stays chosen after whatever was done with it, with
// its description and its buttons, and the list asks what to do with it; once nothing is chosen, it asks which item.
TEST_F(FieldToolTest, AfterEachOperationTheListAsksWhatItsButtonsAnswer) {
    Party().GetItem(0, kMarshMint, 1);
    Party().GetItem(0, kMarshMint, 1);
    Party().GetItem(0, kSluiceKey, 1);
    OpenTools();
    const auto tool = FieldTool::Get();
    const auto shown = [](std::string_view part) {
        const auto object = engine::scene::Find(fmt::format("ToolMember(Clone)/{}", part));
        return object && object->localScale().x > 0.5f;
    };
    const auto asks = [&] {
        std::string caption;
        for (const std::string_view each : {"What", "How", "Who"})
            if (shown(fmt::format("Captions/{}", each))) caption += each;
        return caption;
    };
    struct Case {
        std::string_view what, row, button;  // no row: the item chosen before stays chosen
        bool target;                         // the mint goes to Brumo
    };
    const Case cases[] = {
        {"the key, which is no use here", "Row4", "Two/Left", false},
        {"the smock, which is worn", "Row0", "Three/Left", false},
        {"a mint, offered to Brumo", "Row2", "Two/Left", true},
        {"the smock, taken off", "Row0", "Three/Center", false},
        {"the smock, put on again", "", "Three/Center", false},
    };
    for (const Case& each : cases) {
        if (!each.row.empty()) {
            field.TapOn(fmt::format("ToolMember(Clone)/List/Page0/Items/{}", each.row));
            field.Step(10);
        }
        EXPECT_EQ(asks(), "How") << each.what << ": chosen";
        field.TapOn(fmt::format("ToolMember(Clone)/Desc/Buttons/{}", each.button));
        if (each.target) {
            ASSERT_TRUE(WaitFor(Status::UseCmdTargetSelect, 60)) << each.what;
            field.Step(12);
            field.TapOn("ToolUseTarget(Clone)/CharSel/Faces/btnFace_Brumo");
        }
        ASSERT_TRUE(Settle()) << each.what << ": " << static_cast<int>(tool->Status()) << " " << Key();
        field.Step(15);  // the captions and the buttons change size
        ASSERT_TRUE(shown("Desc/Buttons")) << each.what;
        EXPECT_EQ(asks(), "How") << each.what << ": done";
    }
    field.Screenshot("tools_after_operations");
}

// A worn thing's description gives the wearer's whole parameter, and says so; a thing in the bag gives its own.
TEST_F(FieldToolTest, AWornThingsDescriptionGivesItsWearersWholeParameter) {
    constexpr int kKettleHelm = 189;
    Party().GetItem(4, kKettleHelm, 1);
    OpenTools();
    const auto description = [] {
        for (const char* window : {"ToolMember(Clone)", "ToolBag(Clone)"})
            if (const auto shown = engine::scene::Find(window); shown && shown->localPosition().x == 0.0f)
                if (const auto label = shown->Find("Desc/Label"))
                    return engine::ToUtf8(label->Get<engine::UILabel>()->text());
        return std::string("?");
    };
    field.TapOn("ToolMember(Clone)/List/Page0/Items/Row0");  // the hero's reed cutter, which he wears
    field.Step(20);
    const int attack = DescriptionMsg::GetCharacterParam(0, DescriptionMsg::ParamCategory::Power);
    EXPECT_TRUE(description().ends_with(fmt::format("\nSword  Worn: Attack {} in all", attack))) << description();

    OpenTheBagAndTapRowOf(kKettleHelm);
    field.Step(20);
    EXPECT_TRUE(description().ends_with("\nHeadgear  Defence 6")) << description();
}

// The sluice key away from its door: the use is turned down with a word, and the list is given back.
TEST_F(FieldToolTest, AKeyUsedAwayFromItsDoorSaysSoAndGivesTheListBack) {
    ChooseTheHerosNewItem(kSluiceKey, "Left");
    const auto tool = FieldTool::Get();
    ASSERT_TRUE(field.StepUntil([] { return !MessageWindowUtility::IsWindowClosed(); }, 120));
    field.Step(60);  // the words are written out
    std::u16string words = MessageWindowManager::Instance()->WindowControl()->GetLabelText();
    std::ranges::replace(words, u'\n', u' ');
    EXPECT_EQ(words,
              GUIUtility::GetNameByUnitID(0).value_or(u"") + u" takes out the sluice key, but it is no use here. ");
    ASSERT_TRUE(Settle(240)) << static_cast<int>(tool->Status()) << " " << Key();
    EXPECT_EQ(Key(), "k_fld_itemsel");
    EXPECT_EQ(Party().CountNumItemNo(0, kSluiceKey), 1) << "a key is not used up";
    field.Step(15);
    // The key stays chosen with its description and its buttons, and they answer: a second use says it again.
    EXPECT_EQ(tool->currentWindow->GetSelectedCarryItemID(), kSluiceKey);
    field.TapOn("ToolMember(Clone)/Desc/Buttons/Two/Left");
    ASSERT_TRUE(field.StepUntil([] { return !MessageWindowUtility::IsWindowClosed(); }, 120)) << "the use is taken";
    ASSERT_TRUE(Settle(240)) << static_cast<int>(tool->Status()) << " " << Key();
    field.Step(15);
    field.TapOn("ToolMember(Clone)/List/Page0/Items/Row1");
    field.Step(4);
    EXPECT_EQ(tool->Status(), Status::WaitCommand);
    const int chosen = tool->currentWindow->GetSelectedCarryItemID();
    EXPECT_TRUE(chosen > 0 && chosen != kSluiceKey) << chosen << ": the list takes a tap again";
}

// The echo flute's message runs in the command menu while it stays at the item command; when the menu is back at
// its item list the use ends as every use does, and the screen takes the next operation. (The sample has no flute:
// the command menu is put where the flute leaves it.)
TEST_F(FieldToolTest, AfterTheEchoFluteTheScreenTakesTheNextOperation) {
    ChooseTheHerosNewItem(kLampOil, "Left");
    const auto tool = FieldTool::Get();
    CMenuPartsCtrlIF& keys = *kx_menu::GetMenuCtrlIF();
    CMenuEventDriven& driver = *kx_menu::GetMenuDriver();
    ASSERT_TRUE(WaitFor(Status::WaitUseCmd, 30));
    keys.SetActiveKey("k_fld_itemcmd", false);
    driver.Drive(MENUEVID_YAMABIKO_HUE, true);
    ASSERT_TRUE(WaitFor(Status::UseCmd, 10)) << static_cast<int>(tool->Status());
    EXPECT_EQ(tool->LatestAction(), Sub::Use) << "the use is not over while the flute plays";
    driver.Drive(MENUEVID_NMLCMD_MAIN, true);
    keys.SetActiveKey("k_fld_itemsel", false);
    ASSERT_TRUE(Settle(60)) << static_cast<int>(tool->Status()) << " " << Key();
    EXPECT_EQ(tool->LatestAction(), Sub::None);
    field.Step(15);
    field.TapOn("Top_Left_bag(Clone)/Bag");
    field.Step(10);
    EXPECT_EQ(tool->SelectedTab(), 4) << "a tab is heard again";
}

// An item that opens a screen of its own (a memo, a skill seed) holds one more lock on input until that screen is
// up; a lock that someone else holds at that moment stays held.
TEST_F(FieldToolTest, AnItemEventTakesOneLockAndLeavesOthersAlone) {
    OpenTools();
    engine::UICamera::LockInput("Other");
    ASSERT_EQ(engine::UICamera::GetLockCount(), 1);
    constexpr int kMemo = 369;
    ASSERT_EQ(field_use_item::StartFieldItemUse(mloop::GetMainScene(), kMemo), 0);
    MKEY_FUNC_ARG arg(nullptr, kx_menu::GetMenuCtrlIF());
    fldcmd_item::_KEY_FIELD_CMD_ITEMUSE_DECIDE_ALWAYS(arg, nullptr);
    EXPECT_TRUE(FieldTool::Get()->IsStartMenuEventDrivenBegin());
    EXPECT_EQ(engine::UICamera::GetLockCount(), 2);
}

// A memo's event tells the tools screen when it has finished, as the chart's and the seed's do: the screen waits for
// that word after a memo, while the memo's card stands, and hears it once the card is put away.
TEST_F(FieldToolTest, AMemosEventSaysWhenItHasFinished) {
    OpenTools();
    const auto tool = FieldTool::Get();
    kx_menu::GetMenuDriver()->Drive(MENUEVID_VARRO_MEMO, true);
    field.Step(60);
    EXPECT_EQ(kx_menu::GetMenuDriver()->NowEventId(), MENUEVID_VARRO_MEMO) << "the card stands until it is put away";
    // The card stands clear of the party's tabs and the bag's panel above it and of the back and close buttons below.
    const std::optional<engine::Bounds> card = test::TouchBounds("VarroMemoCard(Clone)/Screen");
    const std::optional<engine::Bounds> tabs = FieldCharacterTab::Get()->TabsBounds();
    const std::optional<engine::Bounds> buttons = test::TouchBounds("BackClose_Btn(Clone)");
    ASSERT_TRUE(card && tabs && buttons);
    EXPECT_LE(card->max().y, tabs->min().y);
    EXPECT_GE(card->min().y, buttons->max().y);
    // Each memo's last line of the master's words ends clear of the card's lower border.
    const Link<VarroMemoWindow> window = VarroMemo::Get() ? VarroMemo::Get()->memoWindow : nullptr;
    const auto words = engine::scene::Find("VarroMemoCard(Clone)/Words");
    ASSERT_TRUE(window && words);
    for (const int memo : {0, 1, 2}) {
        window->Init(memo);
        field.Step(2);
        const auto* label = words->Get<engine::UILabel>().get();
        const float bottom = words->position().y - label->PrintedSize(label->processedText()).y * words->worldScale().y;
        EXPECT_GE(bottom, card->min().y + 20.0f) << "memo " << memo;
    }
    field.TapOn("VarroMemoCard(Clone)/Screen");
    ASSERT_TRUE(field.StepUntil([] { return kx_menu::GetMenuDriver()->NowEventId() != MENUEVID_VARRO_MEMO; }, 60));
    EXPECT_TRUE(tool->IsEndMenuEventDrivenEnd());
    EXPECT_EQ(Key(), "k_fld_itemsel");
}

// A bag tab without items says so, with neither page number nor its frame; a tab with items numbers its page.
TEST_F(FieldToolTest, AnEmptyBagTabShowsNoPageCounter) {
    OpenTools();
    field.TapOn("Top_Left_bag(Clone)/Bag");
    field.Step(10);
    const auto shown = [](std::string_view part) {
        const Link<engine::Object> object =
            engine::scene::Find(fmt::format("ToolBag(Clone)/ItemList/Counter/{}", part));
        return object && object->activeInScene();
    };
    for (const auto& [tab, items] : {std::pair{"Tab1", false}, std::pair{"Tab4", true}}) {
        SCOPED_TRACE(tab);
        field.TapOn(fmt::format("ToolBag(Clone)/ItemList/Tabs/{}", tab));
        field.Step(20);
        EXPECT_EQ(shown("Frame"), items);
        EXPECT_EQ(shown("Number"), items);
    }
}

// Every new game's bag holds the chart. While the world map is not in this build, using it ends at the list and
// leaves nothing locked.
TEST_F(FieldToolTest, UsingTheChartEndsAtTheList) {
    OpenTools();
    const auto tool = FieldTool::Get();
    ASSERT_NO_FATAL_FAILURE(UseTheChart());
    // The chart opens the world map, which holds the use until the back key closes it in its idle view.
    field.Play("until mapscreen == 15 300");
    field.Back();
    ASSERT_TRUE(Settle(300)) << static_cast<int>(tool->Status()) << " " << Key();
    EXPECT_EQ(Carried(4), (std::vector{kChart}));
}

// A map that an event opens after the chart's finds the chart's entrance still recorded: its fades must leave the
// closed tools screen alone, and no lock stays when it closes. The key used after the chart starts the screen's next
// item afresh.
TEST_F(FieldToolTest, AMapAnEventOpensAfterTheChartsLeavesNoLock) {
    Party().GetItem(0, kSluiceKey, 1);
    OpenTools();
    const auto tool = FieldTool::Get();
    ASSERT_NO_FATAL_FAILURE(UseTheChart());
    field.Play("until mapscreen == 15 300");
    field.Back();
    ASSERT_TRUE(Settle(300));
    tool->TapCharacterTab(*FieldCharacterTab::Get()->characterTab->partyStatusImgBtn[0]);
    field.Step(20);
    field.TapOn("ToolMember(Clone)/List/Page0/Items/Row2");
    field.Step(4);
    field.TapOn("ToolMember(Clone)/Desc/Buttons/Two/Left");
    ASSERT_TRUE(field.StepUntil([] { return TouchGameUtility::messageWindowOpened; }, 120));
    ASSERT_TRUE(Settle(300));
    FieldGUIManager::GUIMenu()->CallCloseButton();
    ASSERT_TRUE(field.StepUntil(
        [] { return !TouchGameUtility::fieldMenuOpened && kx_menu::state().menu_info.mode == KX_CMD_OFF; }, 300));
    field.Step(10);
    ASSERT_TRUE(Locks0());
    ASSERT_EQ(GUIMap::gMapEntrance, GUIMapEntrance::Item);

    kx_main::KxMenuInfoPtr()->callmode = KX_CMD_WORLD_MAP_EVENT;
    kx_main::state().NextMenuMode = LM::LM_MENU;
    kx_main::SetMainLoopMode(LM::LM_MENU_OPENWAIT);
    field.Play("until mapscreen == 15 300");
    field.Back();
    field.Play("until map_window == 0 300\nwait 30");
    EXPECT_TRUE(Locks0()) << engine::UICamera::GetLockCount();
}

// A pass within one member: the passed slot is closed and the cursor starts on the member's free slot. A tab tapped
// while the pass window is up changes nothing; backing out sends nothing.
TEST_F(FieldToolTest, PassingWithinAMemberClosesTheItemsOwnSlot) {
    ChooseTheHerosNewItem(kLampOil, "Right");
    const auto tool = FieldTool::Get();
    ASSERT_TRUE(WaitFor(Status::Pass, 30));
    field.Step(20);
    const auto pass = tool->characterSelect;
    const auto& slots = pass->windowPrefabTag->areaItemPanelList.front();
    EXPECT_FALSE(slots->GetControlIsEnabled(*slots->listItems[2])) << "the oil's own slot";
    EXPECT_EQ(pass->GetToItemIndex(), 3);
    tool->TapCharacterTab(*FieldCharacterTab::Get()->characterTab->partyStatusImgBtn[1]);
    EXPECT_EQ(tool->SelectedTab(), 0);
    FieldGUIManager::GUIMenu()->CallBackButton();
    ASSERT_TRUE(WaitFor(Status::WaitCommand, 10));
    EXPECT_EQ(tool->LatestAction(), Sub::None);
    EXPECT_EQ(Key(), "k_fld_itemsel");
    EXPECT_EQ(Carried(0).back(), kLampOil);
    EXPECT_TRUE(Locks0());

    // A later pass of this opening starts on the destination chosen last.
    field.TapOn("ToolMember(Clone)/Desc/Buttons/Two/Right");
    ASSERT_TRUE(WaitFor(Status::Pass, 30));
    field.Step(20);
    field.TapOn("ToolPass(Clone)/Faces/Bag");
    field.Step(6);
    FieldGUIManager::GUIMenu()->CallBackButton();
    ASSERT_TRUE(WaitFor(Status::WaitCommand, 10));
    field.Step(20);
    field.TapOn("ToolMember(Clone)/Desc/Buttons/Two/Right");
    ASSERT_TRUE(WaitFor(Status::Pass, 30));
    EXPECT_EQ(pass->GetToCharIndex(), 4);
}

// The close button pressed while an operation goes to the command menu, or while its words show, closes the whole
// menu: every window goes, even one that the operation slid away afterwards, and no lock is left. The words are then
// tapped away on the field, and the menu opens again.
TEST_F(FieldToolTest, ACloseDuringAnOperationClosesTheMenuAndTheFieldAnswers) {
    const auto pass = [this] {
        ChooseTheHerosNewItem(kLampOil, "Right");
        ASSERT_TRUE(WaitFor(Status::Pass, 30));
        field.Step(20);
        field.TapOn("ToolPass(Clone)/Faces/Face1");
        field.Step(6);
        field.TapOn("ToolPass(Clone)/Desc/Decide");
    };
    const auto passLoading = [this] { ChooseTheHerosNewItem(kLampOil, "Right"); };
    const auto useKey = [this] { ChooseTheHerosNewItem(kSluiceKey, "Left"); };
    const auto sortTheBag = [this] {
        Party().GetItem(4, kMarshMint, 1);
        OpenTools();
        field.TapOn("Top_Left_bag(Clone)/Bag");
        field.Step(10);
        field.TapOn("ToolBag(Clone)/ItemList/Sort");
    };
    // The frame before the screen hands the operation on, and a frame once its words show.
    const auto handsOn = [this] {
        const auto tool = FieldTool::Get();
        return tool->Status() == Status::WaitSyncFlow && Key() == "k_fld_itemsel";
    };
    const auto words = [] { return TouchGameUtility::messageWindowOpened; };
    const test::MenuMoment cases[] = {
        {"pass, its window loading", passLoading, [] { return FieldTool::Get()->Status() == Status::PassLoad; }},
        {"pass, handed on", pass, handsOn},
        {"pass, with its words", pass, words},
        {"use, handed on", useKey, handsOn},
        {"use, with its words", useKey, words},
        {"the sort's question", sortTheBag, words}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.start();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(field.StepUntil(c.moment, 120));
        FieldGUIManager::GUIMenu()->CallCloseButton();
        ASSERT_TRUE(field.StepUntil([] { return !TouchGameUtility::fieldMenuOpened; }, 120))
            << static_cast<int>(FieldTool::Get()->Status()) << " " << Key();
        EXPECT_TRUE(Locks0()) << engine::UICamera::GetLockCount();
        int frame = 0;
        EXPECT_TRUE(field.StepUntil(
            [&] {
                if (++frame % 8 == 0 && TouchGameUtility::messageWindowOpened) field.Tap({320, 500});
                return !TouchGameUtility::messageWindowOpened && kx_menu::state().menu_info.mode == KX_CMD_OFF;
            },
            300))
            << Key();
        field.Step(30);
        EXPECT_TRUE(Locks0()) << engine::UICamera::GetLockCount();
        for (const int holder : {0, 1}) Party().DeleteItem(holder, kLampOil, 1);
        Party().DeleteItem(0, kSluiceKey, 1);
    }
    OpenTools();
}

// The sample's opening bag: the chart, a marsh mint and a flask of lamp oil. The oil goes to the hero's first free
// slot, the bag is sorted by name, and the mint is used on Brumo through the use-target window.
TEST_F(FieldToolTest, PassSortAndUseFromTheBag) {
    Party().PartyItemData.SeiriHukuro(HUKURO_SEIRI_CATEGORY);
    for (const int item : {kMarshMint, kLampOil}) Party().GetItem(4, item, 1);
    ASSERT_EQ(Carried(4), (std::vector{kChart, kMarshMint, kLampOil}));
    const std::vector<int> heroItems = Carried(0);
    ASSERT_EQ(heroItems.size(), 2u);
    Party().ParamData[1].HP.now = 1;
    OpenTools();
    const auto tool = FieldTool::Get();
    field.TapOn("Top_Left_bag(Clone)/Bag");
    field.Step(10);
    EXPECT_EQ(tool->SelectedTab(), 4);
    EXPECT_EQ(Key(), "k_fld_itemsel");
    field.Screenshot("tools_bag");

    // Pass: the hero's list shows his two items, the one free slot as "-" that takes a touch, and nine closed rows.
    TapBagRow(kLampOil);
    field.TapOn("ToolBag(Clone)/UseButton/Two/Right");
    ASSERT_TRUE(WaitFor(Status::Pass, 30));
    field.Step(10);
    const auto pass = tool->characterSelect;
    EXPECT_EQ(pass->GetToCharIndex(), 0);
    const auto& slots = pass->windowPrefabTag->areaItemPanelList.front();
    EXPECT_EQ(slots->listItemsOpt[0], heroItems[0]);
    EXPECT_EQ(slots->listItemsOpt[1], heroItems[1]);
    EXPECT_EQ(slots->listItemsOpt[2], 0);
    EXPECT_EQ(pass->GetToItemIndex(), 2) << "the cursor starts on the free slot";
    EXPECT_EQ(pass->buttonText->text(), u"Hand over");
    const auto label = [&](int row) {
        return slots->listItems[static_cast<size_t>(row)]
            ->object()
            .GetInTree<engine::UILabel>(engine::Search::InactiveToo)
            ->text();
    };
    EXPECT_EQ(label(2), u"-");
    EXPECT_EQ(label(3), u"");
    int closed = 0;
    for (int row = 0; row < 12; ++row) closed += slots->GetControlIsEnabled(*slots->listItems[size_t(row)]) ? 0 : 1;
    EXPECT_EQ(closed, 9);
    field.Screenshot("tools_pass_member");
    field.TapOn("ToolPass(Clone)/Faces/Bag");
    field.Step(6);
    EXPECT_EQ(pass->buttonText->text(), u"Put in the bag");
    field.Screenshot("tools_pass_bag");
    field.TapOn("ToolPass(Clone)/Faces/Face0");
    field.Step(6);
    field.TapOn("ToolPass(Clone)/Desc/Decide");
    ASSERT_TRUE(Settle()) << static_cast<int>(tool->Status()) << " " << Key();
    EXPECT_EQ(Carried(0), (std::vector{heroItems[0], heroItems[1], kLampOil}));
    EXPECT_EQ(Carried(4), (std::vector{kChart, kMarshMint}));

    // Sort by name: the question's centre button, then the command menu's own yes.
    field.TapOn("ToolBag(Clone)/ItemList/Sort");
    ASSERT_TRUE(WaitFor(Status::DispMessageSelect3, 10));
    field.Step(20);
    field.Screenshot("tools_sort_question");
    field.TapOn("MessageWindowSelect3(Clone)/Center");
    ASSERT_TRUE(field.StepUntil([] { return FieldTool::Get()->Status() == Status::SortEnd; }, 30));
    Answer("2", "Left");
    ASSERT_TRUE(Settle());
    CPartyItemData sorted = Party().PartyItemData;
    sorted.SeiriHukuro(HUKURO_SEIRI_NAME);
    std::vector<int> byName;
    for (int slot = 0; sorted.GetItemListNo(4, slot) > 0; ++slot) byName.push_back(sorted.GetItemListNo(4, slot));
    EXPECT_EQ(Carried(4), byName);

    // Use: the mint on Brumo, chosen in the use-target window.
    ASSERT_NO_FATAL_FAILURE(AskWhomTheBagsMintIsFor());
    field.Screenshot("tools_use_target");
    const auto faceLabel = [](std::string_view part) {
        const auto label =
            engine::scene::Find(fmt::format("ToolUseTarget(Clone)/CharSel/Faces/btnFace_Brumo/{}", part));
        return label ? label->Get<engine::UILabel>()->text() : u"?";
    };
    EXPECT_EQ(faceLabel("Hp"), u"HP") << "the healing pattern names HP";
    EXPECT_EQ(faceLabel("Point"), u"1/37");
    field.TapOn("ToolUseTarget(Clone)/CharSel/Faces/btnFace_Brumo");
    ASSERT_TRUE(Settle()) << static_cast<int>(tool->Status()) << " " << Key();
    EXPECT_EQ(Carried(4), (std::vector{kChart})) << "the mint is used up";
    EXPECT_GT(Party().GetHp(1), 1);
    EXPECT_EQ(tool->LatestAction(), Sub::None);
    EXPECT_TRUE(Locks0());
    EXPECT_EQ(test::TakeErrorText(), "");
}

// An item is used by its use button or by a second tap on it. Backing out of the use-target window keeps the item
// chosen with its buttons, but the next tap on it is a first tap again, not a use.
TEST_F(FieldToolTest, BackOutOfTheUseTargetLeavesTheItemTwoTapsFromUse) {
    Party().GetItem(4, kMarshMint, 1);
    OpenTools();
    const auto tool = FieldTool::Get();
    ASSERT_NO_FATAL_FAILURE(AskWhomTheBagsMintIsFor());
    FieldGUIManager::GUIMenu()->CallBackButton();
    ASSERT_TRUE(WaitFor(Status::WaitCommand, 60));
    field.Step(10);
    EXPECT_EQ(Key(), "k_fld_itemsel");
    field.Screenshot("tools_back_from_use_target");

    TapBagRow(kMarshMint);
    field.Step(20);
    EXPECT_EQ(tool->Status(), Status::WaitCommand);
    EXPECT_EQ(tool->LatestAction(), Sub::None);
    EXPECT_EQ(Key(), "k_fld_itemsel");
    TapBagRow(kMarshMint);
    EXPECT_TRUE(WaitFor(Status::UseCmdTargetSelect, 60)) << "the second tap uses it";
    field.Step(12);
    FieldGUIManager::GUIMenu()->CallBackButton();
    ASSERT_TRUE(WaitFor(Status::WaitCommand, 60));
    EXPECT_EQ(Carried(4), (std::vector{kChart, kMarshMint}));
    EXPECT_TRUE(Locks0());
}

// The talk window's texts name the items that they are about: the leaden band that Brumo can neither take off nor
// hand on, the coat handed to him from the bag that he is asked to put on, the hero's blade taken off.
TEST_F(FieldToolTest, TheMessagesNameTheirItems) {
    constexpr int kLeadenBand = 245, kOilskin = 123;
    const auto said = [this] {
        const auto text = [] { return MessageWindowUtility::Control()->WindowControl()->GetLabelText(); };
        EXPECT_TRUE(field.StepUntil([&] { return !MessageWindowUtility::IsWindowClosed() && !text().empty(); }, 300));
        field.Step(30);  // the whole text is out
        std::string said = engine::ToUtf8(text());
        std::ranges::replace(said, '\n', ' ');
        return said;
    };
    Party().GetItem(1, kLeadenBand, 1);
    const std::vector<int> brumo = Carried(1);
    const int band = static_cast<int>(std::ranges::find(brumo, kLeadenBand) - brumo.begin());
    ASSERT_GE(Party().EquipItem(1, band), 0);
    Party().GetItem(4, kOilskin, 1);
    OpenTools();
    const auto tool = FieldTool::Get();
    // Brumo's page, then the band's row, then a button: a second touch on a row that is chosen already would decide.
    const auto takeBand = [&](std::string_view button) {
        tool->TapCharacterTab(*FieldCharacterTab::Get()->characterTab->partyStatusImgBtn[1]);
        field.Step(20);
        field.TapOn(fmt::format("ToolMember(Clone)/List/Page0/Items/Row{}", band));
        field.Step(6);
        field.TapOn(fmt::format("ToolMember(Clone)/Desc/Buttons/Three/{}", button));
    };
    takeBand("Center");
    EXPECT_EQ(said(), "The leaden band is cursed and will not come off!") << "taken off";
    ASSERT_TRUE(Settle());
    takeBand("Right");
    ASSERT_TRUE(WaitFor(Status::Pass, 30));
    field.Step(20);
    field.TapOn("ToolPass(Clone)/Faces/Bag");
    field.Step(6);
    field.TapOn("ToolPass(Clone)/Desc/Decide");
    EXPECT_EQ(said(), "The leaden band is cursed and will not come off!") << "put in the bag";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Carried(1), brumo);

    OpenTheBagAndTapRowOf(kOilskin);
    field.TapOn("ToolBag(Clone)/UseButton/Two/Right");
    ASSERT_TRUE(WaitFor(Status::Pass, 30));
    field.Step(10);
    field.TapOn("ToolPass(Clone)/Faces/Face1");
    field.Step(6);
    field.TapOn("ToolPass(Clone)/Desc/Decide");
    EXPECT_EQ(said(), "Brumo takes the oilskin coat out of the bag.");
    field.Tap({320, 500});
    EXPECT_EQ(said(), "Shall Brumo put on the oilskin coat now?");
    field.TapOn("MessageWindowSelect2(Clone)/Left");
    EXPECT_EQ(said(), "Brumo puts on the oilskin coat.");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Party().GetNowEquipNo(1, EQUIP_ITEM_DRESS), kOilskin);

    tool->TapCharacterTab(*FieldCharacterTab::Get()->characterTab->partyStatusImgBtn[0]);
    field.Step(20);
    const int blade = Party().GetNowEquipNo(0, EQUIP_ITEM_WEAPON);
    ASSERT_EQ(Carried(0).front(), blade);
    field.TapOn("ToolMember(Clone)/List/Page0/Items/Row0");
    field.Step(6);
    field.TapOn("ToolMember(Clone)/Desc/Buttons/Three/Center");
    std::u16string name;
    itemdata::GetItemNameString(blade, name);
    EXPECT_EQ(said(), fmt::format("Hero takes off the {}.", engine::ToUtf8(name)));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Locks0());
}

// The sample's longest names keep within their cells of the member's two columns, drawn smaller where they must be;
// a short one keeps its size.
TEST_F(FieldToolTest, LongNamesKeepWithinTheirCells) {
    constexpr int kPole = 88, kRing = 231, kSabre = 4;
    constexpr std::array kLong{kPole, kRing, kChart};
    for (const int item : {kPole, kRing, kChart, kSabre, kLampOil}) Party().GetItem(0, item, 1);
    OpenTools();
    const std::vector<int> carried = Carried(0);
    float shortScale = 0.0f, smallest = 1000.0f;
    for (int row = 0; row < static_cast<int>(carried.size()); ++row) {
        const std::string path = fmt::format("ToolMember(Clone)/List/Page0/Items/Row{}", row);
        const auto label = engine::scene::Find(path + "/Label");
        const auto cell = test::TouchBounds(path);
        ASSERT_TRUE(label && cell) << path;
        const auto* text = label->Get<engine::UILabel>().get();
        ASSERT_TRUE(text && !text->text().empty()) << path;
        const float right = label->position().x + text->PrintedSize(text->processedText()).x * label->worldScale().x;
        EXPECT_LE(right, cell->max().x) << engine::ToUtf8(text->text());
        EXPECT_EQ(text->processedText().find(u'\n'), std::u16string::npos) << "one line";
        if (carried[row] == kLampOil) shortScale = label->localScale().x;
        if (std::ranges::find(kLong, carried[row]) != kLong.end()) smallest = std::min(smallest, label->localScale().x);
    }
    EXPECT_GT(shortScale, 0.0f) << "the lamp oil is on the page";
    EXPECT_LT(smallest, shortScale) << "a long name is drawn smaller than a short one";
}

// A message at the top of the screen stands below the party's tabs while they show, so that it hides neither their
// hit points nor half of itself; with the menu closed it is back at its own place, a quarter down the screen.
TEST_F(FieldToolTest, AMessageAtTheTopStandsBelowThePartyTabs) {
    const auto window = [] { return MessageWindowUtility::Control()->WindowControl(); };
    const auto frameTop = [&] { return window()->GetMessageWindowPosition().y + MessageWindow::FRAME_SIZE.y / 2; };
    OpenTools();
    field.TapOn("ToolMember(Clone)/List/Page0/Items/Row0");
    field.Step(6);
    field.TapOn("ToolMember(Clone)/Desc/Buttons/Three/Center");  // the hero takes off his blade
    ASSERT_TRUE(field.StepUntil([] { return !MessageWindowUtility::IsWindowClosed(); }, 120));
    field.Step(10);
    const std::optional<engine::Bounds> tabs = FieldCharacterTab::Get()->TabsBounds();
    ASSERT_TRUE(tabs);
    const float tabsBottom = window()->anchorObject->parent()->ToLocal(tabs->min()).y;
    EXPECT_LE(frameTop(), tabsBottom);
    EXPECT_GT(frameTop(), tabsBottom - 20.0f) << "just below them";
    field.Screenshot("tools_message_below_tabs");
    ASSERT_TRUE(Settle());
    FieldGUIManager::GUIMenu()->CallBackButton();
    ASSERT_TRUE(WaitFor(Status::Exit, 60));
    FieldGUIManager::GUIMenu()->CallBackButton();
    ASSERT_TRUE(field.StepUntil([] { return !FieldCharacterTab::Get()->TabsBounds(); }, 120)) << "the menu closes";

    MessageWindowUtility::Open(MaybeTextView(u"The brook is dry."), MessageWindow::Style::Message,
                               MessageWindow::Position::Upper);
    field.Step(5);
    EXPECT_EQ(window()->GetMessageWindowPosition().y,
              MessageWindow::GetPosFromPosition(MessageWindow::Position::Upper).y);
    MessageWindowUtility::Close();
}

// Every message that a pass, a change of equipment or a discard can show has its text: a missing one would leave
// the talk window empty.
TEST_F(FieldToolTest, EveryMessageOfTheItemCommandsHasItsText) {
    OpenTools();
    CMessage* const talk = normal_cmd::TalkMessage();
    ASSERT_NE(talk, nullptr);
    std::vector<int> numbers = {1010, 1011, 1012, 1013, 1034, 1047, 1048, 1240, 1250};
    for (int number = 1200; number <= 1215; ++number) numbers.push_back(number);
    for (int number = 1230; number <= 1238; ++number) numbers.push_back(number);
    for (const int number : numbers) EXPECT_TRUE(talk->CheckMesNo(number)) << number;
}

}  // namespace
}  // namespace kx
