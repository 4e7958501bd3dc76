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
    static void Press(int bits) {
        CGamePad& pad = mloop::GetMainGamePad();
        pad.old_pad.button = 0;
        pad.pad.button = static_cast<decltype(pad.pad.button)>(bits);
    }
    struct Selection {
        int grp, sel, list_id = -1, group_list_id = -1, true_grp = -1;
    };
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
    int grp = 1, sel = 2, list_id = 3, group_list_id = 4, true_grp = 5;
    EXPECT_EQ(kx_menu_sub::GetNowSelectTarget(TARGET_RANGE::ONE, grp, sel, list_id, group_list_id, true_grp), 0);
    EXPECT_EQ((std::array{grp, sel, list_id, group_list_id, true_grp}), (std::array{1, 2, 3, 4, 5}))
        << "with no living monster nothing is reported";
}

}  // namespace
}  // namespace kx
