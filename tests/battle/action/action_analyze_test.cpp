/*
 * Runs single actions through the battle action analyser and reads back the records, the changed
 * characters and the round's bookkeeping in etc. A test fills monster slots, edits an action
 * record, aims the hero at a target and then analyses. The Analysis tests cover whether an action
 * may run, what it costs and how many hits it has; the Resolution tests cover what a hit does,
 * partly through small effect scripts. Tests that must prepare etc themselves call ActionAnalyze
 * directly. Characters, save data and the random source carry over from one analysis to the next
 * within a test, so cases set again what they depend on.
 */
#include "app/field/kx_main_save.hpp"
#include "battle/action/analysis_fixture.hpp"
#include "battle/action/btlitemdata.hpp"
#include "battle/action/calc/btl_calc.hpp"
#include "port/file.hpp"

namespace kx::test {
namespace {

using namespace ai_param;
using namespace kx_action_data;

class Analysis : public AnalysisTest {};

TEST_F(Analysis, AnActionOutsideItsPlaceIsRefusedWithNothingRecorded) {
    Monster(0);
    Action(ACTION_LIST_E::ATTACK).actionRadius = ACTION_RADIUS::FIELD;
    Aim(ACTION_LIST_E::ATTACK);
    // The mismatch of place is an error code, unlike an actor who cannot act: that is a normal
    // result with a record.
    EXPECT_EQ(Analyse(), CBtlActionAnalyze::ERR_ILLEGAL_DATA);
    EXPECT_EQ(results.GetNum(), 0);

    // Outside battle the same action is fine, and one for battle only is not.
    analyser.EndOrder();
    // The battle order is closed before the analyser is started for use outside battle, on the
    // same character slots.
    analyser.StartUseItem(slots);
    EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
    // Just the place in the record changes; the order aimed above still stands.
    Action(ACTION_LIST_E::ATTACK).actionRadius = ACTION_RADIUS::BATTLE;
    EXPECT_EQ(Analyse(), CBtlActionAnalyze::ERR_ILLEGAL_DATA);
}

TEST_F(Analysis, AnActorThatCannotActGetsOneRecordWithTheReason) {
    Monster(0);
    Action(ACTION_LIST_E::ATTACK);
    Aim(ACTION_LIST_E::ATTACK);
    // The reason is put straight into the actor's end status, and the same value has to come back
    // in the record and in etc.
    hero().ai_params.end_status = BTL_END_STAT::SLEEP;
    EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    ASSERT_NE(records[0]->GetNoActionResult(), nullptr);
    EXPECT_EQ(records[0]->GetNoActionResult()->GetNoActionCasue(), BTL_END_STAT::SLEEP);
    EXPECT_EQ(etc.m_ActorEndState, BTL_END_STAT::SLEEP);
    EXPECT_FALSE(etc.m_ActionFlag);
}

TEST_F(Analysis, ARefusedActionSaysWhyAndSpendsOnlyWhatWasTried) {
    struct Case {
        const char* what;
        int action;
        uint32_t effect_flags;
        int64_t status;
        int mp;
        BTL_CHECK_ACTSTS cause;
        int spent;
        uint32_t battle_flag;  // the action's own marks land on the actor that it refused
    };
    // MP of 4 against a cost of 5 is refused before anything is paid. Hush and trembling are
    // refused after the payment, so 50 becomes 45. The call without a team costs nothing although
    // its record also says 5.
    const Case cases[] = {
        {"too little MP", ACTION_LIST_E::ATTACK, 0, 0, 4, BTL_CHECK_ACTSTS::NGMP, 0, BATTLE_FLAGS_NG_MP},
        {"hushed", ACTION_LIST_E::ATTACK, EFFECT_ACTION_HUSH, BTL_STATUS_HUSH, 50, BTL_CHECK_ACTSTS::HUSH, 5,
         BATTLE_FLAGS_NG_HUSH | BATTLE_FLAGS_GOT_SPELL},
        {"trembling", ACTION_LIST_E::ATTACK, EFFECT_ACTION_ODORIFUUJI, BTL_STATUS_TREMBLE, 50,
         BTL_CHECK_ACTSTS::ODORIHUJI, 5, BATTLE_FLAGS_NG_ODORIFUUJI | BATTLE_FLAGS_GOT_ODORIFUUJI},
        {"no team to call", ACTION_LIST_E::TEAM_CALL, 0, 0, 50, BTL_CHECK_ACTSTS::NOT_CALLTEAM, 0, 0},
    };
    Monster(0);
    for (const Case& c : cases) {
        ACTION_DATA& record = Action(c.action);
        record.usedMP = 5;
        record.effect_flags = c.effect_flags;
        Aim(c.action);
        // Setting replaces the whole status, so the hush of one case is gone in the next.
        hero().SetState(c.status, AI_STATUS_CTRL_SET);
        // The second MP value is the current one, which GetMp reads.
        hero().sts_param.mp[1] = static_cast<int16_t>(c.mp);
        // Battle flags are compared exactly below, so marks left by the case before must go.
        hero().ai_params.battleFlags = 0;
        EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR) << c.what;
        const auto records = Records();
        ASSERT_EQ(records.size(), 1u) << c.what;
        ASSERT_NE(records[0]->GetNGResult(), nullptr) << c.what;
        EXPECT_EQ(records[0]->GetNGResult()->GetNGCasue(), c.cause) << c.what;
        EXPECT_EQ(c.mp - hero().GetMp(), c.spent) << c.what;
        EXPECT_EQ(hero().ai_params.battleFlags, c.battle_flag) << c.what;
    }
}

TEST_F(Analysis, TheTargetSelectionSetsTheNumberOfHits) {
    struct Case {
        TARGET_SELECT select;
        bool always;  // a source whose chances always come off, or the averaging one
        int hits;
    };
    // Three monsters are aimed at throughout. Without a selection each is struck once, which gives
    // 3; a fixed number such as D1P_8T does not depend on the number of targets.
    const Case cases[] = {
        {TARGET_SELECT::NONE, false, 3},      {TARGET_SELECT::D1P_2T, false, 2},
        {TARGET_SELECT::D1P_8T, false, 8},    {TARGET_SELECT::D1P_1A4T, false, 3},
        {TARGET_SELECT::D1P_2A3T, false, 3},  {TARGET_SELECT::D1P_3A10T, false, 10},
        {TARGET_SELECT::D1P_3A10T, true, 10},
    };
    bcalcRandEver1 always;
    for (int place = 0; place < 3; ++place) Monster(place);
    for (const Case& c : cases) {
        ACTION_DATA& record = Action(ACTION_LIST_E::ATTACK);
        record.effectType = ACTION_EFFECT_E::DAMAGE;
        record.selectType = c.select;
        Aim(ACTION_LIST_E::ATTACK, TARGET_RANGE::GROUP);
        // Each case sets its own source, so the order of the cases does not matter.
        if (c.always) {
            analyser.SetRand(always);
        } else {
            analyser.SetRand(avg);
        }
        EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
        const auto records = Records();
        EXPECT_EQ(static_cast<int>(records.size()), c.hits) << static_cast<int>(c.select);
        // The count runs from 0 and the total is the number of hits, while the group size stays 3:
        // with eight hits the last record says 7 of 8 on 3 targets.
        for (size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i]->GetGroupActCnt(), static_cast<int>(i));
            EXPECT_EQ(records[i]->GetGroupActNum(), c.hits);
            EXPECT_EQ(records[i]->GetTargetGroupNum(), 3);
        }
    }
}

TEST_F(Analysis, TheCrossCutterEndsOnTheFirstTargetStillStanding) {
    for (int place = 0; place < 3; ++place) Monster(place);
    Action(ACTION_LIST_E::CROSS_CUTTER).effectType = ACTION_EFFECT_E::DAMAGE;
    Aim(ACTION_LIST_E::CROSS_CUTTER, TARGET_RANGE::GROUP);
    EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
    std::vector<int> offsets;
    for (brsCAction* record : Records()) offsets.push_back(record->GetTargetGroupOffset());
    // One blow for each target and a last one on the first. None has fallen, so the last goes back
    // to offset 0.
    EXPECT_EQ(offsets, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(Analysis, ACostThatDependsOnTheEffectIsPaidOnlyOnEffect) {
    Monster(0);
    ACTION_DATA& record = Action(ACTION_LIST_E::ATTACK);
    // The added bit ties the payment to the outcome; the place itself is still everywhere.
    record.actionRadius = ACTION_RADIUS::ALL | ACTION_RADIUS::CONSUME_ON_BATTLE;
    record.actionType = ACTION_TYPE::SPELL;
    record.usedMP = 5;
    Aim(ACTION_LIST_E::ATTACK);
    hero().sts_param.use_item_no = kHerb;
    // An action that changes nothing leaves only a record that something happened.
    EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
    // The run is not an error and leaves a record, yet neither MP nor herb is booked, since
    // nothing took effect.
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0]->GetActType(), brsACT_ETC);
    EXPECT_EQ(hero().GetMp(), 50);
    EXPECT_EQ(etc.m_UseItemNum, 0);
    EXPECT_EQ(etc.m_EffectiveAction, 0);

    // The caller can decide the outcome in advance.
    results.Reset();
    etc.Initialize();
    // Must be written after Initialize and before the analysis, which is why ActionAnalyze is
    // called directly here.
    etc.m_reserved_result = kx_dat_def::RESERVED_RESULT_E::RESERVED_RESULT_SUCCESS;
    EXPECT_EQ(analyser.ActionAnalyze(results, order, etc), CBtlActionAnalyze::NO_ERROR);
    // The action itself is the same as before; the outcome decided in advance is enough to make it
    // pay, 50 to 45, and to book the herb.
    EXPECT_EQ(hero().GetMp(), 45);
    ASSERT_EQ(etc.m_UseItemNum, 1);
    EXPECT_EQ(etc.m_UseItem[0].id, kHerb);

    // Without the mark the cost is paid at once, effect or none.
    record.actionRadius = ACTION_RADIUS::ALL;
    EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
    // From 45 to 40: the MP is not refilled between the runs.
    EXPECT_EQ(hero().GetMp(), 40);
    EXPECT_EQ(etc.m_UseItemNum, 1);
}

TEST_F(Analysis, ATeamTechniqueSpendsNoMpAndKeepsItsHeldBackDamage) {
    Monster(0);
    ACTION_DATA& record = Action(ACTION_LIST_E::ATTACK);
    record.usedMP = 5;
    Aim(ACTION_LIST_E::ATTACK);
    // Damage held back as if by an earlier member, to see whether the analysis keeps it.
    analyser.AddReserveDmg(40.0f);
    etc.Initialize();
    etc.m_TeamTechNum = 2;
    // The count of members starts at 0, so 1 of 2 is the second and last.
    etc.m_TeamTechCnt = 1;
    EXPECT_EQ(analyser.ActionAnalyze(results, order, etc), CBtlActionAnalyze::NO_ERROR);
    // The record asks for 5 MP, but nothing is taken while a technique is under way.
    EXPECT_EQ(hero().GetMp(), 50);
    EXPECT_EQ(analyser.GetReserveDmgTotal(), 40.0f);
    EXPECT_EQ(Records()[0]->GetTeamTechCnt(), 1);
    EXPECT_EQ(Records()[0]->GetTeamTechNum(), 2);
    // The first member starts the account afresh.
    etc.m_TeamTechCnt = 0;
    EXPECT_EQ(analyser.ActionAnalyze(results, order, etc), CBtlActionAnalyze::NO_ERROR);
    EXPECT_EQ(analyser.GetReserveDmgTotal(), 0.0f);
}

TEST_F(Analysis, AnActionThatSpendsTensionBooksItAndDropsIt) {
    Monster(0);
    ACTION_DATA& record = Action(ACTION_LIST_E::ATTACK);
    record.tameBit = ACTION_TAMEBIT_TENSIONOFF;
    record.tameEffecive = ACTION_TAME::UPDMG;
    Aim(ACTION_LIST_E::ATTACK);
    hero().sts_param.tame_level = 2;
    EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
    // Level 2 books 3 on one account, and on the other the rate that the calculation gives for the
    // same level.
    EXPECT_EQ(etc.m_AddTensionMother, 3);
    EXPECT_EQ(etc.m_AddTensionChild, btl_calc::bcalcActorTameRate(2, true));
    EXPECT_FALSE(etc.m_SuperHighTension);
    const auto records = Records();
    ASSERT_EQ(records.size(), 2u);
    // The drop has a record of its own after the action's. It is aimed at the actor: 1000 is the
    // hero's unit id.
    EXPECT_EQ(records[1]->GetActType(), brsACT_TAME);
    EXPECT_EQ(records[1]->GetTargetUnitID(), 1000);

    // A guard keeps the tension.
    hero().sts_param.tame_level = 2;
    hero().SetState(BTL_STATUS_GUARD, AI_STATUS_CTRL_OR);
    EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
    EXPECT_EQ(Records().size(), 1u);
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

using namespace ai_param;
using namespace kx_action_data;

/// Every draw the same value: a chance comes off when it is at least that.
class FixedDraw : public bcalcRand {
public:
    explicit FixedDraw(float value) : value(value) {}
    // The seed is not touched, so all chances of one analysis are judged by the same number.
    float fGet() override { return value; }
    float value;
};

class Resolution : public AnalysisTest {
protected:
    Resolution() {
        ai.m_pActionTable.resize(1);
        // The one resistance entry is 100 throughout, so a spell of this type is not weakened by
        // its target.
        ai.m_pActionTable[0].aSpellEffective[MAGIC_TYPE::D_ANALOG] = {100, 100, 100, 100};
        // Factors by tension level, starting with 1.0 at level 0, so an actor without tension
        // strikes at plain strength.
        ai.m_pActionTable[0].aTamePower[0] = {1.0f, 1.2f, 1.5f, 2.0f, 2.5f, 2.5f, 2.5f};
        // Two blank damage entries: index 1 is there for the test that fills it in.
        ai.m_pDamageData.assign(2, ACTION_DAMAGE{});
        stack.SetBuffer(4096);
    }
    // The effect tables that a test loads hold programs in its stack: they go with it.
    ~Resolution() override { kx_action_effect::state() = {}; }

    // Writes the hero's own order with the direction set to itself; a target chosen earlier plays
    // no part.
    void Self(int action_id) {
        hero().ai_params.action_id = action_id;
        hero().ai_params.direction = TARGET_DIR::ME;
        hero().ai_params.range = TARGET_RANGE::ONE;
    }

    // A member of the fixture, so it still exists while the destructor's body clears the effect
    // tables that point into it; members go after that body.
    mgCStack stack;
};

TEST_F(Resolution, AnAttackDealsItsAveragedBlowOnceAndCountsIt) {
    struct Case {
        uint8_t tension_defence;
        int damage;
    };
    // The defence against tension changes the blow from 40 to 16 although the attacker's tension
    // is not set here.
    for (const Case c : {Case{0, 40}, Case{2, 16}}) {
        // The monster data is loaded before the slot is filled, because the slot takes its values
        // from it. Filling it again also restores the 500 hit points.
        LoadMonster(120, c.tension_defence);
        BTL_CHARA_INFO& monster = Monster(0);
        ACTION_DATA& attack = Action(ACTION_LIST_E::ATTACK);
        attack.actionRadius = ACTION_RADIUS::BATTLE;
        attack.effectType = ACTION_EFFECT_E::DAMAGE;
        // These flags let further rolls into the attack, but with the averaging source there is
        // still a single damage record with the plain value.
        attack.effect_flags = EFFECT_ACTION_CRITICAL_HIT | EFFECT_ACTION_MIKAWASHI | EFFECT_ACTION_MIRAGE |
                              EFFECT_WEAPON_A | EFFECT_WEAPON_C;
        Aim(ACTION_LIST_E::ATTACK);
        EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
        const auto records = Records();
        ASSERT_EQ(records.size(), 1u);
        const brsCDamage* damage = records[0]->GetDamageResult();
        ASSERT_NE(damage, nullptr);
        EXPECT_EQ(damage->GetOrignValue(), c.damage);
        // The value worked out and the value dealt agree, as 500 hit points leave room for the
        // whole blow.
        EXPECT_EQ(damage->GetResultValue(), c.damage);
        EXPECT_EQ(monster.GetHp(), 500 - c.damage);
        EXPECT_EQ(etc.m_EffectiveAction, 1);
        EXPECT_TRUE(etc.m_ActionFlag);
    }
}

TEST_F(Resolution, ASpellTurnedBackFallsOnItsCasterOnce) {
    ai.m_pActionEffectData = {{ACTION_EFFECT_E::NEMURI, ACTION_STATUS_E::SLEEP}};
    ai.m_pActionSubEffectData = {ACTION_SUBEFFECT{}};
    // Shortest and longest duration are equal, so the timers below are exact.
    ai.m_pActionStatusData = {{.action_status_id = ACTION_STATUS_E::SLEEP, .turn_count_min = 3, .turn_count_max = 3}};
    ACTION_DATA& lull = Action(ACTION_LIST_E::LULL);
    lull.actionType = ACTION_TYPE::SPELL;
    lull.effectType = ACTION_EFFECT_E::NEMURI;
    lull.magicSort = MAGIC_SORT::LULL;
    lull.magicType = MAGIC_TYPE::D_ANALOG;
    lull.effect_flags = EFFECT_ACTION_SPELLMIRROR;
    // Monsters stand from slot 4, so these are 4, 5 and 6. Their tension shows who fell asleep:
    // sleep takes it away, and the mirror's holder keeps it.
    for (int place = 0; place < 3; ++place) Monster(place).sts_param.tame_level = 2;
    BTL_CHARA_INFO& mirror = slots.battle_chara[5];
    mirror.SetState(BTL_STATUS_SPELLMIRROR, AI_STATUS_CTRL_OR);
    hero().SetState(BTL_STATUS_SPELLMIRROR, AI_STATUS_CTRL_OR);  // cannot send it back again
    Aim(ACTION_LIST_E::LULL, TARGET_RANGE::GROUP);

    EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
    const auto records = Records();
    // In order: slot 4 sleeps, slot 5 turns the spell back, the caster sleeps, slot 6 sleeps. The
    // reflected result comes straight after the mirror, before the next target.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0]->GetActType(), brsACT_ST_ONOFF);
    ASSERT_NE(records[1]->GetFailedResult(), nullptr);
    EXPECT_EQ(records[1]->GetFailedResult()->GetFailedCause(), BTL_TARGET_STAT::SPELLMIRROR);
    EXPECT_EQ(records[1]->GetTargetInfoID(), mirror.scene_id);
    EXPECT_EQ(records[2]->GetActType(), brsACT_ST_ONOFF);
    // Caster and target are both the hero, whose id is 0; the reflect mark tells this from a spell
    // cast on oneself.
    EXPECT_EQ(records[2]->GetActorInfoID(), 0);
    EXPECT_EQ(records[2]->GetTargetInfoID(), 0);
    EXPECT_TRUE(records[2]->GetSpellReflect());
    EXPECT_EQ(records[3]->GetActType(), brsACT_ST_ONOFF);

    for (const int slot : {4, 6}) {
        const BTL_CHARA_INFO& slept = slots.battle_chara[static_cast<size_t>(slot)];
        EXPECT_TRUE(slept.CheckState(BTL_STATUS_SLEEP)) << slot;
        // The timer is kept as a negative number, -3 for three turns.
        EXPECT_EQ(slept.ai_params.status_timer[ACTION_STATUS_E::SLEEP], -3) << slot;
        EXPECT_EQ(slept.GetTameLevel(), 0) << slot;
    }
    EXPECT_FALSE(mirror.CheckState(BTL_STATUS_SLEEP));
    EXPECT_EQ(mirror.GetTameLevel(), 2);
    // A sleep sent back is not lengthened for falling on its own caster.
    EXPECT_TRUE(hero().CheckState(BTL_STATUS_SLEEP));
    EXPECT_EQ(hero().ai_params.status_timer[ACTION_STATUS_E::SLEEP], -3);
}

TEST_F(Resolution, GatheringToTheTopIsAChanceOnlyOnceTheStoryFlagIsSet) {
    // The script's own judgement is 1 and so comes off at any draw here; the roll for the top
    // level is the one thing left to fail.
    LoadActionEffects(
        "ACTION_EFFECT_NUM 1;\nACTION_EFFECT 262;\nJUDGMENT \"1\";\nSUCCESS \"ためる(1);\";\nACTION_EFFECT_END;\n",
        stack);
    ACTION_DATA& gather = Action(ACTION_LIST_E::ACCMULATE);
    gather.effectType = ACTION_EFFECT_E::TAMEKEI;
    kx_main::SaveData().BattleData.btl_tension.mother = 90;  // the party may reach level 4
    struct Case {
        bool flag;
        float draw;
        int level;
    };
    // Without the flag even a draw of 1.0 reaches level 4. With it the limit lies between 0.33,
    // which still passes, and 0.34, which does not: about one in three.
    const Case cases[] = {{false, 1.0f, 4}, {true, 0.33f, 4}, {true, 0.34f, 3}};
    for (const Case& c : cases) {
        kx_main::SaveData().SetBitFlag(12, c.flag);
        FixedDraw draw(c.draw);
        analyser.SetRand(draw);
        // One step below the top, put back for each case because a success raises it.
        hero().sts_param.tame_level = 3;
        Self(ACTION_LIST_E::ACCMULATE);
        EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
        EXPECT_EQ(hero().GetTameLevel(), c.level) << c.flag << " " << c.draw;
        const auto records = Records();
        ASSERT_EQ(records.size(), 1u);
        ASSERT_NE(records[0]->GetTameResult(), nullptr);
        // A failed try is still a tension record, with its fail mark set, and the level stays 3.
        EXPECT_EQ(records[0]->GetTameResult()->GetTameFailFlag(), c.level == 3) << c.flag << " " << c.draw;
        EXPECT_EQ(etc.m_SuperHighTension, c.level == 4);
    }
}

TEST_F(Resolution, AJudgementLeavesTheChanceAsAFraction) {
    // The chance is 0.25 and a success takes a fixed 30, so 500 becomes 470. Were the chance cut
    // to a whole number it would be 0, and the draw of exactly 0.25 would fail.
    LoadActionEffects(
        "ACTION_EFFECT_NUM 1;\nACTION_EFFECT 75;\nJUDGMENT \"0.25\";\nSUCCESS "
        "\"ダメージ一定(30);\";\nACTION_EFFECT_END;\n",
        stack);
    Action(ACTION_LIST_E::ATTACK).effectType = ACTION_EFFECT_E::DAMAGE;
    // A quarter comes off on a draw up to a quarter and on no higher one.
    for (const auto [draw, hp] : {std::pair{0.25f, 470}, std::pair{0.26f, 500}, std::pair{0.0f, 470}}) {
        // Filled anew for each draw, so each starts from 500.
        BTL_CHARA_INFO& monster = Monster(0);
        FixedDraw source(draw);
        analyser.SetRand(source);
        Aim(ACTION_LIST_E::ATTACK);
        EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
        EXPECT_EQ(monster.GetHp(), hp) << draw;
    }
}

TEST_F(Resolution, HeldBackDamageWaitsForALaterMemberOfTheTechnique) {
    // The first script holds its 30 back; the second deals the total that is held. Both action
    // records below have the same effect type, so the entry is found by the action: 75 for ATTACK,
    // 76 for ATTACK_2.
    LoadActionEffects(
        "ACTION_EFFECT_NUM 2;\n"
        "ACTION_EFFECT 75;\nJUDGMENT \"1\";\nSUCCESS \"ダメージ予約(); ダメージ一定(30);\";\nACTION_EFFECT_END;\n"
        "ACTION_EFFECT 76;\nJUDGMENT \"1\";\nSUCCESS \"ダメージ一定(総予約dmg());\";\nACTION_EFFECT_END;\n",
        stack);
    BTL_CHARA_INFO& monster = Monster(0);
    for (const int id : {ACTION_LIST_E::ATTACK, ACTION_LIST_E::ATTACK_2})
        Action(id).effectType = ACTION_EFFECT_E::DAMAGE;
    // Prepared once for both members, since the technique's numbers must last from one call to the
    // next. The member count is left as Initialize sets it for the first call.
    etc.Initialize();
    etc.m_TeamTechNum = 2;
    Aim(ACTION_LIST_E::ATTACK);
    EXPECT_EQ(analyser.ActionAnalyze(results, order, etc), CBtlActionAnalyze::NO_ERROR);
    EXPECT_EQ(monster.GetHp(), 500);
    EXPECT_EQ(analyser.GetReserveDmgTotal(), 30.0f);

    // As the second member, this one must not start the account afresh, or the 30 would be lost.
    etc.m_TeamTechCnt = 1;
    Aim(ACTION_LIST_E::ATTACK_2);
    EXPECT_EQ(analyser.ActionAnalyze(results, order, etc), CBtlActionAnalyze::NO_ERROR);
    EXPECT_EQ(monster.GetHp(), 470);
}

TEST_F(Resolution, AnItemUsedInTheFieldHealsAMemberAndIsUsedUp) {
    analyser.EndOrder();
    analyser.StartUseItem(slots);
    // Used through damage type 1 below. The averaging source gives the middle value, and 35 lies
    // under the limit of 70.
    ai.m_pDamageData[1] = {.player_min = 30, .player_max = 40, .player_limit = 70};
    for (const int id : {ACTION_LIST_E::YAKUSOU, ACTION_LIST_E::MEND}) {
        ACTION_DATA& heal = Action(id);
        heal.actionRadius = ACTION_RADIUS::FIELD;
        // The herb's action is an item and the other one a spell, but both go through the same
        // healing effect.
        heal.actionType = id == ACTION_LIST_E::MEND ? ACTION_TYPE::SPELL : ACTION_TYPE::ITEM;
        heal.effectType = ACTION_EFFECT_E::KAIFUKU;
        heal.damageType = static_cast<ACTION_DAMAGE_E>(1);
        heal.tameEffecive = ACTION_TAME::OFF;
    }
    BTL_CHARA_INFO& hurt = Member(1, 20);
    BTL_CHARA_INFO& fallen = Member(2, 0);
    // The lambda returns nothing, as the fatal assertion inside needs a function without a result.
    auto use_on = [&](int action_id, int place) {
        BTL_AI_PARAM& p = hero().ai_params;
        p.action_id = action_id;
        p.direction = TARGET_DIR::SIDE;
        p.range = TARGET_RANGE::ONE;
        p.target_group_id = GROUP_ID::HEROES;
        p.target_group_list_id = place;
        // The hero has acted after the first use; the count goes back to 0 so that the next
        // GetOrder gives an order again.
        p.action_count = 0;
        ASSERT_EQ(analyser.GetOrder(order, 0), 1);
        EXPECT_EQ(order.GetCharaInfo(), &hero());
        EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
    };

    hero().sts_param.use_item_no = kHerb;
    hero().sts_param.use_item_who = 0;
    hero().sts_param.use_item_pos = 2;
    use_on(ACTION_LIST_E::YAKUSOU, 1);
    ASSERT_EQ(Records().size(), 1u);
    ASSERT_NE(Records()[0]->GetHealResult(), nullptr);
    EXPECT_EQ(Records()[0]->GetHealResult()->GetOrignValue(), 35);  // the middle of 30 to 40
    // 20 + 35.
    EXPECT_EQ(hurt.GetHp(), 55);
    ASSERT_EQ(etc.m_UseItemNum, 1);
    EXPECT_EQ(etc.m_UseItem[0].id, kHerb);
    // The place in the bag is passed through unchanged, so the caller can take away the right
    // item.
    EXPECT_EQ(etc.m_UseItem[0].pos, 2);

    // No item goes with the spell; otherwise the herb of the first use would still be named.
    hero().sts_param.use_item_no = -1;
    use_on(ACTION_LIST_E::MEND, 2);
    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    ASSERT_NE(records[0]->GetFailedResult(), nullptr);
    // The healing does not raise the fallen: it fails with the reason and leaves 0 hit points.
    EXPECT_EQ(records[0]->GetFailedResult()->GetFailedCause(), BTL_TARGET_STAT::DEAD);
    EXPECT_EQ(fallen.GetHp(), 0);
    EXPECT_EQ(etc.m_UseItemNum, 0);
}

TEST_F(Resolution, HitsStopWhenTheTargetsHaveFallenButNotOutsideBattle) {
    ACTION_DATA& blows = Action(ACTION_LIST_E::ATTACK);
    blows.effectType = ACTION_EFFECT_E::DAMAGE;
    blows.selectType = TARGET_SELECT::D1P_4T;
    Aim(ACTION_LIST_E::ATTACK);
    // Battle comes first because the fixture starts in it; the second pass closes that order and
    // goes over to use outside battle.
    for (const bool battle : {true, false}) {
        if (!battle) {
            analyser.EndOrder();
            analyser.StartUseItem(slots);
        }
        // 30 hit points are less than one blow, so the first of the four fells it. The second pass
        // needs a standing monster again.
        BTL_CHARA_INFO& monster = Monster(0, 30);
        EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
        std::vector<int> kinds;
        for (brsCAction* record : Records()) kinds.push_back(record->GetActType());
        if (battle) {
            EXPECT_EQ(kinds, (std::vector<int>{brsACT_DAMAGE}));
            EXPECT_TRUE(monster.CheckState(BTL_STATUS_DEAD));
        } else {
            // The fallen stay targets: the later blows find them dead.
            EXPECT_EQ(kinds, (std::vector<int>{brsACT_DAMAGE, brsACT_FAILED, brsACT_FAILED, brsACT_FAILED}));
        }
    }
}

TEST_F(Resolution, APairedMonsterChangesWhenHurtButNotWhenFelled) {
    ACTION_DATA& attack = Action(ACTION_LIST_E::ATTACK);
    attack.effectType = ACTION_EFFECT_E::DAMAGE;
    Aim(ACTION_LIST_E::ATTACK);
    BTL_CHARA_INFO& hurt = Monster(0, 500, 278);
    EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
    auto records = Records();
    ASSERT_EQ(records.size(), 2u);
    // The change is a second record after the damage, with the monster itself as its actor, and
    // the slot takes the new unit id at once.
    ASSERT_NE(records[1]->GetMetamorphoseResult(), nullptr);
    EXPECT_EQ(records[1]->GetMetamorphoseResult()->GetNewUnitID(), 396);
    EXPECT_EQ(records[1]->GetMetamorphoseResult()->GetMetamorphosePattern(), 11);
    EXPECT_EQ(records[1]->GetActorInfoID(), hurt.scene_id);
    EXPECT_EQ(hurt.unit_id, 396);

    // 30 hit points do not outlast the blow: the unit keeps its id, and the damage is the one
    // record.
    Monster(0, 30, 278);
    EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
    EXPECT_EQ(Records().size(), 1u);
    EXPECT_EQ(slots.battle_chara[4].unit_id, 278);

    // Nor in a test, which hurts no one.
    Monster(0, 500, 278);
    // Stays in force from here on, so the test run comes last.
    analyser.StartAI();
    EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
    EXPECT_EQ(Records().size(), 1u);
    EXPECT_EQ(slots.battle_chara[4].unit_id, 278);
    EXPECT_EQ(slots.battle_chara[4].GetHp(), 500);
}

TEST_F(Resolution, AnEffectWithoutAJudgementFailsWhateverRanBefore) {
    // Entry 76 has no judgement line, while 75 before it leaves a sure one behind.
    LoadActionEffects(
        "ACTION_EFFECT_NUM 2;\n"
        "ACTION_EFFECT 75;\nJUDGMENT \"1\";\nSUCCESS \"ダメージ一定(30);\";\nACTION_EFFECT_END;\n"
        "ACTION_EFFECT 76;\nSUCCESS \"ダメージ一定(30);\";\nACTION_EFFECT_END;\n",
        stack);
    BTL_CHARA_INFO& monster = Monster(0);
    for (const int id : {ACTION_LIST_E::ATTACK, ACTION_LIST_E::ATTACK_2})
        Action(id).effectType = ACTION_EFFECT_E::DAMAGE;
    Aim(ACTION_LIST_E::ATTACK);
    EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
    EXPECT_EQ(monster.GetHp(), 470);
    // The last run left 1; the entry without a judgement must not read it as its chance.
    Aim(ACTION_LIST_E::ATTACK_2);
    EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
    // The same monster is used on purpose: still 470 means that the second script took nothing.
    EXPECT_EQ(monster.GetHp(), 470);
    // Such an effect leaves no record at all, not even a failed one.
    EXPECT_EQ(Records().size(), 0u);
}

TEST_F(Resolution, AWeaponThatStrikesTwiceDoublesTheBlowsOnALoneTarget) {
    // The item file is opened by a name relative to the current directory, so that is changed for
    // the load and put back right after it.
    file::ChangeDir("bin_ext/");
    btlitemdata::LoadBtlItemFileBin(FileBytePtr(BytePtr::New(1 << 12)));
    file::ChangeDir();
    hero().sts_param.equip_item_no[0] = kSabre;  // strikes twice
    Monster(0);
    struct Case {
        uint32_t flags;
        TARGET_SELECT select;
        int hits;
    };
    // One blow becomes two and two become four, but three stay three. The last row has the sabre
    // in hand as well; without the flag it does not count.
    const Case cases[] = {
        {EFFECT_WEAPON_F, TARGET_SELECT::NONE, 2},
        {EFFECT_WEAPON_F, TARGET_SELECT::D1P_2T, 4},
        {EFFECT_WEAPON_F, TARGET_SELECT::D1P_3T, 3},
        {0, TARGET_SELECT::NONE, 1},  // an action that does not swing the weapon
    };
    for (const Case& c : cases) {
        ACTION_DATA& attack = Action(ACTION_LIST_E::ATTACK);
        attack.effectType = ACTION_EFFECT_E::DAMAGE;
        attack.effect_flags = c.flags;
        attack.selectType = c.select;
        Aim(ACTION_LIST_E::ATTACK);
        EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
        EXPECT_EQ(static_cast<int>(Records().size()), c.hits) << static_cast<int>(c.select) << " " << c.flags;
    }
    // Against two targets the weapon changes nothing.
    Monster(1);
    Action(ACTION_LIST_E::ATTACK).selectType = TARGET_SELECT::NONE;
    Action(ACTION_LIST_E::ATTACK).effect_flags = EFFECT_WEAPON_F;
    Aim(ACTION_LIST_E::ATTACK, TARGET_RANGE::GROUP);
    EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
    // One blow for each monster, where doubling would have given four.
    EXPECT_EQ(Records().size(), 2u);
}

TEST_F(Resolution, ArmourStrikesBackAtAnotherAttackerOnly) {
    // The table opens with a UTF-8 byte order mark, which the loader has to pass over. The mark is
    // a literal of its own because a hex escape takes all hex digits that follow: the A of ARMOR
    // would become part of the last byte.
    const std::string table =
        "\xEF\xBB\xBF"
        "ARMOR_EFFECT_NUM 1;\nARMOR_EFFECT 120;\nCOUNTER \"ダメージ一定(10);\";\n"
        "ARMOR_EFFECT_END;\n";
    ASSERT_TRUE(kx_action_effect::g_LoadBtlArmorEffectFile(BytePtr::FromText(table), 0, static_cast<int>(table.size()),
                                                           &stack));
    ACTION_DATA& attack = Action(ACTION_LIST_E::ATTACK);
    attack.effectType = ACTION_EFFECT_E::DAMAGE;
    BTL_CHARA_INFO& monster = Monster(0);
    // The attacked side wears the coat, so the counter runs with the monster as its source.
    monster.sts_param.equip_item_no[0] = kCoat;
    Aim(ACTION_LIST_E::ATTACK);
    EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
    auto records = Records();
    ASSERT_EQ(records.size(), 2u);
    // The second record is the counter, aimed at the attacking hero: 100 - 10 = 90.
    EXPECT_EQ(records[1]->GetTargetUnitID(), 1000);
    EXPECT_EQ(hero().GetHp(), 90);

    // Its wearer striking itself sets nothing off.
    hero().sts_param.equip_item_no[1] = kCoat;
    hero().sts_param.hp[1] = 100;
    Self(ACTION_LIST_E::ATTACK);
    EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
    EXPECT_EQ(Records().size(), 1u);
}

TEST_F(Resolution, ATensionBlowThatLandsIsRememberedByItsTarget) {
    BTL_CHARA_INFO& monster = Monster(0);
    ACTION_DATA& blow = Action(ACTION_LIST_E::ATTACK);
    blow.effectType = ACTION_EFFECT_E::DAMAGE;
    blow.tameBit = ACTION_TAMEBIT_TENSIONOFF;
    Aim(ACTION_LIST_E::ATTACK);
    hero().sts_param.tame_level = 2;
    EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
    // The list has a place for each attacker, and the hero's is 0. It keeps the level of the blow,
    // 2, although the hero's own tension is already gone.
    EXPECT_EQ(monster.tame_hit_lv[0], 2);
    EXPECT_EQ(etc.m_HittedTameLevel, 2);
    EXPECT_EQ(hero().GetTameLevel(), 0);

    // A test leaves no mark on the monster.
    Monster(0);
    hero().sts_param.tame_level = 3;
    // From here on the analyser plays actions through without leaving their traces on the
    // characters.
    analyser.StartAI();
    EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
    EXPECT_EQ(slots.battle_chara[4].tame_hit_lv[0], 0);
}

TEST_F(Resolution, TheDemonCutSpendsItsTensionOnlyOnAPlainHit) {
    Monster(0);
    ACTION_DATA& cut = Action(ACTION_LIST_E::MAJINGIRI);
    cut.effectType = ACTION_EFFECT_E::DAMAGE;
    hero().ai_params.action_id = ACTION_LIST_E::MAJINGIRI;
    Aim(ACTION_LIST_E::MAJINGIRI);
    hero().sts_param.tame_level = 2;
    // Blinded, and every chance failing: the cut misses.
    cut.effect_flags = EFFECT_ACTION_MIRAGE;
    hero().SetState(BTL_STATUS_GLARE, AI_STATUS_CTRL_OR);
    bcalcRandEver0 misses;
    analyser.SetRand(misses);
    EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
    ASSERT_NE(Records()[0]->GetFailedResult(), nullptr);
    // A miss neither drops the tension nor books it, so the same level 2 is still there for the
    // second try.
    EXPECT_EQ(hero().GetTameLevel(), 2);
    EXPECT_EQ(etc.m_AddTensionMother, 0);
    // The blinding stays on the hero; with the averaging source the cut lands all the same.
    analyser.SetRand(avg);
    EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
    EXPECT_EQ(hero().GetTameLevel(), 0);
    // The same 3 that an ordinary tension blow of level 2 books.
    EXPECT_EQ(etc.m_AddTensionMother, 3);
}

TEST_F(Resolution, TheSeedFixesEveryRollAndTheAveragingSourceDrawsNone) {
    ACTION_DATA& blows = Action(ACTION_LIST_E::ATTACK);
    blows.effectType = ACTION_EFFECT_E::DAMAGE;
    // The number of hits is itself drawn, so the seed has to settle that too, besides targets,
    // damage and criticals.
    blows.selectType = TARGET_SELECT::D1P_3A10T;
    blows.effect_flags = EFFECT_ACTION_CRITICAL_HIT;
    Aim(ACTION_LIST_E::ATTACK, TARGET_RANGE::GROUP);
    auto play = [&](bcalcRand& source) {
        // Both runs must meet monsters in the same state, or equal seeds could still give
        // different fights.
        for (int place = 0; place < 3; ++place) Monster(place);
        analyser.SetRand(source);
        EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
        // Each hit is kept as target and damage; two runs are equal only if both agree, in the
        // same order.
        std::vector<std::pair<int, int>> hits;
        for (brsCAction* record : Records())
            hits.emplace_back(record->GetTargetGroupOffset(), record->GetDamageResult()->GetOrignValue());
        return hits;
    };
    bcalcRand first(7), again(7);
    const auto hits = play(first);
    EXPECT_GE(hits.size(), 3u);
    EXPECT_EQ(play(again), hits);
    // Equal end states show that both runs also made the same use of their source.
    EXPECT_EQ(first.seed, again.seed);

    play(avg);
    // The averaging source answers without moving its seed, so it cannot disturb a sequence.
    EXPECT_EQ(avg.seed, 0u);
}

TEST_F(Resolution, GoldStolenByEachHitIsBookedForTheRound) {
    // The script takes 25 gold for each success and deals no damage.
    LoadActionEffects(
        "ACTION_EFFECT_NUM 1;\nACTION_EFFECT 75;\nJUDGMENT \"1\";\nSUCCESS "
        "\"ゴールド盗む直(25);\";\nACTION_EFFECT_END;\n",
        stack);
    Monster(0);
    ACTION_DATA& pinch = Action(ACTION_LIST_E::ATTACK);
    // Two hits on the one monster, so the script runs twice within a single analysis.
    pinch.selectType = TARGET_SELECT::D1P_2T;
    Aim(ACTION_LIST_E::ATTACK);
    EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
    EXPECT_EQ(Records().size(), 2u);
    // The hits add up, 2 x 25, instead of the second replacing the first, and gold is not counted
    // among the items.
    EXPECT_EQ(etc.m_GetGold, 50);
    EXPECT_EQ(etc.m_GetItemNum, 0);
}

}  // namespace
}  // namespace kx::test
