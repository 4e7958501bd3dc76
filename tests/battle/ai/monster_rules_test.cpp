/*
 * Checks the rules around a unit's own choice: running, threats and team calls that change the
 * round for everyone, targets, confusion and charm, the ending of statuses, drops and calls for
 * help. The whole-party cases first order the round, which sets the action counts, then run one
 * rule and read what it left: an action_count_max of 0 means that the unit does not act. The
 * status rolls work on the current unit, which Recovery sets up. Chance is handled by seeding
 * Conversion for a wanted draw or by many tries against a share. Cases that start an event battle
 * or change the debug settings put them back at their end.
 */
#include "ai_round_fixture.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/data/battle_table.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "debug/battle_debug.hpp"
#include "field/chara/kx_ctrl_ext.hpp"

namespace kx::test {
namespace {

using A = ACTION_LIST_E;
using S = ACTION_STATUS_E;
using namespace ai_param;

// The first seed from `seed` on whose first draw `f` gives `want`.
template <class F>
int SeedFor(F f, int want, int seed = 0) {
    // The generator is seeded anew for every try, so f may take several draws. The search ends
    // only at a match, so want must be a value that f can give. The caller has to seed again with
    // the result, because f has already used up the draws.
    for (;; ++seed) {
        Conversion::srand(seed);
        if (f() == want) return seed;
    }
}

// A party of two against three monsters of one group. The runner holds the command that concerns
// everybody; cases swap it for a threat or a team call by setting its action_id before Order, as
// the ordering reads the commands.
class WholeParty : public MonsterAITest {
protected:
    WholeParty() {
        runner = &Hero(0, 999, A::RUNAWAY_P);
        other = &Hero(1, 10, A::ATTACK);
        for (int i = 0; i < 3; ++i) monsters[i] = &Monster(4 + i, 101, GROUP_ID::MONSTERS1, i, 50);
    }
    /// The round's order and counts without its whole-party rule, which the test then runs itself.
    void Order() {
        // In BTL mode decideMonsterAction would apply the whole-party rule itself, and the test's
        // own call would then be the second of the round. The mode is set back afterwards for the
        // rule under test.
        btl_playdata::ChangeKXActionMode(btl_playdata::ACT_PLAY_MODE::NORMAL, 0);
        ai.decideMonsterAction(slots.GetCharaInfoPtr());
        btl_playdata::ChangeKXActionMode(btl_playdata::ACT_PLAY_MODE::BTL, 0);
    }
    BTL_CHARA_INFO* runner;
    BTL_CHARA_INFO* other;
    BTL_CHARA_INFO* monsters[3];
};

TEST_F(WholeParty, TheThirdRunSucceedsExactlyWhenItsDrawIsAtMostTwo) {
    for (const int draw : {2, 3}) {
        // The rule overwrites action counts and the end status, so each draw needs a round ordered
        // afresh.
        Order();
        // Two tries lie behind the party, which makes this the third.
        ai.m_cRunaway = 2;
        Conversion::srand(SeedFor([] { return kx_monster_ai::AIRandI(3, 0); }, draw));
        ai._checkPlayerRunaway();
        if (draw == 2) {
            EXPECT_EQ(runner->ai_params.end_status, BTL_END_STAT::NONE);
            EXPECT_EQ(monsters[0]->ai_params.action_count_max, 0) << "the party gets away: nobody else acts";
        } else {
            EXPECT_EQ(runner->ai_params.end_status, BTL_END_STAT::RUNAWAY_NG);
            EXPECT_EQ(runner->ai_params.action_count_max, 1);
            EXPECT_EQ(monsters[0]->ai_params.action_count_max, 1) << "the first monster always acts";
        }
        // Whether the run succeeds or not, the rest of the party has given up its action.
        EXPECT_EQ(other->ai_params.action_count_max, 0);
    }
}

TEST_F(WholeParty, AFirstStrikeOrAFourthTryRunsWithoutADrawAndASpecialUnitLetsOnlyTheRunnerAct) {
    for (const auto& [tries, first_strike] : {std::pair{3, FIRST_ATTACK::NG}, {0, FIRST_ATTACK::PLAYER}}) {
        Order();
        ai.m_cRunaway = tries;
        ai.m_firstAtk = first_strike;
        Conversion::srand(11);
        // If the rule took a draw, the call after it would return the seed's second number instead
        // of this first one.
        const int first_draw = Conversion::rand();
        Conversion::srand(11);
        ai._checkPlayerRunaway();
        EXPECT_EQ(runner->ai_params.end_status, BTL_END_STAT::NONE);
        EXPECT_EQ(Conversion::rand(), first_draw) << "no draw was taken";
    }

    // The loop above leaves the party's first strike set. That alone lets a run succeed, and it
    // would hide what the special unit does.
    ai.m_firstAtk = FIRST_ATTACK::NG;
    BTL_CHARA_INFO& special = Monster(7, 850, GROUP_ID::MONSTERS2, 0, 50);
    // Whatever the draw, the run goes ahead with such a monster on the field.
    for (int seed = 0; seed < 20; ++seed) {
        Order();
        ai.m_cRunaway = 0;
        Conversion::srand(seed);
        ai._checkPlayerRunaway();
        EXPECT_EQ(runner->ai_params.action_count_max, 1);
        EXPECT_EQ(runner->ai_params.end_status, BTL_END_STAT::NONE);
        // Here even the first monster loses its action, unlike after a failed run.
        for (BTL_CHARA_INFO* c : {other, monsters[0], monsters[1], &special})
            EXPECT_EQ(c->ai_params.action_count_max, 0);
    }
}

TEST_F(WholeParty, AThreatIsTakenByTheMonstersRowOfRates) {
    BATTLE_TABLE& table = rates();
    // The shares add up to ranges: 1 to 30 runs away, 31 to 60 is surprised, 61 to 90 attacks and
    // 91 to 100 does not react. Had the second set been used, every draw would give the first
    // reaction.
    table.aThreatRate[0] = {.level = 99, .result = {{{30, 30, 30, 10}, {100, 0, 0, 0}}}};
    monster(101).frighten = 200;  // past the table: the first row
    runner->ai_params.action_id = A::THREATEN_P;
    for (const auto& [draw, reaction] : {std::pair{30, THREATEN::RUNAWAY},
                                         {31, THREATEN::SURPRISED},
                                         {61, THREATEN::ATTACK},
                                         {91, THREATEN::NOREACTION}}) {
        Order();
        Conversion::srand(SeedFor([] { return kx_monster_ai::AIRandI(1, 100); }, draw));
        ai._checkPlayerThreaten();
        EXPECT_EQ(monsters[0]->ai_params.threaten, reaction) << "draw " << draw;
    }
    // These counts come from the last pass, draw 91: a monster that does not react keeps its
    // action, and the threat has cost the other member his.
    EXPECT_EQ(monsters[0]->ai_params.action_count_max, 1);
    EXPECT_EQ(other->ai_params.action_count_max, 0);
    EXPECT_EQ(runner->ai_params.action_count_max, 1);
}

TEST_F(WholeParty, AFallenTargetGivesWayToItsNearestNeighbourInFormation) {
    // Entry 1 of hp is the current HP, so 0 fells the monster in the middle place.
    monsters[1]->sts_param.hp[1] = 0;
    BTL_CHARA_INFO* nearest = ai._getNearestChar(GROUP_ID::MONSTERS1, 1, false);
    EXPECT_EQ(nearest, monsters[0]) << "both neighbours stand one place away: the first in the table";
    EXPECT_EQ(ai._getNearestChar(GROUP_ID::MONSTERS1, 2, false), monsters[2]) << "a living target stays";
    // With true, the named place itself is left out even though its monster lives. Place 1 has
    // fallen, so the nearest one is place 0, two away.
    EXPECT_EQ(ai._getNearestChar(GROUP_ID::MONSTERS1, 2, true), monsters[0]);
    for (BTL_CHARA_INFO* m : monsters) m->sts_param.hp[1] = 0;
    // With nobody left standing the answer is null, which a caller has to expect.
    EXPECT_EQ(ai._getNearestChar(GROUP_ID::MONSTERS1, 0, false), nullptr);
}

TEST_F(WholeParty, ABitterStoneIsAlwaysEatenAsAHerbByItsUser) {
    other->ai_params.action_id = A::BITER_STONE;
    // The runner gives up the run, since that rule could take the other member's action away
    // before it is looked at.
    runner->ai_params.action_id = A::ATTACK;
    ai.decideMonsterAction(slots.GetCharaInfoPtr());
    while (BTL_CHARA_INFO* c = ai.getActionCharacter(false)) {
        if (c != other) continue;
        EXPECT_EQ(c->ai_params.action_id, A::YAKUSOU);
        EXPECT_EQ(c->ai_params.direction, TARGET_DIR::ME);
        // The other member stands in place 1, so the target is himself.
        EXPECT_EQ(c->ai_params.target_group_list_id, 1);
    }
}

TEST_F(WholeParty, EventBattlesHaveTheirOwnRulesForRunningAndThreats) {
    kx_ctrl_ext::RunKxEventBattle({.tile_no = 9050});
    // Three earlier tries would let the party go without a draw in an ordinary battle; here they
    // change nothing.
    for (int tries : {0, 3, 10}) {
        Order();
        ai.m_cRunaway = tries;
        ai._checkPlayerRunaway();
        EXPECT_EQ(runner->ai_params.end_status, BTL_END_STAT::RUNAWAY_NG) << "nobody runs from an event battle";
        EXPECT_EQ(monsters[1]->ai_params.action_count_max, 1) << "and every monster keeps its turn";
    }

    runner->ai_params.action_id = A::THREATEN_P;
    Order();
    ai._checkPlayerThreaten();
    // No seed is set, because in this event battle the reaction does not hang on a draw.
    EXPECT_EQ(monsters[0]->ai_params.threaten, THREATEN::ATTACK);

    // In this battle the reaction may vary, so ten seeds are tried and either of two answers is
    // accepted, but never flight or attack.
    kx_ctrl_ext::RunKxEventBattle({.tile_no = 9001});
    for (int seed = 0; seed < 10; ++seed) {
        Order();
        Conversion::srand(seed);
        ai._checkPlayerThreaten();
        const THREATEN reaction = monsters[0]->ai_params.threaten;
        EXPECT_TRUE(reaction == THREATEN::SURPRISED || reaction == THREATEN::NOREACTION);
    }
    // Without this the cases that follow would still be under the rules of an event battle.
    kx_ctrl_ext::InitKxEventBattle();
}

TEST_F(WholeParty, TheBarrierBattleRaisesTheGuardiansDarkBarrierEveryRound) {
    BTL_CHARA_INFO& guardian = Monster(8, 441, GROUP_ID::MONSTERS2, 0);
    ai.SetSpecialCondtion();
    EXPECT_FALSE(guardian.CheckState(BTL_STATUS_DARK_BARRIER)) << "only in its own battle";
    kx_ctrl_ext::RunKxEventBattle({.tile_no = 9035});
    // The units are the same as in the first call. Only the event battle has changed, so the
    // barrier must come from it.
    ai.SetSpecialCondtion();
    EXPECT_TRUE(guardian.CheckState(BTL_STATUS_DARK_BARRIER));
    EXPECT_FALSE(monsters[0]->CheckState(BTL_STATUS_DARK_BARRIER));
    kx_ctrl_ext::InitKxEventBattle();
}

TEST_F(WholeParty, ATeamCallOrReturnLeavesTheRoundToItsCaller) {
    runner->ai_params.action_id = A::TEAM_CALL;
    Order();
    ai._checkPlayerTeamcall();
    EXPECT_EQ(runner->ai_params.action_count_max, 1);
    for (BTL_CHARA_INFO* c : {other, monsters[0], monsters[1]}) EXPECT_EQ(c->ai_params.action_count_max, 0);

    runner->ai_params.action_id = A::TEAM_BACK;
    Order();
    // The statuses are added after Order, so they play no part in the ordering. The rule has to
    // clear them along with the end status, or the caller could not carry out the return.
    runner->ai_params.status_flag = BTL_STATUS_POISON | BTL_STATUS_SLEEP;
    runner->ai_params.end_status = BTL_END_STAT::SLEEP;
    ai._checkPlayerTeamback();
    EXPECT_EQ(runner->GetState(), 0);
    EXPECT_EQ(runner->ai_params.end_status, BTL_END_STAT::NONE);
    EXPECT_EQ(runner->ai_params.action_count_max, 1);
    EXPECT_EQ(monsters[2]->ai_params.action_count_max, 0);
}

TEST_F(WholeParty, AConcentratedAttackKeepsToItsRememberedTargetWhileItStands) {
    // Both halves are needed: the action must carry the flag, and the monster must have a kind of
    // concentration. The last lines take the second half away.
    action(A::CINDER).effect_flags = kx_action_data::EFFECT_ACTION_CONCENTRATED_ATTACK;
    monster(101).concentratedAttack = concentrated_attack::HP;
    other->sts_param.hp[1] = 5;  // the weakest of the party
    Order();
    BTL_CHARA_INFO* m = monsters[0];
    // The target is put back to place 0 before each call, so a 1 afterwards was chosen by the rule
    // and is not left from the call before.
    auto aim = [&] {
        m->ai_params.action_id = A::CINDER;
        m->ai_params.direction = TARGET_DIR::ENEMY;
        m->ai_params.range = TARGET_RANGE::ONE;
        m->ai_params.target_group_list_id = 0;
        return ai._decideConcentratedAction(m);
    };
    EXPECT_TRUE(aim());
    EXPECT_EQ(m->ai_params.target_group_list_id, 1);
    other->ai_params.status_flag = BTL_STATUS_IRONHIDE;
    EXPECT_TRUE(aim()) << "an iron-hided target is given up, and the weakest is looked for afresh";
    // The other member still has the lowest HP, so the fresh search ends at him again and he is
    // remembered once more.
    EXPECT_EQ(m->ai_params.target_group_list_id, 1);
    EXPECT_EQ(ai.m_ca_target_scene_id[1][concentrated_attack::HP], other->scene_id);
    monster(101).concentratedAttack = static_cast<CONCENTRATED_ATTACK>(9);  // counts as none
    EXPECT_FALSE(aim());
}

TEST_F(WholeParty, AChangeOfFormGivesTheActionBackAndChoosesTheRoundAgain) {
    monster(101).tripleAction = triple_action::T2;
    runner->ai_params.action_id = A::ATTACK;
    ai.decideMonsterAction(slots.GetCharaInfoPtr());
    BTL_CHARA_INFO* first = ai.getActionCharacter(false);
    ASSERT_EQ(first, runner);
    // This hands back the turn that was just given out. The next call returns the same actor with
    // the count still at 1, so the repeat does not use up a second action.
    ai.onceMoreAction();
    EXPECT_EQ(ai.getActionCharacter(false), runner) << "the same actor's turn once more";
    EXPECT_EQ(runner->ai_params.action_count, 1);

    BTL_CHARA_INFO* m = monsters[0];
    m->ai_params.action_count = 1;
    // The chosen actions are emptied, so whatever stands there afterwards was filled in by
    // reselectAction. A T2 monster has two actions a round, hence entries 0 and 1.
    m->ai_params.act_action_id = {0, 0, 0};
    ai.reselectAction(m, true);
    EXPECT_EQ(m->ai_params.act_action_id[0], A::ATTACK_2);
    EXPECT_EQ(m->ai_params.act_action_id[1], A::ATTACK_2);
    EXPECT_EQ(m->ai_params.action_count, 1);
    // The true passed to reselectAction arrives here: the new choice may not be another change of
    // form.
    EXPECT_TRUE(m->ai_params.action_deny_metamorphose);
    EXPECT_EQ(m->ai_params.action_id, A::ATTACK_2);
}

class TurnDecisions : public WholeParty {};

TEST_F(TurnDecisions, AConfusedMemberWhoseWildBlowFindsNoTargetStillActsConfused) {
    other->ai_params.status_flag = BTL_STATUS_CONFUSE;
    const int party_behaviours[] = {A::KONRAN_MAWARIKOMARE, A::KONRAN_WAKARANAI, A::KONRAN_KANASIBARI,
                                    A::KONRAN_UGOKANAI};
    for (int seed = 0; seed < 40; ++seed) {
        // The rule can turn confusion into another status and settle the turn, so all of this is
        // set again for every seed.
        other->ai_params.status_flag = BTL_STATUS_CONFUSE;
        other->ai_params.end_status = BTL_END_STAT::NONE;
        other->ai_params.roundFlags = 0;
        Conversion::srand(seed);
        EXPECT_TRUE(ai._decideConfusedAction(other));
        EXPECT_TRUE(std::ranges::find(party_behaviours, other->ai_params.action_id) != std::end(party_behaviours));
        EXPECT_TRUE(other->ai_params.is_confused_action);
        EXPECT_EQ(other->sts_param.use_item_no, -1);
    }
}

TEST_F(TurnDecisions, FrozenInConfusionAMemberIsParalysedUnlessItsTurnIsAlreadySettled) {
    // Draws of an odd first roll, then a behaviour of 2: the frozen stare.
    const int seed = SeedFor(
        [] {
            // The answer is 1 when the first draw has its lowest bit clear and the second leaves 2
            // on division by 4, as draws 6 and 10 do. The second draw is taken only if the first
            // one fits.
            const int wild = Conversion::rand() & 1;
            return wild == 0 && Conversion::rand() % 4 == 2 ? 1 : 0;
        },
        1);
    for (const bool settled : {false, true}) {
        other->ai_params.status_flag = BTL_STATUS_CONFUSE;
        // The monster that caused the confusion is noted so that the case can see the credit pass
        // on to the paralysis.
        other->ai_params.stat_chg_by[S::CONFUSE] = monsters[0];
        other->ai_params.end_status = settled ? BTL_END_STAT::SLEEP : BTL_END_STAT::NONE;
        Conversion::srand(seed);
        ai._decideConfusedAction(other);
        if (settled) {
            // A turn that is already settled keeps its end: no paralysis is laid over it, the
            // confusion stays, and a different behaviour is shown.
            EXPECT_EQ(other->ai_params.action_id, A::KONRAN_WAKARANAI);
            EXPECT_TRUE(other->CheckState(BTL_STATUS_CONFUSE));
        } else {
            EXPECT_EQ(other->ai_params.action_id, A::KONRAN_KANASIBARI);
            // The whole state is compared, so the paralysis has replaced the confusion and does
            // not stand beside it.
            EXPECT_EQ(other->GetState(), BTL_STATUS_PARALYSIS);
            EXPECT_EQ(other->ai_params.stat_chg_by[S::PARALYSIS], monsters[0]);
            EXPECT_EQ(other->ai_params.end_status, BTL_END_STAT::NONE);
        }
    }
}

TEST_F(TurnDecisions, OnlyTheMemberInSceneTwoCharmsAndAProofMonsterNeverFalls) {
    BTL_CHARA_INFO& charmer = Hero(2, 10);
    charmer.sts_param.skill_effect = BTL_STS_PARAM::SKILL_MITORERU_12;
    BTL_CHARA_INFO* m = monsters[0];
    Order();
    int charmed = 0;
    for (int i = 0; i < 600; ++i) {
        // A charm replaces the action with NULL_, so the attack is restored before each try.
        m->ai_params.action_id = A::ATTACK_2;
        charmed += ai._decideMitoreruAction(m);
    }
    // One in 12 is about 50 charms in 600 tries, and the margin of 0.04 allows 24 either way.
    EXPECT_NEAR(charmed / 600.0, 1.0 / 12.0, 0.04);

    monster(101).aSpellDefence[4] = 3 << 6;  // skip-turn resistance 3
    for (int i = 0; i < 200; ++i) ASSERT_FALSE(ai._decideMitoreruAction(m));
    charmer.scene_id = 3;
    // The debug charm overrides the resistance of 3 that is still set, but not the rule about the
    // scene: with scene 3 it fails, and back in scene 2 it works.
    BattleDebug::settings().MonsterDefaultSTEFF = 5;
    EXPECT_FALSE(ai._decideMitoreruAction(m)) << "nobody else charms";
    charmer.scene_id = 2;
    EXPECT_TRUE(ai._decideMitoreruAction(m)) << "the debug charm passes every test";
    EXPECT_EQ(m->ai_params.action_id, A::NULL_);
    BattleDebug::settings() = {};
}

class Recovery : public MonsterAITest {
protected:
    // The rolls at the start and end of a turn take no unit and work on m_pCurrent, so the monster
    // is made current here, and chara() reads it back from there.
    Recovery() { ai.m_pCurrent = ai._makeChara(&Monster(4, 101, GROUP_ID::MONSTERS1, 0), 0); }
    BTL_CHARA_INFO& chara() { return *ai.getCurrentCharaInfo(); }
    // Turns are stored as a negative count that each roll raises by one: 3 turns start at -3 and
    // stand at -2 after a roll. A count of 0 is due at the next roll. The flag is added to those
    // already set, so a case that wants a clean state clears status_flag first.
    void Put(int status, int turns) {
        chara().ai_params.status_flag |= StatusBit(status);
        chara().ai_params.status_timer[static_cast<size_t>(status)] = -turns;
    }
    // Gives the status a pattern of recovery. Statuses without one, as in the next case, end as
    // soon as their turns have run out.
    void Pattern(int status, RECOVER_PATTERN pattern) {
        ai.m_pActionStatusData.push_back(
            {.action_status_id = static_cast<ACTION_STATUS_E>(status), .recover_pattern_id = pattern});
    }
};

TEST_F(Recovery, ATurnEndRollThatEndsAStatusSparesOnlyTheNextOne) {
    // One roll brings all three from -1 to 0. The mirage ends, which spares EMPOWR although its
    // count is up; the sparing is then used, so BREATHWARD ends as well. The next call takes
    // EMPOWR.
    for (const int s : {S::MIRAGE, S::EMPOWR, S::BREATHWARD}) Put(s, 1);
    EXPECT_EQ(ai.checkStatusRecovery_forTurnEnd(), BTL_STATUS_MIRAGE | BTL_STATUS_BREATHWARD);
    EXPECT_TRUE(chara().CheckState(BTL_STATUS_EMPOWR));
    EXPECT_EQ(chara().ai_params.status_timer[S::EMPOWR], 0);
    EXPECT_EQ(ai.checkStatusRecovery_forTurnEnd(), BTL_STATUS_EMPOWR);
}

TEST_F(Recovery, AChanceStatusOutlastsItsTurnsAndEndsForCertainAtTheFifthRollBeyond) {
    Pattern(S::MIRAGE, RECOVER_PATTERN::A);
    Put(S::MIRAGE, 2);
    // The rate table is blank: no roll past the turns ends it by chance.
    for (int roll = 1; roll <= 6; ++roll) EXPECT_FALSE(ai.statRecover(&chara(), S::MIRAGE, false)) << roll;
    // Starting from -2, the second roll reaches 0 and the sixth reaches 4. This seventh one is the
    // fifth past the turns and ends the status without any chance.
    EXPECT_TRUE(ai.statRecover(&chara(), S::MIRAGE, false));

    // A monster reads the monster byte of the pattern's first column, a party member the player byte.
    rates().aRecoverStatRate[0][0] = {.player = 8, .monster = 0};
    BTL_CHARA_INFO& hero = Hero(0, 10);
    for (BTL_CHARA_INFO* c : {&chara(), &hero}) {
        // The monster's mirage ended above, so it is put on again. Both units start at 0 and
        // differ only in the byte that applies to them.
        c->ai_params.status_flag |= BTL_STATUS_MIRAGE;
        c->ai_params.status_timer[S::MIRAGE] = 0;
    }
    EXPECT_FALSE(ai.statRecover(&chara(), S::MIRAGE, false));
    EXPECT_TRUE(ai.statRecover(&hero, S::MIRAGE, false));

    Pattern(S::HUSH, RECOVER_PATTERN::ETERNAL);
    Put(S::HUSH, 1);
    for (int roll = 0; roll < 5; ++roll) ai.checkStatusRecovery_forTurnEnd();
    // An eternal status is not even counted: five rolls leave the timer where Put set it.
    EXPECT_EQ(chara().ai_params.status_timer[S::HUSH], -1);
}

TEST_F(Recovery, ASkippedTurnHoldsTheTurnEndRollsAndItsEndSparesTheGlare) {
    // All three are due at the next roll, so whatever stays was held back by a rule and not by its
    // count.
    Put(S::MIRAGE, 0);
    Put(S::SKIPTURN, 0);
    Put(S::GLARE, 0);
    EXPECT_EQ(ai.checkStatusRecovery_forTurnEnd(), 0);
    EXPECT_EQ(chara().ai_params.status_timer[S::MIRAGE], 0);
    // The second turn-end step ends the skipped turn and spares the glare once; only the following
    // call ends the glare.
    EXPECT_EQ(ai.checkStatusRecovery_forTurnEnd2(), BTL_STATUS_SKIPTURN);
    EXPECT_EQ(ai.checkStatusRecovery_forTurnEnd2(), BTL_STATUS_GLARE);
}

TEST_F(Recovery, TheTurnStartRollsOneStatusAndARefusedRunRollsNone) {
    Put(S::PARALYSIS, 3);
    Put(S::SLEEP, 3);
    ai.checkStatusRecovery_forTurnStart();
    // Paralysis comes before sleep and uses up the one roll of the turn start, so the sleep is not
    // counted down.
    EXPECT_EQ(chara().ai_params.status_timer[S::PARALYSIS], -2);
    EXPECT_EQ(chara().ai_params.status_timer[S::SLEEP], -3);

    chara().ai_params.status_flag = 0;
    Put(S::CONFUSE, 3);
    Put(S::SKIPTURN, 3);
    ai.checkStatusRecovery_forTurnStart();
    EXPECT_EQ(chara().ai_params.status_timer[S::CONFUSE], -3) << "no confusion roll while the turn is skipped";

    chara().ai_params.status_flag = 0;
    // The sleep is due at once, so the 0 returned below can only come from the refused run.
    Put(S::SLEEP, 0);
    chara().ai_params.end_status = BTL_END_STAT::RUNAWAY_NG;
    EXPECT_EQ(ai.checkStatusRecovery_forTurnStart(), 0);
}

TEST_F(Recovery, TheRoundEndTakesTheStancesAndAHitWakesTheSleeper) {
    Put(S::GUARD, 5);
    Put(S::TENCHI_KAMAE, 5);
    Put(S::TUMBLER, 5);
    Put(S::MIRAGE, 5);
    // The stances go with the round although each had 5 turns left. The mirage is no stance and
    // stays.
    EXPECT_EQ(ai.checkStatusRecovery_forRoundEnd2(), BTL_STATUS_GUARD | BTL_STATUS_TENCHI_KAMAE | BTL_STATUS_TUMBLER);

    // A unit that is awake gets no flag from a hit. The flag is raised only when the hit really
    // ends a sleep, however many turns were left.
    EXPECT_EQ(ai.sleepRecovery(&chara()), 0);
    EXPECT_EQ(chara().ai_params.roundFlags, 0u);
    Put(S::SLEEP, 5);
    EXPECT_EQ(ai.sleepRecovery(&chara()), BTL_STATUS_SLEEP);
    EXPECT_EQ(chara().ai_params.roundFlags & ROUND_FLAGS_DAMAGE_WITH_RECOVERY, ROUND_FLAGS_DAMAGE_WITH_RECOVERY);
    EXPECT_EQ(ai.sleepRecovery(nullptr), 0);

    ai.m_firstAtk = FIRST_ATTACK::PLAYER;
    ai.purge_round_info();
    EXPECT_EQ(ai.result1stAtk(), FIRST_ATTACK::NG);
}

class Drops : public MonsterAITest {};

TEST_F(Drops, ADropRateIsOneInThatManyScaledByTheAdjustment) {
    // Class 3 means one in 8. An adjustment of 200 doubles that to 1 in 4, and 900 would give 9 in
    // 8, which amounts to certainty.
    rates().aItemRate[3] = 8;
    monster(101).aItem = {261, 262};
    monster(101).aItemProbability = {3, 0};  // the second item's class has rate 0: it never drops
    for (const auto& [adjust, chance] : {std::pair{100, 1.0 / 8}, {200, 1.0 / 4}, {900, 1.0}}) {
        Conversion::srand(3);
        int dropped = 0;
        for (int i = 0; i < 4000; ++i) {
            const int item = ai.JudgeDropItem(101, adjust, 0);
            ASSERT_TRUE(item == 0 || item == 261);
            dropped += item == 261;
        }
        // The expected counts are 500, 1000 and 4000 of 4000, with 80 allowed either way.
        EXPECT_NEAR(dropped / 4000.0, chance, 0.02) << "adjust " << adjust;
    }
    monster(101).aItemProbability = {9, 3};  // a class past the table never drops
    // The second place has a valid class but no item, so it yields 0 even at an adjustment that
    // makes the drop certain.
    monster(101).aItem = {261, 0};
    for (int i = 0; i < 200; ++i) ASSERT_EQ(ai.JudgeDropItem(101, 900, 0), 0);
}

TEST_F(Drops, TheDebugModesGiveTheItemsAsked) {
    monster(101).aItem = {0, 262};
    // The first place is empty, yet mode 1 still comes back with 262, the same item as mode 2.
    EXPECT_EQ(ai.JudgeDropItem(101, 100, 1), 262);
    EXPECT_EQ(ai.JudgeDropItem(101, 100, 2), 262);
    EXPECT_EQ(ai.JudgeDropItem(101, 100, 3), 0);
    EXPECT_EQ(ai.JudgeDropItem(999, 100, 1), 0) << "a unit without parameters";
}

TEST_F(Drops, ACallFillsWhatTheFieldHasRoomForAndTwoKindsAreAllOrNothing) {
    // Nine monsters stand in groups of 4, 4 and 1. Three more fit, so the field holds twelve.
    for (int i = 0; i < 9; ++i) Monster(4 + i, 101, static_cast<GROUP_ID>(2 + i / 4), i % 4);
    std::array<CALL_UNIT_INFO, 2> call{};
    call[0].unit_id = 101;
    call[0].num = 10;
    EXPECT_EQ(ai.CanCallMonsters(A::YOBI_DOUSHU_1, 101, GROUP_ID::MONSTERS1, 0, 1, call, false, false), 3);
    EXPECT_EQ(call[0].result_num, 3);
    // The first count is what was asked for, 10, and the second is what there was room for, 3.
    EXPECT_EQ(ai.GetCallMonsters(), 10);
    EXPECT_EQ(ai.GetAllowCallMonsters(), 3);
    int reserved = 0;
    for (const BTL_CHARA_INFO& c : slots.battle_chara) reserved += c.call_reserved_tmp && c.unit_id == 101;
    EXPECT_EQ(reserved, 3);

    // The call has reserved its places on the field. They are cleared, or the next call would find
    // no room at all.
    for (BTL_CHARA_INFO& c : slots.battle_chara) {
        if (c.call_reserved_tmp) c.Initialize();
    }
    call[0].num = 2;
    call[1].unit_id = 102;
    call[1].num = 2;
    // Two of each kind make four, one more than the room left. Neither kind comes, though the
    // first would have fitted alone, and both counts go to 0.
    EXPECT_EQ(ai.CanCallMonsters(A::YOBI_DOUSHU_1, 101, GROUP_ID::MONSTERS1, 0, 2, call, false, false), 0);
    EXPECT_EQ(ai.GetCallMonsters(), 0);
    EXPECT_EQ(ai.GetAllowCallMonsters(), 0);
}

TEST_F(Drops, AFullFlockCallsIntoAFreshGroupOrNotAtAll) {
    // Eight fill the group but not the field, so the group's limit is what decides here.
    for (int place = 0; place < 8; ++place) Monster(4 + place, 102, GROUP_ID::MONSTERS1, place);
    std::array<CALL_UNIT_INFO, 1> call{};
    call[0].unit_id = 102;
    call[0].num = 1;
    // With this set the call may not open another group, and the full one has no place to offer.
    call[0].deny_to_call_to_free_group = true;
    EXPECT_EQ(ai.CanCallMonsters(A::YOBI_DOUSHU_1, 102, GROUP_ID::MONSTERS1, 0, 1, call, false, false), 0);
    call[0].deny_to_call_to_free_group = false;
    EXPECT_EQ(ai.CanCallMonsters(A::YOBI_DOUSHU_1, 102, GROUP_ID::MONSTERS1, 0, 1, call, false, false), 1);
    for (const BTL_CHARA_INFO& c : slots.battle_chara) {
        if (c.call_reserved_tmp) EXPECT_NE(c.group_id, GROUP_ID::MONSTERS1) << "a group holds eight at most";
    }
}

TEST_F(Drops, TeamTechniquesAreCountedFromEachReset) {
    // Something has to be counted before the reset; otherwise the 1 below would prove nothing
    // about it.
    ai.CountupTeamTechCount();
    ai.ResetTeamTechCount();
    EXPECT_EQ(ai.CountupTeamTechCount(), 1);
    EXPECT_EQ(ai.GetTeamTechCount(), 1);
}

}  // namespace
}  // namespace kx::test
