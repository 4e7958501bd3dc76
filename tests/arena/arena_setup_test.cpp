#include <gmock/gmock.h>

#include "app/field/kx_main_save.hpp"
#include "app/input/kx_cmdarg.hpp"
#include "arena/battle_load_reception_ui.hpp"
#include "arena/monster_team_data.hpp"
#include "arena/mos_team_arange.hpp"
#include "battle/core/encount_monsters.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "facility/kx_shop.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "port/file.hpp"
#include "support/errors.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using namespace mos_team_arange;

/// The sample's encounter tables and prizes, and a stock of the arena master's three in team 0.
class ArenaSetup : public testing::Test {
protected:
    ArenaSetup() {
        kx_main::SaveData().Initialize();
        kx_battle_data::LoadEnemyDataFile(BytePtr::New(1 << 17));
        kx_battle::LoadBattleDataFile(file::LoadFile2("chara/battle.pac"));
        kx_shop::LoadShopDataFile(FileBytePtr(BytePtr::New(1 << 16)));
        for (const int id : {510, 511, 512}) kx_main::SaveData().MonsterTeam.AddStock(id);
        arg = {};
    }

    KX_CMDARG& arg = kx_menu::GetCmdArgInfo();
    test::TestEngine engine;
};

TEST_F(ArenaSetup, TheStorysMonstersJoinOnceAndEveryOtherMonsterMay) {
    EXPECT_FALSE(CheckInitPlaceMonster(500, 0));
    EXPECT_FALSE(CheckInitPlaceMonster(500, 1)) << "recording answers false";
    EXPECT_TRUE(CheckInitPlaceMonster(500, 0));
    EXPECT_FALSE(CheckInitPlaceMonster(556, 0)) << "each has its own flag";
    EXPECT_TRUE(CheckInitPlaceMonster(513, 0));
    EXPECT_FALSE(CheckInitPlaceMonster(513, 1));
    EXPECT_FALSE(CheckInitPlaceMonster(500, 2));
}

// The fee paid, the three bouts are fixed: the rank's index, its prize, its first tile and each bout's opponents.
TEST_F(ArenaSetup, TheBoutsOfARankAreRecordedWithTheirOpponents) {
    DecideBtlLoad(BL_RANK_G, 0);
    EXPECT_EQ(arg.endact, KX_CMDENDACT_BTLLOAD_ENEMY);
    EXPECT_THAT(std::span(arg.endvol).first(13), ElementsAre(0, 0, 283, 9100, 101, 103, 0, 102, 101, 0, 103, 102, 101));
    DecideBtlLoad(BL_RANK_F, 1);
    EXPECT_THAT(std::span(arg.endvol).first(7), ElementsAre(1, 1, 311, 9103, 121, 120, 0));
    // Rank S has no tiles in the sample: its bouts have no opponents, and nothing of rank F stays behind.
    DecideBtlLoad(BL_RANK_S, 0);
    EXPECT_THAT(std::span(arg.endvol).first(7), ElementsAre(0, 7, 0, 9121, 0, 0, 0));
}

TEST_F(ArenaSetup, TheOwnTeamMatchPutsTheTeamIntoItsSpecialParty) {
    CMonsterTeamData& stock = kx_main::SaveData().MonsterTeam;
    stock.DelStock(511);
    DecideMyTeamBtl(0);
    EXPECT_EQ(arg.endact, KX_CMDENDACT_BTLLOAD_MYTEAM);
    EXPECT_EQ(arg.endvol[0], 0);
    CEncountMonsters& encounters = kx_battle::EncountMonsters();
    int index = 0;
    const ENCOUNT_TILE* tile = encounters.SearchTileInfo(EV_BTL_BTLLOAD_VS_MYTEAM, CEncountMonsters::DAY, index);
    ASSERT_TRUE(tile);
    const ENCOUNT_SPECIAL_PARTY_INFO* party = encounters.GetSpecialPartyInfo(tile->aSpecial[0].iParty);
    ASSERT_TRUE(party);
    EXPECT_EQ(party->data[0].iMonster, 510);
    EXPECT_EQ(party->data[1].iMonster, 512);
    EXPECT_EQ(party->data[2].iMonster, 0) << "a team of two leaves the third group empty";
}

TEST_F(ArenaSetup, FeesAndWonRanksFollowTheStoryFlags) {
    EXPECT_EQ(EntryFee(BL_RANK_G), 100);
    EXPECT_EQ(EntryFee(BL_RANK_S), 1000);
    EXPECT_EQ(EntryFee(-1), 0);
    EXPECT_FALSE(IsVictory(BL_RANK_G));
    kx_main::SaveData().Scenario.SetBitFlag(176, true);
    EXPECT_TRUE(IsVictory(BL_RANK_F));
    EXPECT_EQ(iRankListWindow::DefaultRow(), BL_RANK_E);
    EXPECT_TRUE(iRankListWindow::IsOpenRow(BL_RANK_E));
    EXPECT_TRUE(iRankListWindow::IsOpenRow(BL_RANK_G));
    EXPECT_FALSE(iRankListWindow::IsOpenRow(BL_RANK_D));
}

// Without the field's screens nothing can open: the command ends with no choice rather than wait for ever.
TEST_F(ArenaSetup, ACommandWhoseScreenNeverComesEndsWithNoChoice) {
    arg.endact = KX_CMDENDACT_NONE;
    EXPECT_EQ(MonsTeamRankKey(0, 0), 0);
    EXPECT_EQ(MonsTeamRankKey(0, 0), 0);
    EXPECT_EQ(MonsTeamRankKey(0, 0), 1);
    EXPECT_THAT(test::TakeErrorText(), HasSubstr("iBattleLoadReceptionUI"));
    EXPECT_EQ(arg.endact, KX_CMDENDACT_NONE);
    EXPECT_EQ(MonsTeamRankKey(0, 0), 0) << "the next command starts afresh";
}

}  // namespace
}  // namespace kx
