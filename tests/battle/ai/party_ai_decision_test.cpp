/*
 * Tests which action and target CPlayerAI2 picks for a party member in a small battle. A fixture
 * sets up two heroes and a table of candidate actions, and each decision is handed that table, the
 * battle's list of combatants and a monster AI that answers the second checks. A stand-alone
 * override of the trials makes damage and healing predictable, while some tests run the unmodified
 * trials instead. The flow that a decision walks comes either from the sample's file or from a
 * file image put together in memory, and it has to be loaded before a flow can choose anything.
 * The loaded file, the battle, the random generator and the story-battle record are global, so
 * tests set what they depend on.
 */
#include <algorithm>
#include <map>

#include "battle/action/result/brs_action.hpp"
#include "battle/ai/kx_player_ai.hpp"
#include "battle/ai/player_ai2.hpp"
#include "battle/ai/player_ai_param.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/playerai_data.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "port/file.hpp"
#include "support/party_ai_battle.hpp"
#include "support/party_fixture.hpp"

namespace kx::test {
namespace {

using A = ACTION_LIST_E;

/// Second checks that accept every action and mark every combatant.
class AcceptingAI : public CMonsterAI {
public:
    int SecondCheck(BTL_CHARA_INFO*, int) override {
        // Each call rewrites the marks of the whole list from head, so head has to be set to the
        // battle's list first; with a null head the loop does nothing.
        for (ACTION_CHAR_LIST* n = head; n; n = n->nextQueue) n->mark = n->pCharInfo != nullptr;
        // The marks are set even when accept is 0, so a refusal comes from the return value alone.
        return accept;
    }
    ACTION_CHAR_LIST* head = nullptr;
    int accept = 1;
};

/// A decision whose trials are worked out simply: a blow does the actor's attack to its target, a mending spell
/// restores up to 35 HP, a charge raises tension. It counts the trials.
class SimpleTrials : public CPlayerAI2 {
public:
    void GetActionResult(BTL_CHARA_INFO* actor) override {
        ++trials;
        // The order under trial is read from the actor itself, so the decision has to write action
        // and target into ai_params before it calls this, and put the old ones back afterwards.
        const BTL_AI_PARAM& order = actor->ai_params;
        ++tried[order.action_id];
        // A doubled action still counts as one trial, but leaves two results in ActRslt, as an
        // action with two blows would.
        for (int twice = 0; twice < (order.action_id == twice_on ? 2 : 1); ++twice) Result(actor, order);
    }

    void Result(BTL_CHARA_INFO* actor, const BTL_AI_PARAM& order) {
        BTL_CHARA_INFO* target = kx_battle::btlChrMan().GetCharaInfoPtrGroupList(
            static_cast<int>(order.target_group_id), order.target_group_list_id);
        // Without a target or action data no result is added, although the trial has been counted
        // by then.
        if (!target || !order.p_action_data) return;
        brsCAction& r = ActRslt.NewAction();
        r.SetActId_CallNum(static_cast<ACTION_LIST_E>(order.action_id), 0);
        r.SetInfoID(actor->scene_id, target->scene_id);
        r.SetUnitID(actor->unit_id, target->unit_id);
        // Before and after start out equal to the target's present HP, so an action that does no
        // damage shows no change. The target itself is only read; the outcome goes into the
        // result.
        r.GetBeforeInfo().SetHP(target->GetHp(), target->GetHpMax());
        r.GetAfterInfo().SetHP(target->GetHp(), target->GetHpMax());
        switch (order.p_action_data->effectType) {
            case ACTION_EFFECT_E::DAMAGE: {
                // An entry in power_of wins over the actor's attack, which the fixture sets to 30
                // for both heroes.
                const auto power = power_of.find(order.action_id);
                const int strength = power != power_of.end() ? power->second : actor->sts_param.power[1];
                // Damage stops at the HP that is left: a blow of 30 on a monster with 25 HP counts
                // as 25, which is the dmg that the tests expect.
                const int dealt = std::min(strength, target->GetHp());
                r.InitData(brsACT_DAMAGE);
                r.GetDamageResult()->SetOriginValue(dealt);
                r.GetAfterInfo().SetHP(target->GetHp() - dealt, target->GetHpMax());
                // Damage equal to the HP left brings the target to 0, and only then is the result
                // marked as a death.
                if (dealt == target->GetHp()) r.GetAfterInfo().Dead();
                break;
            }
            case ACTION_EFFECT_E::KAIFUKU: {
                r.InitData(brsACT_HEAL);
                // Healing is capped by what is missing: at 20 of 60 HP it is min(35, 40) = 35, at
                // full HP it is 0.
                r.GetHealResult()->SetOriginValue(std::min(35, target->GetHpMax() - target->GetHp()));
                break;
            }
            case ACTION_EFFECT_E::TAMEKEI: r.InitData(brsACT_TAME); break;
            // A guard ends up here: its result has no damage or healing data, but it is in the
            // list and can be scored.
            default: break;
        }
    }
    // Neither count is reset between decisions, so a test that decides several times sees the sum.
    int trials = 0;
    // Looking up an action that was never tried yields 0, which the tests use to show that an
    // action was left out.
    std::map<int, int> tried;
    /// Damage that an action does, where it is not the actor's attack.
    std::map<int, int> power_of;
    /// An action whose blows land twice on their target.
    int twice_on = -1;
};

/// The sample's action data and party-AI file; the ferry hand (who knows MEND) and Brumo against the Downs.
class SampleTactics : public PartyTest {
protected:
    // The action tables have to be built before checks takes its action data from them, and both
    // heroes have to be in the battle before head is read. InitBattle clears the party memory that
    // an earlier test may have filled.
    SampleTactics() {
        const FileBytePtr actions = file::LoadFile2("bin_ext/btl_action_def_18.bin");
        kx_battle::monsterAI().BuildTables(actions, actions.filesize, "actions");
        checks.m_pActionData = kx_battle::monsterAI().m_pActionData;
        kx_player_ai::PlayerAIParam().InitBattle();
        hero = &battle.Add(GROUP_ID::HEROES, 0, 60);
        brumo = &battle.Add(GROUP_ID::HEROES, 1, 60);
        for (BTL_CHARA_INFO* member : {hero, brumo}) {
            // The second number of a pair is the present value, the first the maximum; tests lower
            // hp[1] or mp[1] to wound or drain a member.
            member->sts_param.mp = {20, 20};
            member->sts_param.power = {30, 30};
            member->ai_params.playerAIType = PLAYER_AI_TYPE::BALANCE;
        }
        checks.head = battle.head();
        // Only the first action_num entries count. Tests set it to 3 to hide MEND or write a fifth
        // entry and raise it to 5.
        table.action_num = 4;
        std::ranges::copy(std::array{A::ATTACK, A::GUARD, A::ACCMULATE, A::MEND}, table.action_id.begin());
    }

    // The arguments are set anew for each decision, so a test may change the table, the party or
    // the loaded flow between two calls. The result is passed on by reference; a test that decides
    // again should read it first or copy it.
    const KX_AI_THINK_PARAM& Decide(BTL_CHARA_INFO* actor) {
        ai.m_pMonsterAI = &checks;
        ai.SetArgs(nullptr, battle.head(), &table);
        return ai.CalcBestAct2(actor);
    }

    PartyAIBattle battle;
    AcceptingAI checks;
    SimpleTrials ai;
    user_param::KX_AI_PARAM table;
    BTL_CHARA_INFO* hero = nullptr;
    BTL_CHARA_INFO* brumo = nullptr;
};

// Brumo is at 20 of 60 HP. The blow could fell the monster of 25 HP, which scores 125 in the next
// test, yet it is never weighed: the mending step comes first, finds a good candidate and ends the
// walk after two trials.
TEST_F(SampleTactics, BalanceMendsAnAllyAtAThirdRatherThanAttack) {
    ASSERT_TRUE(playerai_data::LoadAIFile({}));
    brumo->sts_param.hp[1] = 20;
    battle.Add(GROUP_ID::MONSTERS1, 0, 25);
    const KX_AI_THINK_PARAM& best = Decide(hero);
    EXPECT_EQ(best.action_id, A::MEND);
    EXPECT_EQ(best.target_group_id, GROUP_ID::HEROES);
    EXPECT_EQ(best.target_group_list_id, 1);
    EXPECT_GT(best.score, 20.0f);
    EXPECT_EQ(ai.trials, 2) << "mending was tried on both members, and the walk ended there";
}

// The blow would do 30 to the first monster and only 25 to the second, but the second dies of it.
// Its score is 125, which is 100 above the damage, so felling outweighs the 5 points lost.
TEST_F(SampleTactics, BalanceStrikesWhatItCanFellWhenNobodyIsHurt) {
    ASSERT_TRUE(playerai_data::LoadAIFile({}));
    battle.Add(GROUP_ID::MONSTERS1, 0, 100);
    battle.Add(GROUP_ID::MONSTERS2, 0, 25);
    const KX_AI_THINK_PARAM& best = Decide(hero);
    EXPECT_EQ(best.action_id, A::ATTACK);
    EXPECT_EQ(best.target_group_id, GROUP_ID::MONSTERS2);
    EXPECT_EQ(best.dmg, 25);
    EXPECT_EQ(best.score, 125.0f);
}

TEST_F(SampleTactics, BalanceCastsWhereASpellDoesMoreThanABlowForWhatItsMpIsWorth) {
    ASSERT_TRUE(playerai_data::LoadAIFile({}));
    // The entry goes to index 4, behind the four of the fixture, and action_num becomes 5.
    table.action_id[table.action_num++] = A::CINDER;  // 2 MP
    ai.power_of[A::CINDER] = 36;                      // the hero's blow does 30
    BTL_CHARA_INFO& monster = battle.Add(GROUP_ID::MONSTERS1, 0, 100);
    struct Case {
        int mp, monster_hp;
        bool story_battle;
        A chosen;
        const char* why;
    };
    // An MP is worth the maximum over what is left. At 12 of 20 the spell costs 2 * 20 / 12 = 3.3,
    // and 32.7 still beats 30; at 3 of 20 it costs 13.3, and 22.7 does not. Against 33 HP the blow
    // leaves 3 HP, while the spell's 36 is capped at 33 and fells.
    const Case cases[] = {
        {20, 100, false, A::CINDER, "36 less 2 beats 30"},
        {12, 100, false, A::CINDER, "at 12 of 20 MP each counts 5/3: 36 less 3.3"},
        {10, 100, false, A::ATTACK, "half the MP is kept off the road's battles"},
        {10, 100, true, A::CINDER, "but not in a battle that the story sets: 36 less 4"},
        {3, 100, true, A::ATTACK, "at 3 MP the spell's 2 count 13.3"},
        {20, 25, false, A::ATTACK, "the blow fells it as well, for nothing"},
        {20, 33, false, A::CINDER, "only the spell fells it"},
    };
    for (const Case& c : cases) {
        hero->sts_param.mp[1] = c.mp;
        // Maximum and present HP are set together, so the monster is at full health in every case
        // and only its size differs.
        monster.sts_param.hp = {c.monster_hp, c.monster_hp};
        // The story-battle state is global and outlasts a round, so the other branch has to clear
        // it; otherwise the case after a story battle would be decided as one too.
        if (c.story_battle) {
            kx_ctrl_ext::RunKxEventBattle({.tile_no = 9020});
        } else {
            kx_ctrl_ext::InitKxEventBattle();
        }
        const KX_AI_THINK_PARAM& best = Decide(hero);
        EXPECT_EQ(best.action_id, c.chosen) << c.why;
        EXPECT_EQ(best.target_group_id, GROUP_ID::MONSTERS1) << c.why;
    }
}

// With no tension yet the tactic charges; once tame_level is 4 the same tactic strikes.
TEST_F(SampleTactics, TensionChargesFirst) {
    ASSERT_TRUE(playerai_data::LoadAIFile({}));
    battle.Add(GROUP_ID::MONSTERS1, 0, 100);
    hero->ai_params.playerAIType = PLAYER_AI_TYPE::TENSION;
    EXPECT_EQ(Decide(hero).action_id, A::ACCMULATE);
    hero->sts_param.tame_level = 4;
    EXPECT_EQ(Decide(hero).action_id, A::ATTACK);
}

TEST_F(SampleTactics, WithoutTheFileOrAFlowNothingIsChosen) {
    battle.Add(GROUP_ID::MONSTERS1, 0, 100);
    // The file is global and may still be loaded from an earlier test, so it is dropped
    // explicitly.
    playerai_data::PlayerAIFile().Init();
    EXPECT_EQ(Decide(hero).action_id, A::NONE) << "the Battle AI then falls back on the first entry of the table";
    EXPECT_EQ(ai.trials, 0);
    ASSERT_TRUE(playerai_data::LoadAIFile({}));
    hero->ai_params.playerAIType = PLAYER_AI_TYPE::NULL_;
    EXPECT_EQ(Decide(hero).action_id, A::NONE);
    // A value outside the named tactics has no flow, so it must lead to NONE just as NULL_ does.
    hero->ai_params.playerAIType = static_cast<PLAYER_AI_TYPE>(9);  // as an old save may hold
    EXPECT_EQ(Decide(hero).action_id, A::NONE);
}

TEST_F(SampleTactics, ADecisionLeavesTheBattleAsItFoundIt) {
    ASSERT_TRUE(playerai_data::LoadAIFile({}));
    brumo->sts_param.hp[1] = 20;
    battle.Add(GROUP_ID::MONSTERS1, 0, 25);
    battle.Add(GROUP_ID::MONSTERS1, 1, 80);
    // Unusual values are chosen on purpose: a decision that reset the order to some default,
    // instead of restoring it, would show up in the comparison.
    hero->ai_params.action_id = -1;
    hero->ai_params.target_group_list_id = 5;
    const auto& slots = kx_battle::btlChrMan().battle_chara;
    // The snapshot is taken once and covers every slot, including those without a combatant. The
    // tactic is not part of it, since the loop below changes that itself.
    std::vector<std::tuple<int, int, int64_t, int, int, GROUP_ID, int>> before;
    for (const BTL_CHARA_INFO& c : slots) {
        before.emplace_back(c.GetHp(), c.GetMp(), c.GetState(), c.ai_params.action_id, c.GetTameLevel(),
                            c.ai_params.target_group_id, c.ai_params.target_group_list_id);
    }
    for (const PLAYER_AI_TYPE tactic : {PLAYER_AI_TYPE::BALANCE, PLAYER_AI_TYPE::GANGAN, PLAYER_AI_TYPE::LIFE}) {
        hero->ai_params.playerAIType = tactic;
        Decide(hero);
        hero->ai_params.playerAIType = PLAYER_AI_TYPE::BALANCE;
        for (size_t i = 0; i < slots.size(); ++i) {
            const BTL_CHARA_INFO& c = slots[i];
            EXPECT_EQ(before[i],
                      std::make_tuple(c.GetHp(), c.GetMp(), c.GetState(), c.ai_params.action_id, c.GetTameLevel(),
                                      c.ai_params.target_group_id, c.ai_params.target_group_list_id))
                << "slot " << i;
        }
    }
    // Without any trials the comparisons above would hold trivially.
    EXPECT_GT(ai.trials, 0);
}

TEST_F(SampleTactics, TheRealTrialsMendAndStrikeAndChangeNothing) {
    ASSERT_TRUE(playerai_data::LoadAIFile({}));
    brumo->sts_param.hp[1] = 20;
    battle.Add(GROUP_ID::MONSTERS1, 0, 100);
    // Collects the state afresh at each call, so that the battle before and after a decision can
    // be compared as whole vectors.
    auto state = [] {
        std::vector<std::tuple<int, int, int64_t, int, int>> all;
        for (const BTL_CHARA_INFO& c : kx_battle::btlChrMan().battle_chara) {
            all.emplace_back(c.GetHp(), c.GetMp(), c.GetState(), c.ai_params.action_id, c.GetTameLevel());
        }
        return all;
    };
    const auto before = state();
    // A plain CPlayerAI2 works out the trials itself here, so this also covers its own handling of
    // the battle, which SimpleTrials bypasses.
    CPlayerAI2 real;
    real.m_pMonsterAI = &checks;
    real.SetArgs(nullptr, battle.head(), &table);
    const KX_AI_THINK_PARAM mend = real.CalcBestAct2(hero);
    EXPECT_EQ(mend.action_id, A::MEND);
    EXPECT_EQ(mend.target_group_list_id, 1);
    EXPECT_EQ(state(), before);

    // With Brumo back at full HP there is nobody to mend, and the same table now leads to the
    // blow.
    brumo->sts_param.hp[1] = 60;
    const auto healthy = state();
    CPlayerAI2 again;
    again.m_pMonsterAI = &checks;
    again.SetArgs(nullptr, battle.head(), &table);
    const KX_AI_THINK_PARAM blow = again.CalcBestAct2(hero);
    EXPECT_EQ(blow.action_id, A::ATTACK);
    EXPECT_EQ(blow.target_group_id, GROUP_ID::MONSTERS1);
    // The real damage is not fixed by the test's numbers as in SimpleTrials, so only its presence
    // is checked.
    EXPECT_GT(blow.dmg, 0);
    EXPECT_EQ(state(), healthy);
}

// A sprig of marsh mint heals as much as Mend and costs no MP, so a score that counts only MP would always spend the
// bag first. Both tactics that mend cast while MP is to spare and save the herb; short of MP they use the herb.
TEST_F(SampleTactics, MendingCastsWhileMpIsToSpareAndOtherwiseSpendsAHerb) {
    ASSERT_TRUE(playerai_data::LoadAIFile({}));
    constexpr int16_t kMarshMint = 261;
    battle.Add(GROUP_ID::MONSTERS1, 0, 100);
    struct Case {
        PLAYER_AI_TYPE tactic;
        int mp;
        bool herb;
        bool story_battle;
        A chosen;
        const char* why;
    };
    // Half of the 20 MP is the border for BALANCE: 11 still casts, 10 takes the herb, unless there
    // is no herb or the story sets the battle. LIFE casts at 20 and takes the herb at 6.
    const Case cases[] = {
        {PLAYER_AI_TYPE::BALANCE, 20, true, false, A::MEND, "a full purse of MP: the spell"},
        {PLAYER_AI_TYPE::BALANCE, 11, true, false, A::MEND, "still more than half"},
        {PLAYER_AI_TYPE::BALANCE, 10, true, false, A::YAKUSOU, "half the MP is kept: the herb"},
        {PLAYER_AI_TYPE::BALANCE, 10, false, false, A::MEND, "without a herb, the spell all the same"},
        {PLAYER_AI_TYPE::BALANCE, 10, true, true, A::MEND, "a battle that the story sets is no place to save MP"},
        {PLAYER_AI_TYPE::BALANCE, 1, true, true, A::YAKUSOU, "too little MP to cast"},
        {PLAYER_AI_TYPE::LIFE, 20, true, false, A::MEND, "the life-first tactic casts as well"},
        {PLAYER_AI_TYPE::LIFE, 6, true, false, A::YAKUSOU, "and saves its last MP"},
    };
    for (const Case& c : cases) {
        // Back to the fixture's four actions. The herb of an earlier round may still stand at
        // index 4, but it no longer counts.
        table.action_num = 4;
        if (c.herb) {
            // The three arrays run in parallel: the item number and the amount held belong to the
            // action at the same index.
            table.action_id[4] = A::YAKUSOU;
            table.use_item_no[4] = kMarshMint;
            table.use_have_item_no[4] = 1;
            table.action_num = 5;
        }
        hero->ai_params.playerAIType = c.tactic;
        hero->sts_param.mp[1] = c.mp;
        brumo->sts_param.hp[1] = 20;
        if (c.story_battle) {
            kx_ctrl_ext::RunKxEventBattle({.tile_no = 9020});
        } else {
            kx_ctrl_ext::InitKxEventBattle();
        }
        CPlayerAI2 real;
        real.m_pMonsterAI = &checks;
        real.SetArgs(nullptr, battle.head(), &table);
        const KX_AI_THINK_PARAM best = real.CalcBestAct2(hero);
        EXPECT_EQ(best.action_id, c.chosen) << c.why;
        EXPECT_EQ(best.target_group_list_id, 1) << c.why;
        // The choice has to name the item it would use up; for a spell the item stays 0.
        EXPECT_EQ(best.use_item_id, c.chosen == A::YAKUSOU ? kMarshMint : 0) << c.why;
    }
}

TEST_F(SampleTactics, InTheBarrierBattleTheWholePartyRaisesTheSceptre) {
    ASSERT_TRUE(playerai_data::LoadAIFile({}));
    BTL_CHARA_INFO& tansy = battle.Add(GROUP_ID::HEROES, 2, 50);
    BTL_CHARA_INFO& orvel = battle.Add(GROUP_ID::HEROES, 3, 50);
    battle.Add(GROUP_ID::MONSTERS1, 0, 100);
    // An action_id of -1 stands for a member without an order yet. The sceptre depends on what the
    // others have been ordered to do, so all four start without one.
    for (BTL_CHARA_INFO* member : {hero, brumo, &tansy, &orvel}) member->ai_params.action_id = -1;
    brumo->sts_param.hp[1] = 30;  // worn, not below half
    kx_ctrl_ext::RunKxEventBattle({.tile_no = 9035});
    const KX_AI_THINK_PARAM sceptre = Decide(hero);
    EXPECT_EQ(sceptre.action_id, A::SINCHOU_TSUE);
    // A fixed score with no trials at all: the sceptre is chosen before any flow is walked.
    EXPECT_EQ(sceptre.score, 10000.0f);
    EXPECT_EQ(sceptre.use_item_id, 373);
    EXPECT_EQ(ai.trials, 0);

    // One member with another order is enough to give up the sceptre; once Orvel's order is the
    // sceptre as well, the hero joins in again.
    orvel.ai_params.action_id = A::ATTACK;
    EXPECT_EQ(Decide(hero).action_id, A::MEND) << "the others follow the life-first tactic, which mends the worn";
    orvel.ai_params.action_id = A::SINCHOU_TSUE;
    EXPECT_EQ(Decide(hero).action_id, A::SINCHOU_TSUE);

    // Once that battle is over the field still holds its record, and it no longer counts.
    kx_ctrl_ext::InitKxEventBattle();
    kx_ctrl_ext::GetRunEventBtlInfo().tile_no = 9035;
    EXPECT_EQ(Decide(hero).action_id, A::ATTACK) << "the balanced tactic does not mend at more than half";
}

// The set-up is that of the first test, where mending wins. Here the second check refuses, which
// removes MEND, while the blow stays a candidate and carries the failure in fail_second_check.
TEST_F(SampleTactics, AFailedSecondCheckDropsAllButThePlainAttack) {
    ASSERT_TRUE(playerai_data::LoadAIFile({}));
    brumo->sts_param.hp[1] = 20;
    battle.Add(GROUP_ID::MONSTERS1, 0, 25);
    checks.accept = 0;
    const KX_AI_THINK_PARAM& best = Decide(hero);
    EXPECT_EQ(best.action_id, A::ATTACK) << "mending was dropped; the blow is scored all the same";
    EXPECT_TRUE(best.fail_second_check);
}

// CalcReserveAct is asked directly, without Decide, so no flow is needed. The hero is at 5 of 60
// HP and guards only if the draw allows it.
TEST_F(SampleTactics, ALifeMemberNearlyDownWhoCannotMendGuards) {
    battle.Add(GROUP_ID::MONSTERS1, 0, 100);
    hero->ai_params.playerAIType = PLAYER_AI_TYPE::LIFE;
    hero->sts_param.hp[1] = 5;
    table.action_num = 3;  // no MEND
    ai.SetArgs(nullptr, battle.head(), &table);
    // A draw not above a tenth guards.
    uint32_t seed = 0;
    while (bcalcRand(seed).fGet() > 0.1f) ++seed;
    // The loop above found the first seed whose first draw is at most 0.1. The generator is shared
    // and moves on with use, so it is seeded again before every call; the answers of NONE below
    // then come from the changed condition and not from another draw.
    kx_player_ai::s_AIRnd().Init(seed);
    const KX_AI_THINK_PARAM& guard = ai.CalcReserveAct(hero);
    EXPECT_EQ(guard.action_id, A::GUARD);
    // The guard is aimed at the hero's own place in the group.
    EXPECT_EQ(guard.target_group_id, GROUP_ID::HEROES);
    EXPECT_EQ(guard.target_group_list_id, 0);

    // SetArgs is not called again, so the change is seen only because the AI reads the table
    // through the pointer it was given.
    table.action_num = 4;  // with MEND it heals instead, at its turn
    kx_player_ai::s_AIRnd().Init(seed);
    EXPECT_EQ(ai.CalcReserveAct(hero).action_id, A::NONE);
    // MEND is hidden again, which leaves the 40 of 60 HP as the only reason not to guard.
    table.action_num = 3;
    hero->sts_param.hp[1] = 40;
    kx_player_ai::s_AIRnd().Init(seed);
    EXPECT_EQ(ai.CalcReserveAct(hero).action_id, A::NONE) << "not hurt enough";
}

/// A party-AI file of hand-made flows for BALANCE over the sample's actions: selects 0 attack, 1 guard, 2 charge;
/// calculation 1 is true, 2 scores 5, 3 scores 7, 4 scores 100, 5 is the damage.
class PartyAIFlows : public SampleTactics {
protected:
    // One step of a flow; the defaults make it a step that is certain to be carried out. Progress
    // 2 lists its candidates and goes on, 3 ends the walk if the best score so far is good enough,
    // and 0 closes the flow. A successor of 0 means the next record. Select, score and judge are
    // indices into the tables that Load writes, whereas allow is a plain number.
    struct Step {
        int16_t progress = 1;
        int16_t select = 0;
        int16_t score = 0;
        int16_t allow = 0;
        int16_t chance = 10000;
        int16_t next_true = 0;
        int16_t next_false = 0;
        int16_t judge = 0;
    };

    // After the two heroes this monster takes slot 2, which some tests reach as battle_chara[2].
    PartyAIFlows() { battle.Add(GROUP_ID::MONSTERS1, 0, 100); }

    // Writes the image front to back: the 72-byte header, the action selects, the calculation
    // list, then the flow. Each table's offset is entered in the header when the end of the
    // previous table is known.
    void Load(const std::vector<Step>& steps) {
        ByteArray f(72);
        // Appends the raw bytes of a value, so its type decides the width in the file; the casts
        // at the calls must not be dropped.
        auto put = [&](auto v) {
            const auto* p = reinterpret_cast<const uint8_t*>(&v);
            f.insert(f.end(), p, p + sizeof v);
        };
        // Overwrites four bytes that exist already, so it serves for the header only.
        auto set = [&](int at, int32_t v) { std::memcpy(f.data() + at, &v, 4); };
        set(32, 72);
        set(36, 3);
        // The order gives the select indices 0, 1 and 2. Each record takes 2 + 1 + 1 + 1 + 1 + 2 =
        // 8 bytes, so the calculation list starts at 72 + 24 = 96.
        for (const int action_class : {KX_PLAYERAI_ACT::ATTACK, KX_PLAYERAI_ACT::GUARD, KX_PLAYERAI_ACT::TAME}) {
            put(static_cast<int16_t>(action_class));
            put(int8_t{0});
            put(int8_t{1});  // second check
            put(int8_t{1});  // MP allowed
            put(int8_t{0});
            put(int16_t{0});
        }
        set(40, static_cast<int32_t>(f.size()));
        const std::vector<std::vector<VARIANT_DATA>> calcs = {{},         Items("1"),   Items("5"),
                                                              Items("7"), Items("100"), Items("F502")};
        put(static_cast<int32_t>(calcs.size()));
        // Offsets count from the start of the list. Six calculations need 4 + 4 * 6 = 28 bytes for
        // the count and the offsets, so the first lies at 28; being empty it takes only the 4
        // bytes of its length, and the second lies at 32.
        int offset = 4 + 4 * static_cast<int>(calcs.size());
        for (const auto& calc : calcs) {
            put(static_cast<int32_t>(offset));
            offset += 4 + 8 * static_cast<int>(calc.size());
        }
        for (const auto& calc : calcs) {
            put(static_cast<int32_t>(calc.size()));
            for (const VARIANT_DATA& item : calc) {
                put(item.GetInt());
                put(static_cast<int32_t>(item.GetType()));
            }
        }
        set(44, static_cast<int32_t>(f.size()));
        set(48 + 4 * static_cast<int>(PLAYER_AI_TYPE::BALANCE), 1);
        // Record 0 is a filler, because a start of 0 in the header means no flow. The first step
        // given is therefore record 1, and next_true = 3 means the third step.
        std::vector<Step> all = {{}};
        all.insert(all.end(), steps.begin(), steps.end());
        all.push_back({.progress = 0});
        for (size_t i = 0; i < all.size(); ++i) {
            const Step& s = all[i];
            // A record is six 16-bit values, one of 32 bits and eight more of 16 bits, 32 bytes in
            // all. The ID is i + 1, since an ID of 0 after record 0 would end the table early.
            for (const int16_t v :
                 {static_cast<int16_t>(i + 1), s.judge, s.progress, s.select, s.next_true, s.next_false}) {
                put(v);
            }
            put(int32_t{0});
            for (const int16_t v :
                 {int16_t{0}, int16_t{0}, s.score, s.allow, s.chance, int16_t{0}, int16_t{0}, int16_t{0}}) {
                put(v);
            }
        }
        f.insert(f.end(), 32, 0);  // the end record
        // Taken before f is moved from; read within the call it might already be 0.
        const int size = static_cast<int>(f.size());
        // A failed assertion leaves only Load, not the test that called it.
        ASSERT_EQ(playerai_data::LoadAIFile2(BytePtr(std::move(f)), 0, size, "flows"), 1);
    }
};

TEST_F(PartyAIFlows, ASkippedStepGoesOnAsItsJudgeSays) {
    // Step 1 is true but never carried out; its true successor is step 3.
    Load({{.select = 1, .score = 2, .chance = 0, .next_true = 3, .next_false = 2, .judge = 1},
          {.select = 2, .score = 2},
          {.select = 0, .score = 5}});
    // Had the walk gone to record 2, the charge would have won with 5. The step's chance of 0
    // keeps the guard from being tried, but its judgement still picks the successor.
    EXPECT_EQ(Decide(hero).action_id, A::ATTACK);
    EXPECT_EQ(ai.tried[A::GUARD], 0);
}

TEST_F(PartyAIFlows, AListingStepGoesOnAndASelectingStepEndsOnAGoodEnoughScore) {
    // The guard scores 5, which is above an allow of 4, so the walk ends before the blow. With an
    // allow of 5 the score is not above it, and the blow follows with 100.
    Load({{.progress = 2, .select = 1, .score = 2}, {.progress = 3, .allow = 4}, {.select = 0, .score = 4}});
    EXPECT_EQ(Decide(hero).action_id, A::GUARD);
    Load({{.progress = 2, .select = 1, .score = 2}, {.progress = 3, .allow = 5}, {.select = 0, .score = 4}});
    EXPECT_EQ(Decide(hero).action_id, A::ATTACK);
    EXPECT_EQ(Decide(hero).score, 100.0f);
}

TEST_F(PartyAIFlows, EqualScoresKeepTheFirstCandidate) {
    battle.Add(GROUP_ID::MONSTERS2, 0, 100);
    // Both blows and the guard score 7, so only the order in which they were tried can decide.
    Load({{.progress = 2, .select = 0, .score = 3}, {.select = 1, .score = 3}});
    const KX_AI_THINK_PARAM& best = Decide(hero);
    EXPECT_EQ(best.action_id, A::ATTACK);
    EXPECT_EQ(best.target_group_id, GROUP_ID::MONSTERS1);
    EXPECT_EQ(ai.tried[A::GUARD], 1) << "the guard was tried, and did not beat the blow";
}

TEST_F(PartyAIFlows, AWalkOutsideTheTableOrRoundALoopEnds) {
    // With one step the table has four records: the filler, the step, the closing one and the end
    // record. Successor 99 lies outside, and successor 1 leads the step back to itself; both walks
    // have to stop without a choice.
    Load({{.progress = 4, .next_true = 99}});
    EXPECT_EQ(Decide(hero).action_id, A::NONE);
    Load({{.progress = 4, .next_true = 1}});
    EXPECT_EQ(Decide(hero).action_id, A::NONE);
    Load({{.select = 7, .score = 2}, {.select = 0, .score = 2}});
    EXPECT_EQ(Decide(hero).action_id, A::NONE) << "a missing action-select record ends the walk";
    // Score 40 does not exist among the six calculations. Unlike a missing select this does not
    // end the walk, so the guard in the next step still gets its 5.
    Load({{.select = 0, .score = 40}, {.select = 1, .score = 2}});
    EXPECT_EQ(Decide(hero).action_id, A::GUARD) << "a missing score leaves the blow unscored";
}

TEST_F(PartyAIFlows, GroupActionsAreTriedOnceOnTheFirstOfEachGroup) {
    // The first member of MONSTERS1 is down, but the second one added below lives, so the group is
    // not empty.
    kx_battle::btlChrMan().battle_chara[2].sts_param.hp[1] = 0;  // group 2's first
    battle.Add(GROUP_ID::MONSTERS1, 1, 30);
    battle.Add(GROUP_ID::MONSTERS2, 0, 30);
    battle.Add(GROUP_ID::MONSTERS2, 1, 30);
    battle.Add(GROUP_ID::MONSTERS3, 0, 30);
    table.action_num = 3;
    std::ranges::copy(std::array{A::ATTACK, A::MIDCINDER, A::MIDBOLT}, table.action_id.begin());
    Load({{.progress = 2, .select = 0, .score = 5}});
    Decide(hero);
    // The four are the second of MONSTERS1, both of MONSTERS2 and the one of MONSTERS3. MIDCINDER
    // is tried once for each of the latter two groups, MIDBOLT once for the whole side.
    EXPECT_EQ(ai.tried[A::ATTACK], 4) << "every living monster";
    EXPECT_EQ(ai.tried[A::MIDCINDER], 2) << "group 2 yields none: its first member is down";
    EXPECT_EQ(ai.tried[A::MIDBOLT], 1);
}

TEST_F(PartyAIFlows, ADamageActionScoresEachTargetOnItsFirstBlow) {
    Load({{.select = 0, .score = 5}});
    // Both results show 30 damage; adding them up would give 60.
    ai.twice_on = A::ATTACK;
    EXPECT_EQ(Decide(hero).score, 30.0f);
    table.action_num = 4;
    Load({{.select = 1, .score = 2}});
    // The guard scores 5 for each of its two results, hence 10.
    ai.twice_on = A::GUARD;
    EXPECT_EQ(Decide(hero).score, 10.0f) << "any other action is scored on every result";
}

TEST_F(PartyAIFlows, ASpecialBlowGoesWhereItFellsTheMost) {
    // The flag is set in the shared table, and checks takes the data again so that both agree. The
    // next fixture builds the table anew.
    kx_battle::monsterAI().m_pActionData[A::ATTACK].effect_flags |= kx_action_data::EFFECT_ACTION_TOKUSYU;
    checks.m_pActionData = kx_battle::monsterAI().m_pActionData;
    kx_battle::btlChrMan().battle_chara[2].sts_param.hp[1] = 60;  // not felled by 30
    battle.Add(GROUP_ID::MONSTERS1, 1, 20);
    battle.Add(GROUP_ID::MONSTERS2, 0, 28);
    // With 45 HP it survives the blow of 30, so neither the higher damage nor its paralysis may
    // draw the blow away from the monster of 28 HP.
    battle.Add(GROUP_ID::MONSTERS2, 1, 45).SetState(ai_param::BTL_STATUS_PARALYSIS, AI_STATUS_CTRL_OR);
    Load({{.select = 0, .score = 5}});
    const KX_AI_THINK_PARAM& best = Decide(hero);
    EXPECT_EQ(best.target_group_id, GROUP_ID::MONSTERS2);
    EXPECT_EQ(best.target_group_list_id, 0) << "of the two it fells, the one it does more to";
    EXPECT_EQ(best.dmg, 28);
}

TEST(ThinkList, KeepsTheTenBestInDescendingOrder) {
    KX_AI_THINK_LIST list;
    // Twelve scores for ten places. The first ten fill the list down to 1; then 0.5 is below all
    // of them and is dropped, and 10 goes to the front and pushes out the 1. The two scores of 5
    // both stay.
    for (const float score : {3.0f, 5.0f, 1.0f, 5.0f, 4.0f, 2.0f, 9.0f, 8.0f, 7.0f, 6.0f, 0.5f, 10.0f}) {
        KX_AI_THINK_PARAM c;
        c.score = score;
        c.dmg = static_cast<int>(score * 10.0f);
        list.InsertThinkList(c);
    }
    ASSERT_EQ(list.think_list_num, 10);
    std::vector<float> scores;
    for (int i = 0; i < list.think_list_num; ++i) scores.push_back(list.list[static_cast<size_t>(i)].score);
    EXPECT_THAT(scores, testing::ElementsAre(10, 9, 8, 7, 6, 5, 5, 4, 3, 2));
}

}  // namespace
}  // namespace kx::test
