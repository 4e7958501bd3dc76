/*
 * Drives the choice of a target in battle, from counting the possible targets to marking the
 * decision on the monsters. The manager works out the action's reach and the number of choices,
 * the button window pages through groups, and the monster window shows cursors while choosing and
 * face markers once decided. A selection lives in the monster window first and reaches the manager
 * only when the choice is ended with a decision. The fixture loads the real screens over five
 * monsters, and a parameterised variant takes pictures at several screen sizes.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "battle/action/data/btl_act_data.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/ui/attack_target_select_window.hpp"
#include "battle/ui/battle_gui_menu.hpp"
#include "battle/ui/battle_monster_name.hpp"
#include "battle/ui/battle_screens_fixture.hpp"
#include "battle/ui/list_and_chara_select_window.hpp"
#include "battle/ui/monster_select_window.hpp"
#include "battle/ui/monster_target_select.hpp"
#include "engine/host/screen.hpp"
#include "engine/scene/frame.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "port/file.hpp"
#include "support/party_ai_battle.hpp"
#include "support/party_fixture.hpp"
#include "ui/framework/prefab_tag.hpp"

namespace kx::test {
namespace {

using C = BattleCommand;
using R = TARGET_RANGE;

/// The battle interface scene with its target choice loaded, over a battle of three monsters in the first group and
/// two in the second.
class TargetChoice : public ScreenSize, public PartyTest {
protected:
    // ScreenSize is the first base, so the size is set before the party, the battle and the
    // screens are built.
    explicit TargetChoice(std::pair<int, int> size = kLayoutSize) : ScreenSize(size) {
        for (const int cid : {1, 2}) party.JoinPartyChara(cid);
        battle.Add(GROUP_ID::HEROES, 0, 20);
        for (int place = 0; place < 3; ++place) Monster(GROUP_ID::MONSTERS1, place, place + 1);
        for (int place = 0; place < 2; ++place) Monster(GROUP_ID::MONSTERS2, place, place + 1);
        LoadBattleScreens(test);
        window = MonsterSelectWindow::Instance();
        window->Load();
        // Loading and creation each finish over several frames and must be waited for in this
        // order. A constructor cannot use the ASSERT macros, so a timeout is recorded here and the
        // test body still runs.
        EXPECT_TRUE(test.StepUntil([&] { return window->IsLoaded(); }));
        window->CreateStart();
        EXPECT_TRUE(test.StepUntil([&] { return window->IsCreateWindow(); }));
        test.Step();
        list = engine::Object::Create("list")->Add<ListAndCharaSelectWindow>();
    }

    BTL_CHARA_INFO& Monster(GROUP_ID group, int place, int subId) {
        BTL_CHARA_INFO& monster = battle.Add(group, place, 5);
        monster.unit_id = monster.first_unit_id = 101;  // the Downs' first monster
        // The sub ids start again at 1 in each group, so only group and place together identify a
        // monster.
        monster.monster_sub_id = static_cast<int16_t>(subId);
        return monster;
    }

    /// The first spell of the sample's action table that reaches that far.
    static int SpellOf(R range) {
        for (int id = 1; id < 700; ++id) {
            // Ids without an entry give null and are skipped. The table has to be loaded by then,
            // which the fixture sees to.
            const ACTION_DATA* const data = btl_act::bactGetActionData(id);
            if (data && data->actionType == ACTION_TYPE::SPELL && data->range == range) return id;
        }
        // No spell has this reach; the caller's check for an id above 0 turns this into a failure.
        return -1;
    }

    EnemySelectManager& manager() { return *BattleGUIMenu::EnemySelectMngr(); }
    AttackTargetSelectWindow& buttons() { return *window->targetSelectWindow; }
    int ActiveCursors() const {
        // Cursors stay in the list when they are switched off, so the active ones are counted
        // instead of taking the list's size.
        return static_cast<int>(std::ranges::count_if(
            window->monsterSelecter, [](const auto& cursor) { return cursor && cursor->object().active(); }));
    }
    // The group and place of each monster that carries the face of party member `order`, in the
    // order of the window's marker list. A marker can be active for another member's sake, hence
    // the check of IsDisp as well.
    std::vector<std::pair<int, int>> Markers(int order) const {
        std::vector<std::pair<int, int>> found;
        for (const auto& marker : window->attackHistory)
            if (marker && marker->object().active() && marker->IsDisp(order))
                found.emplace_back(static_cast<int>(marker->groupId()), marker->groupListId());
        return found;
    }

    PartyAIBattle battle;
    Link<MonsterSelectWindow> window;
    Link<ListAndCharaSelectWindow> list;
};

TEST_F(TargetChoice, TheChoicesAreCountedByTheReachOfTheAction) {
    // manager() dereferences this pointer, so the test has to stop here if it is null.
    ASSERT_TRUE(BattleGUIMenu::EnemySelectMngr());
    // Three and two monsters give 5 single targets, 2 groups or 1 choice of everyone. The last two
    // columns are the target selected at first, where -1 means that the place, or the group too,
    // is left open; group 2 is MONSTERS1.
    const struct {
        R range;
        int count, group, place;
    } cases[] = {
        {R::ONE, 5, 2, 0},
        {R::GROUP, 2, 2, -1},
        {R::ALL, 1, -1, -1},
    };
    for (const auto& c : cases) {
        const int spell = SpellOf(c.range);
        ASSERT_GT(spell, 0) << static_cast<int>(c.range);
        // The manager takes the spell's id from this window's result, so it must be stored before
        // the selector starts.
        list->result()->UseMagicId(spell);
        EXPECT_EQ(manager().StartEnemySelector(0, C::Spell), c.count) << spell;
        EXPECT_EQ(manager().GetAttackAttr(0), c.range);
        EXPECT_EQ(manager().GetActionID(0), spell);
        // Starting from 0 shows that the -1 of the wider reaches is really written.
        int group = 0, place = 0;
        manager().GetInitialTargetMonsterIndex(0, group, place);
        EXPECT_EQ(std::pair(group, place), std::pair(c.group, c.place)) << spell;
    }
    // The 7 proves that the count is reset even though the call returns false; the id of the last
    // spell is dropped as well.
    int count = 7;
    EXPECT_FALSE(manager().MakeTargetAttribute(0, C::Strategy, count)) << "tactics reach no one";
    EXPECT_EQ(count, 0);
    EXPECT_EQ(manager().GetActionID(0), -1);
    EXPECT_EQ(manager().GetActionIDByBattleCommand(1, C::Guard), 78);
    EXPECT_EQ(manager().GetActionIDByBattleCommand(1, C::Store), 262);

    // With one monster left, an attack has one choice: the command input decides it at once.
    for (BTL_CHARA_INFO& c : kx_battle::btlChrMan().battle_chara)
        if (c.IsSide() == 1 && !(c.group_id == GROUP_ID::MONSTERS2 && c.group_list_id == 1)) c.alive = false;
    // Only the second monster of MONSTERS2 is still alive, so the count falls from 5 to 1.
    EXPECT_EQ(manager().StartEnemySelector(0, C::Attack), 1);
}

TEST_F(TargetChoice, AButtonPagesThroughItsGroupAndASecondTapDecides) {
    // The attack's input, as the command menu starts it.
    BattleGUIMenu::Process()->BattleCommandAttack(nullptr, nullptr, nullptr);
    manager().StartEnemySelector(0, C::Attack);
    ASSERT_EQ(manager().GetTargetRange(), R::ONE);
    // This needs the range worked out by StartEnemySelector, so the two calls cannot be swapped.
    manager().SetInitialMonsterSelect(C::Attack);
    // Buttons are numbered from 0 apart from the group ids: button 0 stands for MONSTERS1 (2) and
    // button 1 for MONSTERS2 (3).
    EXPECT_TRUE(buttons().groupInfo(0).btnRootObject->active());
    EXPECT_TRUE(buttons().groupInfo(1).btnRootObject->active());
    EXPECT_FALSE(buttons().groupInfo(2).btnRootObject->active()) << "a group without monsters stays hidden";
    EXPECT_TRUE(buttons().groupInfo(0).btnLRObject->active()) << "arrows for one monster of several";
    // The window preselects the first monster of the first group, as a tap would.
    EXPECT_EQ(window->selectGroupId(), GROUP_ID::MONSTERS1);
    EXPECT_EQ(window->selectGroupListId(), 0);
    EXPECT_EQ(ActiveCursors(), 1);
    const Link<engine::Object> arrow = window->monsterSelecter[0]->object().FindInTree("Sprite");
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(arrow->Get<engine::UISprite>()) << "the cursor has a picture to show";
    EXPECT_EQ(manager().GetCurrentMonsterGroupID(), -1) << "nothing is chosen until the decision";

    // Button 1, its second monster.
    buttons().ChangePage(1, 1, 1);
    EXPECT_EQ(window->selectGroupId(), GROUP_ID::MONSTERS2);
    EXPECT_EQ(window->selectGroupListId(), 1);
    // The cursor has moved to the new monster; the one on the first group has gone out.
    EXPECT_EQ(ActiveCursors(), 1);
    // Passing true decides: the selection is handed to the manager, the cursors go out and member
    // 0's face is put on the monster.
    window->EndMonsterSelect(0, true);
    EXPECT_EQ(std::pair(manager().GetCurrentMonsterGroupID(), manager().GetCurrentMonsterGroupListID()),
              std::pair(3, 1));
    EXPECT_EQ(ActiveCursors(), 0);
    EXPECT_THAT(Markers(0), testing::ElementsAre(std::pair(3, 1)));

    // A second member on the same monster adds a face to the same marker; taking the input back removes only its own.
    window->SetHistory(1, 3, 1);
    EXPECT_THAT(Markers(1), testing::ElementsAre(std::pair(3, 1)));
    // The first face stands on its monster's centre line and the next follows to its right, so that a face never
    // stands beside a neighbouring monster as if aimed at it.
    const auto faceX = [&](int order) {
        // The position is relative to the marker, so 0 is its centre. The -1000 for a missing face
        // fails the check that the first stands at 0.
        for (const auto& marker : window->attackHistory)
            if (marker && marker->object().active() && marker->IsDisp(order))
                return marker->GetIconObject(order)->localPosition().x;
        return -1000.0f;
    };
    EXPECT_EQ(faceX(0), 0.0f);
    EXPECT_GT(faceX(1), faceX(0));
    // Both members share one marker, so it has to stay active for member 1 after member 0's face
    // is taken off.
    window->ClearHistory(0);
    EXPECT_TRUE(Markers(0).empty());
    EXPECT_EQ(Markers(1).size(), 1u);
    window->ClearHistory();
    window->DeactiveAllHistories();
    EXPECT_TRUE(Markers(1).empty());
}

TEST_F(TargetChoice, WideActionsLightTheirMonstersAndACancelMarksNothing) {
    // The arguments are the member, the group, the place and the reach; -1 for a place takes the
    // whole group, and -1 for the group as well takes every monster.
    window->StartMonsterSelect(0, 2, -1, R::GROUP);
    EXPECT_EQ(ActiveCursors(), 3) << "one cursor on each monster of the group";
    // Started again without ending the first choice: the count becomes 5, not 3 + 5.
    window->StartMonsterSelect(0, -1, -1, R::ALL);
    EXPECT_EQ(ActiveCursors(), 5) << "the cursors are reused";
    window->EndMonsterSelect(0, false);
    EXPECT_EQ(ActiveCursors(), 0);
    EXPECT_TRUE(Markers(0).empty()) << "a cancel marks nothing";
    EXPECT_EQ(manager().GetCurrentMonsterGroupID(), -1);

    // A stored target of every monster marks them all.
    window->SetHistory(2, -1, -1);
    EXPECT_EQ(Markers(2).size(), 5u);
    // Group 3 has two monsters, so a stored group target puts a marker on each of them.
    window->SetHistory(0, 3, -1);
    EXPECT_THAT(Markers(0), testing::ElementsAre(std::pair(3, 0), std::pair(3, 1)));
}

/// Pictures of the target choice at the play scripts' three screen shapes, to be looked at.
class TargetChoiceShots : public TargetChoice, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // GetParam is static and its value is set before the fixture is constructed, so it can be used
    // here although the WithParamInterface base is initialised after TargetChoice.
    TargetChoiceShots() : TargetChoice(GetParam()) {}
};

TEST_P(TargetChoiceShots, TheGroupButtons) {
    BattleGUIMenu::Process()->CurrentCommandMenu = C::Attack;
    manager().StartEnemySelector(0, C::Attack);
    manager().SetInitialMonsterSelect(C::Attack);
    window->MoveWindow(true);
    // The frames let the window move and be drawn before the picture is taken.
    test.Step(12);
    // The size in the name, as in battle_target_choice_720x1280, keeps the three runs from
    // overwriting each other's picture.
    test.Screenshot(fmt::format("battle_target_choice_{}x{}", GetParam().first, GetParam().second));
}

// The generated names must be unique and made of letters, digits and underscores, which is why the
// sizes are joined by an x.
INSTANTIATE_TEST_SUITE_P(Sizes, TargetChoiceShots,
                         testing::Values(std::pair(720, 1280), std::pair(1080, 2400), std::pair(1280, 720)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

}  // namespace
}  // namespace kx::test
