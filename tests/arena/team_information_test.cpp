#include <gmock/gmock.h>

#include "app/field/kx_main_save.hpp"
#include "arena/monster_team_data.hpp"
#include "arena/team_infomation.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "engine/core/text.hpp"
#include "port/mg_memory.hpp"
#include "port/pack_file.hpp"
#include "save/kx_save_data.hpp"
#include "support/errors.hpp"
#include "support/test_engine.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message_resources.hpp"
#include "text/table/message_manager.hpp"

namespace kx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Category = TeamInfomation::SortCategory;

constexpr int kMossback = 510, kWickwing = 511, kPebblenose = 512, kCinderwing = 513;

std::u16string Common(int number) { return MessageManager::GetCommonMsgBody(number).value_or(u"<none>"); }

/// The sample's tables, its sort keys (the larger first: names A to Z, numbers in the order the arena master gives
/// his three, then the stray) and a stock of four in slot order Cinderwing,
/// Pebblenose, Wickwing, Mossback: team 0 is Wickwing and Mossback, team 1 Cinderwing, Pebblenose in none.
class TeamInformation : public testing::Test {
protected:
    TeamInformation() {
        kx_battle_data::LoadEnemyDataFile(BytePtr::New(1 << 17));
        CKxSaveData& save = kx_main::SaveData();
        save.Initialize();
        save.Scenario.SetBitFlag(175, true);
        save.Scenario.SetBitFlag(180, true);  // twelve places and the second team
        save.UserData.GetUnitParamCharaID(0)->Level = 4;
        for (const int id : {kCinderwing, kPebblenose, kWickwing, kMossback}) stock.AddStock(id);
        for (const int team : {0, 1}) stock.InitTeamMate(team);
        stock.AddTeamMate(0, kWickwing, 0);
        stock.AddTeamMate(0, kMossback, 1);
        stock.AddTeamMate(1, kCinderwing, 0);
        info.LoadStockSortOrder();
        mgCMemory words;
        mloop::LoadWordArticlePack(&words, {});
        FileBytePtr menus;
        if (lang_func::LoadFile2_Lang("menu/cmd4.pac", menus)) {
            const FileBytePtr common = file::GetPackFile(menus, "allmenu9.mes");
            MessageManager::SetCommonMsgBuff(MessageManager::SetBuff(common.PeekBytePtr(common.filesize)));
        }
    }

    std::vector<int> Order() {
        std::vector<int> ids;
        for (int i = 0; const StockMonsterProfile* p = info.GetStockMonsterProfile(i); ++i)
            ids.push_back(p->monsterId());
        return ids;
    }

    test::TestEngine engine;
    CMonsterTeamData& stock = kx_main::SaveData().MonsterTeam;
    TeamInfomation info;
};

// The default order puts team 0 first, then team 1, then the rest, the larger number key first inside each; every
// other category puts the larger value first and breaks ties by the number key. The sample's keys read as a player
// expects: by name from A to Z, by number in the order the arena master gives them.
TEST_F(TeamInformation, SortsByTeamThenByCategoryWithTiesByNumberKey) {
    ASSERT_EQ(info.LoadStockMonsterList(), 4);
    EXPECT_THAT(Order(), ElementsAre(kCinderwing, kPebblenose, kWickwing, kMossback)) << "unsorted: slot order";
    info.SortStockMonsterList(Category::Default);
    EXPECT_THAT(Order(), ElementsAre(kMossback, kWickwing, kCinderwing, kPebblenose));
    EXPECT_EQ(StockMonsterProfile::sortCategoryProperty(), Category::Default);

    info.SortStockMonsterList(Category::Id);
    EXPECT_THAT(Order(), ElementsAre(kMossback, kWickwing, kPebblenose, kCinderwing));
    info.SortStockMonsterList(Category::JapaneseSyllabary);
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) names.push_back(engine::ToUtf8(info.GetStockMonsterProfile(i)->name));
    EXPECT_THAT(names, ElementsAre("Cinderwing", "Mossback", "Pebblenose", "Wickwing"));

    // The toads share one group key and the crows another: the number key decides inside each.
    info.SortStockMonsterList(Category::Group);
    EXPECT_THAT(Order(), ElementsAre(kMossback, kPebblenose, kWickwing, kCinderwing));
    EXPECT_EQ(StockMonsterProfile::sortCategoryProperty(), Category::Group);

    info.SortStockMonsterList(Category::Speed);
    std::vector<int> speeds;
    for (int i = 0; i < 4; ++i) speeds.push_back(info.GetStockMonsterProfile(i)->speed);
    EXPECT_TRUE(std::ranges::is_sorted(speeds, std::greater<>()));
    EXPECT_EQ(info.GetStockMonsterProfile(4), nullptr);
}

// A stocked profile shows the saved state: a dead monster no hit points but its magic points, a stored 255 the
// maximum; a monster outside the stock (the one about to join) is in no team, full; a team's pair bonus shows.
TEST_F(TeamInformation, ProfilesShowTheSavedStateAndTheTeamsBonus) {
    stock.GetTeamMateInfo(kPebblenose)->mp = 2;
    stock.GetTeamMateInfo(kPebblenose)->Dead();
    const StockMonsterProfile dead = info.GetMonsterProfile(kPebblenose, true);
    EXPECT_EQ(dead.hp, 0);
    EXPECT_EQ(dead.mp, 2);
    EXPECT_EQ(dead.teamId, 2);
    EXPECT_FALSE(dead.isBelongTeam);
    EXPECT_EQ(dead.name, engine::ToUtf16("Pebblenose"));
    EXPECT_EQ(dead.groupName, Common(61826));

    const StockMonsterProfile full = info.GetMonsterProfile(kMossback, false);
    const StockMonsterProfile paired = info.GetMonsterProfile(kMossback, true);
    EXPECT_EQ(full.teamId, 0);
    EXPECT_TRUE(full.isBelongTeam);
    EXPECT_GT(full.mp, 0);
    EXPECT_LT(full.mp, 255) << "a stored 255 shows the maximum";
    EXPECT_EQ(paired.hp, full.hp + 15) << "Mossback and Wickwing's technique";

    stock.DelStock(kCinderwing);
    const StockMonsterProfile joining = info.GetMonsterProfile(kCinderwing, true);
    EXPECT_EQ(joining.teamId, 2);
    EXPECT_FALSE(joining.isBelongTeam);
    EXPECT_GT(joining.hp, 0);

    // A monster without its team record shows zeros, reported once.
    const StockMonsterProfile stranger = info.GetMonsterProfile(530, true);
    EXPECT_EQ(stranger.monsterId(), 530);
    EXPECT_EQ(stranger.hp + stranger.mp + stranger.attack, 0);
    info.GetMonsterProfile(530, false);
    EXPECT_THAT(test::TakeErrorText(), HasSubstr("monster 530 has no team record"));
}

// The team's profile: its members, the highest rank won, its technique or none, and the counts only with the
// leader's spell, the calls at most 9999.
TEST_F(TeamInformation, TeamProfileShowsMembersRankTechniqueAndCounts) {
    CKxSaveData& save = kx_main::SaveData();
    save.Scenario.SetBitFlag(180, false);
    save.Scenario.SetBitFlag(176, true);
    save.Scenario.SetBitFlag(179, true);
    save.SetShortFlag(40, 12000);
    stock.SetTeamName(0, u"Bog Lanterns");

    MonsterTeamProfile team = info.GetMonsterTeamProfile(0);
    EXPECT_EQ(team.teamName, u"Bog Lanterns");
    EXPECT_EQ(team.battleLoadRank, Common(64065));
    EXPECT_EQ(team.specialWeapon, engine::ToUtf16("Moss and Lamp"));
    EXPECT_EQ(team.teamTitle, engine::ToUtf16("The Lantern Bog"));
    EXPECT_EQ(team.firstMonsterId, kWickwing);
    EXPECT_EQ(team.secondMonsterId, kMossback);
    EXPECT_EQ(team.thirdMonsterId, 0);
    EXPECT_EQ(team.numOfBattleTurn, 0);
    EXPECT_EQ(team.numOfBattleCall, 0) << "without the leader's spell";

    save.UserData.ParamData[0].magic_bit |= 512;
    ASSERT_TRUE(save.UserData.IsLearningSpell(0, 512));
    team = info.GetMonsterTeamProfile(0);
    EXPECT_GT(team.numOfBattleTurn, 0);
    EXPECT_EQ(team.numOfBattleCall, 9999);

    const MonsterTeamProfile second = info.GetMonsterTeamProfile(1);
    EXPECT_EQ(second.specialWeapon, Common(64069));
    EXPECT_TRUE(second.teamTitle.empty());
    EXPECT_EQ(second.battleLoadRank, Common(64065));
}

// An edited team is written back whole; the other team's members leave the list; a farewell leaves both the stock
// and the team, which closes up.
TEST_F(TeamInformation, EditsAndFarewellsReachTheSavedTeam) {
    info.CreateMonsterTeam(0, {kMossback, kPebblenose, 0});
    EXPECT_EQ(stock.getNowTeamID(0, 0), kMossback);
    EXPECT_EQ(stock.getNowTeamID(0, 1), kPebblenose);
    EXPECT_LE(stock.getNowTeamID(0, 2), 0);

    info.LoadStockMonsterList();
    EXPECT_EQ(info.NoTreatStockMonster(0), 2);
    EXPECT_THAT(Order(), ElementsAre(kCinderwing, kWickwing));

    info.RemoveStockMonster(kMossback);
    EXPECT_FALSE(stock.CheckStock(kMossback));
    EXPECT_EQ(stock.getNowTeamID(0, 0), kPebblenose);
    EXPECT_EQ(info.LoadStockMonsterList(), 3);
    EXPECT_EQ(info.GetStockMonsterProfileFromId(kMossback), nullptr);
    ASSERT_NE(info.GetStockMonsterProfileFromId(kPebblenose), nullptr);
    EXPECT_EQ(info.GetStockMonsterProfileFromId(kPebblenose)->teamId, 0);
}

// Faces by picture, the repeated 27 included; a monster or picture outside the table has none.
TEST(TeamFaces, NamesFollowThePictureTable) {
    EXPECT_EQ(TeamInfomation::GetMonsterSpriteName(0), "_Face01Gelbo");
    EXPECT_EQ(TeamInfomation::GetMonsterSpriteName(26), "_Face27Colossus");
    EXPECT_EQ(TeamInfomation::GetMonsterSpriteName(27), "_Face27Colossus");
    EXPECT_EQ(TeamInfomation::GetMonsterSpriteName(71), "_Face72IkariNoMazin");
    EXPECT_EQ(TeamInfomation::GetMonsterSpriteName(72), "");
    EXPECT_EQ(TeamInfomation::GetMonsterSpriteName(-1), "");
    EXPECT_EQ(TeamInfomation::GetMonsterIconNameFromMonsterId(510), "_Face09Mossback");
    EXPECT_EQ(TeamInfomation::GetMonsterIconNameFromMonsterId(100), std::nullopt);
}

// The sort file's rows are bounded by the file: a count past its end reads the whole rows, reported; a monster
// without a row keeps its id.
TEST(TeamSortKeys, ACutFileLoadsItsWholeRows) {
    ByteArray bytes(16 + 16 * 2 + 8, 0);
    const auto put = [&](int at, int32_t value) {
        for (int b = 0; b < 4; ++b) bytes[static_cast<size_t>(at + b)] = static_cast<uint8_t>(value >> (8 * b));
    };
    put(0, 40);
    put(16, 510), put(24, 7);
    put(32, 511), put(40, 9);
    put(48, 512);
    TeamInfomation info;
    info.BuildStockSortOrder(BytePtr(bytes), static_cast<int>(bytes.size()), "sort.bin");
    ASSERT_TRUE(info.SortRows());
    EXPECT_EQ(info.SortRows()->size(), 2u);
    EXPECT_THAT(test::TakeErrorText(), HasSubstr("sort.bin"));
    StockMonsterSortData row;
    info.GetStockMonsterSortData(row, 511);
    EXPECT_EQ(row.sortById, 9);
    info.GetStockMonsterSortData(row, 512);
    EXPECT_EQ(row.monsterId, 512);
    EXPECT_EQ(row.sortById, 0);

    put(0, -3);
    info.BuildStockSortOrder(BytePtr(bytes), static_cast<int>(bytes.size()), "sort.bin");
    EXPECT_TRUE(info.SortRows()->empty());
    info.BuildStockSortOrder(BytePtr(bytes), 10, "short.bin");
    EXPECT_TRUE(info.SortRows()->empty());
    EXPECT_THAT(test::TakeErrorText(), HasSubstr("short.bin"));
}

}  // namespace
}  // namespace kx
