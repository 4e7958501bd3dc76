/*
 * Checks the records that make up a saved game at their limits: flags and counters, the order of
 * the party, a new game, the second root of the ending and the monster team. `party` and `items`
 * reach into `root`, so a change through one shows in the others. Numbers from outside a table's
 * range must leave it unchanged and give a neutral answer. The monster tests rely on the order in
 * which monsters are added, since it decides who gets a place in a team.
 */
#include "support/party_fixture.hpp"

namespace kx::test {
namespace {

using testing::ElementsAre;
using Records = PartyTest;

TEST_F(Records, FlagsLieWhereStoredGamesExpectThem) {
    // SetBitFlag returns the value from before the call.
    EXPECT_FALSE(root.SetBitFlag(33, true));
    EXPECT_TRUE(root.SetBitFlag(33, true));
    root.SetBitFlag(2047, true);
    root.AddSpecialItem(500, true);
    // Flags are packed 32 to a word: 33 = 1 * 32 + 1 is bit 1 of word 1, worth 2, and 2047 = 63 *
    // 32 + 31 is the top bit of the last word.
    EXPECT_EQ(root.BitFlag[1], 2u);
    EXPECT_EQ(root.BitFlag[63], 1u << 31);
    // Nobody set flag 100 directly: it is where special item 500 is kept.
    EXPECT_TRUE(root.GetBitFlag(100));

    // Sums stop at a ceiling instead of wrapping, and the medals stop one lower.
    EXPECT_EQ(root.AddShortFlag(5, 40'000), 32'767);
    root.AddSmallMedal(40'000);
    EXPECT_EQ(root.GetSmallMedal(), 32'766);

    root.Scenario.SetChapter(4, 6);
    root.Scenario.SetChapter(3, 14);
    // Counters 21 and 22 hold the two numbers of the last call, while 20 keeps the 4 of the call
    // before.
    EXPECT_THAT((std::array{root.Scenario.GetCounter(20), root.Scenario.GetCounter(21), root.Scenario.GetCounter(22)}),
                ElementsAre(4, 3, 14));
}

TEST_F(Records, NumbersOutOfRangeChangeNothing) {
    CScenario& story = root.Scenario;
    // -1 / 32 rounds to word 0 and -32 / 32 gives word -1, so a range check on the word alone
    // would let -1 through. 2048 is the first flag past the end.
    for (const int no : {-1, -32, 2048, INT32_MAX, INT32_MIN}) {
        SCOPED_TRACE(no);
        root.SetBitFlag(no, true);
        root.VisitMap(no, true);
        root.AddShortFlag(no, 1);
        root.FusionShopData.AddExchangeNum(no);
        story.SetChapter(no, 1);
        story.SetMapCounter(no, 1);
        story.SetCounter(no, 1);
        story.SetTreasureFlag(no, true);
        party.SetRemainSkillPoint(no, 1);
        EXPECT_FALSE(root.GetBitFlag(no) || root.GetVisitMap(no) || story.GetTreasureFlag(no) ||
                     root.UsedPresentCode.Set(no));
        EXPECT_EQ(root.GetShortFlag(no) | story.GetChapter(no) | story.GetMapCounter(no) | story.GetCounter(no), 0);
        EXPECT_EQ(party.GetRemainSkillPoint(no) | party.GetNowEquipNo(0, no) | party.GetCharaParamOne(0, no, true), 0);
        EXPECT_EQ(items.DeleteItemOrder(kBagHolder, no, 1, true), 0);
        EXPECT_EQ(party.EquipItem(0, no), -1);
        EXPECT_EQ(party.EquipItem(no, 0), -1);
        // The one getter here that answers true for a number out of range.
        EXPECT_TRUE(root.GetDropItemFlag(no));
    }
    for (int step = 0; step < 20; ++step) root.FusionShopData.AddProgress(100);
    EXPECT_EQ(root.FusionShopData.GetProgress(), 15);
}

TEST_F(Records, PositionsCountMembersAlongTheLine) {
    party.PartyBit = 0b0101;
    party.SetPartyLine_New(std::array{2, 0, -1, -1});
    // Members 0 and 2 are present and trade places; the absent 1 and 3 stay where they were in the
    // order.
    EXPECT_THAT(party.PartyOrder, ElementsAre(2, 1, 0, 3));

    std::array<int, 4> line{};
    party.GetNowPartyLine(line);
    EXPECT_THAT(line, ElementsAre(2, 0, -1, -1));
    // The 9s show which entries the call writes: three, without the hero, and the fourth is left
    // alone.
    line.fill(9);
    party.GetNowPartyLine(line, CUserData::GETPARTYLINE_SUBPLAYER);
    EXPECT_THAT(line, ElementsAre(2, -1, -1, 9));
    // The hero stands second among those present, at 1, although the stored order has him at 2.
    EXPECT_EQ(party.GetPartyOrderUnitID(0), 1);
    EXPECT_EQ(party.GetPartyOrderUnitID(-1), -1);
    EXPECT_EQ(party.GetPartyOrder(7), 7);

    party.SetPartyLine(std::array{3, -1, 0, 0});
    EXPECT_THAT(party.PartyOrder, ElementsAre(0, 1, 2, 3)) << "a line with 3 twice is repaired";
}

TEST_F(Records, ANewGameKeepsNothingOfTheLastOne) {
    party.set_BankMoney(9000);
    party.SetPartyLineTop(kOrvelId);
    savedata::SaveDataCtrl(root, SVCTRL_PRESET::BEGIN);
    EXPECT_EQ(party.BankMoney(), 0);
    EXPECT_EQ(party.GetPartyOrder(0), kHeroId);
    EXPECT_THAT(Carried(kBrumoId), ElementsAre(kSpear, kCoat));
    // Marks are positions in the list above: the spear at 0 in the first place, the coat at 1 in
    // the second.
    EXPECT_THAT(items.equip_list[kBrumoId], ElementsAre(0, 1, -1, -1, -1));
    EXPECT_EQ(party.GetLevel(kTansyId, 1), 3);
}

TEST_F(Records, ALeavingMemberKeepsWhatTheBagRefuses) {
    Wear(kTansyId, kCursedBuckler);
    party.GetItem(kTansyId, kHerb, 2);
    party.GetItem(kBagHolder, kHerb, 998);
    savedata::SaveDataCtrl(root, SVCTRL_PRESET::LVSET_P3_LEAVE_1);
    // The bag has room for one herb more, up to 999, so one of Tansy's two stays with her. The
    // worn buckler goes to the bag and takes the curse with it.
    EXPECT_THAT(Carried(kBagHolder), ElementsAre(kHerb, kCursedBuckler));
    EXPECT_THAT(Carried(kTansyId), ElementsAre(kHerb));
    EXPECT_EQ(party.ParamData[kTansyId].status_info, 0u);
}

TEST_F(Records, TheEndingSwitchesBetweenTwoRoots) {
    EXPECT_EQ(&kx_main::PrvSaveData(), &root);
    party.set_Money(7);
    kx_main::EndingSaveSet(0);
    CKxSaveData& second = kx_main::SaveData();
    ASSERT_NE(&second, &root);
    EXPECT_EQ(&kx_main::PrvSaveData(), &root);
    EXPECT_EQ(second.UserData.Money(), 7);

    second.UserData.set_Money(8);
    second.BattleData.Step(5.0f);
    // Going back to the first root drops the second one's money but brings the walked distance
    // over.
    kx_main::EndingSaveSet(2);
    EXPECT_EQ(&kx_main::SaveData(), &root);
    EXPECT_EQ(party.Money(), 7);
    EXPECT_EQ(root.BattleData.field_walk_dist, 5.0f);
}

TEST_F(Records, TheMonsterStockStaysDenseAndGrowsWithTheStory) {
    CMonsterTeamData& team = root.MonsterTeam;
    // AddStock answers 2 for a monster that got a place in a team, 1 for one that is only in stock
    // and 0 for a refusal.
    for (const int monster : {11, 12, 13}) EXPECT_EQ(team.AddStock(monster), 2);
    EXPECT_EQ(team.AddStock(14), 0);
    root.Scenario.SetBitFlag(save_def::SCN_BITFLG_BTLLOAD_VICTORY_G, true);
    EXPECT_EQ(team.AddStock(14), 1);

    team.DelStock(12);
    // 13 moves up to close the gap and the place freed at the end reads -1; 14 is not moved into
    // it and stays in stock. The second team's unused places still read 0.
    EXPECT_THAT(team.NowTeamID, ElementsAre(11, 13, -1, 0, 0, 0));
    EXPECT_EQ(team.GetTeamMateInfoTable(2)->id, 14);
    EXPECT_EQ(team.GetStockInfo(0)->id, 14);
    EXPECT_EQ(team.GetNowMemberNum(), 3);
}

TEST_F(Records, TheTopRankAloneOpensEveryPlaceAndTheSecondTeam) {
    CMonsterTeamData& team = root.MonsterTeam;
    root.Scenario.SetBitFlag(save_def::SCN_BITFLG_BTLLOAD_VICTORY_B, true);
    EXPECT_EQ(user_monsteam::now_enable_stocknum(), 12);
    EXPECT_EQ(user_monsteam::now_enable_teamnum(), 2);
    // Two teams of three take 11 to 16; the six after them fill the stock up to twelve.
    for (int monster = 11; monster <= 22; ++monster) EXPECT_EQ(team.AddStock(monster), monster <= 16 ? 2 : 1);
    EXPECT_EQ(team.CheckTeamMate(14), 2) << "the fourth goes to the second team";
    EXPECT_EQ(team.AddStock(23), 0) << "twelve and no more";
}

// A team's id is 16 bits wide: the search that lets a monster go reads the stock's ids the same way.
TEST_F(Records, LettingGoFindsTheLeaverByItsSixteenBitId) {
    CMonsterTeamData& team = root.MonsterTeam;
    // 70000, whose lower 16 bits are 4464, the id added before it.
    constexpr int kWide = 65536 + 4464;
    team.AddStock(4464);
    team.AddStock(kWide);
    EXPECT_EQ(team.DelStock(kWide), 1);
    EXPECT_EQ(team.GetTeamMateInfoTable(0)->id, kWide) << "the first id that reads as 4464 went";
    EXPECT_EQ(team.GetNowMemberNum(), 1);
    // 4464 itself is gone, so nothing is removed, although the 70000 that is left reads the same
    // in 16 bits.
    EXPECT_EQ(team.DelStock(4464), 0);
}

TEST_F(Records, ATeamCanBeCalledWhileOneMemberLives) {
    CMonsterTeamData& team = root.MonsterTeam;
    EXPECT_FALSE(team.EnableCallTeam(0)) << "an empty team";
    for (const int monster : {11, 12, 13}) team.AddStock(monster);
    for (const int monster : {11, 12}) team.GetTeamMateInfo(monster)->Dead();
    EXPECT_TRUE(team.EnableCallTeam(0));
    team.GetTeamMateInfo(13)->Dead();
    EXPECT_FALSE(team.EnableCallTeam(0)) << "all three dead";

    team.Heal();
    for (const int monster : {11, 12, 13}) {
        EXPECT_FALSE(team.IsStatus(monster)) << "the dead are healed too";
        EXPECT_EQ(team.GetTeamMateInfo(monster)->mp, user_monsteam::MONSTER_TEAM_MP_FULL);
    }
    EXPECT_EQ(team.StockTeamMate[3].id, 0) << "an empty place stays empty";
    EXPECT_TRUE(team.EnableCallTeam(0));
}

// The walked distance is kept for the whole process: this test is its only user here.
TEST_F(Records, WalkingGivesTheLivingOnePointForEachSixtyUnits) {
    CMonsterTeamData& team = root.MonsterTeam;
    for (const int monster : {11, 12, 13}) team.AddStock(monster);
    // Two members start below the ceiling so that a gain can show; the third stays full at 255.
    team.GetTeamMateInfo(11)->mp = 10;
    team.GetTeamMateInfo(12)->mp = 10;
    team.GetTeamMateInfo(12)->Dead();
    const auto mp = [&] {
        return std::vector<int>{team.GetTeamMateInfo(11)->mp, team.GetTeamMateInfo(12)->mp,
                                team.GetTeamMateInfo(13)->mp};
    };
    // A point needs 60 units: 59 give none, 59 + 2 = 61 give one and leave 1, and 1 + 200 = 201
    // give one and leave 141.
    team.Step(59.0f);
    EXPECT_THAT(mp(), ElementsAre(10, 10, 255));
    team.Step(2.0f);
    EXPECT_THAT(mp(), ElementsAre(11, 10, 255)) << "the dead gain nothing, and 255 is the ceiling";
    team.Step(200.0f);
    EXPECT_THAT(mp(), ElementsAre(12, 10, 255)) << "one point a step, however long";
    team.Step(0.0f);
    team.Step(0.0f);
    EXPECT_THAT(mp(), ElementsAre(14, 10, 255)) << "the 141 units left give their points on later steps";
    team.Step(0.0f);
    EXPECT_THAT(mp(), ElementsAre(14, 10, 255)) << "21 units are not enough";
}

TEST(SampleParty, EveryHeroCanWearTheStartingEquipment) {
    TestEngine test;
    LoadPartyTables();
    EXPECT_TRUE(itemdata::IsExistItem(itemdef::kStartingItem));
    for (int cid = 0; cid < kCharaCount; ++cid) {
        for (const int item_no : player_grow::UserBaseParam().GetDataInitCof(cid)->equip) {
            // 0 stands for an empty place and needs no check.
            EXPECT_TRUE(item_no == 0 || itemdata::CheckEquipItemChara(item_no, cid) != 0) << cid << " and " << item_no;
        }
    }
}

}  // namespace
}  // namespace kx::test
