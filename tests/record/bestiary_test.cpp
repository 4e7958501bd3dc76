/*
 * Builds the bestiary from list files, the sample's tables and the battle record, and checks what
 * the player would see: which monsters are listed, their capped counts, the pages, the motions and
 * the reward for a complete list. InitMonsterZukan takes a snapshot, so tests change the record,
 * bag or files first and then call it, again after each change. The last two groups call the list
 * reader and the memo search directly, without the fixture.
 */
#include "app/field/kx_main_save.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "bestiary_list_file.hpp"
#include "record/mons_dic.hpp"
#include "record/mons_dic_data.hpp"
#include "save/itemdata.hpp"
#include "support/errors.hpp"
#include "support/test_engine.hpp"

namespace kx::test {
namespace {

using mons_dic::SudueMonsterList;

constexpr int kReward = 231;

bool Build(const std::vector<uint8_t>& file) {
    return mons_dic_data::BuildMonsterList(BytePtr(ByteArray(file)), engine::Count(file), "list.bin");
}

// The sample's monster, model and item tables, and a new game.
class Bestiary : public testing::Test {
protected:
    Bestiary() {
        kx_battle_data::LoadEnemyDataFile(FileBytePtr(BytePtr::New(1 << 20), "", 1 << 20));
        itemdata::LoadItemListFile(FileBytePtr());
        root.Initialize();
    }

    // Takes the count separately because the list keeps its number of valid entries beside the
    // vector. The count must not exceed the vector's size, as the index is not checked.
    std::vector<int> Units(const std::vector<SUBDUE_MONSTER_LIST>& list, int count) {
        std::vector<int> units;
        for (int i = 0; i < count; ++i) units.push_back(list[static_cast<size_t>(i)].unique_id);
        return units;
    }
    // Every monster that the sample's battles count: the wild eight and the stray crow at the ring hall's pens.
    void DefeatAll() {
        for (const int unit : kCounted) root.BattleData.IncrementKillNum(unit);
    }

    static constexpr std::array kCounted = {101, 102, 103, 104, 120, 121, 122, 130, 513};

    // Must stay above root: members are built in this order, and the save data is fetched once the
    // engine exists.
    TestEngine test;
    CKxSaveData& root = kx_main::SaveData();
};

TEST_F(Bestiary, ListsEverySampleMonsterOnceTheModelTableReachesTheLast) {
    // The list depends on the model table, so a table that is too short stops the test here and
    // not in a puzzling mismatch further down.
    ASSERT_GE(kx_battle_data::btlMonsterID().GetDataNum(), 414);
    mons_dic::InitMonsterZukan();
    const CSudueMonsterList& list = *SudueMonsterList();
    // The team's three that fight only in the ring's bouts, which no record counts, are left out.
    EXPECT_THAT(Units(list.mpBaseList, list.mKindsMonster), testing::ElementsAreArray(kCounted));
    const SUBDUE_MONSTER_LIST& hopper = list.mpBaseList[0];
    EXPECT_EQ(hopper.id_seq, 1);
    EXPECT_EQ(hopper.mons_name, u"Tussock Hopper");
    EXPECT_THAT(hopper.topic, testing::StartsWith("A clump of wiry grass"));
    // The list holds drops in the same order as the record's counts, opposite to the parameters:
    // its slot 1 is aItem[0].
    EXPECT_EQ(hopper.item[1], kx_battle_data::btlMonsterParam().GetMonsterParam(101)->aItem[0]) << "the normal drop";
    EXPECT_EQ(hopper.disp, 1);
    EXPECT_EQ(list.mTypeNum, 13);
    EXPECT_TRUE(list.mHomeList[0].used);
    EXPECT_FALSE(list.mHomeList[1].used);

    CSudueMonsterList& sorted = *SudueMonsterList();
    // Sorting fills a list and a count of its own. All nine monsters must appear again, only in
    // another order.
    sorted.CreateSortList(CSudueMonsterList::SORT_JPN_SYLLABRY);
    EXPECT_THAT(Units(sorted.mpSortList, sorted.mSortNum),
                testing::ElementsAre(102, 120, 104, 103, 130, 513, 122, 121, 101));
}

// The crow that pecks at the ring hall's pens is counted by the record when it falls, and the list must count it
// too; and the list may hold nobody that no battle counts, or it could never be complete.
TEST_F(Bestiary, TheStrayCrowIsCountedAndCompletesTheList) {
    root.BattleData.IncrementKillNum(513);
    ASSERT_EQ(root.BattleData.GetKillNum(), 1);
    mons_dic::InitMonsterZukan();
    // Points into the current list, so it is read before the list is built again below.
    const SUBDUE_MONSTER_LIST* const crow = SudueMonsterList()->SearchMonsterUnit(513);
    ASSERT_NE(crow, nullptr);
    EXPECT_EQ(SudueMonsterList()->mKillNum, 1) << "the kinds defeated agree with the monsters defeated";
    EXPECT_EQ(crow->kill, 1);
    EXPECT_FALSE(root.Scenario.GetBitFlag(mons_dic::FLAG_GOSPELRING));

    DefeatAll();
    mons_dic::InitMonsterZukan();
    // The crow has now fallen twice, yet the figure is nine: it counts kinds with at least one
    // defeat, not defeats.
    EXPECT_EQ(SudueMonsterList()->mKillNum, engine::Count(kCounted));
    EXPECT_TRUE(root.Scenario.GetBitFlag(mons_dic::FLAG_GOSPELRING)) << "every listed monster has fallen";
}

TEST_F(Bestiary, CountsDefeatsAndDropsWithinTheirDisplayCaps) {
    // Index 1 is the hopper's bestiary number. Its 5,000 defeats show as 999 and 150 drops as 99,
    // while 3 stays 3, and the hopper still counts as one kind.
    root.BattleData.m_monster_data[1] = {.kill_num = 5'000, .get_item_num = {150, 3}};
    mons_dic::InitMonsterZukan();
    const SUBDUE_MONSTER_LIST& hopper = SudueMonsterList()->mpBaseList[0];
    EXPECT_EQ(hopper.kill, 999);
    EXPECT_EQ(hopper.get_inum, (std::array<int, 2>{99, 3}));
    EXPECT_EQ(SudueMonsterList()->mKillNum, 1);
}

TEST_F(Bestiary, ASecondFormOfAListedNumberGetsNoEntry) {
    const auto file =
        ListFile(3, {ListEntry(101, 1, 9, 0, ""), ListEntry(102, 1, 2, 0, ""), ListEntry(103, 4, 8, 0, "")});
    test.WriteFile(mons_dic_data::kFileName, file);
    mons_dic::InitMonsterZukan();
    EXPECT_THAT(Units(SudueMonsterList()->mpBaseList, SudueMonsterList()->mKindsMonster),
                testing::ElementsAre(101, 103));
}

TEST_F(Bestiary, TheCompleteListIsRewardedOnceAndOnlyWithRoomInTheBag) {
    DefeatAll();
    // A bag with no room for the reward keeps it, and the event, for a later opening.
    root.UserData.GetItem(kBagHolder, kReward, CPartyItemData::kMaxStack);
    mons_dic::InitMonsterZukan();
    EXPECT_FALSE(root.Scenario.GetBitFlag(mons_dic::FLAG_GOSPELRING));
    EXPECT_NE(SudueMonsterList()->mOperation, CSudueMonsterList::OPERATION_EVENT);

    root.UserData.DeleteItem(kReward, CPartyItemData::kMaxStack);
    mons_dic::InitMonsterZukan();
    EXPECT_TRUE(root.Scenario.GetBitFlag(mons_dic::FLAG_GOSPELRING));
    EXPECT_EQ(root.UserData.CountNumItemNo(kBagHolder, kReward), 1);
    EXPECT_EQ(SudueMonsterList()->mOperation, CSudueMonsterList::OPERATION_EVENT);
    EXPECT_EQ(SudueMonsterList()->mEventMsgProgress, CSudueMonsterList::EVENT_MSG_YET);

    // The flag is set by now, so opening the list again adds no second reward and goes straight to
    // sorting.
    mons_dic::InitMonsterZukan();
    EXPECT_EQ(root.UserData.CountNumItemNo(kBagHolder, kReward), 1);
    EXPECT_EQ(SudueMonsterList()->mOperation, CSudueMonsterList::OPERATION_SORT_SELECT);
}

TEST_F(Bestiary, PagesDropChunksWhereNobodyWasDefeated) {
    CSudueMonsterList list;
    std::vector<SUBDUE_MONSTER_LIST> entries(25);
    for (int i = 0; i < 25; ++i) entries[static_cast<size_t>(i)].unique_id = i;
    mons_dic::EntryMonsterSelect(list, entries, 25);
    // Entries are taken in chunks of 12: 0 to 11, 12 to 23, and 24 alone.
    EXPECT_EQ(list.mDispNum, 12) << "nobody defeated: the first chunk";
    entries[13].kill = 1;
    entries[24].kill = 2;
    mons_dic::EntryMonsterSelect(list, entries, 25);
    // Defeats at 13 and 24 keep the second and third chunks, 12 + 1 entries. The first is dropped,
    // so entry 12 moves to the front although it has no defeat itself.
    EXPECT_EQ(list.mDispNum, 13);
    EXPECT_EQ(list.mpDispList[0].unique_id, 12);
    EXPECT_EQ(list.mpDispList[12].unique_id, 24);
}

TEST_F(Bestiary, MotionsCycleFurtherWithMoreDefeats) {
    struct Case {
        int kills, boss, names, limit;
    };
    for (const Case& c :
         {Case{0, 0, 8, 2}, Case{5, 0, 8, 3}, Case{25, 0, 8, 5}, Case{25, 0, 3, 3}, Case{0, 1, 20, 16}}) {
        // Only the one line after MOT_NUM 1 counts, so the entries for 120 before it and 102
        // beyond it must not be found.
        std::string text = fmt::format("MOT_INFO 120, 0, \"early\";\nMOT_NUM 1;\nMOT_INFO 101, {}", c.boss);
        for (int i = 0; i < c.names; ++i) text += fmt::format(", \"m{}\"", i);
        test.WriteFile(mons_dic::kMotionFile, text + ";\nMOT_INFO 102, 0, \"beyond the count\";\n");
        root.BattleData.m_monster_data[1].kill_num = c.kills;
        mons_dic::InitMonsterZukan();
        // The position belongs to the caller, and -1 stands before the first name. Each call moves
        // it on, and the extra step in the loop shows the wrap: a limit of 2 gives m0, m1, m0.
        int at = -1;
        for (int i = 0; i <= c.limit; ++i) {
            const auto name = mons_dic::GetNextMotion(101, at);
            ASSERT_TRUE(name);
            EXPECT_EQ(*name, fmt::format("m{}", i % c.limit)) << c.kills << " defeats, step " << i;
        }
        EXPECT_FALSE(mons_dic::GetNextMotion(102, at)) << "a line beyond the count is ignored";
        EXPECT_FALSE(mons_dic::GetNextMotion(120, at)) << "and so is one before it";
    }
    test.WriteFile(mons_dic::kMotionFile, "MOT_NUM 1;\nMOT_INFO 101, 0;\n");
    mons_dic::InitMonsterZukan();
    int at = -1;
    EXPECT_FALSE(mons_dic::GetNextMotion(101, at)) << "an entry without names";
}

TEST(BestiaryList, ReadsOnlyTheEntriesTheFileHolds) {
    TestEngine test;
    EXPECT_EQ(mons_dic_data::GetMonsterZukanInfo(101), nullptr) << "before any list";
    const auto twice = ListFile(2, {ListEntry(101, 1, 9, 0, "first"), ListEntry(101, 5, 9, 0, "second")});
    ASSERT_TRUE(Build(twice));
    // When a unit appears twice, the first entry is the one found, so the number is 1 and not 5.
    EXPECT_EQ(mons_dic_data::GetMonsterZukanInfo(101)->list_id, 1);

    // Fills the topic to its last byte with no terminating zero, so a reader has to stop at the
    // field's size.
    const std::string full(MONC_DIC_LISTINFO::kTopicSize, 'x');
    for (const int32_t claimed : {-4, 0, 1, 9, INT32_MAX}) {
        ASSERT_TRUE(Build(ListFile(claimed, {ListEntry(120, 3, 6, 0, full)}))) << claimed;
        const MONC_DIC_LISTINFO_HEADER& header = *mons_dic_data::GetMonsterList();
        // The header's claim is cut to what the file holds: -4 and 0 give no entry, while 1, 9 and
        // INT32_MAX give the single one present.
        EXPECT_EQ(engine::Count(header.data), std::clamp(claimed, 0, 1)) << claimed;
        EXPECT_EQ(mons_dic_data::GetMonsterZukanInfo(120) != nullptr, claimed > 0) << claimed;
    }
    EXPECT_THAT(TakeErrorText(), testing::HasSubstr("it claims 9 bestiary entries at offset 80, and only 1 fit"));
    // 40 bytes end before offset 80, where the entries start. The build fails, and the list built
    // before it is no longer available either.
    EXPECT_FALSE(Build(std::vector<uint8_t>(40)));
    EXPECT_EQ(mons_dic_data::GetMonsterSlayListVersionInfo(), nullptr);
    // Takes away the error text that the failed build is expected to leave.
    TakeErrorText();
}

TEST(BestiaryMemo, FindsARecordByItsWholeNumberAndDropsComments) {
    const std::string memo = "@123\nwrong one\n@12\nfirst line\n// not shown\nsecond line\n@13\nnext";
    std::string found = "kept";
    // Record 123 stands before 12 on purpose: a search for the mere beginning "@12" would stop
    // there and return the wrong text.
    mons_dic::GetMessageTopPtr(12, memo, engine::Count(memo), found);
    EXPECT_EQ(found, "first line\nsecond line\n");
    mons_dic::GetMessageTopPtr(123, memo, engine::Count(memo), found);
    EXPECT_EQ(found, "wrong one\n");
    found = "kept";
    mons_dic::GetMessageTopPtr(99, memo, engine::Count(memo), found);
    EXPECT_EQ(found, "kept");
    // The first 10 characters are "@123", its line break and "wrong", so record 13 lies beyond the
    // limit and the text passed in is left alone.
    mons_dic::GetMessageTopPtr(13, memo, 10, found);
    EXPECT_EQ(found, "kept") << "past srcsize";
    EXPECT_EQ(mons_dic::GetCharFromStr("ab", 2, 2), '\0');
    EXPECT_EQ(mons_dic::GetMonsterType(14), 0);
    EXPECT_EQ(mons_dic::GetMonsterType(-1), 0);
    EXPECT_EQ(mons_dic::GetMonsterType(1), 7);
}

}  // namespace
}  // namespace kx::test
