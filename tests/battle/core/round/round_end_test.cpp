/*
 * Tests what happens to HP, tension and records once the actions of a round are done: deadly
 * poison, regeneration from equipment or monster class, the battle's end when poison kills the
 * last monsters, spent tension and the tally of threats. Single steps are called directly on one
 * character, while _roundend_process and MakeKXActionTable run a larger part of the round, so that
 * the resulting commands and the battle result can be read. Damage caps and monster parameters
 * live in shared tables, which a test fills before the call.
 */
#include "app/scene/kx_scene.hpp"
#include "battle/action/analyze/btl_action_analyze.hpp"
#include "battle/action/btlitemdata.hpp"
#include "battle/ai/action_list.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/data/btl_result_list.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/monster_param.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "battle/core/round/round_fixture.hpp"
#include "battle/playseq/vis_command.hpp"
#include "port/conversion.hpp"

namespace kx::test {
namespace {

using namespace btl_playdata;
using namespace ai_param;
using action_list::ACTION_LIST_E;

// The deadly poison's damage record caps a hero's damage at 30 and a monster's at the cap given.
class DeadlyPoison : public RoundTest {
protected:
    void Caps(int monster_cap) {
        CMonsterAI& table = kx_battle::monsterAI();
        table.m_pActionData.assign(kLastActionRecord + 1, {});
        table.m_pDamageData.assign(2, {});
        table.m_pActionData[ACTION_LIST_E::POISON_HIGH_DAMAGE].damageType = static_cast<ACTION_DAMAGE_E>(1);
        table.m_pDamageData[1].monster_limit = static_cast<uint16_t>(monster_cap);
        table.m_pDamageData[1].player_limit = 30;
    }
    static BTL_CHARA_INFO& Poisoned(BTL_CHARA_INFO& chara) {
        chara.SetState(BTL_STATUS_POISON_HIGH, AI_STATUS_CTRL_OR);
        return chara;
    }
};

TEST_F(DeadlyPoison, TakesAnEighthOfTheMaximumUpToTheCap) {
    struct Case {
        int max_hp, cap, left;
    };
    // The loss is an eighth of the maximum, not of the current HP: 800 / 8 = 100. A cap of 0 means
    // no cap, 100 changes nothing, 40 leaves 760, and 7 / 8 is 0 in whole numbers, so nothing is
    // lost.
    for (const Case& c : {Case{800, 0, 700}, Case{800, 100, 700}, Case{800, 40, 760}, Case{7, 40, 7}}) {
        Caps(c.cap);
        BTL_CHARA_INFO& monster = Poisoned(Monster(4, 120, c.max_hp, c.max_hp));
        _chk_roundend_auto_damage(&monster, 0);
        EXPECT_EQ(monster.GetHp(), c.left) << c.max_hp << " with cap " << c.cap;
    }
    BTL_CHARA_INFO& hero = Poisoned(Hero(0, 500, 800));
    _chk_roundend_auto_damage(&hero, 0);
    EXPECT_EQ(hero.GetHp(), 470) << "the hero's cap";
}

TEST_F(DeadlyPoison, HurtsOnlyTheDeadlyPoisonedInBattleAndNotThoseStandingBy) {
    // Without a cap the poison would take 80 / 8 = 10, so a character hurt against the rule would
    // show 70.
    Caps(0);
    BTL_CHARA_INFO& plain = Monster(4, 120, 80, 80);
    plain.SetState(BTL_STATUS_POISON, AI_STATUS_CTRL_OR);
    _chk_roundend_auto_damage(&plain, 0);
    EXPECT_EQ(plain.GetHp(), 80);
    BTL_CHARA_INFO& waiting = Poisoned(Monster(5, 120, 80, 80));
    waiting.is_standby = true;
    _chk_roundend_auto_damage(&waiting, 0);
    EXPECT_EQ(waiting.GetHp(), 80);
    BTL_CHARA_INFO& monster = Poisoned(Monster(6, 120, 80, 80));
    ChangeKXActionMode(ACT_PLAY_MODE::NORMAL, 0);
    _chk_roundend_auto_damage(&monster, 0);
    EXPECT_EQ(monster.GetHp(), 80);
}

// The commands of the round so far that carry this action.
std::vector<Ref<VIS_COMMAND_OBJ>> CommandsOf(int action) {
    // Walks every slot and skips the free ones, so it needs no end mark in the table.
    std::vector<Ref<VIS_COMMAND_OBJ>> found;
    VIS_COMMAND& table = KXActionTable();
    for (int i = 0; i < VIS_COMMAND::kSlots; ++i)
        if (Ref<VIS_COMMAND_OBJ> entry = table.GetVISCOMMAND(i);
            entry && !entry->IsFree() && entry->action_tagid == static_cast<ACTION_LIST_E>(action))
            found.push_back(entry);
    return found;
}

// A parameter table of these units, each of which always leaves its spoils.
void LoadSpoils(std::initializer_list<int> units) {
    // The file is a header of 80 bytes followed by records of 128 bytes. At 64 stands the number
    // of monsters and at 68 the offset of their first record, which follows the header directly.
    ByteArray file(80);
    const auto put32 = [&](size_t at, int32_t v) { std::memcpy(&file[at], &v, 4); };
    put32(64, static_cast<int32_t>(units.size()));
    put32(68, 80);
    for (const int unit : units) {
        ByteArray record(128);
        record[78] = 1;  // sure spoils
        // Copies the first two bytes of the int, which are its low half on a little-endian
        // machine, so a unit number has to fit in 16 bits.
        std::memcpy(&record[122], &unit, 2);
        file.insert(file.end(), record.begin(), record.end());
    }
    // A fatal failure ends only this helper and not the test that called it.
    ASSERT_TRUE(kx_battle_data::btlMonsterParam().BuildTable(BytePtr(ByteArray(file)), engine::Count(file), "p.bin"));
}

TEST_F(DeadlyPoison, WornRegenerationIsOneRecordUpToTheMaximumAndAPoisonThatTakesNothingNone) {
    ASSERT_EQ(btlitemdata::getItemRoundAfterHP(kSabre), 30);
    Caps(0);
    InitKXActionTable();
    BTL_CHARA_INFO& hero = Hero(0, 85, 100);
    hero.sts_param.equip_item_no = {kSabre, kSabre, -1, -1, -1};
    BTL_CHARA_INFO& tiny = Poisoned(Monster(4, 120, 7, 7));  // an eighth of 7 is nothing
    CREATE_VIS_INFO vis;
    // Even one sabre's 30 would carry the hero past 100, so only the missing 15 are given, in a
    // single record whose result_point is the HP before the heal, 85.
    _roundend_process(&ai, &men, vis);
    EXPECT_EQ(hero.GetHp(), 100);
    EXPECT_EQ(tiny.GetHp(), 7);
    EXPECT_TRUE(CommandsOf(ACTION_LIST_E::POISON_HIGH_DAMAGE).empty()) << "no loss, no record";
    const auto commands = CommandsOf(ACTION_LIST_E::RECOVER_HP);
    ASSERT_EQ(commands.size(), 1u);
    ASSERT_EQ(commands[0]->target_idnum, 1);
    EXPECT_EQ(commands[0]->target_info[0]->add_point, 15);
    EXPECT_EQ(commands[0]->target_info[0]->result_point, 85);
    EXPECT_EQ(commands[0]->target_info[0]->reaction, BTL_DMG_REACT::HEAL);
}

// A round of no actions whose deadly poison fells the last monsters: the battle is won there, the party's own poison
// of that round waits, and the battle's end pays the spoils.
TEST_F(DeadlyPoison, KillingTheLastMonsterWinsBeforeThePartysPoisonAndPaysTheSpoils) {
    Caps(0);
    LoadSpoils({120, 121});
    InitKXActionTable();
    kx_battle::BtlResult().Initialize();
    party.set_Money(100);
    party.PersistItem.set_Genki(0);
    const int hero_hp = party.GetHpMax(0);
    ASSERT_GE(hero_hp, 8) << "so that the poison would show";
    BTL_CHARA_INFO& hero = Poisoned(Hero(0, hero_hp, hero_hp));
    // An eighth of 800 is 100 and more than the 50 left; an eighth of 16 is exactly the 2 left.
    // Both fall in the same step and share one command with two targets.
    BTL_CHARA_INFO& newt = Poisoned(Monster(4, 120, 50, 800));
    BTL_CHARA_INFO& toad = Poisoned(Monster(5, 121, 2, 16));
    newt.sts_param.exp = 12;
    newt.sts_param.gold = 5;
    toad.sts_param.exp = 30;
    toad.sts_param.gold = 9;
    ai.turn = static_cast<int>(ai.order.size());  // nobody acts

    kxCScene scene;
    MakeKXActionTable(scene, ai, men, party, kx_dat_def::RESERVED_RESULT_E::RESERVED_RESULT_UNKNOWN);
    EXPECT_EQ(kx_battle::BtlResult().GetResultCode(), BTL_ROUND_RESULT::WIN);
    EXPECT_EQ(newt.GetHp(), 0);
    EXPECT_EQ(toad.GetHp(), 0);
    EXPECT_EQ(hero.GetHp(), hero_hp);
    const auto poison = CommandsOf(ACTION_LIST_E::POISON_HIGH_DAMAGE);
    ASSERT_EQ(poison.size(), 1u) << "the monsters' command only";
    EXPECT_EQ(poison[0]->target_idnum, 2);
    // The spoils are sums over both monsters, 12 + 30 experience and 5 + 9 gold, and the gold
    // reaches the party's 100 within the same call.
    const CHK_BTLROUND_INFO& outcome = kx_battle::BtlResult().GetResult();
    EXPECT_EQ(outcome.exp, 42);
    EXPECT_EQ(outcome.gold, 14);
    EXPECT_EQ(party.Money(), 114);
}

class Regeneration : public RoundTest {
protected:
    // A parameter file of no monsters and one rate table, whose recovery class 1 gives 5 to 8 HP.
    Regeneration() {
        // No count is written at 64, so it stays 0 and the rate table can follow the header at
        // once; both offsets are therefore 80.
        ByteArray file(80 + BATTLE_TABLE::kSize);
        auto put32 = [&](int at, int32_t value) { std::memcpy(&file[at], &value, sizeof value); };
        put32(68, 80);  // the monsters, none of them
        put32(72, 1);   // one rate table
        put32(76, 80);
        const uint16_t recovery[] = {5, 8};
        // The recovery pairs begin 16 bytes into the table and take 4 bytes each, a low and a high
        // value of 16 bits, so class 1 lies at 80 + 16 + 4.
        std::memcpy(&file[80 + 16 + 4], recovery, sizeof recovery);
        EXPECT_TRUE(params.BuildTable(BytePtr(ByteArray(file)), static_cast<int>(file.size()), "rates.bin"));
        kx_battle::monsterAI().m_pMonsterParam = &params;
    }
    // The shared AI table must let go of params, which is destroyed with this fixture.
    ~Regeneration() override { kx_battle::monsterAI().m_pMonsterParam = nullptr; }
    BTL_CHARA_INFO& Regenerating(int slot, uint8_t recovery) {
        BTL_CHARA_INFO& monster = Monster(slot, 120, 50, 100);
        record[slot].recovery = recovery;
        monster.ai_params.p_monster_data = &record[slot];
        return monster;
    }
    CMonsterParam params;
    std::array<BTL_MONSTER_PARAM, 8> record{};
};

TEST_F(Regeneration, AMonsterRegainsWithinItsClassAndAClassOutsideTheTableGivesNothing) {
    BTL_CHARA_INFO& monster = Regenerating(4, 1);
    _chk_roundend_auto_recover_hp2(&monster, 0);
    EXPECT_GE(monster.GetHp(), 55);
    EXPECT_LE(monster.GetHp(), 58);
    BTL_CHARA_INFO& odd = Regenerating(5, 9);
    _chk_roundend_auto_recover_hp2(&odd, 0);
    EXPECT_EQ(odd.GetHp(), 50);
    BTL_CHARA_INFO& hero = Hero(0, 50, 100);
    _chk_roundend_auto_recover_hp2(&hero, 0);
    EXPECT_EQ(hero.GetHp(), 50) << "a hero regains by its equipment only";
}

class TensionSpent : public RoundTest {};

TEST_F(TensionSpent, AnActionWithoutTheKeepBitResetsTheTensionAndSaysSo) {
    kx_battle::monsterAI().m_pActionData.assign(kLastActionRecord + 1, {});
    BTL_CHARA_INFO& hero = Hero(0);
    hero.sts_param.tame_level = 2;
    // The first argument comes back unchanged when there is no character or no action record;
    // hence the 0 here and the 8 below.
    EXPECT_EQ(_chk_tame_tension_off(0, nullptr, 0, 0), 0);
    EXPECT_EQ(_chk_tame_tension_off(8, &hero, 0, 0), 8) << "without an action record nothing changes";
    // The blank record has no keep bit, so the level drops from 2 to 0.
    hero.ai_params.p_action_data = kx_battle::monsterAI().getActionDataPtr(ACTION_LIST_E::ATTACK);
    EXPECT_EQ(_chk_tame_tension_off(0, &hero, 0, 0), 3);
    EXPECT_EQ(hero.GetTameLevel(), 0);
    EXPECT_EQ(root.BattleData.btl_tension.mother, 3) << "level 2 plus 1, under the limit of 3";
}

TEST(Threats, ATallyWithoutAReactionChangesNothingAndCountsStopAtTheTop) {
    TestEngine test{"party"};
    CSaveBattleData& record = kx_main::SaveData().BattleData;
    CHK_ODOKASU_INFO(false, 3, 2, 1, 1).AddOdokashiData();
    EXPECT_EQ(record.m_battle_oiharatta_num, 0);
    EXPECT_EQ(record.odokasu_nige_num, 0);
    // One below the top, so adding the 5 of the next tally would overflow a 32-bit count; it has
    // to stop at INT32_MAX.
    record.odokasu_btl_num = INT32_MAX - 1;
    CHK_ODOKASU_INFO(true, 3, 2, 5, 1).AddOdokashiData();
    EXPECT_EQ(record.m_battle_oiharatta_num, 1);
    EXPECT_EQ(record.odokasu_nige_num, 3);
    EXPECT_EQ(record.odokasu_sukumi_num, 2);
    EXPECT_EQ(record.odokasu_btl_num, INT32_MAX);
    EXPECT_EQ(record.odokasu_noreact_num, 1);
}

}  // namespace
}  // namespace kx::test
