#include "battle/action/analysis_fixture.hpp"
#include "battle/action/calc/btl_calc.hpp"

namespace kx::test {
namespace {

using namespace ai_param;
using namespace kx_action_data;

class Analysis : public AnalysisTest {};

TEST_F(Analysis, AnActionOutsideItsPlaceIsRefusedWithNothingRecorded) {
    Monster(0);
    Action(ACTION_LIST_E::ATTACK).actionRadius = ACTION_RADIUS::FIELD;
    Aim(ACTION_LIST_E::ATTACK);
    EXPECT_EQ(Analyse(), CBtlActionAnalyze::ERR_ILLEGAL_DATA);
    EXPECT_EQ(results.GetNum(), 0);

    // Outside battle the same action is fine, and one for battle only is not.
    analyser.EndOrder();
    analyser.StartUseItem(slots);
    EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
    Action(ACTION_LIST_E::ATTACK).actionRadius = ACTION_RADIUS::BATTLE;
    EXPECT_EQ(Analyse(), CBtlActionAnalyze::ERR_ILLEGAL_DATA);
}

TEST_F(Analysis, AnActorThatCannotActGetsOneRecordWithTheReason) {
    Monster(0);
    Action(ACTION_LIST_E::ATTACK);
    Aim(ACTION_LIST_E::ATTACK);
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
        hero().SetState(c.status, AI_STATUS_CTRL_SET);
        hero().sts_param.mp[1] = static_cast<int16_t>(c.mp);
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
        if (c.always) {
            analyser.SetRand(always);
        } else {
            analyser.SetRand(avg);
        }
        EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
        const auto records = Records();
        EXPECT_EQ(static_cast<int>(records.size()), c.hits) << static_cast<int>(c.select);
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
    EXPECT_EQ(offsets, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(Analysis, ACostThatDependsOnTheEffectIsPaidOnlyOnEffect) {
    Monster(0);
    ACTION_DATA& record = Action(ACTION_LIST_E::ATTACK);
    record.actionRadius = ACTION_RADIUS::ALL | ACTION_RADIUS::CONSUME_ON_BATTLE;
    record.actionType = ACTION_TYPE::SPELL;
    record.usedMP = 5;
    Aim(ACTION_LIST_E::ATTACK);
    hero().sts_param.use_item_no = kHerb;
    // An action that changes nothing leaves only a record that something happened.
    EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0]->GetActType(), brsACT_ETC);
    EXPECT_EQ(hero().GetMp(), 50);
    EXPECT_EQ(etc.m_UseItemNum, 0);
    EXPECT_EQ(etc.m_EffectiveAction, 0);

    // The caller can decide the outcome in advance.
    results.Reset();
    etc.Initialize();
    etc.m_reserved_result = kx_dat_def::RESERVED_RESULT_E::RESERVED_RESULT_SUCCESS;
    EXPECT_EQ(analyser.ActionAnalyze(results, order, etc), CBtlActionAnalyze::NO_ERROR);
    EXPECT_EQ(hero().GetMp(), 45);
    ASSERT_EQ(etc.m_UseItemNum, 1);
    EXPECT_EQ(etc.m_UseItem[0].id, kHerb);

    // Without the mark the cost is paid at once, effect or none.
    record.actionRadius = ACTION_RADIUS::ALL;
    EXPECT_EQ(Analyse(), CBtlActionAnalyze::NO_ERROR);
    EXPECT_EQ(hero().GetMp(), 40);
    EXPECT_EQ(etc.m_UseItemNum, 1);
}

TEST_F(Analysis, ATeamTechniqueSpendsNoMpAndKeepsItsHeldBackDamage) {
    Monster(0);
    ACTION_DATA& record = Action(ACTION_LIST_E::ATTACK);
    record.usedMP = 5;
    Aim(ACTION_LIST_E::ATTACK);
    analyser.AddReserveDmg(40.0f);
    etc.Initialize();
    etc.m_TeamTechNum = 2;
    etc.m_TeamTechCnt = 1;
    EXPECT_EQ(analyser.ActionAnalyze(results, order, etc), CBtlActionAnalyze::NO_ERROR);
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
    EXPECT_EQ(etc.m_AddTensionMother, 3);
    EXPECT_EQ(etc.m_AddTensionChild, btl_calc::bcalcActorTameRate(2, true));
    EXPECT_FALSE(etc.m_SuperHighTension);
    const auto records = Records();
    ASSERT_EQ(records.size(), 2u);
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
