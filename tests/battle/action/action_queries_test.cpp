/*
 * Checks the lookups on battle actions at two levels: through a handle that stores an identifier,
 * and through free functions that take plain numbers. The fixture writes a few records straight
 * into the battle AI's global tables, so the expected values can be traced back to its
 * constructor. The last test fills those tables from files instead, then follows monster
 * parameters and item drops. The tables outlive each test, so the fixture sets its own rows again
 * every time.
 */
#include "battle/action/data/action_data.hpp"
#include "battle/action/data/btl_act_data.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/monster_param.hpp"
#include "port/c_runtime.hpp"
#include "port/file.hpp"
#include "support/test_engine.hpp"

namespace kx::test {
namespace {

// A few records in the battle AI's tables, as the action data file would give them.
class ActionQueries : public testing::Test {
protected:
    // googletest builds a new fixture for each test, so the records are back even after a test
    // that clears the tables.
    ActionQueries() {
        CMonsterAI& ai = kx_battle::monsterAI();
        ai.m_pActionData.resize(ACTION_LIST_E::COUNT_C);
        Action(ACTION_LIST_E::ROUSE).effectType = ACTION_EFFECT_E::FUKKATSU;
        Action(ACTION_LIST_E::RELIFE).effectType = ACTION_EFFECT_E::FUKKATSU;
        // Assigning the whole record resets the fields not named here, so the general parameters
        // have to be filled after this line.
        Action(ACTION_LIST_E::CINDER) = {.magicSort = MAGIC_SORT::EO, .effectType = ACTION_EFFECT_E::DAMAGE};
        Action(ACTION_LIST_E::CINDER).general_parameter = {5, 6, 7, 0xFFFFFFFF};
        Action(ACTION_LIST_E::LULL).effectType = ACTION_EFFECT_E::NEMURI;
        Action(ACTION_LIST_E::FULLMEND).effectType = ACTION_EFFECT_E::ZENKAIFUKU;
        Action(ACTION_LIST_E::DETOX).effectType = ACTION_EFFECT_E::DOKU_KAIJYO;
        Action(ACTION_LIST_E::YAKUSOU) = {.actionType = ACTION_TYPE::ITEM,
                                          .actionRadius = ACTION_RADIUS::BATTLE | ACTION_RADIUS::CONSUME_ON_BATTLE};
        // The status-on query needs this pair: LULL's effect NEMURI leads to SLEEP, while CINDER's
        // DAMAGE has no pair and yields status 0.
        ai.m_pActionEffectData = {{ACTION_EFFECT_E::NEMURI, ACTION_STATUS_E::SLEEP}};
        ai.m_pActionTable.resize(1);
        ai.m_pActionTable[0].aSpellEffective[0] = {100, 75, 50, 0};
        ai.m_pActionTable[0].aSpellEffective[15] = {10, 20, 30, 40};
    }

    // The reference points into the vector, so it holds only until the table is resized or
    // cleared.
    static ACTION_DATA& Action(int id) { return kx_battle::monsterAI().m_pActionData[static_cast<size_t>(id)]; }

    static CActionData Handle(int id) {
        CActionData handle;
        handle.SetActionData(id);
        return handle;
    }
};

TEST_F(ActionQueries, TheHandleKeepsAnyIdentifierAndFindsItsRecord) {
    // An identifier past the table is kept as given, while its record falls back to entry 0.
    const CActionData far = Handle(9999);
    EXPECT_EQ(far.GetActionID(), 9999);
    EXPECT_EQ(far.GetActionData(), &Action(0));

    const CActionData cinder = Handle(ACTION_LIST_E::CINDER);
    EXPECT_TRUE(cinder.IsDamageAction());
    // Indexes 0 to 3 are the valid slots; one step outside on either side answers -1.
    EXPECT_EQ(cinder.GetGeneralParameter(3), 0xFFFFFFFF);
    EXPECT_EQ(cinder.GetGeneralParameter(4), -1);
    EXPECT_EQ(cinder.GetGeneralParameter(-1), -1);
    EXPECT_TRUE(cinder.CheckMagicSortBit(8));
    EXPECT_FALSE(cinder.CheckMagicSortBit(4));

    EXPECT_TRUE(Handle(ACTION_LIST_E::FULLMEND).IsHealAction());
    EXPECT_TRUE(Handle(ACTION_LIST_E::FULLMEND).IsHealFullAction());
    const CActionData herb = Handle(ACTION_LIST_E::YAKUSOU);
    EXPECT_TRUE(herb.IsSpecialItemAction());
    EXPECT_TRUE(herb.NoEffectNotUse(true));
    EXPECT_FALSE(herb.NoEffectNotUse(false));
    // The fixture writes nothing to the records of these two actions, so the answers must come
    // from the identifier.
    EXPECT_TRUE(Handle(ACTION_LIST_E::CALL_NIGERU).IsEscapeAction());
    EXPECT_TRUE(Handle(ACTION_LIST_E::SELFBLAST_M).IsZibakuAction());

    // Before the tables load, the handle stays as it was.
    kx_battle::monsterAI().ClearTables();
    CActionData kept = cinder;
    kept.SetActionData(ACTION_LIST_E::LULL);
    EXPECT_EQ(kept.GetActionID(), ACTION_LIST_E::CINDER);
}

TEST_F(ActionQueries, StatusesPutOnAndTakenOff) {
    // Starting at -1 shows that the query writes its output in both cases, with 0 when it answers
    // false.
    int status = -1;
    EXPECT_TRUE(Handle(ACTION_LIST_E::LULL).IsStatusOnAction(status));
    EXPECT_EQ(status, ACTION_STATUS_E::SLEEP);
    EXPECT_FALSE(Handle(ACTION_LIST_E::CINDER).IsStatusOnAction(status));
    EXPECT_EQ(status, 0);
    int64_t mask = -1;
    EXPECT_TRUE(Handle(ACTION_LIST_E::DETOX).IsStatusOffAction(mask));
    EXPECT_EQ(mask, 6291456);
    EXPECT_TRUE(Handle(ACTION_LIST_E::DETOX).IsStatusOnOffAction());
    EXPECT_FALSE(Handle(ACTION_LIST_E::CINDER).IsStatusOnOffAction());

    // Each mask is a sum of status bits, for example 24 = 8 + 16. The third one is above 2^32, so
    // the flags need 64 bits all the way through.
    struct Case {
        int effect;
        int64_t off;
    } cases[] = {{ACTION_EFFECT_E::MAHI_NEMURI_KAIJYO, 24},
                 {ACTION_EFFECT_E::KONRAN_KAIJO, 262144},
                 {ACTION_EFFECT_E::ITETSUKU_HADOU, 69215690308},
                 {ACTION_EFFECT_E::DAMAGE, 0}};
    for (const Case& c : cases) EXPECT_EQ(btl_act::bactGetStatusOffFlag(c.effect), c.off) << c.effect;
}

TEST_F(ActionQueries, RevivalAndParameterSteps) {
    float chance = -1.0f, share = -1.0f;
    // ROUSE and RELIFE share the effect FUKKATSU but expect different values, so the effect alone
    // cannot decide them.
    Handle(ACTION_LIST_E::ROUSE).GetRevivalActionParam(chance, share);
    EXPECT_EQ(chance, 0.6f);
    EXPECT_EQ(share, 0.5f);
    Handle(ACTION_LIST_E::RELIFE).GetRevivalActionParam(chance, share);
    EXPECT_EQ(chance, 1.0f);
    EXPECT_EQ(share, 1.0f);
    Handle(ACTION_LIST_E::CINDER).GetRevivalActionParam(chance, share);
    EXPECT_EQ(chance, 0.0f);
    EXPECT_EQ(share, 0.0f);

    int defence = 9, agility = 9;
    EXPECT_TRUE(btl_act::bactChangeStatusParam(ACTION_EFFECT_E::AGILITY_DOWN, defence, agility));
    EXPECT_EQ(defence, 0);
    EXPECT_EQ(agility, -1);
    EXPECT_FALSE(btl_act::bactChangeStatusParam(ACTION_EFFECT_E::KAIFUKU, defence, agility));
    // The -1 left in agility by the call above would make this sum -1, so an effect that does not
    // match must overwrite it.
    EXPECT_EQ(defence + agility, 0);
}

TEST_F(ActionQueries, SpellEffectReadsTheConstantTableWithinItsRows) {
    // Type 16 and grades 4 and -1 fall outside the rows and give 0. Type 271 reads row 15, its low
    // byte (271 - 256), and so gives 10.
    struct Case {
        int type, grade;
        float percent;
    } cases[] = {{0, 1, 75.0f}, {15, 3, 40.0f}, {16, 0, 0.0f}, {0, 4, 0.0f}, {0, -1, 0.0f}, {256 + 15, 0, 10.0f}};
    for (const Case& c : cases) EXPECT_EQ(btl_act::bactGetSpellProbRate(c.type, c.grade), c.percent) << c.type;
    EXPECT_FALSE(btl_act::bactIsEscapeAction(178));
    EXPECT_TRUE(btl_act::bactIsEscapeAction(177));
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

TEST(ActionMonsterQueries, TheSamplesMonstersAndTheirDrops) {
    TestEngine test;
    file::ChangeDir("bin_ext/");
    // The monster parameters load first because the AI's load takes them as an argument.
    kx_battle_data::btlMonsterParam().Load(FileBytePtr());
    kx_battle::monsterAI().Load(FileBytePtr(), kx_battle_data::btlMonsterParam());
    file::ChangeDir();
    const CMonsterAI& ai = kx_battle::monsterAI();
    ASSERT_GT(ai.getMonsterDataCount(), 0);
    // Comparing addresses proves that both routes reach the same record and not a copy.
    EXPECT_EQ(ai.getMonsterDataPtr(101), btl_act::bactGetMonsterParam(101));
    EXPECT_EQ(btl_act::bactGetMonsterParam(999), nullptr);
    EXPECT_NE(btl_act::bactGetBattleTable(), nullptr);
    EXPECT_EQ(btl_act::bactGetBattleTable(), kx_battle_data::btlMonsterParam().GetMonsterActionTable());

    // The Downs' first monster drops by chance; a slot of class 0 that names an item gives nothing, without a draw.
    bool sure = true;
    EXPECT_EQ(btl_act::bactJudgeDropItem(999, 100, sure), 0);
    EXPECT_FALSE(sure);
    // The item depends on a random draw, so only the flag is checked here.
    btl_act::bactJudgeDropItem(101, 100, sure);
    EXPECT_FALSE(sure);
    // This changes the loaded table itself, so the drop by chance has to be tried before it.
    kx_battle_data::btlMonsterParam().GetMonsterParam(101)->aItemProbability[1] = 0;
    // The first number after seed 5 is noted and the seed set again. Had the drop call drawn once,
    // the final rand would return the second number instead.
    Conversion::srand(5);
    const int next = Conversion::rand();
    Conversion::srand(5);
    EXPECT_EQ(btl_act::bactJudgeDropItem(101, 100, sure), 0);
    EXPECT_TRUE(sure);
    EXPECT_EQ(Conversion::rand(), next);
}

}  // namespace
}  // namespace kx::test
