/*
 * Calls the battle action analysis one effect at a time and checks the record it fills in, for
 * healing, MP, revival, tension, defence, stolen gold and a strength seed. The fixture writes
 * action and damage tables into the shared monster AI and ties actor, target and calculation
 * context together by address. Its New helper loads an action and appends a record of one kind to
 * a growing list; the test hands that record to the analyser and reads it back through the
 * matching view. Random draws become fixed through two generators, one held by the analyser and
 * one by the context.
 */
#include <vector>

#include "app/field/kx_main_save.hpp"
#include "battle/action/analyze/btl_action_analyze.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/monster_param.hpp"
#include "support/test_engine.hpp"

namespace kx::test {
namespace {

constexpr int kHerb = ACTION_LIST_E::YAKUSOU;
constexpr int kHarden = ACTION_LIST_E::HARDEN;
constexpr int kSoften = ACTION_LIST_E::SOFTEN;
constexpr int kSlime = 120;

/// Answers each chance from a list, in order; past the list every chance fails.
class ScriptedChances : public bcalcRand {
public:
    explicit ScriptedChances(std::vector<bool> answers) : answers(std::move(answers)) {}
    bool Prob(float p) override {
        // Recording first makes asked.size() the one-based number of this question. With answers
        // {true}, the first call reads answers[0]; the second finds size 2 above 1 and fails
        // without reading past the end.
        asked.push_back(p);
        return asked.size() <= answers.size() && answers[asked.size() - 1];
    }
    std::vector<bool> answers;
    std::vector<float> asked;
};

/// A monster parameter file holding one unit worth some gold.
void LoadMonster(int unit, int gold) {
    constexpr int size = 80 + 128;
    BytePtr file = BytePtr::New(size);
    BytePtr p = file + 64;
    p.Set<int32_t>(1);
    p.Set<int32_t>(80);
    p.Set<int32_t>(0);
    p.Set<int32_t>(size);
    (file + 80 + 68).Set<int32_t>(gold);
    (file + 80 + 122).Set<uint16_t>(static_cast<uint16_t>(unit));
    ASSERT_TRUE(kx_battle_data::btlMonsterParam().BuildTable(file, size, "test monsters"));
}

// The hero acting on a second member, or on a monster.
class EffectActions : public testing::Test {
protected:
    EffectActions() {
        // These tables are shared state outside the fixture. Rebuilding them for each test undoes
        // changes such as the healing test's switch of the herb to UPDMG.
        CMonsterAI& ai = kx_battle::monsterAI();
        ai.m_pActionTable.resize(1);
        // Indexed by tension level: no change at level 0, double from level 1 on.
        ai.m_pActionTable[0].aTamePower[0] = {1.0f, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f};
        ai.m_pActionData.assign(kLastActionRecord + 1, ACTION_DATA{});
        // An action's damageType is its index here: 1 for the herb, 2 for both defence actions, 3
        // for the seed.
        ai.m_pDamageData.assign(4, ACTION_DAMAGE{});
        ACTION_DATA& herb = ai.m_pActionData[kHerb];
        herb.effectType = ACTION_EFFECT_E::KAIFUKU;
        herb.damageType = static_cast<ACTION_DAMAGE_E>(1);
        herb.tameEffecive = ACTION_TAME::OFF;
        ai.m_pDamageData[1] = {.monster_min = 60,
                               .monster_max = 80,
                               .player_min = 30,
                               .player_max = 40,
                               .monster_limit = 0,
                               .player_limit = 70};
        ai.m_pActionData[kHarden].effectType = ACTION_EFFECT_E::DEFENCE_UP;
        ai.m_pActionData[kHarden].damageType = static_cast<ACTION_DAMAGE_E>(2);
        ai.m_pActionData[kSoften].effectType = ACTION_EFFECT_E::DEFENCE_DOWN;
        ai.m_pActionData[kSoften].damageType = static_cast<ACTION_DAMAGE_E>(2);
        // Equal ends give 25 on either side whatever the draw. Hardening and softening share this
        // entry, so the sign of the change comes from the effect type.
        ai.m_pDamageData[2] = {.monster_min = 25, .monster_max = 25, .player_min = 25, .player_max = 25};
        ai.m_pActionData[ACTION_LIST_E::ACCMULATE].effectType = ACTION_EFFECT_E::TAMEKEI;
        ai.m_pActionData[ACTION_LIST_E::SEED_POWER].actionType = ACTION_TYPE::ITEM;
        ai.m_pActionData[ACTION_LIST_E::SEED_POWER].damageType = static_cast<ACTION_DAMAGE_E>(3);
        ai.m_pDamageData[3] = {.player_min = 1, .player_max = 3};
        ai.m_pActionData[ACTION_LIST_E::ROUSE].effectType = ACTION_EFFECT_E::FUKKATSU;

        for (BTL_CHARA_INFO* c : {&hero, &member, &monster}) {
            c->sts_param.equip_item_no.fill(-1);
            // Maximum first, then current HP: everyone starts alive with 50 of 100.
            c->sts_param.hp = {100, 50};
        }
        hero.unit_id = 1000;
        hero.group_id = GROUP_ID::HEROES;
        member.unit_id = 1001;
        member.group_id = GROUP_ID::HEROES;
        member.scene_id = 1;
        monster.unit_id = kSlime;
        monster.group_id = GROUP_ID::MONSTERS1;
        monster.scene_id = 128;
        actor.SetCharaInfo(&hero);
        target.SetCharaInfo(&member);
        calc.SetInfo(&actor, &target, &extra);
        // The context's generator settles the rise in tension, while the analyser's settles a
        // revival without given odds, so a test that scripts chances must replace the right one.
        calc.SetGenRnd(&avg);
        analyser.SetRand(avg);
    }

    // Each call overwrites the one shared act, so a record has to be analysed before the next New
    // loads a different action.
    brsCAction& New(int action_id, brsACTION_TYPE type) {
        act.SetActionData(action_id);
        made.SetInfo(&act, &calc);
        return CBtlActionAnalyze::NewResult(results, made, type);
    }

    BTL_CHARA_INFO hero, member, monster;
    BTL_TARGET_INFO actor, target;
    BTL_EXTRA_INFO extra;
    bcalcRandAvg avg;
    ActCalcInfo calc;
    CActionData act;
    NEW_ACTION_INFO made;
    CBtlActionAnalyze analyser;
    brsCActionResult results;
};

TEST_F(EffectActions, HealingTakesItsRecordsRangeAndLimit) {
    using DMG = CBtlActionAnalyze::DMG_START;
    struct Case {
        DMG start;
        float given;
        bool full;
        int healed;
    } cases[] = {
        {DMG::DMG_BASE, 0.0f, false, 35},     // the midpoint of the party's range
        {DMG::DMG_WEAPON, 50.0f, false, 50},  // a script's amount
        {DMG::DMG_BASE, 0.0f, true, 70},      // the whole maximum of 100, under the limit of 70
        {DMG::DMG_DIRECT, 90.0f, true, 70},   // not replaced by the maximum, still limited
    };
    for (const Case& c : cases) {
        brsCAction& result = New(kHerb, brsACT_HEAL);
        EXPECT_EQ(analyser.HealAction(result, act, calc, c.given, c.start, c.full), 0);
        EXPECT_EQ(result.GetHealResult()->GetOrignValue(), c.healed) << c.start << " " << c.full;
    }
    // On a monster: the monsters' range, and no limit at 0.
    target.SetCharaInfo(&monster);
    // Only the target has changed and the hero still acts, so the target's side picks the range:
    // (60 + 80) / 2 = 70.
    brsCAction& result = New(kHerb, brsACT_HEAL);
    analyser.HealAction(result, act, calc, 0.0f, DMG::DMG_BASE, false);
    EXPECT_EQ(result.GetHealResult()->GetOrignValue(), 70);
    // A record of another kind is refused.
    EXPECT_EQ(analyser.HealAction(New(kHerb, brsACT_DAMAGE), act, calc, 0.0f, DMG::DMG_BASE, false), -1);

    // MP: damage grows with the actor's tension, healing does not; a direct amount stays as given.
    kx_battle::monsterAI().m_pActionData[kHerb].tameEffecive = ACTION_TAME::UPDMG;
    hero.sts_param.tame_level = 1;
    brsCAction& drain = New(kHerb, brsACT_MP_DMG);
    analyser.MpDamageAction(drain, act, calc, 10.0f, DMG::DMG_FIX);
    EXPECT_EQ(drain.GetMpDamageResult()->GetOrignValue(), 20);
    brsCAction& direct = New(kHerb, brsACT_MP_DMG);
    analyser.MpDamageAction(direct, act, calc, 10.0f, DMG::DMG_DIRECT);
    EXPECT_EQ(direct.GetMpDamageResult()->GetOrignValue(), 10);
    brsCAction& gift = New(kHerb, brsACT_MP_HEAL);
    analyser.MpHealAction(gift, act, calc, 10.4f, DMG::DMG_FIX);
    EXPECT_EQ(gift.GetMpHealResult()->GetOrignValue(), 10);
}

TEST_F(EffectActions, RevivalFailsOnTheLiving) {
    brsCAction& living = New(ACTION_LIST_E::ROUSE, brsACT_REVIVAL);
    // A revival that cannot work is still a valid analysis: the call returns 0 and the failure is
    // kept in the record.
    EXPECT_EQ(analyser.RevivalAction(living, act, calc), 0);
    EXPECT_FALSE(living.GetRevivalResult()->Success());
    EXPECT_TRUE(living.GetRevivalResult()->TargetIsAlive());

    member.sts_param.hp = {100, 0};
    ScriptedChances once({true});
    analyser.SetRand(once);
    brsCAction& dead = New(ACTION_LIST_E::ROUSE, brsACT_REVIVAL);
    analyser.RevivalAction(dead, act, calc);
    EXPECT_TRUE(dead.GetRevivalResult()->Success());
    EXPECT_FALSE(dead.GetRevivalResult()->TargetIsAlive());
    EXPECT_EQ(dead.GetRevivalResult()->GetHealHpRate(), 0.5f);
    EXPECT_THAT(once.asked, testing::ElementsAre(0.6f));

    EXPECT_EQ(member.GetHp(), 50);  // back with half its HP

    // The analysis has already raised the member itself, not just noted it in the record, so HP
    // must go back to 0 for another attempt.
    member.sts_param.hp = {100, 0};
    bcalcRandEver0 never;
    calc.SetGenRnd(&never);
    brsCAction& chance = New(ACTION_LIST_E::ROUSE, brsACT_REVIVAL);
    // This overload takes the chance from the caller in place of the 0.6 above, and the record
    // keeps it even when the revival fails.
    analyser.RevivalAction(chance, 0.5f, 0.25f, calc);
    EXPECT_FALSE(chance.GetRevivalResult()->Success());
    EXPECT_EQ(chance.GetRevivalResult()->GetProb(), 0.5f);
}

TEST_F(EffectActions, TensionRisesToTheCapAndTheTopIsAChanceOnceTheStoryFlagIsSet) {
    kx_main::SaveData().BattleData.btl_tension.mother = 90;  // the party may reach level 4
    ScriptedChances no({false});
    struct Case {
        BTL_CHARA_INFO* who;
        int16_t level;
        // max_mod shifts the party's cap of 4: with -1 it is 3, so level 2 still gains 1 and level
        // 3 gains nothing.
        int add, max_mod;
        bool flag;
        // The gain left after the cap. From level 1, adding 3 would reach 4; the failed check
        // holds it at 3, so 2 is recorded.
        int origin;
        // Needed beside the amount: at level 3 a failed rise to 4 still records 1, and this flag
        // alone tells it from a successful one.
        bool fail;
    } cases[] = {
        {&member, 3, 1, 0, false, 1, false},  // before the flag the rise to the top always passes
        {&member, 3, 1, 0, true, 1, true},    // afterwards the failed check marks it
        {&member, 1, 3, 0, true, 2, false},   // and stops the tension at 3
        {&member, 2, 1, -1, false, 1, false}, {&member, 3, 1, -1, false, 0, false},  // at a cap of 3 nothing is added
        {&monster, 2, 2, 0, false, 1, false},  // a monster gathering strength stops at 3
    };
    for (const Case& c : cases) {
        kx_main::SaveData().SetBitFlag(12, c.flag);
        no.asked.clear();
        calc.SetGenRnd(&no);
        c.who->sts_param.tame_level = c.level;
        target.SetCharaInfo(c.who);
        brsCAction& result = New(ACTION_LIST_E::ACCMULATE, brsACT_TAME);
        EXPECT_EQ(analyser.TameAction(result, act, calc, c.add, c.max_mod), 0);
        const brsCTame& tame = *result.GetTameResult();
        EXPECT_EQ(tame.GetOrignValue(), c.origin) << c.level << " " << c.flag << " " << c.max_mod;
        EXPECT_EQ(tame.GetTameFailFlag(), c.fail) << c.level << " " << c.flag << " " << c.max_mod;
    }
    kx_main::SaveData().SetBitFlag(12, true);
    member.sts_param.tame_level = 3;
    target.SetCharaInfo(&member);
    ScriptedChances yes({true});
    calc.SetGenRnd(&yes);
    brsCAction& lucky = New(ACTION_LIST_E::ACCMULATE, brsACT_TAME);
    analyser.TameAction(lucky, act, calc, 1, 0);
    EXPECT_FALSE(lucky.GetTameResult()->GetTameFailFlag());
    EXPECT_THAT(yes.asked, testing::ElementsAre(0.33f));

    // A sleeper cannot gather tension.
    member.ai_params.status_flag = ai_param::BTL_STATUS_SLEEP;
    brsCAction& asleep = New(ACTION_LIST_E::ACCMULATE, brsACT_TAME);
    analyser.TameAction(asleep, act, calc, 1, 0);
    EXPECT_EQ(asleep.GetTameResult()->GetOrignValue(), 0);
    EXPECT_TRUE(asleep.GetTameResult()->GetTameStatusFailFlag());

    brsCAction& reset = New(ACTION_LIST_E::ACCMULATE, brsACT_TAME);
    member.sts_param.tame_level = 4;
    analyser.TameResetAction(reset, calc);
    // A reset is recorded as a marker value, not as the difference of -4 that level 4 would need.
    EXPECT_EQ(reset.GetTameResult()->GetOrignValue(), brsCTame::TAME_RESET);
    EXPECT_EQ(reset.GetTameResult()->GetSHTensionStatus(), SUPER_HIGH_TENSION::OFF);
}

TEST_F(EffectActions, DefenceChangesTakeTheirPercentFromTheRecord) {
    hero.sts_param.tame_level = 1;  // tension power 2.0
    struct Case {
        int action;
        // 1 lets the tension power in, 0 leaves it out: 25 * 2.0 = 50 for hardening. Softening
        // stays at -25 even with the mark.
        int tame_mark;
        int percent;
    } cases[] = {{kHarden, 0, 25}, {kHarden, 1, 50}, {kSoften, 1, -25}};
    for (const Case& c : cases) {
        brsCAction& result = New(c.action, brsACT_ST_ONOFF);
        EXPECT_EQ(analyser.StatusOnOffAction(result, act.GetEffectType(), act.GetDamageType(), act.GetSubEffect(), calc,
                                             c.tame_mark),
                  0);
        EXPECT_EQ(result.GetStatusOnOffResult()->GetChgDefPer(), c.percent) << c.action << " " << c.tame_mark;
        EXPECT_EQ(result.GetStatusOnOffResult()->GetChgAgiPer(), 0);
        EXPECT_EQ(result.GetStatusOnOffResult()->GetEffectType(), act.GetEffectType());
    }
}

TEST_F(EffectActions, StealingGoldAndTheSeeds) {
    LoadMonster(kSlime, 25);
    target.SetCharaInfo(&monster);
    struct Case {
        float rate;
        // The monster holds 25 gold, so a rate of 0.5 gives 12.5. That is cut to 10 by the first
        // limit and rounded up to 13 under the second; nothing stolen counts as a failure.
        int most, gold;
        bool ok;
    } cases[] = {{0.5f, 10, 10, true}, {0.5f, 100, 13, true}, {0.0f, 100, 0, false}};
    for (const Case& c : cases) {
        brsCAction& result = New(ACTION_LIST_E::ATTACK, brsACT_STEAL);
        analyser.StealGoldAction(result, calc, c.rate, c.most);
        EXPECT_EQ(result.GetStealResult()->GetStealGold(), c.gold) << c.most;
        EXPECT_EQ(result.GetStealResult()->Success(), c.ok) << c.most;
    }

    target.SetCharaInfo(&member);
    CActionData seed;
    seed.SetActionData(ACTION_LIST_E::SEED_POWER);
    // UseSpecialItem makes its own record from made, which must therefore point to the seed and no
    // longer to act.
    made.SetInfo(&seed, &calc);
    const int before = results.GetNum();
    EXPECT_EQ(analyser.UseSpecialItem(results, seed, calc, made), 0);
    ASSERT_EQ(results.GetNum(), before + 1);
    const brsCParamUp* up = nullptr;
    results.GetStart();
    while (brsCAction* record = results.Get()) up = record->GetParamUpResult();
    results.GetEnd();
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->GetStr(), 2);
    EXPECT_EQ(up->GetAgi() + up->GetSta() + up->GetWis() + up->GetMhp() + up->GetMmp(), 0);
    // The herb is not one of the special items, so it is turned away without a record being added.
    seed.SetActionData(kHerb);
    EXPECT_EQ(analyser.UseSpecialItem(results, seed, calc, made), CBtlActionAnalyze::NO_RESULT);
    EXPECT_EQ(results.GetNum(), before + 1);
}

}  // namespace
}  // namespace kx::test
