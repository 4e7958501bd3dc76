#include <gmock/gmock.h>

#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "arena/btl_monsterteam.hpp"
#include "arena/monster_team_data.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/monster_param.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "chara/character2.hpp"
#include "engine/core/text.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "support/character_stage.hpp"
#include "support/errors.hpp"

namespace kx {
namespace {

using testing::HasSubstr;
using user_monsteam::MOSMEMBER_STATUS;
namespace team = btl_monsterteam;

constexpr int kMossback = 510, kWickwing = 511, kPebblenose = 512, kCinderwing = 513;

/// The sample's battle data, a party leader at level 5 in slot 0 and a stock of four whose team 0 is Mossback,
/// Wickwing and Pebblenose, behind Cinderwing in the stock.
class TeamInBattle : public testing::Test {
protected:
    TeamInBattle() {
        kx_battle_data::LoadEnemyDataFile(BytePtr::New(1 << 17));
        kx_main::SaveData().Initialize();
        kx_main::SaveData().Scenario.SetBitFlag(175, true);  // six places
        kx_main::SaveData().UserData.GetUnitParamCharaID(0)->Level = 4;
        for (const int id : {kCinderwing, kMossback, kWickwing, kPebblenose}) stock.AddStock(id);
        stock.DelTeamMate(0, kCinderwing);
        stock.PackTeamMate(0);
        stock.AddTeamMate(0, kPebblenose, -1);
        chars.Initialize();
        BTL_CHARA_INFO& hero = chars.battle_chara[0];
        hero.unit_id = hero.first_unit_id = 1000;
        hero.scene_id = 0;
        hero.group_id = GROUP_ID::HEROES;
        hero.sts_param.hp = {30, 30};
        team::InitMonsterTeamInfo();
    }

    void Call() {
        team::InitCallMonsterTeamInfo(0, stock, kx_battle_data::btlMonsterTeamInfoEx(), kx_battle_data::btlMonsterID());
        team::BuildMonsterTeamUnitInfoEx(kx_battle_data::btlMonsterTeamInfoEx());
        team::SetMonsterTeamBattleCharaInfo(chars, kx_battle_data::btlMonsterID(), kx_battle_data::btlMonsterParam(),
                                            0);
    }

    BTL_CHARA_INFO* Member(int position) { return chars.GetCharaInfoPtrScene(160 + position); }
    user_monsteam::MONSTER_TEAM_MEMBER_INFO& Saved(int id) { return *stock.GetTeamMateInfo(id); }

    test::CharacterStage stage;
    kxCScene scene;
    CMonsterTeamData& stock = kx_main::SaveData().MonsterTeam;
    CBattleCharaMan& chars = kx_battle::btlChrMan();
};

// A called team fights with its saved magic points and deaths, counts its rounds down, and when it leaves its state
// reaches the stock by id, though the stock moved meanwhile; the party stands by and comes back.
TEST_F(TeamInBattle, ACalledTeamFightsWithItsSavedStateAndWritesItBackByIdWhenItLeaves) {
    Saved(kWickwing).mp = 3;
    Saved(kPebblenose).Dead();
    Call();
    team::SavePlayersInfoToMonsterTeamInfo(chars, 0);
    ASSERT_TRUE(Member(0) && Member(1) && Member(2));
    EXPECT_EQ(Member(0)->unit_id, kMossback);
    EXPECT_EQ(Member(0)->group_id, GROUP_ID::NPC);
    // Mossback at target level 5: 4 levels of growth over its base, and the pair's 15 hit points.
    EXPECT_EQ(Member(0)->GetHpMax(), 4 * 4 + 48 + 15);
    EXPECT_EQ(Member(0)->GetMp(), Member(0)->GetMpMax()) << "255 saved, capped at its maximum";
    EXPECT_LT(Member(0)->GetMpMax(), 255);
    EXPECT_EQ(Member(1)->GetMp(), 3);
    EXPECT_EQ(Member(2)->GetHp(), 0) << "dead in the stock, dead in battle";
    EXPECT_EQ(Member(2)->sts_param.level, 3) << "the level of its parameter record";
    EXPECT_TRUE(chars.battle_chara[0].is_standby);
    EXPECT_EQ(team::GetMTInfo().rest_turn, 4) << "1.2 + 0.7 + 1.0 up to 3, and the pair's round";
    EXPECT_EQ(engine::ToUtf8(team::GetCurrentTeamCaption().value_or(u"")), "The Lantern Bog");
    EXPECT_TRUE(team::IsMonsterTeamEnable());

    Member(0)->sts_param.mp[1] = 5;
    Member(1)->sts_param.hp[1] = 0;
    stock.DelStock(kCinderwing);  // the others move down a slot
    for (const int left : {3, 2, 1, 0}) EXPECT_EQ(team::MonsterTeamStep(), left);
    EXPECT_LT(team::MonsterTeamStep(), 0);
    team::DeleteMonsterTeam(scene, chars);
    team::DeleteMonsterTeam_Re_RegistPlayersInfo(chars);
    EXPECT_EQ(Saved(kMossback).mp, 5);
    EXPECT_EQ(Saved(kMossback).status, MOSMEMBER_STATUS::LIVE);
    EXPECT_EQ(Saved(kWickwing).status, MOSMEMBER_STATUS::DEAD);
    EXPECT_EQ(Saved(kPebblenose).status, MOSMEMBER_STATUS::DEAD);
    EXPECT_EQ(stock.StockTeamMate[0].id, kMossback);
    EXPECT_FALSE(Member(0)) << "the members' slots are free";
    EXPECT_FALSE(chars.battle_chara[0].is_standby);
    EXPECT_FALSE(team::IsMonsterTeamEnable());
}

TEST_F(TeamInBattle, AMemberTurnedIntoARestoringUnitBringsEveryoneBackFull) {
    Saved(kPebblenose).Dead();
    Call();
    Member(0)->sts_param.mp[1] = 1;
    Member(1)->unit_id = 895;
    team::DeleteMonsterTeam(scene, chars);
    for (const int id : {kMossback, kWickwing, kPebblenose}) {
        EXPECT_EQ(Saved(id).status, MOSMEMBER_STATUS::LIVE) << id;
        EXPECT_GT(Saved(id).mp, 1) << id;
    }
}

// A called team stands on a line before the party's place, its widest member's width apart and 30 at the least, turned
// by the field's angle; a map with placement frames but without the frame a member takes leaves it where it is.
TEST_F(TeamInBattle, MembersStandOnALineOrTheirFrames) {
    Call();
    for (int p = 0; p < 3; ++p) {
        stage.Add();
        scene.AssignChara(160 + p, stage.cast.back());
    }
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    info.field_angle = 0.0f;
    team::PutMT(scene);
    const float step = std::max(30.0f, btl_ext_func::GetBtlChrWidth(scene, 160));
    for (const auto [p, x] : {std::pair{0, -step}, {1, 0.0f}, {2, step}}) {
        const Vec3 at = scene.GetCharacter(160 + p)->GetPosition();
        EXPECT_NEAR(at.x, x, 1e-4f) << p;
        EXPECT_NEAR(at.z, -100.0f, 1e-4f) << p;
    }
    info.field_angle = std::numbers::pi_v<float>;
    team::PutMT(scene);
    EXPECT_NEAR(scene.GetCharacter(160)->GetPosition().x, step, 1e-3f);
    EXPECT_NEAR(scene.GetCharacter(160)->GetPosition().z, 100.0f, 1e-3f);

    info.zozeri = KX_ZOZERI_MODE::ON;
    scene.GetCharacter(161)->SetPosition(Vec3(7.0f, 0.0f, 7.0f));
    team::PutMT(scene);
    EXPECT_EQ(scene.GetCharacter(161)->GetPosition(), Vec3(7.0f, 0.0f, 7.0f));

    // Three members take frames 0, 8 and 3.
    std::vector<Link<engine::Object>> nodes;
    for (int frame = 0; frame < 9; ++frame) {
        nodes.push_back(engine::Object::Create(fmt::format("frame{}", frame)));
        info.zozeri_frame.push_back({nodes.back()});
        info.zozeri_frame.back().set_position(Vec3(10.0f * static_cast<float>(frame), 0.0f, -50.0f));
    }
    team::PutMT(scene);
    for (const auto [p, frame] : {std::pair{0, 0}, {1, 8}, {2, 3}}) {
        EXPECT_EQ(scene.GetCharacter(160 + p)->GetPosition(), info.zozeri_frame[static_cast<size_t>(frame)].position())
            << p;
    }
    info.zozeri_frame.clear();
    for (const Link<engine::Object>& node : nodes) node->Destroy();
    info.zozeri = KX_ZOZERI_MODE::NONE;
}

// In the arena the party leaves the slots while the team fights and comes back after; a member without its
// extension record is left out and reported once, and the rest fight.
TEST_F(TeamInBattle, AnArenaTeamTakesThePartysPlaceAndWritesItsStateBack) {
    kx_ctrl_ext::RunKxEventBattle({.tile_no = 9100, .btl_type = EVBTL_BTLLOAD_ENEMY, .val = {0, 0}});
    // Wickwing loses its extension record.
    CMonsterTeamInfoEx& ex = kx_battle_data::btlMonsterTeamInfoEx();
    {
        ByteArray file(36);
        const int16_t count = 2;
        std::memcpy(&file[32], &count, 2);
        for (const int16_t id : {int16_t{kMossback}, int16_t{kPebblenose}}) {
            ByteArray record(64);
            std::memcpy(&record[0], &id, 2);
            const int16_t turn = 10;
            std::memcpy(&record[4], &turn, 2);
            file.insert(file.end(), record.begin(), record.end());
        }
        ex.BuildTable(BytePtr(ByteArray(file)), static_cast<int>(file.size()), "t.bin");
    }
    Call();
    EXPECT_THAT(test::TakeErrorText(), HasSubstr("monster 511 has no extension record"));
    team::InitCallMonsterTeamInfo(0, stock, ex, kx_battle_data::btlMonsterID());  // as the loading steps do again
    EXPECT_EQ(test::TakeErrorText(), "") << "reported once";
    EXPECT_EQ(team::GetMTInfo().unit_num, 2);
    ASSERT_TRUE(Member(0) && Member(1));
    EXPECT_EQ(Member(1)->unit_id, kPebblenose) << "the rest close up";
    EXPECT_FALSE(Member(2));
    EXPECT_FLOAT_EQ(team::GetMonsterTeamWidth(), (18.0f + 18.0f) * 2.0f * 1.2f);

    team::SavePlayersInfoToMonsterTeamInfo(chars, 1);
    EXPECT_FALSE(chars.battle_chara[0].IsEnable()) << "the party is out of the slots";
    Member(0)->sts_param.mp[1] = 2;
    Member(1)->sts_param.hp[1] = 0;
    team::SaveMonsterTeamMemberInfoDirectAll(chars);
    EXPECT_EQ(Saved(kMossback).mp, 2);
    EXPECT_EQ(Saved(kPebblenose).status, MOSMEMBER_STATUS::DEAD);
    team::DeleteMonsterTeam(scene, chars);
    team::DeleteMonsterTeam_Re_RegistPlayersInfo(chars);
    const BTL_CHARA_INFO* hero = chars.GetCharaInfoPtrUnitId(1000);
    ASSERT_TRUE(hero) << "the party is back";
    EXPECT_EQ(hero->GetHp(), 30);
    kx_ctrl_ext::InitKxEventBattle();
}

// A member with its extension record but no parameter record is left out too, reported against the table it lacks.
TEST_F(TeamInBattle, AMemberWithoutItsParametersIsReportedAgainstTheirTable) {
    constexpr int kUnknown = 598;
    {
        ByteArray file(36);
        const int16_t count = 2;
        std::memcpy(&file[32], &count, 2);
        for (const int16_t id : {int16_t{kMossback}, int16_t{kUnknown}}) {
            ByteArray record(64);
            std::memcpy(&record[0], &id, 2);
            file.insert(file.end(), record.begin(), record.end());
        }
        kx_battle_data::btlMonsterTeamInfoEx().BuildTable(BytePtr(ByteArray(file)), static_cast<int>(file.size()),
                                                          "t.bin");
    }
    stock.DelStock(kWickwing);
    stock.DelStock(kPebblenose);
    stock.AddStock(kUnknown);
    stock.AddTeamMate(0, kUnknown, -1);
    Call();
    const std::string errors = test::TakeErrorText();
    EXPECT_THAT(errors, HasSubstr("btl_monster_param_10.bin"));
    EXPECT_THAT(errors, HasSubstr("monster 598 has no parameter record"));
    EXPECT_EQ(team::GetMTInfo().unit_num, 1);
    ASSERT_TRUE(Member(0));
    EXPECT_EQ(Member(0)->unit_id, kMossback);
}

TEST_F(TeamInBattle, TheTeamsWidthIsTwiceItsWidestMemberForEachMemberAndAFifthMore) {
    ByteArray file(64);
    const int32_t count = 2;
    std::memcpy(&file[32], &count, 4);
    for (const auto [id, width] : {std::pair<int16_t, int32_t>{kMossback, 10}, {kWickwing, 14}}) {
        ByteArray record(128);
        std::memcpy(&record[96], &width, 4);
        std::memcpy(&record[104], &id, 2);
        file.insert(file.end(), record.begin(), record.end());
    }
    kx_battle_data::btlMonsterID().BuildModels(BytePtr(ByteArray(file)), static_cast<int>(file.size()), "id.bin");
    stock.DelStock(kPebblenose);
    team::InitCallMonsterTeamInfo(0, stock, kx_battle_data::btlMonsterTeamInfoEx(), kx_battle_data::btlMonsterID());
    EXPECT_FLOAT_EQ(team::GetMonsterTeamWidth(), 67.2f);
}

}  // namespace
}  // namespace kx
