/*
 * Checks whether a party member may repeat an earlier command, and where the command aims if its
 * old target no longer suits. VerifyPreTurnAction answers 0 when the command can be repeated and 1
 * when it cannot, and it writes a new aim back through its group and slot arguments. Each test
 * sets up fighters, asks through Repeat and compares the answer together with the aim. The
 * fighters and the action table are global state of the battle, so tests also change them between
 * two questions.
 */
#include "battle/ai/kx_player_ai.hpp"
#include "battle/core/ai_param.hpp"
#include "port/file.hpp"
#include "support/party_ai_battle.hpp"
#include "support/party_fixture.hpp"

namespace kx::test {
namespace {

using A = ACTION_LIST_E;
using kx_player_ai::VerifyPreTurnAction;

/// The ferry hand, first in the party, with the sample's actions; a blow of his does about 50.
class RepeatedCommand : public PartyTest {
protected:
    RepeatedCommand() {
        const FileBytePtr actions = file::LoadFile2("bin_ext/btl_action_def_18.bin");
        kx_battle::monsterAI().BuildTables(actions, actions.filesize, "actions");
        hero = &battle.Add(GROUP_ID::HEROES, 0, 60);
        hero->sts_param.mp = {20, 20};
        hero->sts_param.power = {100, 100};
        hero->ai_params.action_id = A::ATTACK;
        // The pointer is fetched after BuildTables because it has to describe ATTACK as the loaded
        // table has it.
        hero->ai_params.p_action_data = kx_battle::monsterAI().getActionDataPtr(A::ATTACK);
    }

    /// The answer for repeating `action` on (group, slot), and where it then aims.
    std::tuple<int, GROUP_ID, int> Repeat(int action, GROUP_ID group, int slot) {
        // The parameters group and slot are Repeat's own copies, so the call can redirect them
        // without touching the caller's values; the tuple carries them out.
        const int answer = VerifyPreTurnAction(0, action, group, slot);
        return {answer, group, slot};
    }

    PartyAIBattle battle;
    BTL_CHARA_INFO* hero = nullptr;
};

TEST_F(RepeatedCommand, GuardAlwaysTeamCallsAndUsedUpItemsNever) {
    battle.Add(GROUP_ID::MONSTERS1, 0, 30);
    EXPECT_EQ(std::get<0>(Repeat(A::GUARD, GROUP_ID::HEROES, 0)), 0);
    EXPECT_EQ(std::get<0>(Repeat(A::TEAM_CALL, GROUP_ID::HEROES, 0)), 1);
    EXPECT_EQ(std::get<0>(Repeat(A::YAKUSOU, GROUP_ID::HEROES, 0)), 1) << "the herb is used up";
    EXPECT_EQ(std::get<0>(Repeat(A::MIDMEND, GROUP_ID::HEROES, 0)), 0);
    // Index 1 is the current value and index 0 the maximum, so he now has 3 of 20 MP.
    hero->sts_param.mp[1] = 3;
    EXPECT_EQ(std::get<0>(Repeat(A::MIDMEND, GROUP_ID::HEROES, 0)), 1) << "short of MP";
    int action = A::GUARD, slot = 0;
    GROUP_ID group = GROUP_ID::HEROES;
    EXPECT_EQ(VerifyPreTurnAction(3, action, group, slot), 1) << "nobody stands fourth";
}

// The old target in slot 2 has 0 HP, so the blow needs a new one from the same group. P's 30 HP
// lie below the blow's 50 or so and Q's 400 far above, and the answer is Q in slot 1.
TEST_F(RepeatedCommand, ABlowOnAFallenMonsterTurnsToTheGroupByTheWalk) {
    battle.Add(GROUP_ID::MONSTERS1, 2, 0);
    battle.Add(GROUP_ID::MONSTERS1, 0, 30);   // P: felled by the blow
    battle.Add(GROUP_ID::MONSTERS1, 1, 400);  // Q: not
    EXPECT_EQ(Repeat(A::ATTACK, GROUP_ID::MONSTERS1, 2), std::make_tuple(0, GROUP_ID::MONSTERS1, 1));
}

// The same monsters as in the test before, but added the other way round, and now P in slot 0 is
// chosen. Of these two the one added later wins both times, so the outcome follows the order of
// adding and not the slot number.
TEST_F(RepeatedCommand, TheWalkKeepsItsOrder) {
    battle.Add(GROUP_ID::MONSTERS1, 2, 0);
    battle.Add(GROUP_ID::MONSTERS1, 1, 400);  // Q first
    battle.Add(GROUP_ID::MONSTERS1, 0, 30);   // then P
    EXPECT_EQ(Repeat(A::ATTACK, GROUP_ID::MONSTERS1, 2), std::make_tuple(0, GROUP_ID::MONSTERS1, 0));
}

TEST_F(RepeatedCommand, WithTheGroupGoneTheLowestRemainingGroupIsAimedAt) {
    battle.Add(GROUP_ID::MONSTERS2, 0, 0);
    battle.Add(GROUP_ID::MONSTERS4, 1, 400);
    battle.Add(GROUP_ID::MONSTERS3, 3, 400);
    // MONSTERS4 was added first, yet MONSTERS3 is taken, so the group number decides here and not
    // the order of adding.
    EXPECT_EQ(Repeat(A::ATTACK, GROUP_ID::MONSTERS2, 0), std::make_tuple(0, GROUP_ID::MONSTERS3, 3));
    // For MIDCINDER only the group matters: the slot comes back as 0 although the group's one
    // monster stands in slot 3.
    EXPECT_EQ(Repeat(A::MIDCINDER, GROUP_ID::MONSTERS2, 0), std::make_tuple(0, GROUP_ID::MONSTERS3, 0));
    // Indices of battle_chara follow the order of adding, with the hero at 0, so 2 and 3 are the
    // monsters of MONSTERS4 and MONSTERS3.
    kx_battle::btlChrMan().battle_chara[2].sts_param.hp[1] = 0;
    kx_battle::btlChrMan().battle_chara[3].sts_param.hp[1] = 0;
    EXPECT_EQ(std::get<0>(Repeat(A::MIDCINDER, GROUP_ID::MONSTERS2, 0)), 1) << "no monster is left";
    EXPECT_EQ(std::get<0>(Repeat(A::ATTACK, GROUP_ID::MONSTERS2, 0)), 1);
}

TEST_F(RepeatedCommand, ChargingStopsAtThePartysTensionLimit) {
    hero->sts_param.tame_level = 3;
    EXPECT_EQ(std::get<0>(Repeat(A::ACCMULATE, GROUP_ID::HEROES, 0)), 1) << "the limit is 3";
    // Tension stays at 3 while the limit rises from 3 to 4, so the same command goes from refused
    // to allowed.
    root.BattleData.btl_tension.mother = 90;
    EXPECT_EQ(std::get<0>(Repeat(A::ACCMULATE, GROUP_ID::HEROES, 0)), 0) << "the limit is 4";
}

TEST_F(RepeatedCommand, ASpellOnAFallenAllyIsNotRepeated) {
    BTL_CHARA_INFO& brumo = battle.Add(GROUP_ID::HEROES, 1, 0, 60);
    EXPECT_EQ(std::get<0>(Repeat(A::HARDEN, GROUP_ID::HEROES, 1)), 1);
    // Current HP and the alive flag are separate fields, and both are set to bring the ally back.
    brumo.sts_param.hp[1] = 10;
    brumo.alive = true;
    EXPECT_EQ(Repeat(A::HARDEN, GROUP_ID::HEROES, 1), std::make_tuple(0, GROUP_ID::HEROES, 1));
    EXPECT_EQ(Repeat(A::MEND, GROUP_ID::HEROES, 1), std::make_tuple(0, GROUP_ID::HEROES, 1));
}

/// Turns the sample's LULL into a single-target spell of another effect.
void SpellOfEffect(ACTION_EFFECT_E effect, TARGET_DIR direction = TARGET_DIR::ENEMY) {
    // It has to be a reference, since the change must land in the global table. The fixture's
    // constructor calls BuildTables again before the next test.
    ACTION_DATA& d = kx_battle::monsterAI().m_pActionData[A::LULL];
    d.effectType = effect;
    d.range = TARGET_RANGE::ONE;
    d.direction = direction;
}

TEST_F(RepeatedCommand, AStatusAlreadyOnItsTargetMovesToAMonsterWithout) {
    using ai_param::BTL_STATUS_GLARE;
    SpellOfEffect(ACTION_EFFECT_E::MABUSIIHIKARI);
    battle.Add(GROUP_ID::MONSTERS1, 0, 50).SetState(BTL_STATUS_GLARE, AI_STATUS_CTRL_OR);
    battle.Add(GROUP_ID::MONSTERS1, 1, 20);
    battle.Add(GROUP_ID::MONSTERS1, 2, 40);
    battle.Add(GROUP_ID::MONSTERS2, 0, 90);
    battle.Add(GROUP_ID::MONSTERS3, 0, 10);
    EXPECT_EQ(Repeat(A::LULL, GROUP_ID::MONSTERS1, 0), std::make_tuple(0, GROUP_ID::MONSTERS1, 2)) << "the most HP";
    // While the group lives only it is searched; once it is gone, the highest group's strongest without it.
    for (const int slot : {2, 3})
        kx_battle::btlChrMan().battle_chara[slot].SetState(BTL_STATUS_GLARE, AI_STATUS_CTRL_OR);
    // On a refusal the aim comes back unchanged, although MONSTERS2 and MONSTERS3 still have
    // monsters without the status.
    EXPECT_EQ(Repeat(A::LULL, GROUP_ID::MONSTERS1, 0), std::make_tuple(1, GROUP_ID::MONSTERS1, 0))
        << "all of the group carry it";
    for (const int slot : {1, 2, 3}) kx_battle::btlChrMan().battle_chara[slot].sts_param.hp[1] = 0;
    // With all three of MONSTERS1 at 0 HP the search widens. MONSTERS3 wins with 10 HP over
    // MONSTERS2 with 90, so the group is picked first and HP only compares monsters within it.
    EXPECT_EQ(Repeat(A::LULL, GROUP_ID::MONSTERS1, 0), std::make_tuple(0, GROUP_ID::MONSTERS3, 0));
}

TEST_F(RepeatedCommand, AStatusThatStacksKeepsItsTarget) {
    SpellOfEffect(ACTION_EFFECT_E::DEFENCE_DOWN);
    battle.Add(GROUP_ID::MONSTERS1, 1, 50).SetState(ai_param::BTL_STATUS_CHG_DEFENCE, AI_STATUS_CTRL_OR);
    battle.Add(GROUP_ID::MONSTERS1, 0, 90);
    // The monster in slot 0 has more HP and no such status, and would be the choice if this effect
    // were handled like the glare above.
    EXPECT_EQ(Repeat(A::LULL, GROUP_ID::MONSTERS1, 1), std::make_tuple(0, GROUP_ID::MONSTERS1, 1));
}

TEST_F(RepeatedCommand, ASupportSpellMovesToTheFirstAllyWithoutIt) {
    using ai_param::BTL_STATUS_EMPOWR;
    SpellOfEffect(ACTION_EFFECT_E::EMPOWER, TARGET_DIR::SIDE);
    hero->SetState(BTL_STATUS_EMPOWR, AI_STATUS_CTRL_OR);
    battle.Add(GROUP_ID::HEROES, 1, 30).SetState(BTL_STATUS_EMPOWR, AI_STATUS_CTRL_OR);
    battle.Add(GROUP_ID::HEROES, 2, 30);
    battle.Add(GROUP_ID::HEROES, 3, 30);
    // Slots 0 and 1 carry the status and 2 and 3 do not, so the lowest slot without it is taken.
    EXPECT_EQ(Repeat(A::LULL, GROUP_ID::HEROES, 1), std::make_tuple(0, GROUP_ID::HEROES, 2));
    for (const int slot : {2, 3})
        kx_battle::btlChrMan().battle_chara[slot].SetState(BTL_STATUS_EMPOWR, AI_STATUS_CTRL_OR);
    EXPECT_EQ(std::get<0>(Repeat(A::LULL, GROUP_ID::HEROES, 1)), 1) << "everyone has it";
}

TEST_F(RepeatedCommand, PartyCountsKeepTheFallen) {
    battle.Add(GROUP_ID::HEROES, 1, 0, 60);
    battle.Add(GROUP_ID::HEROES, 2, 10, 60).is_standby = true;
    // The hero and the fallen ally make 2, and only the hero is alive. The member standing by has
    // 10 HP but enters neither count.
    EXPECT_EQ(kx_player_ai::GetPartyCharaNum(), 2);
    EXPECT_EQ(kx_player_ai::GetAlivePartyCharaNum(), 1);
}

}  // namespace
}  // namespace kx::test
