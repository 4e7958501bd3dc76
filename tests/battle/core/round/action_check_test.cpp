/*
 * Checks the decisions made before an action takes effect: whether it would change anything, what
 * it costs, whether it misses and whether its target is valid. The fixture supplies an empty
 * action table in which each test fills the records it needs. An action reaches the functions
 * through a combatant's ai_params, which hold its id and a pointer to its record. The two plain
 * tests cover fixed mappings and need no combatants.
 */
#include "battle/core/round/action_check.hpp"
#include "battle/ai/action_list.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/round/round_fixture.hpp"
#include "battle/playseq/vis_command.hpp"

namespace kx::test {
namespace {

using namespace btl_playdata;
using namespace ai_param;
using action_list::ACTION_LIST_E;

TEST(NotDamageTable, EveryEffectHasOneRowAndOthersNone) {
    EXPECT_EQ(get_notdmg_sts_chnginfo(ACTION_EFFECT_E::DAMAGE), nullptr);
    EXPECT_EQ(notdmg_action_resultinfo().size(), 40u);
    for (const NOTDMG_ACTION_RESULTINFO& row : notdmg_action_resultinfo()) {
        // Comparing addresses also rules out duplicates: with two rows for one effect, the lookup
        // could return only one of them and the other would fail here.
        EXPECT_EQ(get_notdmg_sts_chnginfo(row.act_type), &row);
        EXPECT_TRUE(row.react == 1 || row.react == 3);
        EXPECT_NE(row.bit, 0);
    }
    // One effect may cover several statuses. This row cures paralysis and sleep together.
    EXPECT_EQ(get_notdmg_sts_chnginfo(ACTION_EFFECT_E::MAHI_NEMURI_KAIJYO)->bit,
              BTL_STATUS_PARALYSIS | BTL_STATUS_SLEEP);
    EXPECT_EQ(get_notdmg_sts_chnginfo(ACTION_EFFECT_E::ITETSUKU_HADOU)->react, 3);
}

class ActionCheck : public RoundTest {
protected:
    ActionCheck() {
        // One more than the last record number, so that the last id is itself a valid index. The
        // table is not resized afterwards, which keeps the pointers stored by Plan valid.
        kx_battle::monsterAI().m_pActionData.assign(kLastActionRecord + 1, {});
        Action(ACTION_LIST_E::ATTACK, 0);
    }
    ACTION_DATA& Action(int id, int cost) {
        ACTION_DATA& record = kx_battle::monsterAI().m_pActionData[id];
        // The cost is kept in one byte, so tests can use 0 to 255.
        record.usedMP = static_cast<uint8_t>(cost);
        return record;
    }
    static void Plan(BTL_CHARA_INFO& chara, int action) {
        // Id and record pointer are set together, because an id alone would leave the pointer on
        // the previous action.
        chara.ai_params.action_id = action;
        chara.ai_params.p_action_data = kx_battle::monsterAI().getActionDataPtr(action);
    }
};

TEST_F(ActionCheck, ACureChangesOnlyACombatantThatHasItsStatusAndARevivalOnlyTheDead) {
    BTL_CHARA_INFO& sleeper = Hero(0);
    BTL_CHARA_INFO& healthy = Hero(1);
    sleeper.SetState(BTL_STATUS_SLEEP, AI_STATUS_CTRL_OR);
    EXPECT_TRUE(_func_check_chng_status(&sleeper, ACTION_EFFECT_E::MAHI_NEMURI_KAIJYO, 0));
    EXPECT_FALSE(_func_check_chng_status(&healthy, ACTION_EFFECT_E::MAHI_NEMURI_KAIJYO, 0));
    EXPECT_FALSE(_func_check_chng_status(&healthy, ACTION_EFFECT_E::FUKKATSU, 0));
    // Index 1 is the current HP and index 0 the maximum, so this kills the combatant without
    // changing its maximum.
    healthy.sts_param.hp[1] = 0;
    EXPECT_TRUE(_func_check_chng_status(&healthy, ACTION_EFFECT_E::FUKKATSU, 0));
}

TEST_F(ActionCheck, MpIsSpentByTheCostOrAllOfItAndNotByAMonsterAtTheTopOfItsMp) {
    CBattleCharaMan& slots = men;
    BTL_CHARA_INFO& hero = Hero(0);
    hero.sts_param.mp = {50, 40};
    // 255 is not an amount but means all remaining MP. Here 40 are left and 40 go.
    Action(300, 255);
    Plan(hero, 300);
    _action_used_mp(slots, &hero, BTL_CHECK_ACTSTS::OK);
    EXPECT_EQ(hero.GetMp(), 0) << "a cost of 255 takes all";

    hero.sts_param.mp[1] = 40;
    Action(301, 12);
    Plan(hero, 301);
    _action_used_mp(slots, &hero, BTL_CHECK_ACTSTS::NGMP);
    EXPECT_EQ(hero.GetMp(), 40) << "a refused action spends nothing";
    // A silenced combatant still pays: 40 - 12 = 28. Only the refusal for lack of MP above is
    // free.
    _action_used_mp(slots, &hero, BTL_CHECK_ACTSTS::HUSH);
    EXPECT_EQ(hero.GetMp(), 28);

    BTL_CHARA_INFO& monster = Monster(4, 120, 50, 50);
    // With 255 of 255 MP a monster pays nothing, though the action costs 12.
    monster.sts_param.mp = {255, 255};
    Plan(monster, 301);
    _action_used_mp(slots, &monster, BTL_CHECK_ACTSTS::OK);
    EXPECT_EQ(monster.GetMp(), 255);
}

TEST_F(ActionCheck, SomeActionsAlwaysMissAndADeadTargetIsOnlyForActionsOnTheDead) {
    BTL_CHARA_INFO& hero = Hero(0);
    BTL_CHARA_INFO& monster = Monster(4, 120, 0, 50);
    EXPECT_TRUE(_check_PlayerActionMiss(nullptr));
    Plan(hero, ACTION_LIST_E::ZETTAI_MISS);
    EXPECT_TRUE(_check_PlayerActionMiss(&hero));
    Plan(hero, ACTION_LIST_E::ATTACK);
    EXPECT_FALSE(_check_PlayerActionMiss(&hero));

    EXPECT_EQ(_checkTargetShindan(&hero, nullptr), BTL_TARGET_STAT::NOT_EXIST);
    EXPECT_EQ(_checkTargetShindan(&hero, &monster), BTL_TARGET_STAT::DEAD);
    // The flag is set after Plan and still takes effect, since the hero points at this same
    // record.
    Action(ACTION_LIST_E::ATTACK, 0).misc_flags = kx_action_data::MISC_EFFECTIVE_DEAD;
    EXPECT_EQ(_checkTargetShindan(&hero, &monster), BTL_TARGET_STAT::OK);
}

TEST(TargetState, EachCheckGivesItsReaction) {
    struct Case {
        BTL_TARGET_STAT state;
        int targets;
        BTL_DMG_REACT reaction;
    };
    const Case cases[] = {
        {BTL_TARGET_STAT::DEAD, 1, BTL_DMG_REACT::DEAD_ALREADY},
        {BTL_TARGET_STAT::IRONHIDE, 1, BTL_DMG_REACT::IRONHIDE},
        {BTL_TARGET_STAT::MIKAWASHI, 1, BTL_DMG_REACT::FAINT},
        {BTL_TARGET_STAT::MIKAWASHI, 2, BTL_DMG_REACT::FAINT2},
        {BTL_TARGET_STAT::MISS, 3, BTL_DMG_REACT::NODMG},
        {BTL_TARGET_STAT::OK, 1, BTL_DMG_REACT::DMG},
    };
    for (const Case& c : cases) {
        BTL_ACTION_TARGETINFO record;
        record.reaction = BTL_DMG_REACT::DMG;
        // Starts as true so that a cleared flag can be seen. It survives for DEAD and OK and is
        // cleared for the other states.
        record.nondmg_flag = true;
        // The number of targets matters only for MIKAWASHI here: a single target reacts with
        // FAINT, one of several with FAINT2.
        _chk_target_state_disable(record, c.state, c.targets);
        EXPECT_EQ(record.reaction, c.reaction) << static_cast<int>(c.state);
        EXPECT_EQ(record.nondmg_flag, c.state == BTL_TARGET_STAT::DEAD || c.state == BTL_TARGET_STAT::OK);
    }
}

}  // namespace
}  // namespace kx::test
