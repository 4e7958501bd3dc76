/*
 * Drives the battle's list window through its item, magic, tactics and party member choices, and
 * checks both the shared result and what can be touched. An Init call fills the window for one
 * member, a row is touched, and a press on the list then acts on that row and updates the result.
 * Window calls take a place in the party, while most party calls take a character number, so
 * OrderOf converts between them. The last tests work on the drawn picture instead, comparing
 * pixels or saving screenshots.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/ui/battle_item_list.hpp"
#include "battle/ui/battle_list_magic.hpp"
#include "battle/ui/battle_list_strategy.hpp"
#include "battle/ui/battle_screens_fixture.hpp"
#include "battle/ui/list_and_chara_select_window.hpp"
#include "battle/ui/party_select.hpp"
#include "engine/host/screen.hpp"
#include "engine/scene/frame.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_label.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "port/file.hpp"
#include "save/user_param.hpp"
#include "support/party_ai_battle.hpp"
#include "support/party_fixture.hpp"
#include "text/table/sysmes.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"

namespace kx::test {
namespace {

/// The battle interface scene with its list window made, over a battle of the party's three members.
class BattleLists : public ScreenSize, public PartyTest {
protected:
    // ScreenSize is the first base, so its constructor runs before PartyTest's and before any
    // scene is loaded.
    explicit BattleLists(std::pair<int, int> size = kLayoutSize) : ScreenSize(size) {
        for (const int cid : {1, 2}) party.JoinPartyChara(cid);
        party.LeavePartyChara(3);
        for (int order = 0; order < 3; ++order) {
            const int cid = party.GetPartyOrder(order);
            // Everyone starts with hit points left, because a fallen member's face cannot be
            // touched.
            party.ParamData[cid].HP.now = 10;
            battle.Add(GROUP_ID::HEROES, cid, 10);
        }
        LoadBattleScreens(test);
        window = ListAndCharaSelectWindow::Instance();
        // Loading and creation each take a number of frames, and creation may start only once
        // loading is done. The tests use the window's panels directly, so both must have finished
        // here.
        window->Load();
        EXPECT_TRUE(test.StepUntil([&] { return window->IsLoaded(); }));
        window->CreateStart();
        EXPECT_TRUE(test.StepUntil([&] { return window->IsCreateWindow; }));
        test.Step();
    }

    /// The order of a character in the party.
    int OrderOf(int cid) const {
        // GetPartyOrder maps a place to a character, so this searches the four places for the
        // reverse. A character who is not in the party gives -1.
        for (int order = 0; order < 4; ++order)
            if (party.GetPartyOrder(order) == cid) return order;
        return -1;
    }
    // The index covers more than list pages: the member faces are a panel in the same list, at
    // AreaItem05CharPict.
    UIAreaItemPanelRadioButton& Panel(int page = 0) const {
        return *window->windowPrefabTag->areaItemPanelList[static_cast<size_t>(page)];
    }
    /// Touches a row as a tap would.
    void Touch(int row) {
        // Selecting the row is not enough by itself; the current list is then told to take up the
        // selected item, as the press calls depend on it.
        Panel().SetSelectButton(row, true, true);
        window->GetCurrentList().ActiveItemItem();
    }
    BattleToolList& tools() { return *window->_toolList; }
    const BattleListResult& result() const { return *window->result(); }

    PartyAIBattle battle;
    Link<ListAndCharaSelectWindow> window;
};

TEST_F(BattleLists, TheHeroShrugsOffACurseThatHoldsTheOthers) {
    party.GetItem(0, kHerb, 1);
    // Items are listed in the order they were received, so the herb is row 0 and the buckler row
    // 1.
    party.GetItem(0, kCursedBuckler, 1);
    window->InitCharacterToolSelect(0);
    EXPECT_EQ(tools().ValidAreaItemNum, 2);
    Touch(1);
    EXPECT_EQ(tools().GetButtonStyle(0, 1), BattleToolList::UseAndEquip);
    tools().PressButtonEquip();
    // Being cursed and being held are separate flags: the hero sets the first but not the second,
    // and his choice is still decided.
    EXPECT_TRUE(tools().IsCurse());
    EXPECT_FALSE(tools().IsNotRemove()) << "the hero is never held";
    EXPECT_EQ(tools().curseMsgNo(), BattleToolList::kCurseOnHero);
    EXPECT_TRUE(result().IsDecide());
    const int shield = user_param::equip_type_convert2(kCursedBuckler);
    EXPECT_EQ(party.GetNowEquipNo(0, shield), kCursedBuckler);

    const int tansy = OrderOf(2);
    // This is the only item the test gives character 2, so it is touched as row 0.
    party.GetItem(2, kCursedBuckler, 1);
    window->InitCharacterToolSelect(tansy);
    Touch(0);
    tools().PressButtonEquip();
    EXPECT_EQ(tools().curseMsgNo(), BattleToolList::kCurseOnOther);
    EXPECT_TRUE(tools().IsNotRemove());
    EXPECT_FALSE(result().IsDecide()) << "the choice stays open after the curse's message";
    EXPECT_EQ(party.GetNowEquipNo(2, shield), kCursedBuckler);

    // Taking it off again is refused, naming the worn item, and the list stays open.
    window->InitCharacterToolSelect(tansy);
    Touch(0);
    // The same row now offers unequip, because the buckler is being worn.
    EXPECT_EQ(tools().GetButtonStyle(tansy, 0), BattleToolList::UseAndUnequip);
    tools().PressButtonUnequip();
    EXPECT_EQ(tools().curseMsgNo(), BattleToolList::kCurseHolds);
    EXPECT_TRUE(tools().IsNotRemove());
    EXPECT_FALSE(result().IsDecide());
    EXPECT_EQ(party.GetNowEquipNo(2, shield), kCursedBuckler) << "the curse keeps it on";
}

TEST_F(BattleLists, AnItemUseRemembersItsCarrySlotAcrossPages) {
    // Eight items spill onto a second page. The herb and the antidote are each given twice, so the
    // item number alone cannot tell which copy was chosen.
    for (const int item : {kHerb, kAntidote, kCoat, kSword, kSpear, kDunceCap, kHerb, kAntidote})
        party.GetItem(0, item, 1);
    window->InitCharacterToolSelect(0);
    EXPECT_TRUE(window->childTags()[ListAndCharaSelectWindow::Child02ItemList]
                    ->otherGameObjectList[ListAndCharaSelectWindow::NextBackObj]
                    ->active())
        << "the page controls show for two pages";
    ASSERT_TRUE(window->windowPrefabTag->circularList[0]->MoveForward());
    test.Step(10);
    // The second page's empty rows stay untouchable when the colliders come back.
    window->SetItemListCollider(false);
    // Turning the colliders on again is not done blindly: row 1 holds the eighth item and becomes
    // touchable, while row 3 is empty and stays off.
    window->SetItemListCollider(true);
    EXPECT_TRUE(Panel(1).listItems[1]->object().Get<engine::BoxCollider>()->enabled());
    EXPECT_FALSE(Panel(1).listItems[3]->object().Get<engine::BoxCollider>()->enabled());
    Panel(1).SetSelectButton(1, true, true);
    tools().PresetForUse();
    // A page holds six rows, so row 1 of the second page is slot 6 + 1 = 7, counted from 0. The
    // other antidote is in slot 1.
    EXPECT_EQ(window->GetUseItemListIndex(0), 7) << "row 1 of the second page";
    EXPECT_EQ(ListAndCharaSelectWindow::UseItemListIndexOf(0), 7);
    EXPECT_EQ(result().UseItemId(), kAntidote);
}

TEST_F(BattleLists, AMemberWithNothingToListIsNamedInTheEmptyList) {
    sysmes::LoadSystemMes({});  // the characters' names among the item texts
    window->InitCharacterMagicSelect(OrderOf(2));
    EXPECT_EQ(window->GetCurrentList().ValidAreaItemNum, 0);
    const engine::UILabel& empty =
        *window->childTags()[ListAndCharaSelectWindow::Child02ItemList]->textList[ListAndCharaSelectWindow::TextNoItem];
    EXPECT_EQ(empty.messageId, 62150);
    // The expected text is built from the name lookup, so it follows whatever name the loaded
    // texts give character 2.
    EXPECT_EQ(empty.text(), GUIUtility::GetNameByUnitID(2).value_or(u"?") + u" knows no spells.");
    EXPECT_FALSE(window->childTags()[ListAndCharaSelectWindow::Child02ItemList]
                     ->otherGameObjectList[ListAndCharaSelectWindow::NextBackObj]
                     ->active());
}

TEST_F(BattleLists, TheTacticsListOffersEveryTacticButTheMembersOwn) {
    // The second argument is the member's present tactic. It sits in row 2, and only that row's
    // collider is expected to be off.
    window->InitStrategySelect(0, BattleTactics::InochiDaijini);
    EXPECT_FALSE(Panel().listItems[2]->object().Get<engine::BoxCollider>()->enabled()) << "its own row";
    EXPECT_TRUE(Panel().listItems[4]->object().Get<engine::BoxCollider>()->enabled());
    Touch(4);
    window->_strategyList->PressButtonChange();
    EXPECT_EQ(result().UseStrategyId(), BattleTactics::TensionTamero);
    EXPECT_TRUE(result().IsDecide());
    window->ResetResult();
    EXPECT_FALSE(result().IsDecide());

    // This tactic matches none of the five rows, so no row is blocked.
    window->InitStrategySelect(0, BattleTactics::MeireiSasero);
    for (int row = 0; row < 5; ++row)
        EXPECT_TRUE(Panel().listItems[static_cast<size_t>(row)]->object().Get<engine::BoxCollider>()->enabled()) << row;
    Touch(1);
    window->_strategyList->PressButtonChange();
    EXPECT_EQ(result().UseStrategyId(), BattleTactics::BatchiriGanbare);
}

TEST_F(BattleLists, FacesAreFoundByNameAndASecondTapNamesTheMember) {
    PartySelect& faces = *window->_partySelect->partySelecter;
    const int tansy = OrderOf(2);
    // Faces have their own positions, which need not match the party order, so the icon number
    // must be looked up before it is used as an index.
    const int icon = faces.GetCharSelWindowIconNo(tansy);
    ASSERT_GE(icon, 0);
    EXPECT_EQ(faces.playerInfo(icon).order, tansy);
    const int orvelIcon = [&] {
        // Three members leave one of the four faces without a valid player; its position is
        // searched for rather than assumed.
        for (int i = 0; i < 4; ++i)
            if (!faces.playerInfo(i).valid) return i;
        return -1;
    }();
    ASSERT_GE(orvelIcon, 0) << "the fourth face has no member";
    const auto& others = window->childTags()[ListAndCharaSelectWindow::Child05CharSel]->otherGameObjectList;
    EXPECT_FALSE(others[static_cast<size_t>(orvelIcon)]->active());

    // An empty callback is enough, as the test reads the chosen target from the window afterwards.
    window->SetDecidePartyMemberMethod([] {});
    UIAreaItemPanelRadioButton& panel = Panel(ListAndCharaSelectWindow::AreaItem05CharPict);
    // The face is picked by its object's name, so the test does not depend on where it stands in
    // the panel.
    for (int i = 0; i < static_cast<int>(panel.listItems.size()); ++i)
        if (panel.listItems[static_cast<size_t>(i)]->object().name == "btnFace_Tansy") panel.set_selectBtnIndex(i);
    faces.TwiceTapCharcter();
    int group = -1, place = -1;
    window->GetUseTargetPlayer(group, place);
    // The party is group 0, and the place is the member's order, not the icon number.
    EXPECT_EQ(std::pair(group, place), std::pair(0, tansy));

    // A fallen member is dimmed and untouchable unless the action revives.
    party.ParamData[2].HP.now = 0;
    // The faces do not follow hit points by themselves here; this call applies the change made
    // above.
    window->SetCharSelWindowIconEnabled(0);
    EXPECT_FALSE(faces.playerInfo(icon).collider->enabled());
}

// The party selector comes in over the list and hides it whole: nothing of the rows under it shows through its frame.
TEST_F(BattleLists, ThePartySelectorHidesTheListRowsUnderIt) {
    for (const int item : {kHerb, kCoat, kAntidote}) party.GetItem(0, item, 1);
    window->InitCharacterToolSelect(0);
    window->MoveWindow(true);
    // The steps let each window finish moving, so that the two pictures differ only in what the
    // test switches off.
    test.Step(8);
    Touch(0);
    window->MovePartySelecterWindow(true);
    test.Step(20);
    // Pixels can be read back only while rasterising is on, so the test stops here if it cannot be
    // enabled.
    ASSERT_TRUE(engine::screen::SetRasterising(true));
    const auto drawn = [&] {
        // A frame has to be drawn after each change, or the pixels read would still show the
        // earlier state.
        test.Step();
        return engine::screen::ReadPixels();
    };
    const std::vector<std::uint8_t> over = drawn();
    // The list and its buttons taken away.
    for (const std::string_view under : {"ItemList", "UseButton"}) {
        const Link<engine::Object> part = engine::scene::Find(under);
        ASSERT_TRUE(part) << under;
        part->set_active(false);
    }
    const std::vector<std::uint8_t> without = drawn();
    // Equal sizes let one index serve both pictures, and an empty picture must not reach the loop.
    ASSERT_EQ(over.size(), without.size());
    ASSERT_FALSE(over.empty());
    // Inside the selector's frame, clear of its border: from the layout's (-280, -50) to (280, -440).
    const int width = engine::screen::Width();
    int differing = 0;
    // The layout's origin is at pixel (320, 480) and its y axis points up, so y from -50 to -440
    // becomes rows 530 to 919, and x from -280 to 280 becomes columns 40 to 599.
    for (int y = 480 + 50; y < 480 + 440; ++y) {
        for (int x = 320 - 280; x < 320 + 280; ++x) {
            // Pixels are four bytes each; the first three are compared and the fourth is left out.
            for (int channel = 0; channel < 3; ++channel) {
                const size_t at = (static_cast<size_t>(y) * width + x) * 4 + channel;
                differing += over[at] != without[at];
            }
        }
    }
    EXPECT_EQ(differing, 0) << "the list and its buttons show through the party selector";
}

/// Pictures of the item list at the play scripts' three screen shapes, to be looked at.
class BattleListShots : public BattleLists, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    BattleListShots() : BattleLists(GetParam()) {}
};

TEST_P(BattleListShots, TheItemList) {
    for (const int item : {kHerb, kCoat, kCursedBuckler, kAntidote}) party.GetItem(0, item, 1);
    window->InitCharacterToolSelect(0);
    window->MoveWindow(true);
    test.Step(8);
    // Row 2 is the cursed buckler, the third item given, so the picture shows it selected.
    Touch(2);
    test.Step(12);
    // Nothing is compared here; the size in the name, as in battle_item_list_720x1280, keeps the
    // three pictures apart.
    test.Screenshot(fmt::format("battle_item_list_{}x{}", GetParam().first, GetParam().second));
}

// The last argument names each case after its size, such as 1080x2400, instead of by a bare index.
INSTANTIATE_TEST_SUITE_P(Sizes, BattleListShots,
                         testing::Values(std::pair(720, 1280), std::pair(1080, 2400), std::pair(1280, 720)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

}  // namespace
}  // namespace kx::test
