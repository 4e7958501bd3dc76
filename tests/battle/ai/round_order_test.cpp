/*
 * Checks how a battle round is ordered and handed out. decideMonsterAction chooses the actions,
 * works out a priority for the combatants and sorts them with the lowest first; getActionCharacter
 * then gives out one action per call until it returns null. ActingOrder reads the sorted list
 * without using up turns, so a test can look at it and still play the round. A status or insertion
 * meant to act in mid-round is therefore applied between the two calls. Random draws come from the
 * generator behind Conversion::srand, which some tests seed to get fixed results.
 */
#include "ai_round_fixture.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/chara/btl_chrinfo.hpp"
#include "battle/core/playerai_data.hpp"

namespace kx::test {
namespace {

using A = ACTION_LIST_E;

class RoundOrder : public MonsterAITest {};

TEST_F(RoundOrder, SpeedRollsGivePrioritiesFromTheLimitDownAndTheFastestActsFirst) {
    // A roll keeps 50 to 100 percent of the agility, giving 20 to 40, 45 to 90, 5 to 10 and 100 to
    // 200. These ranges do not overlap, so the order is the same for any seed.
    const int agility[] = {40, 90, 10, 200};  // rolls that cannot meet
    BTL_CHARA_INFO* heroes[4];
    for (int m = 0; m < 4; ++m) heroes[m] = &Hero(m, agility[m]);
    // The speed draws are the generator's first four, one per combatant in slot order.
    Conversion::srand(77);
    int expected[4];
    for (int m = 0; m < 4; ++m) expected[m] = 999 - agility[m] * (Conversion::rand() % 51 + 50) / 100;
    // Seeding again rewinds the generator, so decideMonsterAction draws the four numbers just used
    // for the expected values. A further draw before the speed rolls would shift them and break
    // the comparison.
    Conversion::srand(77);
    ai.decideMonsterAction(slots.GetCharaInfoPtr());

    std::vector<BTL_CHARA_INFO*> by_speed(heroes, heroes + 4);
    // Sorts ascending because the smallest priority acts first. The lookup by scene_id works since
    // a hero's scene_id equals its slot, 0 to 3.
    std::ranges::stable_sort(by_speed, {}, [&](BTL_CHARA_INFO* c) { return expected[c->scene_id]; });
    EXPECT_EQ(ActingOrder(), by_speed);
    for (int m = 0; m < 4; ++m) {
        // An ordinary action's class, 50, stands above the speed priority.
        EXPECT_EQ(ai.GetCharListNode(heroes[m])->priority, 50000 + expected[m]);
    }
}

TEST_F(RoundOrder, ActionPriorityClassesOrderTheRoundAndWrapInSixteenBits) {
    action(A::CINDER).priority = 10;
    action(A::SEAR).priority = 60;
    action(A::GALE).priority = 66;
    BTL_CHARA_INFO& early = Hero(0, 0, A::CINDER);       // slowest, but an early class
    BTL_CHARA_INFO& late = Hero(1, 2000, A::SEAR);       // fastest, but a late class
    BTL_CHARA_INFO& ordinary = Hero(2, 300, A::ATTACK);  // class 0 counts as 50
    BTL_CHARA_INFO& wrapped = Hero(3, 2000, A::GALE);    // 66 * 1000 + 0 wraps to 464
    ai.decideMonsterAction(slots.GetCharaInfoPtr());

    // The priorities are 464, then 10 × 1000 + 999 = 10999 for no agility, then 50699 to 50849 for
    // agility 300, then 60000. An agility of 2000 would take at least 1000 from 999, and the speed
    // part stops at 0 instead of going negative.
    EXPECT_EQ(ActingOrder(), (std::vector<BTL_CHARA_INFO*>{&wrapped, &early, &ordinary, &late}));
    // 66000 does not fit in 16 bits and loses 65536, so a class meant to be later than 60 comes
    // out ahead of class 10. Changing the width of the field would change the order of the round.
    EXPECT_EQ(ai.GetCharListNode(&wrapped)->priority, 464);
    EXPECT_TRUE(late.ai_params.reserved_action);
    EXPECT_FALSE(early.ai_params.reserved_action);
}

// With no agility both heroes get the same priority whatever they roll, so only the handling of
// ties decides. A sort that kept the slot order would put the first hero in front in all 2000
// rounds.
TEST_F(RoundOrder, EqualSpeedsLeadAboutHalfTheRoundsEach) {
    BTL_CHARA_INFO& a = Hero(0, 0);
    Hero(1, 0);
    Conversion::srand(5);
    int a_first = 0;
    for (int round = 0; round < 2000; ++round) {
        ai.decideMonsterAction(slots.GetCharaInfoPtr());
        if (ActingOrder().front() == &a) ++a_first;
    }
    // An even split gives 1000 with a standard deviation of about 22, so the bounds lie more than
    // four deviations away. The fixed seed makes the count the same on each run.
    EXPECT_GE(a_first, 900);
    EXPECT_LE(a_first, 1100);
}

TEST_F(RoundOrder, TheDeadAndThoseStandingByStandLastAndDoNotAct) {
    BTL_CHARA_INFO& dead = Monster(4, 101, GROUP_ID::MONSTERS1, 0, 999);
    dead.sts_param.hp[1] = 0;
    BTL_CHARA_INFO& waiting = Monster(5, 101, GROUP_ID::MONSTERS1, 1, 999);
    waiting.is_standby = true;
    BTL_CHARA_INFO& hero = Hero(0, 1);
    BTL_CHARA_INFO& monster = Monster(6, 101, GROUP_ID::MONSTERS1, 2, 1);
    ai.decideMonsterAction(slots.GetCharaInfoPtr());

    const std::vector<BTL_CHARA_INFO*> order = ActingOrder();
    // Stops the test here if the list is short, because the next check steps two places into it.
    ASSERT_EQ(order.size(), 4u);
    // Both have agility 999 and would lead the round on speed alone. The one standing by comes
    // before the dead one.
    EXPECT_EQ(std::vector(order.begin() + 2, order.end()), (std::vector<BTL_CHARA_INFO*>{&waiting, &dead}));
    EXPECT_FALSE(ai.GetCharListNode(&dead)->alive);
    EXPECT_EQ(dead.ai_params.end_status, BTL_END_STAT::STANDBY);
    EXPECT_EQ(dead.ai_params.action_count_max, 0);
    EXPECT_EQ(waiting.ai_params.action_count_max, 0);
    EXPECT_EQ(monster.ai_params.action_id, A::ATTACK_2) << "no slot is usable, so the monster attacks";
    EXPECT_EQ(hero.ai_params.act_action_id[0], A::ATTACK);

    std::vector<BTL_CHARA_INFO*> acted;
    while (BTL_CHARA_INFO* c = ai.getActionCharacter(false)) acted.push_back(c);
    // The hand-out passes over the last two entries, so only the hero and the living monster get a
    // turn.
    EXPECT_EQ(acted.size(), 2u);
}

TEST_F(RoundOrder, TacticsResetTheCommandExceptWholePartyCommands) {
    BTL_CHARA_INFO& commanded = Hero(0, 10, A::CINDER);
    BTL_CHARA_INFO& tactics = Hero(1, 10, A::CINDER);
    tactics.ai_params.playerAIType = PLAYER_AI_TYPE::BALANCE;
    BTL_CHARA_INFO& runner = Hero(2, 10, A::RUNAWAY_P);
    runner.ai_params.playerAIType = PLAYER_AI_TYPE::BALANCE;
    ai.decideMonsterAction(slots.GetCharaInfoPtr());
    EXPECT_EQ(commanded.ai_params.action_id, A::CINDER);
    EXPECT_EQ(tactics.ai_params.act_action_id[0], -1) << "booked by the party AI, which found nothing";
    EXPECT_EQ(runner.ai_params.act_action_id[0], A::RUNAWAY_P);
    EXPECT_TRUE(ai.GetExecWholeAction());
    // Nobody stands against the party, so the run goes ahead: the runner keeps its command, and only it acts.
    EXPECT_EQ(runner.ai_params.action_id, A::RUNAWAY_P);
    EXPECT_EQ(runner.ai_params.action_count_max, 1);
    // The command itself stays CINDER, as checked above; it is the action count of 0 that keeps
    // this member from acting during the run.
    EXPECT_EQ(commanded.ai_params.action_count_max, 0);
}

TEST_F(RoundOrder, WithNothingFoundATensionMemberChargesUpToTheLimitAndTheOthersAttack) {
    BTL_CHARA_INFO& hero = Hero(0, 10, -1);
    hero.ai_params.playerAIType = PLAYER_AI_TYPE::TENSION;
    Monster(4, 101, GROUP_ID::MONSTERS1, 0);
    playerai_data::PlayerAIFile().Init();  // no party-AI file
    // The party AI is called directly for this one hero, without a round being decided, so no
    // order or speed roll plays a part.
    ai._execPlayerAI(&hero);
    EXPECT_EQ(hero.ai_params.action_id, A::ACCMULATE);
    EXPECT_EQ(hero.ai_params.action_count_max, 1);
    // At the limit another charge would gain nothing, and the tension tactic falls back to the
    // attack.
    hero.sts_param.tame_level = static_cast<int16_t>(btl_chrinfo::getTensionLimit());
    ai._execPlayerAI(&hero);
    EXPECT_EQ(hero.ai_params.action_id, A::ATTACK);
    // Without the party-AI file the other tactics strike with the table's first entry.
    for (const PLAYER_AI_TYPE tactic :
         {PLAYER_AI_TYPE::BALANCE, PLAYER_AI_TYPE::GANGAN, PLAYER_AI_TYPE::LIFE, PLAYER_AI_TYPE::NOSPELL}) {
        // Tension back at 0 leaves room to charge, so an attack here comes from the tactic and not
        // from the limit. Clearing the action keeps the ATTACK of the previous pass from
        // satisfying the check.
        hero.sts_param.tame_level = 0;
        hero.ai_params.action_id = -1;
        hero.ai_params.playerAIType = tactic;
        ai._execPlayerAI(&hero);
        EXPECT_EQ(hero.ai_params.action_id, A::ATTACK) << static_cast<int>(tactic);
        EXPECT_EQ(hero.ai_params.action_count_max, 1);
    }
    hero.ai_params.action_id = -1;
    hero.ai_params.playerAIType = static_cast<PLAYER_AI_TYPE>(9);  // what a damaged save could hold
    ai._execPlayerAI(&hero);
    // A tactic value outside the known ones chooses nothing, and the cleared action stays as it
    // was.
    EXPECT_EQ(hero.ai_params.action_id, -1);
}

TEST_F(RoundOrder, ActionsPerRoundFollowTheMonstersTurnPattern) {
    BTL_CHARA_INFO& m = Monster(4, 101, GROUP_ID::MONSTERS1, 0);
    monster(101).tripleAction = triple_action::ROT_1_3;
    ai.beginBattle(FIRST_ATTACK::NG, 0);
    std::vector<int> counts;
    for (int round = 0; round < 3; ++round) {
        ai.decideMonsterAction(slots.GetCharaInfoPtr());
        counts.push_back(m.ai_params.action_count_max);
    }
    // The pattern alternates between one and three actions, and the third round shows that it
    // returns to one.
    EXPECT_EQ(counts, (std::vector<int>{1, 3, 1}));
    ai.m_firstAtk = FIRST_ATTACK::MONSTER;
    ai._checkTripleAction(&m);
    EXPECT_EQ(m.ai_params.action_count_max, 1) << "a first strike gives one action";
}

TEST_F(RoundOrder, AMonsterFirstStrikeTakesThePartysTurnsAndSomeOfTheLaterMonsters) {
    Hero(0, 10);
    BTL_CHARA_INFO* monsters[3] = {&Monster(4, 101, GROUP_ID::MONSTERS1, 0), &Monster(5, 101, GROUP_ID::MONSTERS1, 1),
                                   &Monster(6, 101, GROUP_ID::MONSTERS1, 2)};
    int kept_later = 0;
    for (int round = 0; round < 300; ++round) {
        // Set anew for each round, so that no round depends on what the previous one left in the
        // field.
        ai.m_firstAtk = FIRST_ATTACK::MONSTER;
        ai.decideMonsterAction(slots.GetCharaInfoPtr());
        EXPECT_EQ(slots.battle_chara[0].ai_params.action_count_max, 0);
        EXPECT_EQ(monsters[0]->ai_params.action_count_max, 1);
        kept_later += monsters[1]->ai_params.action_count_max + monsters[2]->ai_params.action_count_max;
    }
    // Each later monster loses its turn one time in three.
    EXPECT_NEAR(kept_later / 600.0, 2.0 / 3.0, 0.06);
}

TEST_F(RoundOrder, AConfusedHeroStaresAtItselfBeforeAnythingElse) {
    BTL_CHARA_INFO& hero = Hero(1, 10, A::CINDER);
    // The status is in place before the round is decided, so the decision itself replaces the
    // player's CINDER.
    hero.ai_params.status_flag = ai_param::BTL_STATUS_CONFUSE;
    ai.decideMonsterAction(slots.GetCharaInfoPtr());
    EXPECT_EQ(hero.ai_params.action_id, A::KONRAN_WAKARANAI);
    EXPECT_EQ(hero.ai_params.action_no, -1);
    EXPECT_EQ(hero.ai_params.direction, TARGET_DIR::ME);
    // The target is the hero's own place in the party, 1, which matches the direction ME.
    EXPECT_EQ(hero.ai_params.target_group_list_id, 1);
}

TEST_F(RoundOrder, HandOutsTakeEveryActionOfOneCombatantAndEndWithTheRound) {
    BTL_CHARA_INFO& hero = Hero(0, 1);
    BTL_CHARA_INFO& m = Monster(4, 101, GROUP_ID::MONSTERS1, 0, 999);
    monster(101).tripleAction = triple_action::T3;
    ai.decideMonsterAction(slots.GetCharaInfoPtr());
    std::vector<BTL_CHARA_INFO*> acted;
    while (BTL_CHARA_INFO* c = ai.getActionCharacter(false)) acted.push_back(c);
    // The monster's speed part is at most 500 and the hero's at least 998, so the monster leads.
    // Its three actions come one after another, without the hero in between.
    EXPECT_EQ(acted, (std::vector<BTL_CHARA_INFO*>{&m, &m, &m, &hero}));
    EXPECT_EQ(m.ai_params.action_count, 3);
    EXPECT_EQ(m.ai_params.p_action_data, ai.getActionDataPtr(A::ATTACK_2));
}

TEST_F(RoundOrder, ASleeperSpendsItsTurnAndLosesTheRestUnlessItSkipsTheTurn) {
    Hero(0, 1);
    BTL_CHARA_INFO& m = Monster(4, 101, GROUP_ID::MONSTERS1, 0, 999);
    monster(101).tripleAction = triple_action::T3;
    ai.decideMonsterAction(slots.GetCharaInfoPtr());
    // Set after the decision, when three actions are already booked. The sleep therefore takes
    // effect at the hand-out, which still returns the monster once but with an empty action and
    // its count cut from 3 to 1.
    m.ai_params.status_flag = ai_param::BTL_STATUS_SLEEP;
    m.ai_params.status_timer[ACTION_STATUS_E::SLEEP] = -5;
    ASSERT_EQ(ai.getActionCharacter(false), &m);
    EXPECT_NE(m.ai_params.end_status, BTL_END_STAT::NONE);
    EXPECT_EQ(m.ai_params.action_id, A::NULL_);
    EXPECT_EQ(m.ai_params.action_count_max, 1);

    ai.decideMonsterAction(slots.GetCharaInfoPtr());
    // Plain assignment also removes the sleep flag left over from above, so only the skipped turn
    // is tested. It leaves the booked count at 3.
    m.ai_params.status_flag = ai_param::BTL_STATUS_SKIPTURN;
    ASSERT_EQ(ai.getActionCharacter(false), &m);
    EXPECT_EQ(m.ai_params.action_count_max, 3);
}

TEST_F(RoundOrder, AKillRequestTakesTheCombatantOutOfBothOrders) {
    BTL_CHARA_INFO& hero = Hero(0, 1);
    BTL_CHARA_INFO& first = Monster(4, 101, GROUP_ID::MONSTERS1, 0, 999);
    BTL_CHARA_INFO& second = Monster(5, 101, GROUP_ID::MONSTERS1, 1, 100);
    ai.decideMonsterAction(slots.GetCharaInfoPtr());
    // With agility 100 the second monster would act between the first one and the hero, so the
    // hand-outs below show that it has left the acting order.
    ai.killMonster(&second);
    EXPECT_EQ(ai.getMonsterCount(), 1) << "a kill request counts as dead";
    EXPECT_EQ(ai.getActionCharacter(false), &first);
    EXPECT_EQ(ai.getActionCharacter(false), &hero);
    EXPECT_EQ(ai.GetCharListNode(&second), nullptr);
    // The monsters' queue keeps a reading position, so it is rewound to read it from the start. It
    // then holds only the first monster.
    ai.rewindActionCharaQueue(CMonsterAI::_monsterSide);
    EXPECT_EQ(ai.nextActionCharaQueue(CMonsterAI::_monsterSide), &first);
    EXPECT_EQ(ai.nextActionCharaQueue(CMonsterAI::_monsterSide), nullptr);
}

TEST_F(RoundOrder, AnAllyCalledInMidRoundStandsBehindTheActorAndWaitsUnlessItChooses) {
    BTL_CHARA_INFO& hero = Hero(0, 1);
    BTL_CHARA_INFO& caller = Monster(4, 101, GROUP_ID::MONSTERS1, 0, 999);
    ai.decideMonsterAction(slots.GetCharaInfoPtr());
    ASSERT_EQ(ai.getActionCharacter(false), &caller);
    BTL_CHARA_INFO& called = Monster(5, 101, GROUP_ID::MONSTERS1, 1);
    // Inserted while the caller is acting, the newcomer lands directly behind it. With these flags
    // its turn counts as finished, so the next hand-out passes over it and goes to the hero.
    ai.insertActionCharacter(&called, true, false, false);
    EXPECT_EQ(ActingOrder(), (std::vector<BTL_CHARA_INFO*>{&caller, &called, &hero}));
    EXPECT_TRUE(called.interrupt);
    EXPECT_EQ(called.ai_params.roundFlags, ai_param::ROUND_FLAGS_TURN_END);
    EXPECT_EQ(ai.getActionCharacter(false), &hero);

    ai.decideMonsterAction(slots.GetCharaInfoPtr());
    ASSERT_EQ(ai.getActionCharacter(false), &caller);
    BTL_CHARA_INFO& chooser = Monster(6, 102, GROUP_ID::MONSTERS1, 2);
    // With the second flag set instead of the first, the newcomer gets an action chosen at once
    // and one turn in the running round.
    ai.insertActionCharacter(&chooser, false, true, false);
    EXPECT_EQ(chooser.ai_params.action_count_max, 1);
    EXPECT_EQ(chooser.ai_params.act_action_id[0], A::ATTACK_2);
}

TEST_F(RoundOrder, TheTopCharaCountsTheSideInFormationOrder) {
    Hero(0, 10);
    BTL_CHARA_INFO& back = Monster(4, 101, GROUP_ID::MONSTERS2, 0);
    BTL_CHARA_INFO& front = Monster(5, 101, GROUP_ID::MONSTERS1, 1);
    BTL_CHARA_INFO& fallen = Monster(6, 101, GROUP_ID::MONSTERS1, 0);
    fallen.sts_param.hp[1] = 0;
    ai.decideMonsterAction(slots.GetCharaInfoPtr());
    // Without the second argument the fallen monster counts too, and it is first because it holds
    // place 0 of MONSTERS1.
    EXPECT_EQ(ai.getTopChara(1, false, false, false, 1), &fallen);
    EXPECT_EQ(ai.getTopChara(1, true, false, false, 0), &front);
    // Counting starts at 1, so 2 is the second living monster and 3 runs past the end; 0 gives the
    // first one as well. The rear monster sits in the lower slot, 4, but its group puts it second.
    EXPECT_EQ(ai.getTopChara(1, true, false, false, 2), &back);
    EXPECT_EQ(ai.getTopChara(1, true, false, false, 3), nullptr);
}

TEST_F(RoundOrder, TheRoundRemembersTheWeakestAndTheRearmostOfEachSide) {
    Hero(0, 10).sts_param.hp[1] = 30;
    Hero(1, 10).sts_param.hp[1] = 20;
    Monster(4, 101, GROUP_ID::MONSTERS2, 3);
    ai.decideMonsterAction(slots.GetCharaInfoPtr());
    // Row 1 holds targets in the party and row 0 targets among the monsters, the reverse of
    // getTopChara, where side 1 means the monsters. Hero 1 is the weakest with 20 HP against 30,
    // and also the rearmost.
    EXPECT_EQ(ai.m_ca_target_scene_id[1][concentrated_attack::HP], 1);
    EXPECT_EQ(ai.m_ca_target_scene_id[1][concentrated_attack::BOTTOM], 1);
    // Stored is the combatant's scene id, 128 for the monster in slot 4, and not the slot. The
    // identification checked next is a separate number, 129 for the same monster.
    EXPECT_EQ(ai.m_ca_target_scene_id[0][concentrated_attack::BOTTOM], 128);
    EXPECT_EQ(ai.m_ca_target_identification[0][concentrated_attack::HP], 129);
    EXPECT_EQ(ai.m_ca_target_scene_id[0][concentrated_attack::DEAD], -1);

    slots.battle_chara[4].sts_param.hp[1] = 0;
    ai.decideMonsterAction(slots.GetCharaInfoPtr());
    // A value of -1 means no target. Once the only monster is dead the whole row is cleared, so no
    // target of the earlier round lingers.
    EXPECT_EQ(ai.m_ca_target_scene_id[0], (std::array<int32_t, 4>{-1, -1, -1, -1}));
}

}  // namespace
}  // namespace kx::test
