/*
 * Seats combatants by hand in the shared battle slots, runs one operation on them and checks the
 * fields it leaves behind, first on a single record, then on the slot table, then through the
 * target handle. The slots, the battle result, the monster tables and the round are global, so the
 * fixture resets the slots, the result and the tables before a test starts. Where chance takes
 * part, the random generator is seeded and the same draws are repeated. Within a test the order
 * matters, since later checks build on the state left by earlier calls.
 */
#include "battle/ai/call_unit_info.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/battle_condition_manager.hpp"
#include "battle/core/chara/btl_chrinfo.hpp"
#include "battle/core/chara/btl_target_info.hpp"
#include "battle/core/data/btl_result_list.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/monster_param.hpp"
#include "port/conversion.hpp"
#include "support/party_fixture.hpp"

namespace kx::test {
namespace {

using namespace ai_param;

// Both ids lie between 100 and 499, the two ends that the category test below finds to be
// monsters.
constexpr int kSlime = 120;
constexpr int kBat = 130;

/// The 32 slots of the battle, with helpers that seat combatants by hand.
class Combatants : public PartyTest {
protected:
    Combatants() {
        // Monsters come only from the tables a test loads, and nothing has been counted yet.
        kx_battle_data::btlMonsterParam().Clear();
        kx_battle::BtlResult().Initialize();
        slots.Initialize();
    }

    /// A monster-side combatant with `hp` of 20 HP.
    BTL_CHARA_INFO& Monster(int slot, int unit, int group, int place, int scene, int letter = 0, int hp = 20) {
        // Writes straight into the slot, so no scene id or letter is handed out and no starting HP
        // is rolled. Initialize comes first because loops seat a new combatant in the same slot.
        BTL_CHARA_INFO& c = slots.battle_chara[slot];
        c.Initialize();
        c.unit_id = c.first_unit_id = c.begin_unit_id = unit;
        c.group_id = static_cast<GROUP_ID>(group);
        c.group_list_id = static_cast<int16_t>(place);
        c.scene_id = static_cast<int16_t>(scene);
        c.monster_sub_id = static_cast<int16_t>(letter);
        // Element 0 is the maximum and element 1 the current value, so a monster made with 7 HP
        // still has a maximum of 20.
        c.sts_param.hp = {20, hp};
        return c;
    }

    /// Party member `cid` at party order `order`.
    BTL_CHARA_INFO& Hero(int slot, int cid, int order) {
        BTL_CHARA_INFO& c = slots.battle_chara[slot];
        c.Initialize();
        // Party units are numbered from a base: member 2 is unit base + 2, while its scene id is
        // the plain member number.
        c.unit_id = c.first_unit_id = c.begin_unit_id = btl_chrinfo::BTL_USER_UNIT_ID + cid;
        c.scene_id = static_cast<int16_t>(cid);
        c.group_id = GROUP_ID::HEROES;
        c.group_list_id = static_cast<int16_t>(order);
        return c;
    }

    // Sets just the fields that mark a death. Unlike the record's own Die it counts nothing, keeps
    // the other statuses and does not touch `extinction`, so a test can choose the round of death
    // freely.
    void Die(BTL_CHARA_INFO& c, int round) {
        c.sts_param.hp[1] = 0;
        c.dead_round = round;
        c.SetState(BTL_STATUS_DEAD, AI_STATUS_CTRL_OR);
    }

    // The AI counts rounds from one lower: SetRound(4) stores 3, and a death is then stamped with
    // round 4.
    void SetRound(int battle_round) { kx_battle::monsterAI().m_cRound = battle_round - 1; }

    CBattleCharaMan& slots = kx_battle::btlChrMan();
};

// A `book` of 0 means no bestiary entry, so the unit shares its letters with no other kind.
struct MonsterKind {
    int unit, hp, book = 0;
};

/// A monster parameter file of these units, maximum HP and bestiary numbers, with no starting status.
void LoadMonsters(std::initializer_list<MonsterKind> units) {
    // A header of 80 bytes and 128 for each monster: two monsters make 80 + 256 = 336.
    const int size = 80 + 128 * static_cast<int>(units.size());
    BytePtr file = BytePtr::New(size);
    BytePtr p = file + 64;
    // The four numbers from offset 64 fill the header up to 80: the count, the start of the
    // records, 0 and the whole size.
    p.Set<int32_t>(static_cast<int32_t>(units.size()));
    p.Set<int32_t>(80);
    p.Set<int32_t>(0);
    p.Set<int32_t>(size);
    int record = 80;
    for (const auto& [unit, hp, book] : units) {
        BytePtr r = file + record;
        (r + 38).Set<uint8_t>(3);  // level
        (r + 40).Set<uint16_t>(static_cast<uint16_t>(book));
        (r + 44).Set<int32_t>(hp);
        (r + 88).Set<uint8_t>(9);  // a chance class beyond the table: no starting status, and no roll for one
        (r + 122).Set<uint16_t>(static_cast<uint16_t>(unit));
        record += 128;
    }
    // ASSERT needs a function that returns void and leaves just this helper; after a failed load
    // the calling test still runs on.
    ASSERT_TRUE(kx_battle_data::btlMonsterParam().BuildTable(file, size, "test monsters"));
}

// The record.

using Record = Combatants;

TEST_F(Record, MaximaAreLimitedByKindAndTheCurrentValueFollows) {
    // The hero's maximum comes from the party data and not from the 1 in the record: 1200 is cut
    // to 999, and the current 1100 is cut with it.
    party.ParamData[kHeroId].HP.max = 1200;
    party.ParamData[kHeroId].HP.now = 1200;
    BTL_CHARA_INFO& hero = Hero(0, kHeroId, 0);
    hero.sts_param.hp = {1, 1100};
    EXPECT_EQ(hero.CalcHpMax(), 999);
    EXPECT_EQ(hero.GetHp(), 999);

    BTL_CHARA_INFO& slime = Monster(1, kSlime, 2, 0, 128);
    // A maximum of 0 is raised to 1, and the current 5 comes down to meet it.
    slime.sts_param.hp = {0, 5};
    EXPECT_EQ(slime.CalcHpMax(), 1);
    EXPECT_EQ(slime.GetHp(), 1);
    slime.sts_param.hp = {70000, 70000};
    EXPECT_EQ(slime.CalcHpMax(), 65535);
    slime.sts_param.mp = {300, 300};
    EXPECT_EQ(slime.CalcMpMax(), 255);
}

TEST_F(Record, MonstersSpendMpByTheirOwnRules) {
    BTL_CHARA_INFO& slime = Monster(0, kSlime, 2, 0, 128);
    slime.sts_param.mp = {200, 40};
    // A cost of 255 stands for everything the monster has, while an ordinary cost such as 12 is
    // returned as it is.
    EXPECT_EQ(slime.GetUseMp(255), 40);  // all that is left
    EXPECT_EQ(slime.GetUseMp(12), 12);
    slime.sts_param.mp[1] = 0;
    // With no MP left, the cost of everything becomes 1000. That is more than the MP limit of 255,
    // so the check below must refuse the action.
    EXPECT_EQ(slime.GetUseMp(255), 1000);
    ACTION_DATA everything{.usedMP = 255};
    EXPECT_FALSE(slime.CheckUseActionMP(&everything));

    // With nothing to pay, only an action that gives MP away is refused.
    ACTION_DATA free_action{}, gift{.effectType = ACTION_EFFECT_E::MPGIFT};
    EXPECT_TRUE(slime.CheckUseActionMP(&free_action));
    EXPECT_FALSE(slime.CheckUseActionMP(&gift));
    EXPECT_FALSE(slime.CheckUseActionMP(nullptr));

    // A monster at exactly 255 MP spends nothing; at 254 it pays.
    slime.sts_param.mp = {255, 255};
    EXPECT_EQ(slime.UseMp(9), -9);
    EXPECT_EQ(slime.GetMp(), 255);
    slime.sts_param.mp[1] = 254;
    // 254 - 9 = 245, and the result is positive because MP was really taken; the -9 above reports
    // a cost that was waived.
    EXPECT_EQ(slime.UseMp(9), 9);
    EXPECT_EQ(slime.GetMp(), 245);
}

TEST_F(Record, AutomaticMpRecoveryDrawsEvenWithoutTheSkill) {
    BTL_CHARA_INFO& slime = Monster(0, kSlime, 2, 0, 128);
    // The first pass finds the second number of this seed, and seeding again rewinds the sequence.
    // The call without the skill must use up the first number for the call with it to get the
    // second.
    Conversion::srand(77);
    Conversion::rand();
    const int second = Conversion::rand();
    Conversion::srand(77);
    EXPECT_EQ(slime.GetMPAutoRecover(), 0);  // takes the first number all the same
    slime.sts_param.skill_effect = BTL_STS_PARAM::SKILL_MP_AUTO;
    // The remainder runs from 0 to 5, so the recovery is 5 to 10 MP.
    EXPECT_EQ(slime.GetMPAutoRecover(), 5 + second % 6);
}

/// A seed whose first random number, mod 100, is `roll`.
int SeedRolling(int roll) {
    // Tries seeds in turn with no upper end, so `roll` must be between 0 and 99. The generator has
    // already given its first number on return, so the caller has to seed it again with the
    // result.
    for (int seed = 1;; ++seed) {
        Conversion::srand(seed);
        if (Conversion::rand() % 100 == roll) return seed;
    }
}

TEST_F(Record, AMonsterStartsWithItsInitialStatusByItsChanceClass) {
    // A roll equal to the limit of its class still succeeds: class 1 gives the status on 50 and
    // refuses it on 51. Statuses 3 and 4 share one status bit and differ in the tension level they
    // bring.
    const struct {
        int status, rate, roll;
        int64_t word;
        int tension;
    } cases[] = {
        {1, 0, 0, BTL_STATUS_SLEEP, 0},         // the lowest class still gives it on a roll of 0
        {1, 0, 1, 0, 0},                        //
        {2, 1, 50, BTL_STATUS_SPELLMIRROR, 0},  //
        {2, 1, 51, 0, 0},                       //
        {4, 3, 99, BTL_STATUS_ACCUMULATE, 2},   // tension level 2
        {3, 2, 75, BTL_STATUS_ACCUMULATE, 1},   //
        {1, 4, 0, 0, 0},                        // a class beyond the table gives nothing
        {9, 3, 0, 0, 0},                        // and so does a status it does not know
    };
    for (const auto& c : cases) {
        BTL_MONSTER_PARAM param;
        param.initStatus = static_cast<uint8_t>(c.status);
        param.initStatusRate = static_cast<uint8_t>(c.rate);
        BTL_CHARA_INFO& slime = Monster(0, kSlime, 2, 0, 128);
        slime.sts_param.p_current_param = &param;
        // The poison is there to show that an earlier status does not turn up in the returned
        // word.
        slime.SetState(BTL_STATUS_POISON, AI_STATUS_CTRL_SET);
        Conversion::srand(SeedRolling(c.roll));
        EXPECT_EQ(slime.SetInitialState(), c.word) << c.status << " at class " << c.rate << " rolling " << c.roll;
        EXPECT_EQ(slime.GetTameLevel(), c.tension);
        EXPECT_EQ(slime.GetTameTotal(), c.tension);
    }
}

TEST_F(Record, TheTensionLimitAndItsGrades) {
    BTL_CHARA_INFO& hero = Hero(0, kHeroId, 0);
    // The score decides the limit: 89 still gives level 3, and 90 opens level 4.
    root.BattleData.btl_tension.mother = 89;
    EXPECT_EQ(hero.GetTameLevelLimit(), 3);
    // The second argument is the level held before. Arriving at the limit of 3 gives grade 3, and
    // being there already gives grade 5.
    EXPECT_EQ(hero.GetTensionLevel(3, 2), 3);   // reached now
    EXPECT_EQ(hero.GetTensionLevel(3, 3), 5);   // already there
    EXPECT_EQ(hero.GetTensionLevel(4, -1), 3);  // cut to the limit
    EXPECT_EQ(hero.GetTensionLevel(2, -1), 2);
    root.BattleData.btl_tension.mother = 90;
    EXPECT_EQ(hero.GetTameLevelLimit(), 4);
    EXPECT_EQ(hero.GetTensionLevel(4, -1), 4);
    EXPECT_EQ(hero.GetTensionLevel(4, 4), 6);
    // Under a limit of 4, level 3 is no longer the top, so it falls to grade 2; the same level
    // gave 3 while the limit was 3.
    EXPECT_EQ(hero.GetTensionLevel(3, -1), 2);
    EXPECT_EQ(hero.GetTensionLevel(0, 4), 0);
    // The score may run to its top without the limit falling back.
    root.BattleData.btl_tension.mother = 2'147'483'646;
    EXPECT_EQ(hero.GetTameLevelLimit(), 4);

    BTL_CHARA_INFO& slime = Monster(1, kSlime, 2, 0, 128);
    EXPECT_EQ(slime.GetTameLevelLimit(), 4);
    // A level as high as 9 is answered with a volume of 100, the value that the shared query gives
    // for 6.
    EXPECT_EQ(slime.GetTensionVolume(9), 100);
}

TEST_F(Record, ChargingTensionKeepsTheAccumulateBit) {
    BTL_CHARA_INFO& slime = Monster(0, kSlime, 2, 0, 128);
    slime.AddTameLevel(1, true);
    EXPECT_EQ(slime.GetTameLevel(), 1);
    EXPECT_TRUE(slime.CheckState(BTL_STATUS_ACCUMULATE));
    // The level stops at 4, but the total takes the whole request: 1 + 9 = 10. The level before
    // the call, 1, is kept beside it.
    slime.AddTameLevel(9, true);
    EXPECT_EQ(slime.GetTameLevel(), 4);
    EXPECT_EQ(slime.GetTameBefore(), 1);
    EXPECT_EQ(slime.GetTameTotal(), 10);
    slime.AddTameLevel(-2, false);  // only the counts move
    EXPECT_EQ(slime.GetTameLevel(), 4);
    // The count falls from 10 to 8, while the total does not give back what was lost.
    EXPECT_EQ(slime.GetTameCount(), 8);
    EXPECT_EQ(slime.GetTameTotal(), 10);
    slime.ResetTameLevel();
    EXPECT_EQ(slime.GetTameLevel(), 0);
    EXPECT_EQ(slime.GetTameCount(), 0);
    EXPECT_FALSE(slime.CheckState(BTL_STATUS_ACCUMULATE));
    // One large request is cut as well: the count stops at 32766, which still fits into 16 bits.
    slime.AddTameLevel(40000, false);
    EXPECT_EQ(slime.GetTameCount(), 32766);
}

TEST_F(Record, SpellsMoveDefenceByAShareOfTheBaseUpToTheLimit) {
    BTL_CHARA_INFO& slime = Monster(0, kSlime, 2, 0, 128);
    slime.SetStamina(15);
    // Half of 15 is 7.5, cut to 7.
    EXPECT_EQ(slime.UpDefense(50.0f), 7);
    EXPECT_EQ(slime.sts_param.defence_mod, 7);
    // The share is taken from the base again and not from the raised 22, which would have given
    // 11.
    EXPECT_EQ(slime.UpDefense(50.0f), 7);
    EXPECT_EQ(slime.UpDefense(50.0f), 1);  // the limit is twice the base
    EXPECT_EQ(slime.sts_param.defence[1], 30);
    EXPECT_EQ(slime.sts_param.defence_mod, 15);
    // 200 percent of 15 is 30, which takes the defence from 30 to 0. The change from the base
    // therefore turns from +15 to -15, and the recovery below returns the missing 15.
    EXPECT_EQ(slime.DownDefense(200.0f), -30);
    EXPECT_EQ(slime.sts_param.defence_mod, -15);
    EXPECT_EQ(slime.RecoverDefense(), 15);

    slime.SetAgility(990);
    // A tenth of 990 would be 99, but 999 is only 9 away.
    EXPECT_EQ(slime.UpAgility(10.0f), 9);  // agility stops at 999 for every unit
    EXPECT_EQ(slime.sts_param.agility_mod, 9);
}

TEST_F(Record, StatusesThatEndedChooseTheEndOfTheTurn) {
    BTL_CHARA_INFO& slime = Monster(0, kSlime, 2, 0, 128);
    BTL_CHARA_INFO& bat = Monster(1, kBat, 3, 0, 129);
    // Remembers who caused the confusion, so that the end of the turn can name the bat as its
    // supplier.
    slime.ai_params.stat_chg_by[_STAT_ID_CONFUSE] = &bat;
    slime.SetState(BTL_STATUS_POISON, AI_STATUS_CTRL_SET);
    // All three statuses are reported as ended. Poison leaves no round flag, and confusion is
    // chosen over sleep for the end of the turn.
    slime.AdjustStatusAll(BTL_STATUS_CONFUSE | BTL_STATUS_SLEEP | BTL_STATUS_POISON, true, true, false);
    EXPECT_EQ(slime.ai_params.roundFlags, ROUND_FLAGS_CONFUSE | ROUND_FLAGS_SLEEP);
    EXPECT_EQ(slime.ai_params.end_status, BTL_END_STAT::CONFUSE_RECOVER);
    EXPECT_EQ(slime.ai_params.end_status_supplier, &bat);

    // A held status without any ending; a turn that cannot be ended stays.
    slime.SetState(BTL_STATUS_PARALYSIS, AI_STATUS_CTRL_SET);
    slime.AdjustStatusAll(0x7FFFFFFF, true, true, true);
    // The flags are written afresh: the confusion and sleep bits from the call above are gone.
    EXPECT_EQ(slime.ai_params.roundFlags, ROUND_FLAGS_TURN_END);
    EXPECT_EQ(slime.ai_params.end_status, BTL_END_STAT::PARALYSIS);
    // RUNAWAY_NG is already set as the end and must not be replaced, although the paralysis is
    // still held.
    slime.ai_params.end_status = BTL_END_STAT::RUNAWAY_NG;
    EXPECT_FALSE(slime.adjustEndStatus(0));
    EXPECT_EQ(slime.ai_params.end_status, BTL_END_STAT::RUNAWAY_NG);

    // The end follows from `threaten` alone here, with no status behind it and so no supplier.
    bat.ai_params.threaten = THREATEN::NOREACTION;
    EXPECT_FALSE(bat.adjustEndStatus(0));
    EXPECT_EQ(bat.ai_params.end_status, BTL_END_STAT::NOREACTION);
    EXPECT_EQ(bat.ai_params.end_status_supplier, nullptr);
}

TEST_F(Record, TheTwoCannotActMasks) {
    BTL_CHARA_INFO& slime = Monster(0, kSlime, 2, 0, 128);
    BTL_TARGET_INFO handle(&slime);
    EXPECT_TRUE(slime.CanAction(false, false));
    slime.SetState(BTL_STATUS_CONFUSE | BTL_STATUS_MIMICRY, AI_STATUS_CTRL_SET);
    // Each flag excuses one of the two statuses, so the unit can act only when both flags are set.
    EXPECT_FALSE(slime.CanAction(false, true));
    EXPECT_FALSE(slime.CanAction(true, false));
    EXPECT_TRUE(slime.CanAction(true, true));
    // Death is excused by neither flag.
    slime.SetState(BTL_STATUS_DEAD, AI_STATUS_CTRL_SET);
    EXPECT_FALSE(slime.CanAction(true, true));
    EXPECT_FALSE(handle.CantMoveStatus());  // death alone does not count for the handle
    EXPECT_TRUE(handle.TameOkStatus());
    slime.SetState(BTL_STATUS_KOORITSUKI, AI_STATUS_CTRL_SET);
    EXPECT_TRUE(handle.CantMoveStatus());
    slime.is_standby = true;
    // The status word is emptied so that standby is the sole reason left for the refusal.
    slime.SetState(0, AI_STATUS_CTRL_SET);
    EXPECT_FALSE(slime.CanAction(true, true));
}

TEST_F(Record, DeathKeepsOnlyTheCurseAndIsCountedBySide) {
    SetRound(4);
    BTL_CHARA_INFO& slime = Monster(0, kSlime, 2, 0, 128);
    // Standby, two actions, tension and three statuses are set up so that the death has something
    // to clear; of these only the curse survives.
    slime.is_standby = true;
    slime.ai_params.action_count_max = 2;
    slime.AddTameLevel(2, true);
    slime.SetState(BTL_STATUS_CURSE | BTL_STATUS_POISON | BTL_STATUS_ACCUMULATE, AI_STATUS_CTRL_OR);
    slime.Escape(0, nullptr);  // a monster that runs away counts as fallen, and is gone
    EXPECT_EQ(slime.GetHp(), 0);
    EXPECT_EQ(slime.GetState(), BTL_STATUS_CURSE | BTL_STATUS_DEAD);
    EXPECT_EQ(slime.GetTameLevel(), 0);
    EXPECT_EQ(slime.ai_params.action_count_max, 0);
    EXPECT_FALSE(slime.is_standby);
    EXPECT_TRUE(slime.extinction);
    EXPECT_EQ(slime.dead_round, 4);
    // The one defeat counted here is the monster that ran away.
    EXPECT_EQ(kx_battle::BtlResult().GetDefeatedCount(), 1);

    BTL_CHARA_INFO& hero = Hero(1, 2, 0);
    // A party member's death goes into the party's own counter, at the index of the member. The
    // record stays on the field, where a monster's would be gone.
    hero.Die(0, &slime, false);
    EXPECT_EQ(root.BattleData.dead_count[2], 1);
    EXPECT_EQ(kx_battle::BtlResult().GetDefeatedCount(), 1);  // the party is not a defeat
    EXPECT_FALSE(hero.extinction);
}

TEST_F(Record, AHitRemembersTheHighestTensionOfEachHero) {
    BTL_CHARA_INFO& slime = Monster(0, kSlime, 2, 0, 128);
    slime.SetTameHit(kSlime, 4);  // monsters leave no mark
    EXPECT_EQ(slime.tame_hit_lv, (std::array<int8_t, 4>{}));
    // The last digit of the hero's unit id picks the entry: 1001 writes entry 1 and 1003 writes
    // entry 3. A weaker hit, 1 after 3, changes nothing, and 9 is cut to 4.
    slime.SetTameHit(1001, 3);
    slime.SetTameHit(1001, 1);
    slime.SetTameHit(1003, 9);
    EXPECT_EQ(slime.tame_hit_lv, (std::array<int8_t, 4>{0, 3, 0, 4}));
}

TEST_F(Record, AGuestWhoEscapesWaitsWithItsHp) {
    BTL_CHARA_INFO& guest = Monster(0, 901, 1, 0, 160, 0, 15);
    // The same call that leaves a monster at 0 HP puts the guest on standby with its 15 HP, though
    // both end up extinct.
    guest.Escape(0, nullptr);
    EXPECT_TRUE(guest.extinction);
    EXPECT_TRUE(guest.is_standby);
    EXPECT_EQ(guest.GetHp(), 15);
}

TEST_F(Record, ACopyTakesEverythingButTheLight) {
    BTL_CHARA_INFO& slime = Monster(0, kSlime, 2, 3, 130, 2, 7);
    slime.tame_hit_lv = {1, 2, 3, 4};
    slime.ai_params.status_flag = BTL_STATUS_POISON;
    BTL_CHARA_INFO copy;
    // Kept from before the copy, so that the check at the end can tell whether the record still
    // holds its own light object.
    const Ref<mgLightInfo> light = copy.linfo;
    copy.Copy(slime);
    EXPECT_EQ(copy.unit_id, kSlime);
    EXPECT_EQ(copy.group_list_id, 3);
    EXPECT_EQ(copy.monster_sub_id, 2);
    EXPECT_EQ(copy.GetHp(), 7);
    EXPECT_EQ(copy.tame_hit_lv, slime.tame_hit_lv);
    EXPECT_EQ(copy.ai_params.status_flag, BTL_STATUS_POISON);
    EXPECT_EQ(copy.linfo.get(), light.get());
}

// The slots.

using Slots = Combatants;

TEST_F(Slots, TwelveActiveMonstersLeaveNoRoomThoughSlotsAreFree) {
    // Places are dealt eight to a group: slots 0 to 7 go to group 2 and slots 8 to 11 to group 3.
    for (int i = 0; i < 12; ++i) Monster(i, kSlime, 2 + i / 8, i % 8, 128 + i, i + 1);
    // The limit of twelve applies to the two monster calls; the general search below them still
    // finds one of the twenty free slots.
    EXPECT_EQ(slots.MakeCharaInfoForMonster(kSlime, 4, 0, -1, -1), nullptr);
    EXPECT_EQ(slots.GetFreeCharaInfoForMonster(-1, -1), nullptr);
    EXPECT_NE(slots.GetFreeCharaInfo(-1, -1), nullptr);
    // A unit without a category is never made.
    slots.battle_chara[0].sts_param.hp[1] = 0;
    // One monster now has 0 HP, so the limit of twelve no longer explains the refusal; it comes
    // from unit 77 itself.
    EXPECT_EQ(slots.MakeCharaInfoForMonster(77, 4, 0, -1, -1), nullptr);
}

TEST_F(Slots, MonstersOfTheEncounterTakeSceneIdsLettersAndAWeakenedStart) {
    LoadMonsters({{kSlime, 40}, {kBat, 7}});
    // The three heroes fill slots 0 to 2, so the first monster lands in slot 3.
    Hero(0, kHeroId, 0);
    Hero(1, 2, 1);
    Hero(2, 1, 2);
    // Clears what is remembered about letters. It has to run before the first monster is made, or
    // kinds and letters from earlier use would count.
    slots.GetFreeSubIDForMonster(0, SUBID_CONTROL_MODE_INITIALIZE);
    Conversion::srand(2468);
    BTL_CHARA_INFO* first = slots.MakeCharaInfoForMonster(kSlime, 2, 0, -1, -1);
    BTL_CHARA_INFO* second = slots.MakeCharaInfoForMonster(kSlime, 2, 1, -1, -1);
    BTL_CHARA_INFO* bat = slots.MakeCharaInfoForMonster(kBat, 3, 0, -1, -1);
    ASSERT_TRUE(first && second && bat);
    EXPECT_EQ(first, &slots.battle_chara[3]);
    // The first slime holds letter 1 although it was alone when it was made: the arrival of the
    // second one gave it that letter.
    EXPECT_EQ(std::tuple(first->scene_id, first->group_list_id, first->monster_sub_id), std::tuple(128, 0, 1));
    EXPECT_EQ(std::tuple(second->scene_id, second->group_list_id, second->monster_sub_id), std::tuple(129, 1, 2));
    // Scene ids run on across the groups, while the letter stays 0 for a monster that is alone of
    // its kind.
    EXPECT_EQ(std::tuple(bat->scene_id, bat->group_id, bat->monster_sub_id), std::tuple(130, GROUP_ID::MONSTERS2, 0));
    EXPECT_EQ(std::tuple(first->identification, second->identification, bat->identification), std::tuple(1, 2, 3));

    // Each draws its weakening: up to a fifth off, which is its maximum too.
    Conversion::srand(2468);
    // The order must be the order of making, with one draw for each monster; any further draw
    // while making them would shift the numbers.
    for (const auto& [c, max] : {std::pair{first, 40}, {second, 40}, {bat, 7}}) {
        // With the largest draw, 20, a maximum of 40 loses 8 and leaves 32, and a maximum of 7
        // loses 1 and leaves 6.
        const int hp = std::max(max - max * (Conversion::rand() % 21) / 100, 1);
        EXPECT_EQ(c->GetHp(), hp);
        EXPECT_EQ(c->GetHpMax(), hp);
        EXPECT_EQ(c->sts_param.level, 3);
    }
}

TEST_F(Slots, ARoundStartsWithTheGoneClearedAndTransformationsInPlace) {
    BTL_CHARA_INFO& gone = Monster(0, kSlime, 2, 0, 128, 1);
    gone.extinction = true;
    BTL_CHARA_INFO& guest = Monster(1, 901, 1, 0, 160);
    guest.is_standby = true;
    BTL_CHARA_INFO& changing = Monster(2, kSlime, 2, 1, 129, 2);
    // A transformation asked for during a round is entered here and becomes the unit id when the
    // next round starts.
    changing.metamorphose_unit_id = kBat;
    changing.interrupt = changing.revival = changing.call_reserved = true;
    changing.tmp_migawari_to = &guest;
    BTL_CHARA_INFO& hero = Hero(3, kHeroId, 0);
    hero.is_standby = true;
    slots.AdjustForBeginRound();
    EXPECT_EQ(gone.unit_id, -1);
    EXPECT_EQ(gone.scene_id, -1);
    EXPECT_EQ(guest.unit_id, -1);  // a waiting guest leaves
    EXPECT_EQ(changing.unit_id, kBat);
    // The id at the start of the round follows too, and the request is then cleared so that it is
    // not carried out twice.
    EXPECT_EQ(changing.begin_unit_id, kBat);
    EXPECT_EQ(changing.metamorphose_unit_id, -1);
    EXPECT_FALSE(changing.interrupt || changing.revival || changing.call_reserved);
    // The pointer led to the guest, whose slot has just been emptied.
    EXPECT_EQ(changing.tmp_migawari_to, nullptr);
    EXPECT_FALSE(hero.is_standby);  // back in a normal battle
}

TEST_F(Slots, ASceneIdOfTheDeadIsReusedOnlyAfterTheirRound) {
    SetRound(3);
    // Sixteen monsters hold the ids 128 to 143, so an id can only come from one of the dead.
    for (int i = 0; i < 16; ++i) Monster(i, kSlime, 2 + i / 8, i % 8, 128 + i, i + 1);
    Die(slots.battle_chara[4], 3);  // fell this round
    EXPECT_EQ(slots.GetFreeSceneIDForMonster(), -1);
    Die(slots.battle_chara[9], 2);
    Die(slots.battle_chara[6], 1);
    EXPECT_EQ(slots.GetFreeSceneIDForMonster(), 134);  // the lowest id first, whatever the round
    // Taking the id empties the old record and marks it, so the search changes the slots even if
    // the caller does nothing with the answer.
    EXPECT_EQ(slots.battle_chara[6].unit_id, -1);
    EXPECT_TRUE(slots.battle_chara[6].extinction);
    EXPECT_TRUE(slots.battle_chara[6].recycle_scene_id);
    // Asking does not reserve the id: it is offered again until somebody is seated with it.
    EXPECT_EQ(slots.GetFreeSceneIDForMonster(), 134);  // now free outright
}

TEST_F(Slots, LettersAreGivenAsASecondOfAKindArrives) {
    slots.GetFreeSubIDForMonster(0, SUBID_CONTROL_MODE_INITIALIZE);
    // A letter of -1 means that none has been given yet. The monster is seated before the call,
    // and the caller has to store the answer itself.
    BTL_CHARA_INFO& first = Monster(0, kSlime, 2, 0, 128, -1);
    first.monster_sub_id = static_cast<int16_t>(slots.GetFreeSubIDForMonster(kSlime, SUBID_CONTROL_MODE_NORMAL));
    EXPECT_EQ(first.monster_sub_id, 0);  // alone of its kind
    BTL_CHARA_INFO& second = Monster(1, kSlime, 2, 1, 129, -1);
    // The call returns 2 for the newcomer and, as a side effect, changes the letter of the first
    // from 0 to 1.
    EXPECT_EQ(slots.GetFreeSubIDForMonster(kSlime, SUBID_CONTROL_MODE_NORMAL), 2);
    EXPECT_EQ(first.monster_sub_id, 1);
    second.monster_sub_id = 2;
    BTL_CHARA_INFO& bat = Monster(2, kBat, 3, 0, 130, -1);
    EXPECT_EQ(slots.GetFreeSubIDForMonster(kBat, SUBID_CONTROL_MODE_NORMAL), 0);
    bat.monster_sub_id = 0;
}

TEST_F(Slots, LettersWrapAfterPAndTheEarliestDeadGivesOneUp) {
    SetRound(5);
    slots.GetFreeSubIDForMonster(0, SUBID_CONTROL_MODE_INITIALIZE);
    for (int i = 0; i < 16; ++i) {
        BTL_CHARA_INFO& c = Monster(i, kSlime, 2 + i / 8, i % 8, 128 + i, -1);
        // The first monster gets 0 and is moved to 1 when the second asks; from there the letters
        // run up to 16.
        c.monster_sub_id = static_cast<int16_t>(slots.GetFreeSubIDForMonster(kSlime, SUBID_CONTROL_MODE_NORMAL));
    }
    EXPECT_EQ(slots.battle_chara[0].monster_sub_id, 1);
    EXPECT_EQ(slots.battle_chara[15].monster_sub_id, 16);
    // Letter 2 went away with its monster: after "P" the next free one is given.
    slots.battle_chara[1].Initialize();
    EXPECT_EQ(slots.GetFreeSubIDForMonster(kSlime, SUBID_CONTROL_MODE_NORMAL), 2);
    // Seats the monster again with the letter just returned, so that all sixteen are taken once
    // more.
    Monster(1, kSlime, 2, 1, 129, 2);
    // All sixteen in use: the one that fell first gives its letter.
    Die(slots.battle_chara[7], 4);
    Die(slots.battle_chara[3], 2);
    // Slot 3 fell in round 2 and slot 7 in round 4, so letter 4 is given up first.
    EXPECT_EQ(slots.GetFreeSubIDForMonster(kSlime, SUBID_CONTROL_MODE_NORMAL), 4);
    EXPECT_TRUE(slots.battle_chara[3].extinction);
    EXPECT_TRUE(slots.battle_chara[3].recycle_monster_sub_id);
    // Slot 3 is marked as gone and is passed over now, which leaves slot 7 with letter 8. After
    // that no dead monster is left to give one, hence the -1 that follows.
    EXPECT_EQ(slots.GetFreeSubIDForMonster(kSlime, SUBID_CONTROL_MODE_NORMAL), 8);
    EXPECT_EQ(slots.GetFreeSubIDForMonster(kSlime, SUBID_CONTROL_MODE_NORMAL), -1);
}

TEST_F(Slots, KindsThatShareABestiaryEntryShareTheirLetters) {
    // The two slimes have different unit ids but the same bestiary number, 7; the bat has none.
    LoadMonsters({{kSlime, 40, 7}, {kSlime + 1, 60, 7}, {kBat, 7}});
    slots.GetFreeSubIDForMonster(0, SUBID_CONTROL_MODE_INITIALIZE);
    BTL_CHARA_INFO& green = Monster(0, kSlime, 2, 0, 128, -1);
    EXPECT_EQ(slots.GetFreeSubIDForMonster(kSlime, SUBID_CONTROL_MODE_NORMAL), 0);
    green.monster_sub_id = 0;
    // The other unit counts as the second of the same kind, so it gets 2 and the green one becomes
    // 1.
    EXPECT_EQ(slots.GetFreeSubIDForMonster(kSlime + 1, SUBID_CONTROL_MODE_NORMAL), 2);
    EXPECT_EQ(green.monster_sub_id, 1);
    EXPECT_EQ(slots.GetFreeSubIDForMonster(kBat, SUBID_CONTROL_MODE_NORMAL), 0);
    EXPECT_EQ(btl_chrinfo::_unitid_to_monstertypeid(kSlime + 1), 7);
    // Without a bestiary number the unit id is multiplied by 1000: 130 gives 130000, above any
    // number that fits the file's 16-bit field.
    EXPECT_EQ(btl_chrinfo::_unitid_to_monstertypeid(kBat), kBat * 1000);
}

TEST_F(Slots, ANinthKindOfMonsterGetsNoLetter) {
    slots.GetFreeSubIDForMonster(0, SUBID_CONTROL_MODE_INITIALIZE);
    // Nobody is seated here: asking alone is enough to take up one of the eight places for kinds.
    for (int kind = 0; kind < 8; ++kind) {
        EXPECT_EQ(slots.GetFreeSubIDForMonster(kSlime + kind, SUBID_CONTROL_MODE_NORMAL), 0);
    }
    EXPECT_EQ(slots.GetFreeSubIDForMonster(kSlime + 8, SUBID_CONTROL_MODE_NORMAL), -1);
    // A kind that already has its place is still answered when the places are full.
    EXPECT_EQ(slots.GetFreeSubIDForMonster(kSlime + 3, SUBID_CONTROL_MODE_NORMAL), 0);
    EXPECT_EQ(slots.GetFreeSubIDForMonster(-1, SUBID_CONTROL_MODE_NORMAL), -1);
}

TEST_F(Slots, OnlyTheOutermostPopRestoresTheIdentityOfEverySlot) {
    Hero(0, kHeroId, 0);
    Monster(1, kSlime, 2, 0, 128, 1);
    Monster(2, kSlime, 2, 1, 129, 2);
    // Pushes may be nested, and each needs its own pop; the saved identities come back with the
    // last one.
    slots.PushCharaInfo();
    slots.PushCharaInfo();
    // Overwrites the identity of every slot, including the free ones, so that the test can tell
    // what is restored.
    for (BTL_CHARA_INFO& c : slots.battle_chara) {
        c.scene_id = 150;
        c.unit_id = c.first_unit_id = c.begin_unit_id = 444;
        c.monster_sub_id = 9;
        c.group_id = GROUP_ID::MONSTERS4;
        c.group_list_id = 7;
    }
    slots.battle_chara[5].recycle_object = true;
    // The inner pop leaves both the identities and the recycle mark as they are.
    slots.PopCharaInfo();
    EXPECT_EQ(slots.battle_chara[1].unit_id, 444);
    EXPECT_TRUE(slots.battle_chara[5].recycle_object);
    slots.PopCharaInfo();
    const BTL_CHARA_INFO& hero = slots.battle_chara[0];
    EXPECT_EQ(hero.unit_id, 1000);
    EXPECT_EQ(hero.scene_id, 0);
    EXPECT_EQ(hero.group_id, GROUP_ID::HEROES);
    const BTL_CHARA_INFO& slime = slots.battle_chara[2];
    EXPECT_EQ(slime.unit_id, kSlime);
    EXPECT_EQ(slime.first_unit_id, kSlime);
    EXPECT_EQ(slime.begin_unit_id, kSlime);
    EXPECT_EQ(slime.scene_id, 129);
    EXPECT_EQ(slime.monster_sub_id, 2);
    EXPECT_EQ(slime.group_id, GROUP_ID::MONSTERS1);
    EXPECT_EQ(slime.group_list_id, 1);
    // Free slots are restored as well, with -1 for their ids and no group. Otherwise they would
    // pass for units 444 on the field.
    const BTL_CHARA_INFO& free = slots.battle_chara[31];
    EXPECT_EQ(free.unit_id, -1);
    EXPECT_EQ(free.scene_id, -1);
    EXPECT_EQ(free.group_id, GROUP_ID::NONE);
    // The recycle mark set after the pushes is cleared with the outermost pop.
    EXPECT_FALSE(slots.battle_chara[5].recycle_object);
    slots.PopCharaInfo();  // one pop too many changes nothing
    EXPECT_EQ(slime.unit_id, kSlime);
}

TEST_F(Slots, NoSearchFindsTheFreeSlotsByTheirUnitId) {
    Monster(0, kSlime, 2, 0, 128);
    std::array<int, 6> per_group{};
    std::array<BTL_CHARA_INFO*, 32> table{};
    // A free slot carries unit id -1, so a plain comparison would match 31 empty slots when asked
    // for -1.
    for (const int unit : {-1, 0}) {
        EXPECT_EQ(slots.GetCharaInfoPtrUnitId(unit), nullptr);
        EXPECT_EQ(slots.SearchFirstUnit(unit), nullptr);
        EXPECT_EQ(slots.ChooseUnit(unit, table, 32), 0);
        EXPECT_EQ(slots.CountUnit(unit, per_group, false, true, false, -1, true), 0);
        EXPECT_EQ(slots.SearchUnits(unit, table, 32, false, true, -1, true), 0);
        EXPECT_EQ(slots.SearchUnit(unit, false, true, -1, true), nullptr);
    }
    EXPECT_EQ(slots.GetCharaInfoPtrUnitId(kSlime), &slots.battle_chara[0]);
    EXPECT_EQ(slots.GetCharaDataBit(128), 0);
    slots.SetCharaDataBit(128, BTL_CHARABIT_HIGHTENTION, true);
    EXPECT_EQ(slots.GetCharaDataBit(128), BTL_CHARABIT_HIGHTENTION);
    EXPECT_TRUE(slots.CheckLoadBaseSkin(128));
    // Nobody stands at scene id 131, which is answered with 0 like a combatant without any bits.
    EXPECT_EQ(slots.GetCharaDataBit(131), 0);
}

// The team's state after a won bout is kept for the next bout, where the team fights for the party again; in the
// match of the party against that team its members stand with the monsters, and start as they are.
TEST_F(Slots, TheStateKeptAfterABoutGoesBackOnlyToThePartysSide) {
    constexpr int kTeamMember = 510;
    constexpr auto kNpc = static_cast<int>(GROUP_ID::NPC);
    CBattleConditionManager& conditions = kx_battle_cond::btlConditionMan();
    // Each row gives the group in the next bout, the number of members restored and the HP
    // expected: 7 from the kept state, or the 20 of a fresh start.
    for (const auto& [group, restored, hp] : {std::tuple{kNpc, 1, 7}, std::tuple{2, 0, 20}}) {
        slots.Initialize();
        Monster(2, kTeamMember, kNpc, 0, 160, 0, 7);
        // Keeps the state of the member with 7 HP. The slots are then emptied, so those 7 HP can
        // come back only through the pop.
        conditions.PushPlayerSideStatus();
        slots.Initialize();
        BTL_CHARA_INFO& next = Monster(2, kTeamMember, group, 0, group == kNpc ? 160 : 128);
        // The lookup on the party's side does not find a member who stands with the monsters, and
        // nothing is restored to it.
        EXPECT_EQ(slots.GetPartyCharaInfoPtrByUnit(kTeamMember), restored ? &next : nullptr) << group;
        EXPECT_EQ(conditions.PopPlayerSideStatus(true), restored) << group;
        EXPECT_EQ(next.GetHp(), hp) << group;
    }
}

TEST_F(Slots, SearchesCountByGroupAndPreferTheFrontRank) {
    SetRound(2);
    Monster(0, kSlime, 3, 1, 128, 1);
    Monster(1, kSlime, 2, 4, 129, 2);
    Monster(2, kSlime, 2, 4, 130, 3);
    Die(Monster(3, kSlime, 2, 2, 131, 4), 2);
    Monster(4, kSlime, 2, 0, 132, 5).is_standby = true;
    std::array<int, 6> per_group{};
    // Slots 0 to 2 count. Slot 3 is dead and slot 4 is on standby, so both are left out.
    EXPECT_EQ(slots.CountUnit(kSlime, per_group, false, false, false, -1, false), 3);
    EXPECT_EQ(per_group[2], 2);
    EXPECT_EQ(per_group[3], 1);
    EXPECT_EQ(slots.CountUnit(kSlime, per_group, false, false, true, -1, false), 4);  // fell this round
    // The scene id given, 129, is left out of the count.
    EXPECT_EQ(slots.CountUnit(kSlime, per_group, false, false, false, 129, false), 2);
    // The lowest group, place and letter; a full tie goes to the later slot.
    slots.battle_chara[2].monster_sub_id = 2;
    // Slots 1 and 2 now agree in group 2, place 4 and letter 2, and slot 2 wins. Slot 0 loses by
    // its group, although its letter is the lowest.
    EXPECT_EQ(slots.SearchUnit(kSlime, false, false, -1, false), &slots.battle_chara[2]);
    // With the dead admitted, slot 3 wins because its place 2 comes before 4. The standby monster
    // at place 0 is still passed over.
    EXPECT_EQ(slots.SearchUnit(kSlime, false, true, -1, false), &slots.battle_chara[3]);
}

TEST_F(Slots, TargetsOfAGroupIncludeTheActorAndOfAllOmitIt) {
    Hero(0, kHeroId, 0);
    BTL_CHARA_INFO& slime = Monster(1, kSlime, 2, 0, 128, 1);
    Monster(2, kSlime, 2, 1, 129, 2);
    Monster(3, kBat, 3, 0, 130);
    std::array<BTL_CHARA_INFO*, 32> table{};
    BTL_AI_PARAM& ai = slime.ai_params;
    ai.direction = TARGET_DIR::SIDE;
    ai.target_group_id = GROUP_ID::MONSTERS1;
    ai.range = TARGET_RANGE::GROUP_OMIT_SELF;
    // Group 2 holds the actor and one more slime, and both are returned in spite of the name of
    // the range.
    EXPECT_EQ(slots.ChooseTarget(&slime, table, 32, false), 2);
    EXPECT_EQ(table[0], &slime);
    ai.range = TARGET_RANGE::ALL_OMIT_SELF;
    EXPECT_EQ(slots.ChooseTarget(&slime, table, 32, false), 2);
    EXPECT_EQ(table[0], &slots.battle_chara[2]);
    EXPECT_EQ(table[1], &slots.battle_chara[3]);
    ai.direction = TARGET_DIR::BOTH;
    ai.range = TARGET_RANGE::ALL;
    // Four combatants would match, but the limit of 2 is kept.
    EXPECT_EQ(slots.ChooseTarget(&slime, table, 2, false), 2);
    // An empty table gives 0 whatever limit is passed with it.
    EXPECT_EQ(slots.ChooseTarget(&slime, {}, 32, false), 0);
    // Without a range the actor becomes its own target, and the call writes this back into the AI
    // parameters as ME and ONE.
    ai.range = TARGET_RANGE::NONE;
    EXPECT_EQ(slots.ChooseTarget(&slime, table, 32, false), 1);
    EXPECT_EQ(table[0], &slime);
    EXPECT_EQ(ai.direction, TARGET_DIR::ME);
    EXPECT_EQ(ai.range, TARGET_RANGE::ONE);
}

TEST_F(Slots, ThePurgeKeepsOnlyTheDeadThatCouldStillComeBack) {
    SetRound(9);
    int slot = 0;
    for (int group = 2; group <= 4; ++group) {
        for (int place = 0; place < 7; ++place) {
            BTL_CHARA_INFO& c = Monster(slot, kSlime, group, place, 128, 0);
            // The round of death rises with the slot, so a higher slot always fell later.
            if (place >= 2) Die(c, 1 + slot);
            ++slot;
        }
    }
    // Without a tile's own limit, 12: six living leave room for six of the fifteen dead.
    slots.PurgeDeadCharaInfo();
    std::vector<int> kept;
    for (int i = 0; i < slot; ++i) {
        const BTL_CHARA_INFO& c = slots.battle_chara[i];
        if (c.GetHp() < 1 && !c.IsExtinct()) kept.push_back(i);
    }
    // The dead are slots 2 to 6, 9 to 13 and 16 to 20; the last six of them are 13 and 16 to 20.
    EXPECT_THAT(kept, testing::ElementsAre(13, 16, 17, 18, 19, 20));  // those that fell last
}

// The handle.

using Handle = Combatants;

TEST_F(Handle, AnEmptyHandleAnswersNeutrally) {
    BTL_TARGET_INFO empty;
    // With nobody behind it the handle counts as the monster side, while IsSide gives -1; callers
    // should ask IsValidData first.
    EXPECT_FALSE(empty.IsValidData());
    EXPECT_TRUE(empty.IsMonsterSide());
    EXPECT_FALSE(empty.IsPlayerSide());
    EXPECT_EQ(empty.IsSide(), -1);
    EXPECT_EQ(empty.GetUnitID(), -1);
    EXPECT_EQ(empty.GetGroupID(), -1);
    EXPECT_EQ(empty.GetUseMP(7), 7);
    EXPECT_EQ(empty.GetEquipItemNo(0), -1);
    // Both start with odd values to show who writes them: GetHP leaves the maximum alone, and
    // AddHp sets the change to 0.
    int max = 55, change = 9;
    EXPECT_EQ(empty.GetHP(max), 0);
    EXPECT_EQ(max, 55);
    EXPECT_EQ(empty.AddHp(10, change), 0);
    EXPECT_EQ(change, 0);
    EXPECT_EQ(empty.AddTame(1, change), 0);
    CALL_UNIT_INFO call;
    EXPECT_EQ(empty.CallFamily(0, call), 0);
    BTL_ORDER_INFO order;
    BTL_END_STAT end = BTL_END_STAT::SLEEP;
    EXPECT_EQ(order.GetActionID(end), 0);
    EXPECT_EQ(end, BTL_END_STAT::NONE);
    EXPECT_EQ(order.GetAIParam(), nullptr);
    EXPECT_TRUE(empty == BTL_TARGET_INFO());
}

TEST_F(Handle, AReviveRoundsUpAndClearsEveryStatus) {
    const struct {
        int max;
        float rate;
        int hp;
    } cases[] = {{10, 0.25f, 3}, {11, 0.5f, 6}, {11, 1.0f, 11}, {7, 0.1f, 1}};
    for (const auto& c : cases) {
        BTL_CHARA_INFO& slime = Monster(0, kSlime, 2, 0, 128, 0, 0);
        slime.sts_param.hp[0] = c.max;
        // The curse survives a death, but the revival has to remove it too.
        slime.SetState(BTL_STATUS_DEAD | BTL_STATUS_CURSE, AI_STATUS_CTRL_SET);
        BTL_TARGET_INFO(&slime).Revive(c.rate);
        EXPECT_EQ(slime.GetHp(), c.hp) << c.max << " x " << c.rate;
        EXPECT_EQ(slime.GetState(), 0);
        EXPECT_TRUE(slime.revival);
    }
}

TEST_F(Handle, AFailedChargeRaisesOnlyTheCounts) {
    BTL_CHARA_INFO& slime = Monster(0, kSlime, 2, 0, 128);
    BTL_TARGET_INFO handle(&slime);
    int change = 0;
    EXPECT_EQ(handle.AddTame(2, change), 2);
    EXPECT_EQ(change, 2);
    // The level stays at 2 and is what comes back; the counts go on to 2 + 3 = 5.
    EXPECT_EQ(handle.AddTameFailed(3), 2);
    EXPECT_EQ(slime.GetTameCount(), 5);
    EXPECT_EQ(slime.GetTameTotal(), 5);
}

TEST_F(Handle, ACallStopsAtTheRoomOfTheGroupAndTheSizeOfItsList) {
    SetRound(1);
    BTL_CHARA_INFO& caller = Monster(0, kSlime, 2, 0, 128, 1);
    for (int i = 1; i < 6; ++i) Monster(i, kSlime, 2, i, 128 + i, i + 1);
    // Five are asked for, six already stand in the group and the list has room for one.
    CALL_UNIT_INFO info(kSlime, GROUP_ID::MONSTERS1, 5, false, false, 0, std::vector<BTL_CHARA_INFO*>(1));
    // One monster is made, as the list allows, while `result_num` reports the 2 places that the
    // group still had.
    EXPECT_EQ(BTL_TARGET_INFO(&caller).CallFamily(0, info), 1);
    EXPECT_EQ(info.result_num, 2);
    EXPECT_EQ(info.call_chara.size(), 1u);
}

TEST_F(Handle, AMergeWithoutPartnersFailsAfterTheUnitHasChanged) {
    BTL_CHARA_INFO& slime = Monster(0, kSlime, 2, 0, 128, 1);
    // The action list is indexed directly by the action id, so it has to reach at least one past
    // it.
    kx_battle::monsterAI().m_pActionData.resize(ACTION_LIST_E::OOZE_GATTAI + 1);
    kx_battle::monsterAI().m_pActionData[ACTION_LIST_E::OOZE_GATTAI].general_parameter[1] = 1;
    int pattern = 0, joined = 5;
    std::array<BTL_CHARA_INFO*, 4> table{};
    // The 0 says that nobody joined and not that nothing happened: the unit has already become a
    // bat. The count of partners, set to 5 before, is reset as well.
    EXPECT_EQ(BTL_TARGET_INFO(&slime).Metamorphose(kBat, ACTION_LIST_E::OOZE_GATTAI, pattern, joined, table, 4), 0);
    EXPECT_EQ(slime.unit_id, kBat);
    EXPECT_EQ(slime.before_unit_id, kSlime);
    EXPECT_EQ(pattern, 38);
    EXPECT_EQ(joined, 0);
}

TEST_F(Handle, ATeamMergeTakesOnlyTheMembersItsTableHolds) {
    BTL_CHARA_INFO& leader = Monster(0, kSlime, 2, 0, 128);
    BTL_CHARA_INFO& first = Monster(1, kSlime, 2, 1, 129, 1);
    BTL_CHARA_INFO& second = Monster(2, kSlime, 2, 2, 130, 2);
    int pattern = 0, joined = 0;
    std::array<BTL_CHARA_INFO*, 4> table{};
    // The table has four entries but the size passed is 1, and that number is the one that counts.
    EXPECT_EQ(BTL_TARGET_INFO(&leader).Metamorphose(kBat, ACTION_LIST_E::TEAM_GATTAI_BLORP, pattern, joined, table, 1),
              1);
    EXPECT_EQ(joined, 1);
    // A member that joins is taken off the field by standby and by its own mark for the merge.
    EXPECT_TRUE(first.is_standby);
    EXPECT_TRUE(first.extinct_for_join);
    EXPECT_FALSE(second.is_standby) << "no room in the table: it stays on the field";
    EXPECT_FALSE(second.IsExtinct());
}

TEST(Counters, StartAtOneHitOnOneTarget) {
    BTL_EXTRA_INFO counters;
    EXPECT_TRUE(counters.IsLastTarget());
    EXPECT_TRUE(counters.IsFirstTarget());
    // Until a team technique has been set, an act is neither the first nor the last.
    EXPECT_FALSE(counters.IsFirstTechAct());
    EXPECT_FALSE(counters.IsLastTechAct());
    EXPECT_EQ(counters.GetEquipItemNo(), -1);
    counters.SetTeamTechInfo(0, 3);
    EXPECT_TRUE(counters.IsFirstTechAct());
    // Acts are counted from 0, so number 2 is the last of three.
    counters.SetTeamTechInfo(2, 3);
    EXPECT_TRUE(counters.IsLastTechAct());
    counters.SetGroupActNum(3);
    EXPECT_FALSE(counters.IsLastTarget());
    // Creating the counter starts the target count afresh: with three targets set, the first was
    // not the last, and now it is again.
    counters.CreateCounterInfo();
    EXPECT_TRUE(counters.GetCounterFlag());
    EXPECT_TRUE(counters.IsLastTarget());
}

// Shared queries.

TEST(CombatantQueries, UnitCategoriesAndSides) {
    // The cases lie at the edges of the ranges, such as 99 and 100, 600 and 601 or 1003 and 1004.
    const struct {
        int unit;
        UNIT_CATEGORY category;
    } cases[] = {{99, UNIT_CATEGORY::UNKNOWN},     {100, UNIT_CATEGORY::MONSTER}, {499, UNIT_CATEGORY::MONSTER},
                 {600, UNIT_CATEGORY::MONSTER_EX}, {601, UNIT_CATEGORY::ANIMAL},  {900, UNIT_CATEGORY::SPECIAL},
                 {901, UNIT_CATEGORY::NPC},        {1003, UNIT_CATEGORY::HERO},   {1004, UNIT_CATEGORY::UNKNOWN}};
    for (const auto& c : cases) EXPECT_EQ(btl_chrinfo::get_unit_category(c.unit), c.category) << c.unit;
    EXPECT_TRUE(btl_chrinfo::check_same_btlgroup(0, 3));
    // Two monster groups give false and 0 with 3 gives true, so by these cases the answer is true
    // for groups on opposite sides, whatever the name suggests.
    EXPECT_FALSE(btl_chrinfo::check_same_btlgroup(2, 5));
    EXPECT_FALSE(btl_chrinfo::check_same_btlgroup(0, 1));
    EXPECT_TRUE(btl_chrinfo::check_same_btlgroup(1, -1));  // -1 counts as the monster side here
    EXPECT_EQ(btl_chrinfo::get_tension_volume(6), 100);
    EXPECT_EQ(btl_chrinfo::get_tension_volume(2), 20);
    EXPECT_EQ(btl_chrinfo::get_tension_volume(0), 0);
    EXPECT_EQ(btl_chrinfo::IN_RANGE(5, 10, 20), 10);
    EXPECT_EQ(btl_chrinfo::get_tame_power_rate(2, 1), 1.0f);
}

TEST(CombatantQueries, ResistanceAndTensionReadTheBattleConstants) {
    ACTION_TABLE table{};
    // A kind takes two bits, the first one at the top of the byte: binary 10 there reads as 2, and
    // kind 1 beside it reads as 0.
    table.aSpellDefence[1][0] = 0b10'000000;  // kind 0 of the second party member
    table.aSpellEffective[15][3] = 80;
    table.aTamePower[0] = {1.0f, 1.5f, 2.0f, 3.0f, 4.5f, 9.0f, 9.0f};
    table.aTamePower[1][2] = 0.5f;
    // The queries read the shared action table, so it has to be in place before the first of them.
    kx_battle::monsterAI().m_pActionTable = {table};
    EXPECT_EQ(btl_chrinfo::get_spell_defence(1001, 30), 2);  // a kind above 24 reads kind 0
    EXPECT_EQ(btl_chrinfo::get_spell_defence(1001, 1), 0);
    EXPECT_EQ(btl_chrinfo::get_spell_effective(15, 3), 80);
    // Row 15 and column 3 are the last that are read; one step beyond either gives 0.
    EXPECT_EQ(btl_chrinfo::get_spell_effective(16, 3), 0);
    EXPECT_EQ(btl_chrinfo::get_spell_effective(15, 4), 0);
    // A level of 7 is cut to entry 4, which gives 4.5; the 9.0 values behind it show that no later
    // entry is used.
    EXPECT_EQ(btl_chrinfo::get_tame_power_rate(0, 7), 4.5f);
    EXPECT_EQ(btl_chrinfo::get_tame_power_rate(1, 2), 1.0f);  // never below 1
}

}  // namespace
}  // namespace kx::test
