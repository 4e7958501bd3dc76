/*
 * Checks how a battle command finds its target: when the choice can be skipped, how key presses
 * move the selection between living monsters, and which slots blink. Each test fills the shared
 * combatant slots through Monsters, then calls kx_menu_sub directly and compares the returned
 * indices or its state. Slots, target flags and pad are global, so a Monsters object has to be
 * made first in each test to clear what an earlier one left.
 */
#include "app/input/game_pad.hpp"
#include "app/mloop.hpp"
#include "battle/ai/btl_ai_param.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "menu/legacy/kx_menu_sub.hpp"

namespace kx {
namespace {

// The monster groups of a battle, set straight into the combatant slots.
struct Monsters {
    Monsters() {
        for (BTL_CHARA_INFO& slot : kx_battle::btlChrMan().GetCharaInfoPtr()) slot.Initialize();
        kx_menu_sub::Init_KXBattle_TargetFlag();
    }
    // Monsters of a group, one after another in the slots; a group without living ones has hp 0.
    void Group(GROUP_ID group, int count, int hp = 10) {
        // The slot index runs on across calls while group_list_id restarts at 0: after a group of
        // 2, the next group's first monster is in slot 2 with group_list_id 0. Dead groups take up
        // slots too.
        for (int i = 0; i < count; ++i) {
            BTL_CHARA_INFO& c = kx_battle::btlChrMan().GetCharaInfoPtr()[next];
            c.unit_id = 500;
            c.group_id = group;
            c.group_list_id = static_cast<std::int16_t>(i);
            c.monster_sub_id = static_cast<std::int16_t>(i + 1);
            c.scene_id = static_cast<std::int16_t>(128 + next);
            c.sts_param.hp = {10, hp};
            ++next;
        }
    }
    // The previous buttons are cleared so that the given bits stand out as a fresh press, even
    // when the same key was used just before.
    static void Press(int bits) {
        CGamePad& pad = mloop::GetMainGamePad();
        pad.old_pad.button = 0;
        pad.pad.button = static_cast<decltype(pad.pad.button)>(bits);
    }
    struct Selection {
        int grp, sel, list_id = -1, group_list_id = -1, true_grp = -1;
    };
    // The selection comes in by value, is updated in place by GetNowSelectTarget and is handed
    // back. The pad is released afterwards so that no key leaks into a later call; keys of 0
    // evaluate the selection without moving it.
    static Selection Select(TARGET_RANGE range, Selection from, int keys) {
        Press(keys);
        kx_menu_sub::GetNowSelectTarget(range, from.grp, from.sel, from.list_id, from.group_list_id, from.true_grp);
        Press(0);
        return from;
    }

    int next = 0;
};

TEST(BattleTargets, WholeRangesNeedNoChoiceAndAGroupRangeWithNoGroupsFindsNone) {
    Monsters none;
    BTL_AI_PARAM ai;
    ai.range = TARGET_RANGE::ALL_OMIT_SELF;
    // Starts at 2 so that the reset to 0 is visible.
    ai.action_count = 2;
    EXPECT_EQ(kx_menu_sub::CheckAutoBtlRange(ai), 1);
    EXPECT_EQ(ai.target_group_id, GROUP_ID::MONSTERS1);
    EXPECT_EQ(ai.target_group_list_id, 0);
    EXPECT_EQ(std::pair(ai.action_count, ai.action_count_max), std::pair(0, 1));

    for (const TARGET_RANGE range : {TARGET_RANGE::GROUP, TARGET_RANGE::ONE, TARGET_RANGE::NONE}) {
        BTL_AI_PARAM untouched;
        untouched.range = range;
        untouched.action_count = 2;
        EXPECT_EQ(kx_menu_sub::CheckAutoBtlRange(untouched), 0);
        EXPECT_EQ(untouched.action_count, 2);
    }
    // Five different values, so that a write to one of them or a swap would show.
    int grp = 1, sel = 2, list_id = 3, group_list_id = 4, true_grp = 5;
    EXPECT_EQ(kx_menu_sub::GetNowSelectTarget(TARGET_RANGE::ONE, grp, sel, list_id, group_list_id, true_grp), 0);
    EXPECT_EQ((std::array{grp, sel, list_id, group_list_id, true_grp}), (std::array{1, 2, 3, 4, 5}))
        << "with no living monster nothing is reported";
}

TEST(BattleTargets, OneMonsterOfOneGroupIsTargetedWithoutAChoice) {
    Monsters m;
    // Not the first group, so the result must carry the monster's real group id rather than a
    // default.
    m.Group(GROUP_ID::MONSTERS2, 1);
    BTL_AI_PARAM ai;
    ai.range = TARGET_RANGE::ONE;
    ai.action_count = 2;
    EXPECT_EQ(kx_menu_sub::CheckAutoBtlRange(ai), 1);
    EXPECT_EQ(ai.target_group_id, GROUP_ID::MONSTERS2);
    EXPECT_EQ(ai.target_group_list_id, 0);
    EXPECT_EQ(std::pair(ai.action_count, ai.action_count_max), std::pair(0, 1));

    m.Group(GROUP_ID::MONSTERS3, 2);
    BTL_AI_PARAM group;
    group.range = TARGET_RANGE::GROUP;
    // A marker value: when the player still has to choose, the target must be left as it was.
    group.target_group_list_id = 7;
    EXPECT_EQ(kx_menu_sub::CheckAutoBtlRange(group), 0) << "two groups to choose from";
    EXPECT_EQ(group.target_group_list_id, 7);
    EXPECT_EQ(group.action_count_max, 0);
}

TEST(BattleTargets, AGroupThatDiedOutTakesNoIndexAndStepsGoRoundTheCircle) {
    Monsters m;
    m.Group(GROUP_ID::MONSTERS1, 2);
    m.Group(GROUP_ID::MONSTERS2, 2, 0);
    m.Group(GROUP_ID::MONSTERS3, 1);
    m.Group(GROUP_ID::MONSTERS4, 2);
    kx_menu_sub::UpdateCmdTargetInfo();
    const kx_menu_sub::State& s = kx_menu_sub::state();
    // The dead second group is skipped and the living ones close up: grp 0, 1 and 2 stand for
    // MONSTERS1, MONSTERS3 and MONSTERS4, with 2, 1 and 2 monsters.
    EXPECT_EQ(s.btl_grp_num, 3);
    EXPECT_EQ(s.btl_sel_num, (std::array{2, 1, 2, 0}));

    // From the last monster of the last group a group step forward comes round to the first group's head.
    const auto forward = Monsters::Select(TARGET_RANGE::ONE, {.grp = 2, .sel = 1}, 0x4000);
    EXPECT_EQ(std::pair(forward.grp, forward.sel), std::pair(0, 0));
    EXPECT_EQ(forward.true_grp, 0);
    // From the second monster of a group a group step back lands on the previous group's head, not its last.
    const auto back = Monsters::Select(TARGET_RANGE::ONE, {.grp = 2, .sel = 1}, 0x1000);
    EXPECT_EQ(std::pair(back.grp, back.sel), std::pair(1, 0));
    // true_grp still counts the dead group, so MONSTERS3 is grp 1 but true_grp 2.
    EXPECT_EQ(back.true_grp, 2);
    // A monster step crosses into the next group at the end of one.
    const auto monster = Monsters::Select(TARGET_RANGE::ONE, {.grp = 0, .sel = 1}, 0x2000);
    EXPECT_EQ(std::pair(monster.grp, monster.sel), std::pair(1, 0));
    EXPECT_EQ(monster.list_id, 1);
}

TEST(BattleTargets, OnlyTheSelectedMonsterOrGroupBlinks) {
    Monsters m;
    m.Group(GROUP_ID::MONSTERS1, 2);
    m.Group(GROUP_ID::MONSTERS2, 3);
    // A reference, so each call of flagged reads the current flags. Six are compared: the five
    // filled slots and the empty one after them.
    const auto& flags = kx_menu_sub::state().KXBattle_TargetFlag;
    const auto flagged = [&] { return std::vector<bool>(flags.begin(), flags.begin() + 6); };

    Monsters::Select(TARGET_RANGE::ALL, {.grp = 1, .sel = 0}, 0);
    EXPECT_EQ(flagged(), std::vector<bool>(6, false));
    Monsters::Select(TARGET_RANGE::GROUP, {.grp = 1, .sel = 0}, 0);
    EXPECT_EQ(flagged(), (std::vector{false, false, true, true, true, false}));
    // Clears the group's flags on slots 2 to 4, so that the next result comes from the single
    // selection alone.
    kx_menu_sub::Init_KXBattle_TargetFlag();
    Monsters::Select(TARGET_RANGE::ONE, {.grp = 0, .sel = 1}, 0);
    EXPECT_EQ(flagged(), (std::vector{false, true, false, false, false, false}));
}

}  // namespace
}  // namespace kx
