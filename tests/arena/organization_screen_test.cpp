#include <gmock/gmock.h>

#include "app/field/kx_main_save.hpp"
#include "app/input/touch_game_utility.hpp"
#include "arena/monster_team_data.hpp"
#include "arena/team_details_window.hpp"
#include "arena/team_infomation.hpp"
#include "arena/team_monster_window.hpp"
#include "arena/team_organization.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_label.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_gui_menu.hpp"
#include "menu/field/strategy/strategy_top.hpp"
#include "save/kx_save_data.hpp"
#include "support/errors.hpp"
#include "support/strategy_page.hpp"
#include "support/test_field.hpp"
#include "support/touch_bounds.hpp"
#include "text/lang/lang_func.hpp"

namespace kx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Screen = TeamOrganizationStatus;

// The organisation screen over the sample's town, opened from the strategy page by touch.
class OrganizationScreen : public testing::Test {
protected:
    OrganizationScreen() {
        field.Step(10);
        save.Scenario.SetBitFlag(save_def::SCN_BITFLG_MONSTEAM_ON, true);
    }

    void Stock(std::initializer_list<int> ids) {
        for (const int id : ids) save.MonsterTeam.AddStock(id);
    }

    static TeamOrganization& Flow() { return *TeamOrganization::Get(); }

    // Until the screen waits on `screen`, and its slides have settled.
    void WaitFor(Screen screen) {
        ASSERT_TRUE(field.StepUntil(
            [&] {
                return TeamOrganization::Get() && Flow().Status() == Screen::WaitCommand &&
                       Flow().CurrentScreen() == screen;
            },
            90));
        field.Step(30);
    }

    void Open() {
        ASSERT_NO_FATAL_FAILURE(test::OpenStrategyPage(field));
        field.TapOn("StrategyTop_6ver(Clone)/Btn7");
        ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::Top));
    }

    // From the screen's top to the edit of its first team.
    void EditTheFirstTeam() {
        Tap("TeamOrganizeTop(Clone)/Teams");
        ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::Detail));
        Tap("TeamDetails(Clone)/Info/EditStart");
        ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::Organize));
    }

    void Tap(std::string_view path, int frames = 30) {
        field.TapOn(path);
        field.Step(frames);
    }

    static const engine::UILabel* Text(std::string_view path) {
        const auto object = engine::scene::Find(path);
        const auto label = object ? object->Get<engine::UILabel>() : nullptr;
        if (!label) ADD_FAILURE() << "no label " << path;
        static const engine::UILabel none;
        return label ? label.get() : &none;
    }

    test::TestField field{"m01"};
    CKxSaveData& save = kx_main::SaveData();
};

// Left on the second team's page, the kept details window comes back on the first team, which an edit then changes.
TEST_F(OrganizationScreen, TheDetailsOpenAgainOnTheFirstTeam) {
    save.Scenario.SetBitFlag(save_def::SCN_BITFLG_BTLLOAD_VICTORY_B, true);  // two teams
    Stock({510, 511, 512, 513});
    ASSERT_NO_FATAL_FAILURE(Open());
    Tap("TeamOrganizeTop(Clone)/Teams");
    ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::Detail));
    Tap("TeamDetails(Clone)/Details/Pager/Counter/Forward");
    ASSERT_EQ(Flow()._detailsWindow->teamId(), 1);

    field.Back();
    ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::Top));
    field.Back();
    ASSERT_TRUE(field.StepUntil([] { return StrategyTop::Get()->Status() == StrategyTopStatus::WaitCommand; }, 60));
    field.Step(30);
    field.TapOn("StrategyTop_6ver(Clone)/Btn7");
    ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::Top));
    Tap("TeamOrganizeTop(Clone)/Teams");
    ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::Detail));
    const Link<TeamDetailsWindow> details = Flow()._detailsWindow;
    EXPECT_EQ(details->GetCurrentPageNo(), 0);
    EXPECT_EQ(details->teamId(), 0);
    EXPECT_EQ(Text("TeamDetails(Clone)/Details/List/Page0/Member1/Content/RaceGroup/Race")->processedText(),
              u"Mire Toad")
        << "the species";
    Tap("TeamDetails(Clone)/Info/EditStart");
    EXPECT_THAT(details->TeamMember(), ElementsAre(510, 511, 512));

    // Each place's label keeps its own text, whose tag takes the member's name or what the empty place is called.
    const engine::UILabel* first = Text("Organize/Places/Mini0/Name");
    const engine::UILabel* second = Text("Organize/Places/Mini1/Name");
    EXPECT_EQ(first->processedText(), u"Mossback");
    Tap("TeamDetails(Clone)/Organize/Places/Mini1/Touch");
    EXPECT_EQ(second->processedText(), u"Second place");
    EXPECT_EQ(first->messageId, 64160);
    EXPECT_EQ(second->messageId, 64161);
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
}

// A flick across the teams turns the page only once the second team is open: before, the first team's page stays,
// with no page marker; after, the marker shows and the second page is an empty team, its places saying so.
TEST_F(OrganizationScreen, OnlyAnOpenSecondTeamHasAPage) {
    Stock({510, 511, 512});
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second ? "two teams" : "one team");
        save.Scenario.SetBitFlag(save_def::SCN_BITFLG_BTLLOAD_VICTORY_B, second);
        if (second) {
            field.TapOn("StrategyTop_6ver(Clone)/Btn7");
            ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::Top));
        } else {
            ASSERT_NO_FATAL_FAILURE(Open());
        }
        Tap("TeamOrganizeTop(Clone)/Teams");
        ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::Detail));
        field.Play("press 520 500\nmove 420 500\nmove 320 500\nmove 220 500\nmove 120 500\nrelease\nwait 40");
        const Link<TeamDetailsWindow> details = Flow()._detailsWindow;
        EXPECT_EQ(details->GetCurrentPageNo(), second ? 1 : 0);
        EXPECT_EQ(details->teamId(), second ? 1 : 0);
        const auto pager = engine::scene::Find("TeamDetails(Clone)/Details/Pager");
        EXPECT_EQ(pager && pager->active(), second) << "the page marker";
        if (second) {
            field.Screenshot("team_second_page");
            for (const char* member : {"Member1", "Member2", "Member3"}) {
                const std::string panel = std::string("TeamDetails(Clone)/Details/List/Page1/") + member;
                EXPECT_EQ(Text(panel + "/Empty/Label")->processedText(), u"No monster here");
                const auto object = engine::scene::Find(panel);
                EXPECT_TRUE(object && std::abs(object->position().x) < 1.0f) << member << " stands in its place";
            }
        }
        field.Back();
        ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::Top));
        field.Back();
        ASSERT_TRUE(field.StepUntil([] { return StrategyTop::Get()->Status() == StrategyTopStatus::WaitCommand; }, 60));
        field.Step(30);
    }
}

// With two teams, a flick over the stock list while a team is edited turns the stock's pages only: the edit stays on
// its team, and ending it writes that team.
TEST_F(OrganizationScreen, AFlickDuringAnEditKeepsItsTeam) {
    save.Scenario.SetBitFlag(save_def::SCN_BITFLG_BTLLOAD_VICTORY_B, true);
    Stock({510, 511, 512, 513});
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(EditTheFirstTeam());
    field.Play("press 520 560\nmove 420 560\nmove 320 560\nmove 220 560\nmove 120 560\nrelease\nwait 40");
    EXPECT_EQ(Flow()._detailsWindow->teamId(), 0);
    Tap("TeamDetails(Clone)/Organize/Places/Mini1/Touch");
    Tap("TeamDetails(Clone)/Organize/EditEnd", 40);
    std::array<int, 3> first{}, second{};
    save.MonsterTeam.GetPartyInfo(0, first);
    save.MonsterTeam.GetPartyInfo(1, second);
    EXPECT_THAT(first, ElementsAre(510, 512, 0));
    EXPECT_THAT(second, ElementsAre(513, 0, 0));
}

// What a member is (its kind, race and family) and its five values each stand under a caption, the same small gap
// after it, whatever the caption's width.
TEST_F(OrganizationScreen, EachValueStandsTheSameGapAfterItsCaption) {
    Stock({510, 511, 512});
    ASSERT_NO_FATAL_FAILURE(Open());
    Tap("TeamOrganizeTop(Clone)/Teams");
    ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::Detail));
    std::vector<float> gaps;
    std::vector<std::string> captions;
    for (const char* value : {"Kind", "Race", "Family", "Hp", "Mp", "Attack", "Defence", "Agility"}) {
        const std::string group = std::string("TeamDetails(Clone)/Details/List/Page0/Member1/Content/") + value;
        const engine::UILabel* caption = Text(group + "Group/" + value + "Caption");
        const engine::UILabel* number = Text(group + "Group/" + value);
        const float right = caption->object().position().x +
                            caption->PrintedSize(caption->processedText()).x * caption->object().worldScale().x;
        gaps.push_back(number->object().position().x - right);
        captions.push_back(engine::ToUtf8(caption->processedText()) + " " + engine::ToUtf8(number->processedText()));
    }
    EXPECT_THAT(captions, testing::IsSupersetOf({"Kind bog toad", "Race Mire Toad", "HP 63"}));
    const auto [least, most] = std::ranges::minmax(gaps);
    EXPECT_GE(least, 4.0f);
    EXPECT_LE(most - least, 2.0f) << testing::PrintToString(gaps);
}

// On the edit and on the farewell list, back first closes an open sort window, and only that.
TEST_F(OrganizationScreen, BackWithTheSortWindowOpenClosesOnlyIt) {
    Stock({510, 511, 512});
    ASSERT_NO_FATAL_FAILURE(Open());
    const Link<TeamMonsterWindow> list = Flow()._monsterWindow;
    ASSERT_NO_FATAL_FAILURE(EditTheFirstTeam());
    // The list's order and sort button stand under the list and clear of the back and close buttons of the corners.
    const auto entries = test::TouchBounds("TeamMonster(Clone)/List");
    const auto sort = test::TouchBounds("TeamMonster(Clone)/Footer/SortButton");
    const auto corners = test::TouchBounds("BackClose_Btn(Clone)");
    ASSERT_TRUE(entries && sort && corners);
    EXPECT_LE(sort->max().y, entries->min().y);
    EXPECT_GE(sort->min().y, corners->max().y);
    for (const Screen screen : {Screen::Organize, Screen::FareWell}) {
        Tap("TeamMonster(Clone)/Footer/SortButton");
        ASSERT_TRUE(list->IsShowSortWindow()) << static_cast<int>(screen);
        field.Back();
        field.Step(30);
        EXPECT_FALSE(list->IsShowSortWindow()) << static_cast<int>(screen);
        EXPECT_EQ(Flow().CurrentScreen(), screen);
        if (screen == Screen::FareWell) break;
        // Out to the top and on to the farewell list, whose notice a tap puts away.
        field.Back();
        ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::Detail));
        field.Back();
        ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::Top));
        Tap("TeamOrganizeTop(Clone)/FareWell", 40);
        field.Tap({320, 500});
        ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::FareWell));
    }
    EXPECT_EQ(save.MonsterTeam.GetNowMemberNum(), 3);
}

// Four entries a page: the fifth monster stands alone on the second page, and once it has gone the first page comes.
TEST_F(OrganizationScreen, AFarewellThatEmptiesTheLastPageShowsThePageBefore) {
    save.Scenario.SetBitFlag(save_def::SCN_BITFLG_BTLLOAD_VICTORY_G, true);  // six places
    // The fifth is no team monster: with no sort row it lists last, and its missing records are reported.
    constexpr int kStranger = 101;
    Stock({510, 511, 512, 513, kStranger});
    ASSERT_NO_FATAL_FAILURE(Open());
    const Link<TeamMonsterWindow> list = Flow()._monsterWindow;
    Tap("TeamOrganizeTop(Clone)/FareWell", 40);
    field.Tap({320, 500});
    ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::FareWell));
    Tap("TeamMonster(Clone)/Footer/Counter/Forward");
    ASSERT_EQ(list->GetCurrentPageNo(), 1);
    Tap("TeamMonster(Clone)/List/Page1/Entry4");
    field.TapOn("Left");  // yes, let it go
    field.Step(60);
    EXPECT_FALSE(save.MonsterTeam.CheckStock(kStranger));
    EXPECT_EQ(list->GetCurrentPageNo(), 0);
    EXPECT_THAT(test::TakeErrorText(), HasSubstr("101"));
}

// The close button slides every window out, waits for the slides and closes the whole menu.
TEST_F(OrganizationScreen, CloseSlidesTheWindowsOutAndLeavesTheMenu) {
    Stock({510, 511, 512});
    ASSERT_NO_FATAL_FAILURE(Open());
    Tap("TeamOrganizeTop(Clone)/Teams");
    ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::Detail));
    field.TapOn("BackClose_Btn(Clone)/Close");
    ASSERT_TRUE(field.StepUntil([] { return !TouchGameUtility::fieldMenuOpened; }, 150));
    EXPECT_FALSE(Flow()._detailsWindow->IsMove);
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
}

// Windows sliding away after a close or a change of screen still take touches: none of their presses, nor the back
// key, may start another screen, or the menu would be left open with no close button in.
TEST_F(OrganizationScreen, PressesFromWindowsSlidingAwayAreNotHeard) {
    Stock({510, 511, 512});
    ASSERT_NO_FATAL_FAILURE(Open());
    field.TapOn("BackClose_Btn(Clone)/Close");
    field.Step(1);
    ASSERT_EQ(Flow().Status(), Screen::Finish);
    Flow().PressTeamOrganize();  // the top window's button, as it slides out
    Flow().BackButton();
    ASSERT_TRUE(field.StepUntil([] { return !TouchGameUtility::fieldMenuOpened; }, 150));
    EXPECT_EQ(Flow().CurrentScreen(), Screen::Top);

    field.Step(30);
    ASSERT_NO_FATAL_FAILURE(test::OpenStrategyPage(field));
    field.TapOn("StrategyTop_6ver(Clone)/Btn7");
    ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::Top));
    Flow().PressTeamOrganize();
    Flow().PressFareWell();  // the other button of the top window, now sliding out
    ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::Detail));
    Flow().PressStockMonsterListFareWell(510, 0);
    Flow().PressTeamEditEnd();
    field.Step(10);
    EXPECT_EQ(Flow().CurrentScreen(), Screen::Detail);
    EXPECT_FALSE(TouchGameUtility::messageWindowOpened);
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
}

// The Chinese languages have no order by reading: their own list window's first order is by number.
TEST_F(OrganizationScreen, InChineseTheFirstOrderIsByNumber) {
    lang_func::SetLanguageCode(7, false);
    Stock({510, 511, 512});
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Flow()._monsterWindow->windowPrefabFilename, "BattleCommon/TeamMonster_china");
    Tap("TeamOrganizeTop(Clone)/FareWell", 40);
    field.Tap({320, 500});
    ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::FareWell));
    Tap("TeamMonster_china(Clone)/Footer/SortButton");
    EXPECT_FALSE(engine::scene::Find("TeamMonster_china(Clone)/Sort/Items/Row7")) << "seven orders";
    Tap("TeamMonster_china(Clone)/Sort/Items/Row0");
    Tap("TeamMonster_china(Clone)/Sort/Desc/Decide");
    EXPECT_EQ(StockMonsterProfile::sortCategoryProperty(), StockMonsterProfile::SortCategory::Id);
    EXPECT_EQ(Text("TeamMonster_china(Clone)/Sort/Items/Row0/Label")->processedText(), u"By number");
}

// The team's rounds and calls show only once the hero has learnt to read them; learnt while the screen was left
// standing, they show at its next opening.
TEST_F(OrganizationScreen, TheCountsShowOnceTheHeroCanReadThem) {
    Stock({510, 511, 512});
    save.UserData.ParamData[0].magic_bit &= ~uint64_t{512};
    ASSERT_NO_FATAL_FAILURE(Open());
    Tap("TeamOrganizeTop(Clone)/Teams");
    ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::Detail));
    EXPECT_EQ(Text("TeamDetails(Clone)/Info/Turns")->processedText(), u"");
    EXPECT_EQ(Text("TeamDetails(Clone)/Info/Calls")->processedText(), u"");
    field.Back();
    ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::Top));
    field.Back();
    ASSERT_TRUE(field.StepUntil([] { return StrategyTop::Get()->Status() == StrategyTopStatus::WaitCommand; }, 60));
    field.Step(30);

    save.UserData.LearnSpell(0, 512);
    save.SetShortFlag(40, 2);
    field.TapOn("StrategyTop_6ver(Clone)/Btn7");
    ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::Top));
    Tap("TeamOrganizeTop(Clone)/Teams");
    ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::Detail));
    EXPECT_THAT(engine::ToUtf8(Text("TeamDetails(Clone)/Info/Turns")->processedText()), HasSubstr("4"));
    EXPECT_THAT(engine::ToUtf8(Text("TeamDetails(Clone)/Info/Calls")->processedText()), HasSubstr("2"));
}

// The team's heading is its name and then the title its members earn together; a team not yet named goes by the
// title alone.
TEST_F(OrganizationScreen, AnUnnamedTeamIsHeadedByItsTitleAlone) {
    Stock({510, 511, 512});
    for (const std::u16string name : {u"", u"AB"}) {
        SCOPED_TRACE(engine::ToUtf8(name));
        save.MonsterTeam.SetTeamName(0, name);
        if (name.empty()) {
            ASSERT_NO_FATAL_FAILURE(Open());
        } else {
            field.TapOn("StrategyTop_6ver(Clone)/Btn7");
            ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::Top));
        }
        Tap("TeamOrganizeTop(Clone)/Teams");
        ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::Detail));
        EXPECT_EQ(Text("TeamDetails(Clone)/NameBar/TeamName")->processedText(),
                  name.empty() ? u"The Lantern Bog" : u"AB, The Lantern Bog");
        field.Back();
        ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::Top));
        field.Back();
        ASSERT_TRUE(field.StepUntil([] { return StrategyTop::Get()->Status() == StrategyTopStatus::WaitCommand; }, 60));
        field.Step(30);
    }
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

// The close pressed while the farewell screen's notice or its question shows closes the whole menu, and the words
// with it: no lock stays, and the question can no longer let the monster go.
TEST_F(OrganizationScreen, ACloseDuringTheFarewellsWordsTakesThemDown) {
    Stock({510, 511, 512});
    for (const bool question : {false, true}) {
        SCOPED_TRACE(question ? "question" : "notice");
        ASSERT_NO_FATAL_FAILURE(Open());
        Tap("TeamOrganizeTop(Clone)/FareWell", 40);
        if (question) {
            field.Tap({320, 500});
            ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::FareWell));
            Tap("TeamMonster(Clone)/List/Page0/Entry0");
        }
        ASSERT_TRUE(TouchGameUtility::messageWindowOpened);
        FieldGUIManager::GUIMenu()->CallCloseButton();
        ASSERT_TRUE(field.StepUntil([] { return !TouchGameUtility::fieldMenuOpened; }, 150));
        field.Step(20);
        EXPECT_FALSE(TouchGameUtility::messageWindowOpened);
        EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
        EXPECT_TRUE(save.MonsterTeam.CheckStock(510));
        EXPECT_TRUE(save.MonsterTeam.CheckStock(511));
    }
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

/// Whether each entry of the stock list's first page takes a touch, in entry order.
std::vector<bool> Usable(const TeamMonsterWindow& list) {
    std::vector<bool> usable;
    for (int k = 0; k < list.StockNum() && k < 4; ++k) {
        const PrefabChildTag* entry = list.GetChild(k);
        const auto colliders = entry->object().GetAllInTree<engine::BoxCollider>(engine::Search::InactiveToo);
        usable.push_back(!colliders.empty() && colliders.front()->enabled());
    }
    return usable;
}

/// Whether each entry shows its member's mark.
std::vector<bool> Marked(const TeamMonsterWindow& list) {
    std::vector<bool> marked;
    for (int k = 0; k < list.StockNum() && k < 4; ++k) marked.push_back(list.IsMarked(k));
    return marked;
}

// While a team being edited has three members only they stay usable in the stock; a member taken out makes every
// entry usable again. On the farewell screen the entries keep what they had while the notice shows, and are all
// usable once it is closed.
TEST_F(OrganizationScreen, AFullTeamLeavesOnlyItsMembersUsable) {
    save.Scenario.SetBitFlag(save_def::SCN_BITFLG_BTLLOAD_VICTORY_G, true);  // six places
    Stock({510, 511, 512, 513});
    ASSERT_NO_FATAL_FAILURE(Open());
    const Link<TeamMonsterWindow> list = Flow()._monsterWindow;
    ASSERT_NO_FATAL_FAILURE(EditTheFirstTeam());
    const std::vector<bool> members = Marked(*list);
    ASSERT_EQ(std::ranges::count(members, true), 3);
    EXPECT_EQ(Usable(*list), members) << "a full team";
    Tap("TeamDetails(Clone)/Organize/Places/Mini1/Touch");
    EXPECT_EQ(Usable(*list), std::vector<bool>(4, true)) << "two members";
    const auto outsider = std::ranges::find(members, false) - members.begin();
    Tap(fmt::format("TeamMonster(Clone)/List/Page0/Entry{}", outsider));
    EXPECT_EQ(std::ranges::count(Marked(*list), true), 3);
    EXPECT_EQ(Usable(*list), Marked(*list)) << "full again";

    field.Back();  // the edit is not written
    ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::Detail));
    field.Back();
    ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::Top));
    Tap("TeamOrganizeTop(Clone)/FareWell", 40);
    ASSERT_TRUE(TouchGameUtility::messageWindowOpened) << "the notice";
    list->SetEnableMonsterButton(false, false);  // as a screen before it may have left them
    field.Step(30);
    EXPECT_EQ(Usable(*list), std::vector<bool>(4, false)) << "under the notice";
    field.Tap({320, 500});
    ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::FareWell));
    EXPECT_EQ(Usable(*list), std::vector<bool>(4, true));
}

// With nothing in the stock the farewell screen shows the list's empty state and no notice, and leaves as usual.
TEST_F(OrganizationScreen, AnEmptyStocksFarewellShowsNoNotice) {
    ASSERT_NO_FATAL_FAILURE(Open());
    Tap("TeamOrganizeTop(Clone)/FareWell", 40);
    ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::FareWell));
    EXPECT_FALSE(TouchGameUtility::messageWindowOpened);
    EXPECT_TRUE(Flow()._monsterWindow->IsNoExistMonster());
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    field.Back();
    ASSERT_NO_FATAL_FAILURE(WaitFor(Screen::Top));
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
}

}  // namespace
}  // namespace kx
