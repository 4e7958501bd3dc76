/*
 * Runs whole hits through CBtlActionAnalyze::DamageAction and checks single steps of its chain
 * against exact numbers. The fixture fills the shared action, damage and monster tables, then ties
 * two combatants and a random source together in one ActCalcInfo. A test changes a flag, a status
 * or a table, sends an action through Hit, and reads the rounded value and marks from the result.
 * Swapping the source between average, always and never decides every chance without luck.
 */
#include <cmath>
#include <limits>

#include "battle/action/analyze/btl_action_analyze.hpp"
#include "battle/action/btl_act.hpp"
#include "battle/action/btlitemdata.hpp"
#include "battle/action/script/btl_actspt.hpp"
#include "battle/action/script/kx_action_effect.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/monster_param.hpp"
#include "engine/core/pending.hpp"
#include "port/file.hpp"
#include "save/itemdata.hpp"
#include "support/test_engine.hpp"

namespace kx::test {
namespace {

using namespace kx_action_data;
using DMG = CBtlActionAnalyze::DMG_START;

constexpr int kSlime = 120;
constexpr int kSpell = ACTION_LIST_E::CINDER;
constexpr int kSpread = ACTION_LIST_E::MIDCINDER;
constexpr int kSabre = 4;
constexpr int kOilskin = 123;

/// A monster parameter file holding one unit with the given race bits and tension-defence class.
void LoadMonster(int unit, uint16_t series, uint8_t tension_defence) {
    // An 80-byte head is followed by a single record of 128 bytes, so the field offsets below are
    // counted from 80.
    constexpr int size = 80 + 128;
    BytePtr file = BytePtr::New(size);
    // The words from offset 64 on hold the record count, the start of the record at 80, a zero and
    // the file size of 208.
    BytePtr p = file + 64;
    p.Set<int32_t>(1);
    p.Set<int32_t>(80);
    p.Set<int32_t>(0);
    p.Set<int32_t>(size);
    (file + 80 + 36).Set<uint16_t>(series);
    (file + 80 + 86).Set<uint8_t>(tension_defence);
    (file + 80 + 122).Set<uint16_t>(static_cast<uint16_t>(unit));
    // ASSERT_TRUE can only be used in a function returning void, and on failure it leaves just
    // this function, not the test that called it. Later calls build the table anew, which is how
    // tests change race and defence class midway.
    ASSERT_TRUE(kx_battle_data::btlMonsterParam().BuildTable(file, size, "test monsters"));
}

// The hero (attack 100) strikes a monster (defence 40): a plain blow of 40 by the averaged source.
class DamagePipeline : public testing::Test {
protected:
    // The tables come first and the actions are set last, because SetActionData is given ids whose
    // records have to exist by then.
    DamagePipeline() {
        CMonsterAI& ai = kx_battle::monsterAI();
        ai.m_pActionTable.resize(1);
        // Each row has the same value for all four resistance grades, so the outcome tells which
        // spell type was used, whatever the target's grade.
        ai.m_pActionTable[0].aSpellEffective[MAGIC_TYPE::A_DIGITAL] = {100, 100, 100, 100};
        ai.m_pActionTable[0].aSpellEffective[MAGIC_TYPE::B_DIGITAL] = {50, 50, 50, 50};
        ai.m_pActionTable[0].aSpellEffective[MAGIC_TYPE::C_DIGITAL] = {25, 25, 25, 25};
        // assign replaces every record, so flags that another test wrote into the shared table do
        // not carry over. The size has to reach the last action id, because records are found by
        // id.
        ai.m_pActionData.assign(kLastActionRecord + 1, ACTION_DATA{});
        ai.m_pDamageData.assign(4, ACTION_DAMAGE{});
        ACTION_DATA& attack = ai.m_pActionData[ACTION_LIST_E::ATTACK];
        attack.effectType = ACTION_EFFECT_E::DAMAGE;
        attack.effect_flags = EFFECT_ACTION_CRITICAL_HIT | EFFECT_ACTION_MIKAWASHI | EFFECT_WEAPON_C;
        ACTION_DATA& spell = ai.m_pActionData[kSpell];
        spell.effectType = ACTION_EFFECT_E::DAMAGE;
        // This number is the index of the damage record filled below; the plain attack keeps index
        // 0, whose record has no limits.
        spell.damageType = static_cast<ACTION_DAMAGE_E>(1);
        spell.magicSort = MAGIC_SORT::CINDER;
        spell.magicType = MAGIC_TYPE::A_DIGITAL;
        ai.m_pDamageData[1] = {.monster_min = 20,
                               .monster_max = 40,
                               .player_min = 10,
                               .player_max = 20,
                               .monster_limit = 50,
                               .player_limit = 12};
        // spell refers into this same vector. The copy is sound because the vector already has its
        // full size and does not move its elements.
        ai.m_pActionData[kSpread] = spell;
        ai.m_pActionData[kSpread].effect_flags = EFFECT_FLAGS_DMG_DIFFUSE;
        LoadMonster(kSlime, 0, 0);

        for (BTL_CHARA_INFO* c : {&hero, &monster}) {
            c->sts_param.equip_item_no.fill(-1);
            c->sts_param.hp = {500, 500};
        }
        hero.unit_id = 1000;
        hero.group_id = GROUP_ID::HEROES;
        hero.sts_param.power = {100, 100};
        monster.unit_id = kSlime;
        monster.group_id = GROUP_ID::MONSTERS1;
        monster.sts_param.defence = {40, 40};
        actor.SetCharaInfo(&hero);
        target.SetCharaInfo(&monster);
        // calc is given the addresses of fixture members, so a change to hero, monster or extra
        // counts from the next hit on without another SetInfo.
        calc.SetInfo(&actor, &target, &extra);
        Use(avg);
        attack_dat.SetActionData(ACTION_LIST_E::ATTACK);
        spell_dat.SetActionData(kSpell);
    }

    // Only the address is handed over, so the source has to outlive its use; the three sources are
    // fixture members for that reason.
    void Use(bcalcRand& source) { calc.SetGenRnd(&source); }

    /// The damage result of one hit, as the pipeline rounded it.
    brsCDamage& Hit(CActionData& act, DMG start = DMG::DMG_BASE, float amount = 0.0f, bool reserve = false) {
        // The new result is stored in results, a fixture member, so the reference returned here
        // stays usable after the call. The -1.0f passed on means that no script gave a critical
        // chance, unlike 0.0f, which forbids the critical hit.
        NEW_ACTION_INFO made;
        made.SetInfo(&act, &calc);
        brsCAction& result = CBtlActionAnalyze::NewDamageResult(results, made);
        EXPECT_EQ(analyser.DamageAction(result, act, calc, amount, start, -1.0f, reserve), 0);
        return *result.GetDamageResult();
    }
    int Damage(CActionData& act, DMG start = DMG::DMG_BASE, float amount = 0.0f) {
        return Hit(act, start, amount).GetOrignValue();
    }

    BTL_CHARA_INFO hero, monster;
    BTL_TARGET_INFO actor, target;
    BTL_EXTRA_INFO extra;
    bcalcRandAvg avg;
    bcalcRandEver1 always;
    bcalcRandEver0 never;
    ActCalcInfo calc;
    CActionData attack_dat, spell_dat;
    CBtlActionAnalyze analyser;
    brsCActionResult results;
};

TEST_F(DamagePipeline, APlainBlowAndTheMonstersTensionDefence) {
    // The other tension powers stay at 0 in this fixture, yet a blow without tension keeps its 40,
    // since the rate is raised to at least 1. At level 1 the blow becomes 40 × 1.5 = 60.
    kx_battle::monsterAI().m_pActionTable[0].aTamePower[0][1] = 1.5f;
    struct Case {
        uint8_t defence_class;
        int16_t hero_tension;
        int damage;
    } cases[] = {
        {0, 0, 40},
        {2, 0, 16},  // 0.4 against a hero without tension
        {2, 1, 60},  // with tension the class does not guard, and the tension power multiplies
    };
    for (const Case& c : cases) {
        LoadMonster(kSlime, 0, c.defence_class);
        hero.sts_param.tame_level = c.hero_tension;
        brsCDamage& hit = Hit(attack_dat);
        EXPECT_EQ(hit.GetOrignValue(), c.damage) << int{c.defence_class} << " " << c.hero_tension;
        EXPECT_FALSE(hit.GetKaishinFlag());  // the averaged source never strikes critically
    }
    // The wrong result kinds are refused.
    NEW_ACTION_INFO made;
    // A result made for healing has no place for damage, so DamageAction must answer -1 instead of
    // writing to it.
    made.SetInfo(&attack_dat, &calc);
    brsCAction& heal = CBtlActionAnalyze::NewHealResult(results, made);
    EXPECT_EQ(analyser.DamageAction(heal, attack_dat, calc, 0.0f, DMG::DMG_BASE, -1.0f, false), -1);
}

TEST_F(DamagePipeline, ACriticalHitTakesTheLargerOfItsTwoValues) {
    Use(always);  // every chance met, every roll at its top
    EXPECT_FLOAT_EQ(analyser.ModifyDamageKaishin(40.0f, attack_dat, calc, -1.0f), 105.0f);   // 100 × 1.05 > 48
    EXPECT_FLOAT_EQ(analyser.ModifyDamageKaishin(100.0f, attack_dat, calc, -1.0f), 120.0f);  // 1.2 × 100
    // This source would meet even a chance of 0 if it were asked. The damage stays at 40 because a
    // chance of 0 is turned down before any draw.
    EXPECT_EQ(analyser.ModifyDamageKaishin(40.0f, attack_dat, calc, 0.0f), 40.0f);           // a script's chance of 0
    brsCDamage& hit = Hit(attack_dat);
    // The base blow rolls at its top here, but 1.2 times that is still far below 100 × 1.05, so
    // the attack value decides.
    EXPECT_EQ(hit.GetOrignValue(), 105);
    EXPECT_TRUE(hit.GetKaishinFlag());

    // Never a later hit, an empowered actor or a monster.
    extra.SetGroupActCnt(1);
    EXPECT_EQ(analyser.ModifyDamageKaishin(40.0f, attack_dat, calc, -1.0f), 40.0f);
    extra.SetGroupActCnt(0);
    hero.ai_params.status_flag = ai_param::BTL_STATUS_EMPOWR;
    EXPECT_EQ(analyser.ModifyDamageKaishin(40.0f, attack_dat, calc, -1.0f), 40.0f);
    hero.ai_params.status_flag = 0;
    hero.group_id = GROUP_ID::MONSTERS2;
    EXPECT_EQ(analyser.ModifyDamageKaishin(40.0f, attack_dat, calc, -1.0f), 40.0f);

    // A monster's critical blow is marked when it changes the damage.
    Use(avg);
    // With the plain attack's record copied, only the action id sets this blow apart. The averaged
    // source refuses ordinary critical hits, so the mark on the result must come from the
    // monster's own critical step.
    kx_battle::monsterAI().m_pActionData[ACTION_LIST_E::TUKON_ICHIGEKI_2] =
        kx_battle::monsterAI().m_pActionData[ACTION_LIST_E::ATTACK];
    CActionData tukon;
    tukon.SetActionData(ACTION_LIST_E::TUKON_ICHIGEKI_2);
    EXPECT_FLOAT_EQ(analyser.ModifyDamageTukon(40.0f, 40.0f, tukon, calc), 100.0f);  // 2.5 × the base
    brsCDamage& blow = Hit(tukon);
    EXPECT_EQ(blow.GetOrignValue(), 100);
    EXPECT_TRUE(blow.GetKaishinFlag());
}

TEST_F(DamagePipeline, EmpowerDoublesOnlyTheFirstHit) {
    kx_battle::monsterAI().m_pActionData[ACTION_LIST_E::ATTACK].effect_flags = EFFECT_ACTION_EMPOWR;
    attack_dat.SetActionData(ACTION_LIST_E::ATTACK);
    hero.ai_params.status_flag = ai_param::BTL_STATUS_EMPOWR;
    // The action needs the flag and the actor the status for the blow to be doubled, from 40 to
    // 80.
    EXPECT_EQ(Damage(attack_dat), 80);
    extra.SetGroupActCnt(1);
    EXPECT_EQ(Damage(attack_dat), 40);
    extra.SetGroupActCnt(0);
    // The status is added, not replaced: with both set, the doubling and the halving cancel out to
    // the plain 40.
    hero.ai_params.status_flag |= ai_param::BTL_STATUS_HALFMIGHT;
    EXPECT_EQ(Damage(attack_dat), 40);
}

TEST_F(DamagePipeline, AMetalTargetTakesAlmostNothingButACriticalHitStillLands) {
    LoadMonster(kSlime, SERIES_FLAGS::METAL, 0);
    // The averaged source takes the middle of a roll from 0 to 1. The spell gets nothing, because
    // its record lacks what lets a plain blow through.
    EXPECT_FLOAT_EQ(analyser.ModifyDamageMetal(40.0f, attack_dat, calc), 0.5f);
    EXPECT_EQ(analyser.ModifyDamageMetal(40.0f, spell_dat, calc), 0.0f);
    EXPECT_EQ(Damage(attack_dat), 1);  // 0.5 rounds up
    EXPECT_EQ(Damage(spell_dat), 0);
    Use(always);
    // Were the order reversed, the metal step would cut the critical blow back to 1 at most.
    EXPECT_EQ(Damage(attack_dat), 105);  // the critical step follows the metal step
}

TEST_F(DamagePipeline, WhereAGivenAmountEntersTheChain) {
    LoadMonster(kSlime, 0, 2);  // a factor of 0.4 in the fixed stages
    // Entering at the defence stage skips the base roll: the given 50 replaces the usual 40, and
    // only the target's factor of 0.4 still applies, giving 20.
    brsCDamage& defended = Hit(attack_dat, DMG::DMG_DEFENSE, 50.0f);
    EXPECT_EQ(defended.GetOrignValue(), 20);
    EXPECT_TRUE(defended.GetKaishinFlag());  // always marked from the target's stages on
    EXPECT_EQ(Damage(attack_dat, DMG::DMG_FIX, 50.0f), 20);
    // Straight to the limit: a physical blow has none, a spell its record's.
    EXPECT_EQ(Damage(attack_dat, DMG::DMG_DIRECT, 20000.0f), 20000);
    EXPECT_EQ(Damage(spell_dat, DMG::DMG_DIRECT, 20000.0f), 50);
    // NaN and negative amounts must end as 0 before the conversion to a whole number, where NaN
    // would be undefined and -3 would turn damage into healing.
    EXPECT_EQ(Damage(spell_dat, DMG::DMG_DIRECT, std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Damage(spell_dat, DMG::DMG_DIRECT, -3.0f), 0);
    EXPECT_EQ(Damage(attack_dat, DMG::DMG_DIRECT, 16.5f), 17);
    // A spell's base damage is rolled between its bounds for the target's side, then limited for that side.
    LoadMonster(kSlime, 0, 0);
    // The middle of 20 to 40 is 30, under the monster limit of 50. Moved to the heroes' side, the
    // same target gets the middle of 10 to 20, and 15 is cut to the player limit of 12.
    EXPECT_EQ(Damage(spell_dat), 30);
    monster.group_id = GROUP_ID::HEROES;
    EXPECT_EQ(Damage(spell_dat), 12);
}

TEST_F(DamagePipeline, AConfusingBlowMayWakeItsTargetUnlessHeldOrTurnedBack) {
    kx_battle::monsterAI().m_pActionData[ACTION_LIST_E::ATTACK].effect_flags = EFFECT_ACTION_CONFUSION;
    // Applying a waking blow asks the battle AI to wake the sleeper: it sleeps no more, or, while that answer is
    // still to come, the question was asked.
    auto asked = [] {
        // The tally runs on through the whole program, so a single reading says nothing; woke
        // compares the readings before and after a hit.
        int calls = 0;
        for (const auto& [name, count] : engine::PendingCalls())
            if (name.find("CMonsterAI::sleepRecovery") != std::string::npos) calls += count;
        return calls;
    };
    auto woke = [&](auto hit) {
        // Sleep is set afresh for each hit, since a blow that woke the target earlier would
        // otherwise make the next answer true by itself.
        monster.ai_params.status_flag = ai_param::BTL_STATUS_SLEEP;
        const int before = asked();
        hit();
        return !monster.CheckState(ai_param::BTL_STATUS_SLEEP) || asked() > before;
    };
    Use(always);
    EXPECT_TRUE(woke([&] { Hit(attack_dat); }));
    // A reserved hit is worked out but not applied yet, so it must leave the sleeper alone even
    // when every chance is met.
    EXPECT_FALSE(woke([&] { EXPECT_TRUE(Hit(attack_dat, DMG::DMG_BASE, 0.0f, true).IsReserveDmg()); }));
    EXPECT_FALSE(woke([&] { Hit(attack_dat, DMG::DMG_DIRECT, 0.0f); }));  // nothing dealt
    Use(never);
    // Damage is dealt here too; only the waking chance fails, which shows that the blow alone does
    // not wake the target.
    EXPECT_FALSE(woke([&] { Hit(attack_dat); }));
}

TEST_F(DamagePipeline, TheTargetsWardsGuardsAndSpellDefence) {
    using S = int64_t;
    // A ward works only when the action carries its flag and the target its status, and the last
    // two rows each leave one of them out. Shares multiply: a blow that is both fire and ice meets
    // two shields, 0.5 × 0.5 = 0.25, and deals 10.
    struct Case {
        uint32_t flag;
        S status;
        int guard_action;
        float share;
    } cases[] = {
        {EFFECT_ACTION_BREATHWARD, ai_param::BTL_STATUS_BREATHWARD, 0, 0.5f},
        {EFFECT_ACTION_FIRE_SHIELD | EFFECT_ACTION_ICE_SHIELD,
         ai_param::BTL_STATUS_FIRESHIELD | ai_param::BTL_STATUS_ICESHIELD, 0, 0.25f},
        {EFFECT_ACTION_GUARD, ai_param::BTL_STATUS_GUARD, ACTION_LIST_E::GUARD, 0.5f},
        {EFFECT_ACTION_GUARD, ai_param::BTL_STATUS_GUARD, ACTION_LIST_E::GUARD_3, 0.1f},
        {EFFECT_ACTION_GUARD, ai_param::BTL_STATUS_GUARD, ACTION_LIST_E::GUARD_ATTACK, 0.5f},
        {EFFECT_ACTION_GUARD, 0, ACTION_LIST_E::GUARD, 1.0f},  // not guarding
        {0, ai_param::BTL_STATUS_GUARD, ACTION_LIST_E::GUARD, 1.0f},
    };
    for (const Case& c : cases) {
        // The flags are replaced as a whole, so the critical, sidestep and weapon flags of the
        // fixture cannot mix into a case.
        kx_battle::monsterAI().m_pActionData[ACTION_LIST_E::ATTACK].effect_flags = c.flag;
        attack_dat.SetActionData(ACTION_LIST_E::ATTACK);
        monster.ai_params.status_flag = c.status;
        monster.ai_params.action_id = c.guard_action;
        // The expected value is rounded as the pipeline rounds, by adding a half and cutting.
        // GUARD_3 gives 40 × 0.1 = 4.
        EXPECT_EQ(Damage(attack_dat), static_cast<int>(40.0f * c.share + 0.5f)) << c.flag << " " << c.guard_action;
    }

    // The spell of type A: the barrier turns it into C, and the divine spell after it into B.
    monster.ai_params.status_flag = 0;
    // Types A, B and C have effectiveness 100, 50 and 25 in the fixture, so the damage left from
    // 100 shows directly which type the spell ended up with.
    EXPECT_EQ(analyser.ModifyDamageSpellDef(100.0f, spell_dat, calc), 100.0f);
    monster.ai_params.status_flag = ai_param::BTL_STATUS_MAGICBARRIER;
    EXPECT_EQ(analyser.ModifyDamageSpellDef(100.0f, spell_dat, calc), 25.0f);
    monster.ai_params.status_flag |= ai_param::BTL_STATUS_DIVINE_SPELL;
    EXPECT_EQ(analyser.ModifyDamageSpellDef(100.0f, spell_dat, calc), 50.0f);

    // A spread spell weakens with the hit's place among the targets.
    CActionData spread;
    spread.SetActionData(kSpread);
    // A count of 2 stands for the third target, whose rate is 0.7. The spell without the spreading
    // flag keeps its full 100 at the same place.
    extra.SetGroupActCnt(2);
    EXPECT_FLOAT_EQ(analyser.ModifyDamageTargetPos(100.0f, spread, calc), 70.0f);
    EXPECT_EQ(analyser.ModifyDamageTargetPos(100.0f, spell_dat, calc), 100.0f);
}

TEST_F(DamagePipeline, TheSamplesSabreAndOilskinChangeTheBlowsTheyAreMadeFor) {
    TestEngine test;
    mgCStack stack;
    stack.SetBuffer(4096);
    // Equipment effects run as scripts, so both the effect data and the table of calls open to
    // scripts have to be in place before the first blow with an item.
    btl_act::LoadActionEffectData(FileBytePtr(), stack);
    btl_actspt::bactSetExtCallInfoTable();
    ACTION_DATA& attack = kx_battle::monsterAI().m_pActionData[ACTION_LIST_E::ATTACK];
    // The flags are written to the shared record first and the action is set again after that, so
    // each blow runs with exactly the flags given.
    const auto blow = [&](uint32_t flags) {
        attack.effect_flags = flags;
        attack_dat.SetActionData(ACTION_LIST_E::ATTACK);
        return Damage(attack_dat);
    };
    hero.sts_param.equip_item_no[0] = kSabre;
    EXPECT_EQ(blow(EFFECT_WEAPON_C), 40);  // not a beast
    LoadMonster(kSlime, SERIES_FLAGS::BEAST, 0);
    // Against a beast the sabre multiplies the blow by 1.5. The race comes from the monster table,
    // so reloading that table is enough to change the answer.
    EXPECT_EQ(blow(EFFECT_WEAPON_C), 60);
    EXPECT_EQ(blow(0), 40);  // only an action that lets the weapon speak

    hero.sts_param.equip_item_no[0] = -1;
    // With both combatants bare there is no effect to run, and the chance passes through as it
    // came.
    EXPECT_EQ(analyser.ModifySpellDefTargetEquip(0.8f, attack_dat, calc), 0.8f);
    monster.sts_param.equip_item_no[1] = kOilskin;
    // The oilskin sits in slot 1 and takes a quarter off a blow that carries the knock flag: 40 ×
    // 0.75 = 30.
    EXPECT_EQ(blow(EFFECT_ACTION_KNOCK), 30);
    EXPECT_EQ(blow(0), 40);  // a blade goes through
    // Armour runs no spell-defence script, so a piece with an effect record leaves a chance of 0.
    EXPECT_EQ(analyser.ModifySpellDefTargetEquip(0.8f, attack_dat, calc), 0.0f);
    // The effect data was loaded with the local stack, which ends with this test, so the shared
    // effect state is set up anew before that happens.
    kx_action_effect::g_InitBtlActionEffect();
}

TEST_F(DamagePipeline, TheRuddersShieldTakesAQuarterOffFireOnly) {
    TestEngine test;
    itemdata::LoadItemListFile(BytePtr::New(1 << 16));
    // The loader looks in the current folder. The folder is set back right after, so that later
    // reads start from the usual place.
    file::ChangeDir("bin_ext/");
    btlitemdata::LoadBtlItemFileBin(FileBytePtr(BytePtr::New(1 << 12)));
    file::ChangeDir();
    constexpr int kRudderShield = 168;
    monster.sts_param.equip_item_no[2] = kRudderShield;
    // Starting from true makes the check below meaningful: the call itself has to set reflect to
    // false.
    bool reflect = true;
    kx_battle::monsterAI().m_pActionData[kSpell].magicSort = MAGIC_SORT::FLAME;
    spell_dat.SetActionData(kSpell);
    // The share is held as a byte out of 255, so the quarter is not exact: 191 / 255 leaves about
    // 74.9 of 100, not 75.
    EXPECT_FLOAT_EQ(analyser.ModifyDamageTargetEquip(100.0f, spell_dat, calc, reflect), 100.0f * 191.0f / 255.0f);
    EXPECT_FALSE(reflect);
    EXPECT_EQ(analyser.ModifyDamageTargetEquip(100.0f, attack_dat, calc, reflect), 100.0f);  // a blow, not fire
}

}  // namespace
}  // namespace kx::test
