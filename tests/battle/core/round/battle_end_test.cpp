/*
 * Tests what follows a battle action or a whole battle: who receives a taken item or gold, how
 * level-ups and damage totals are tabled, what a defeat costs, and which flags the special battles
 * set. The item tests read both reference arguments back after the call, because the taker and the
 * bag mark are input and result at once. Gold, bestiary counts and flags are read from the party
 * and root, while the level-up and damage tables sit behind free functions and are initialised
 * before a test fills them.
 */
#include "battle/ai/action_list.hpp"
#include "battle/core/data/btl_result_list.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "battle/core/round/round_fixture.hpp"
#include "battle/playseq/vis_command.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "port/file.hpp"

namespace kx::test {
namespace {

using namespace btl_playdata;
constexpr int kBag = 4;

// Four heroes form the party, and a taker is named as 1000 plus the member's number: 1002 is the
// member whose items Carried(2) lists. A taker of 0 names nobody and leaves the choice to the
// call.
class TakeItem : public RoundTest {
protected:
    TakeItem() {
        for (int cid = 0; cid < 4; ++cid) Hero(cid);
    }
    // Leaves a member no room for anything.
    void Fill(int cid) { party.GetItem(cid, kAntidote, 99); }
    bool Holds(int holder, int item) const { return std::ranges::count(Carried(holder), item) > 0; }
};

// Member 2 is named on the way in, yet in_bag being true sends the herb to the bag. The taker
// comes back unchanged, so it does not tell who holds the item.
TEST_F(TakeItem, AStolenHerbGoesToTheBagAndTheThiefIsNamed) {
    int taker = 1002;
    bool in_bag = true;  // a steal forces the bag
    EXPECT_TRUE(TakeItemImmediately(kHerb, taker, 130, in_bag, false));
    EXPECT_TRUE(Holds(kBag, kHerb));
    EXPECT_FALSE(Holds(2, kHerb));
    EXPECT_EQ(taker, 1002);
    EXPECT_TRUE(in_bag);
}

TEST_F(TakeItem, ADroppedHerbGoesToTheFirstLivingMemberWithRoomThenTheBag) {
    men.battle_chara[0].sts_param.hp[1] = 0;  // the first in the order is down
    Fill(1);
    int taker = 0;
    bool in_bag = false;
    ASSERT_TRUE(TakeItemImmediately(kHerb, taker, 130, in_bag, false));
    EXPECT_TRUE(Holds(2, kHerb));
    EXPECT_EQ(taker, 1002);
    EXPECT_FALSE(in_bag);

    // Now members 1 to 3 are full and member 0 is still down, so only the bag remains. The taker
    // is cleared first because the previous call wrote 1002 into it, which would count as a named
    // taker.
    Fill(2);
    Fill(3);
    taker = 0;
    ASSERT_TRUE(TakeItemImmediately(kHerb, taker, 130, in_bag, false));
    EXPECT_TRUE(Holds(kBag, kHerb));
    EXPECT_EQ(taker, 1001) << "the first living member is named when the bag takes it";
    EXPECT_TRUE(in_bag);
}

TEST_F(TakeItem, OtherItemsGoToTheBagAndANamedTakerWithoutRoomGivesWayToIt) {
    int taker = 0;
    bool in_bag = false;
    // Nobody has been filled up here, yet the antidote skips the members: without a named taker it
    // goes to the bag, and the first living member, 1000, is merely named.
    ASSERT_TRUE(TakeItemImmediately(kAntidote, taker, 0, in_bag, false));
    EXPECT_TRUE(Holds(kBag, kAntidote));
    EXPECT_EQ(taker, 1000);

    Fill(3);
    taker = 1003;
    in_bag = false;
    ASSERT_TRUE(TakeItemImmediately(kCoat, taker, 0, in_bag, false));
    EXPECT_TRUE(Holds(kBag, kCoat));
    EXPECT_EQ(taker, 1003);
    EXPECT_TRUE(in_bag);

    taker = 1001;
    in_bag = false;
    ASSERT_TRUE(TakeItemImmediately(kCoat, taker, 0, in_bag, false));
    EXPECT_TRUE(Holds(1, kCoat)) << "a named taker with room takes any item";
    EXPECT_FALSE(in_bag);
}

TEST_F(TakeItem, NothingIsGivenForNoItemOrWithoutALivingMember) {
    int taker = 0;
    bool in_bag = false;
    EXPECT_FALSE(TakeItemImmediately(0, taker, 0, in_bag, false));
    for (int cid = 0; cid < 4; ++cid) men.battle_chara[cid].sts_param.hp[1] = 0;
    EXPECT_FALSE(TakeItemImmediately(kHerb, taker, 0, in_bag, false));
    EXPECT_TRUE(Carried(kBag).empty());
}

// A monster's drop counts in its bestiary record, in the slot opposite its place in the drop list, when the battle
// keeps the record; an item that no monster left counts nowhere.
TEST_F(TakeItem, AMonstersDropCountsInItsBestiaryRecord) {
    constexpr int kHopper = 101;
    file::ChangeDir("bin_ext/");
    kx_battle_data::btlMonsterParam().Load(FileBytePtr());
    file::ChangeDir();
    const BTL_MONSTER_PARAM& hopper = *kx_battle_data::btlMonsterParam().GetMonsterParam(kHopper);
    const std::array<int16_t, 2>& taken = root.BattleData.GetMonsterData(kHopper)->get_item_num;
    struct Case {
        int item, target;
        bool keep;
        std::array<int16_t, 2> taken;
    };
    // The rows share one record and build on each other, so their order matters. aItem[1] counts
    // in slot 0, first not at all without keep and then to {1, 0}; aItem[0] counts in slot 1 and
    // gives {1, 1}; the last row has target 0 and adds nothing.
    for (const Case& c : {Case{hopper.aItem[1], kHopper, false, {0, 0}}, Case{hopper.aItem[1], kHopper, true, {1, 0}},
                          Case{hopper.aItem[0], kHopper, true, {1, 1}}, Case{hopper.aItem[0], 0, true, {1, 1}}}) {
        int taker = 0;
        bool in_bag = false;
        ASSERT_TRUE(TakeItemImmediately(c.item, taker, c.target, in_bag, c.keep));
        EXPECT_EQ(taken, c.taken) << c.item << " from " << c.target << (c.keep ? ", kept" : "");
    }
}

TEST_F(TakeItem, StolenGoldGoesToThePartyAndTheRecord) {
    party.set_Money(100);
    TakeGoldImmediately(25);
    EXPECT_EQ(party.Money(), 125);
    EXPECT_EQ(root.BattleData.m_battle_get_money, 25u);
}

TEST(LevelUps, PopFindsTheRecordWithBonusPointsThenAnswersTheLastRecord) {
    EXPECT_EQ(PopLvUpInfo(), nullptr) << "no table before the battle data loads";
    mgCStack stack;
    AssignLvUpInfo(stack);
    InitLvUpInfo();
    SetLvUpInfo({.unit_id = 2, .level = 7, .bonus_p = 5});
    LVUP_INFO* first = PopLvUpInfo();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->unit_id, 2);
    EXPECT_EQ(first->level, 7);
    EXPECT_EQ(first->bonus_p, 5);
    // No other record has bonus points, so from here on the answer is the last record with bonus_p
    // 0. A caller therefore meets the end of the list as a record without points and not as null,
    // which stands for a missing table.
    LVUP_INFO* last = PopLvUpInfo();
    ASSERT_NE(last, nullptr);
    EXPECT_NE(last, first);
    EXPECT_EQ(last->bonus_p, 0);
    EXPECT_EQ(PopLvUpInfo(), last) << "past the end the last record answers again";
}

TEST(LevelUps, AFullTableStoresNothingMore) {
    mgCStack stack;
    AssignLvUpInfo(stack);
    InitLvUpInfo();
    for (int i = 0; i < LVUP_INFONUM; ++i) SetLvUpInfo({.unit_id = 1, .level = 1, .bonus_p = 0});
    EXPECT_EQ(SearchLvUpInfo(), nullptr);
    // The extra record is the only one with bonus points. Had it been stored, even over another
    // record, the pop would find its 5 points.
    SetLvUpInfo({.unit_id = 3, .level = 9, .bonus_p = 5});
    EXPECT_EQ(PopLvUpInfo()->bonus_p, 0);
}

TEST(DamageRecord, DamageSumsPerMonsterAndTheGreatestWinsTheEarlierOnATie) {
    InitDmgPerformance();
    SetDmgInfo(128, 60);
    SetDmgInfo(129, 40);
    SetDmgInfo(128, 10);
    EXPECT_EQ(ChooseDmgInfo().scene_id, 128);
    EXPECT_EQ(ChooseDmgInfo().dmg_p, 70);
    // Monster 128 has 60 + 10 = 70 and this brings 129 to 40 + 30 = 70 as well. The tie stays with
    // 128, which was entered first.
    SetDmgInfo(129, 30);
    EXPECT_EQ(ChooseDmgInfo().scene_id, 128);
}

class BattleEnd : public RoundTest {
protected:
    BattleEnd() {
        for (int cid = 0; cid < 4; ++cid) Hero(cid);
        // An odd sum shows the rounding: half of 1001 is 500.5, and the defeat leaves 501.
        party.set_Money(1001);
    }
    static void EventBattle(int group, int lose_off) {
        EV_BTL_INFO_SET battle;
        battle.tile_no = group;
        battle.btl_lose_off = lose_off;
        kx_ctrl_ext::RunKxEventBattle(battle);
    }
    bool Restored() const {
        for (int cid = 0; cid < 4; ++cid)
            if (party.ParamData[cid].HP.now != party.ParamData[cid].HP.max) return false;
        return true;
    }
};

TEST_F(BattleEnd, ADefeatHalvesTheGoldAndRestoresTheParty) {
    _battle_finish_result(men, BTL_ROUND_RESULT::LOSE);
    EXPECT_EQ(party.Money(), 501);
    EXPECT_TRUE(Restored());
}

TEST_F(BattleEnd, AnEventBattleThatSparesTheLoserChangesNeither) {
    EventBattle(9020, 1);
    _battle_finish_result(men, BTL_ROUND_RESULT::LOSE);
    EXPECT_EQ(party.Money(), 1001);
    EXPECT_FALSE(Restored());
}

TEST_F(BattleEnd, TheSpecialBattlesMarkThatThePartyAttacked) {
    using action_list::ACTION_LIST_E;
    CMonsterAI& table = kx_battle::monsterAI();
    table.m_pActionData.assign(kLastActionRecord + 1, {});
    table.m_pActionData[ACTION_LIST_E::ATTACK].effectType = ACTION_EFFECT_E::DAMAGE;
    table.m_pActionData[ACTION_LIST_E::CINDER] = {.effectType = ACTION_EFFECT_E::DAMAGE,
                                                  .actionType = ACTION_TYPE::SPELL};
    BTL_CHARA_INFO& hero = men.battle_chara[0];
    hero.ai_params.p_action_data = table.getActionDataPtr(ACTION_LIST_E::ATTACK);
    EventBattle(9052, 0);
    UpdateSpecialBattleRecordForAction(&hero);
    EXPECT_EQ(root.GetShortFlag(38), 0) << "a plain attack without a weapon does not count";
    hero.ai_params.p_action_data = table.getActionDataPtr(ACTION_LIST_E::CINDER);
    UpdateSpecialBattleRecordForAction(&hero);
    EXPECT_EQ(root.GetShortFlag(38), 1);
    EXPECT_EQ(root.GetShortFlag(56), 1);
    // The flags are not cleared between the battles: 56 still holds its 1 from battle 9052 and
    // must not move, while 39 belongs to this one.
    EventBattle(9036, 0);
    UpdateSpecialBattleRecordForAction(&hero);
    EXPECT_EQ(root.GetShortFlag(39), 1);
    EXPECT_EQ(root.GetShortFlag(56), 1) << "that battle counts alone";

    EventBattle(9050, 0);
    kx_ctrl_ext::InitKxEventBattle();  // the trial is over; the field keeps its record
    UpdateSpecialBattleRecordForAction(&hero);
    EXPECT_EQ(root.GetShortFlag(36), 0) << "a later battle is no trial";
    EXPECT_EQ(root.GetShortFlag(56), 1);
}

class DamageOfTheRound : public RoundTest {};

TEST_F(DamageOfTheRound, TheMonsterThatTookMostInTheRoundGoesToTheRecord) {
    BTL_CHARA_INFO& hero = Hero(0);
    BTL_CHARA_INFO& newt = Monster(4, 120, 10, 100);
    BTL_CHARA_INFO& other = Monster(5, 130, 60, 100);
    VIS_COMMAND table;
    table.Initialize();
    auto hit = [&](BTL_CHARA_INFO& target, BTL_DMG_REACT reaction, int points) {
        Ref<VIS_COMMAND_OBJ> command = table.SearchSpaceVISCOMMAND(2, 0);
        table.InitVISCOMMAND(command.get(), nullptr, &hero, 1);
        Ref<BTL_ACTION_TARGETINFO> record = table.GetVISCOMMANDNextTarget(command.get(), &target);
        record->reaction = reaction;
        record->add_point = points;
    };
    hit(newt, BTL_DMG_REACT::DMG2, 60);
    hit(other, BTL_DMG_REACT::DMG, 40);
    hit(newt, BTL_DMG_REACT::DEAD, 10);
    hit(other, BTL_DMG_REACT::NODMG, 90);  // a miss shows points that were not dealt
    hit(hero, BTL_DMG_REACT::DMG, 500);    // the party's own damage does not count

    // The newt's sum is 60 + 10 = 70, the killing blow included, against 40 for the other.
    // Counting the miss would give the other 130, and the hero's 500 would beat both. The record's
    // id is the unit number 120, not slot 4.
    CheckDmgPerformance(table, men);
    EXPECT_EQ(root.BattleData.dmg_performance.id, 120);
    EXPECT_EQ(root.BattleData.dmg_performance.max, 70);
    EXPECT_EQ(table.NowTableNo, 0) << "the table is rewound for its play";
}

}  // namespace
}  // namespace kx::test
