/*
 * Checks how a battle is set up from the party and the encounter, and how party values travel into
 * it and back. InitBtlPartyParam fills the first slots from the party line, and
 * AssignBattleMonster adds the monsters booked by SetOrderEncount, using the loaded parameter
 * table. The last two tests cover the story battle's hand-over to its event and the scenery hidden
 * along with the party. Battle slots, main info and menu state are shared, so the tests set what
 * they rely on beforehand.
 */
#include <gmock/gmock.h>

#include "app/scene/kx_scene.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/map/map_piece.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "port/c_runtime.hpp"
#include "support/party_fixture.hpp"

namespace kx {
namespace {

using testing::ElementsAre;

/// Monsters 120 and 130 with 100 HP each, alone of their kinds in the bestiary.
void LoadMonsters() {
    ByteArray file(80);
    const auto put32 = [&](ByteArray& bytes, size_t at, int32_t v) { std::memcpy(&bytes[at], &v, 4); };
    put32(file, 64, 2);
    put32(file, 68, 80);
    for (const int unit : {120, 130}) {
        ByteArray record(128);
        put32(record, 44, 100);
        std::memcpy(&record[40], &unit, 2);  // its own bestiary number
        std::memcpy(&record[122], &unit, 2);
        file.insert(file.end(), record.begin(), record.end());
    }
    ASSERT_TRUE(kx_battle_data::btlMonsterParam().BuildTable(BytePtr(ByteArray(file)), engine::Count(file), "p.bin"));
}

class BattleSetup : public test::PartyTest {
protected:
    CBattleCharaMan& slots = kx_battle::btlChrMan();
};

TEST_F(BattleSetup, APartyOfThreeAndTwoMonsterKindsTakeTheirSlots) {
    party.SetPartyLine(std::array{0, 2, 1, -1});
    for (const int cid : {1, 2}) party.JoinPartyChara(cid);
    party.LeavePartyChara(3);
    kx_battle::InitBtlPartyParam(&root, slots);
    std::vector<std::array<int, 3>> heroes;
    for (int slot = 0; slot < 4; ++slot) {
        const BTL_CHARA_INFO& c = slots.battle_chara[static_cast<size_t>(slot)];
        heroes.push_back({c.unit_id, c.scene_id, c.group_list_id});
    }
    EXPECT_THAT(heroes, ElementsAre(std::array{1000, 0, 0}, std::array{1002, 2, 1}, std::array{1001, 1, 2},
                                    std::array{-1, -1, -1}));

    LoadMonsters();
    ENCOUNT_MONSTER_LIST list;
    list.groupCount = 2;
    list.info[0] = {120, 2};
    list.info[1] = {130, 1};
    kx_battle::SetOrderEncount(5, &list);
    Conversion::srand(7);
    kx_battle::AssignBattleMonster();
    std::vector<std::array<int, 4>> monsters;
    for (const BTL_CHARA_INFO& c : slots.battle_chara) {
        // Passes over party members, numbered from 1000, and empty slots at -1.
        if (c.unit_id < 100 || c.unit_id > 499) continue;
        monsters.push_back({c.unit_id, static_cast<int>(c.group_id), c.group_list_id, c.monster_sub_id});
        EXPECT_EQ(c.GetHp(), c.GetHpMax()) << "a monster starts whole, at its lowered maximum";
        EXPECT_LE(c.GetHpMax(), 100);
        EXPECT_GE(c.GetHpMax(), 80);
    }
    // Encounter groups 0 and 1 become group_id 2 and 3. The two monsters of kind 120 are numbered
    // 1 and 2 to tell them apart, while the single 130 has monster_sub_id 0.
    EXPECT_THAT(monsters, ElementsAre(std::array{120, 2, 0, 1}, std::array{120, 2, 1, 2}, std::array{130, 3, 0, 0}));
    EXPECT_EQ(slots.initial_group_num, 2);
}

TEST_F(BattleSetup, PartyValuesGoIntoTheBattleAndBackUnchanged) {
    for (const int cid : {1, 2}) party.JoinPartyChara(cid);
    party.ParamData[0].HP.now = 17;
    party.ParamData[2].MP.now = 3;
    party.SetStatusInfo(2, ai_param::BTL_STATUS_POISON, true);
    Wear(1, test::kCursedBuckler);
    kx_battle::InitBtlPartyParam(&root, slots);
    kx_battle::UpdateBtlPartyParam(&root, slots, 0);
    const BTL_CHARA_INFO& hero = *slots.GetCharaInfoPtrUnitId(1000);
    EXPECT_EQ(hero.GetHp(), 17);
    // The party stores its level one lower than the battle does, so a stored 0 is level 1 here.
    EXPECT_EQ(hero.sts_param.level, party.ParamData[0].Level + 1);
    EXPECT_TRUE(slots.GetCharaInfoPtrUnitId(1002)->CheckState(ai_param::BTL_STATUS_POISON));

    kx_battle::UpdateBtlPartyParam(&root, slots, 1);
    EXPECT_EQ(party.ParamData[0].HP.now, 17);
    EXPECT_EQ(party.ParamData[2].MP.now, 3);
    EXPECT_TRUE(party.CheckStatusInfo(2, ai_param::BTL_STATUS_POISON));
    EXPECT_TRUE(party.CheckStatusInfo(1, ai_param::BTL_STATUS_CURSE)) << "a cursed item is worn";
    // No expectations follow: these two calls just have to return, the second without a root.
    kx_battle::UpdateBtlPartyParam(&root, slots, 2);
    kx_battle::UpdateBtlPartyParam(nullptr, slots, 0);
}

// In the story battle whose command is a turn of the story, choosing the command hands the battle to its event.
TEST_F(BattleSetup, TheStoryCommandBattleHandsOverToItsEventOnceTheCommandIsChosen) {
    kxCScene scene;
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    bool& chosen = kx_menu::state().CmdEventInfo.btlcmd_select;
    struct Case {
        int battle;
        bool chosen;
        int progress;
    };
    // Both conditions are needed, battle 9004 and a chosen command. Missing either one leaves
    // progress at 21; with both it moves to 50 and event_mode and menu_off are switched on.
    for (const Case& c : {Case{9004, false, 21}, Case{9005, true, 21}, Case{9004, true, 50}}) {
        kx_ctrl_ext::RunKxEventBattle({.tile_no = c.battle});
        info.progress = 21;
        info.event_mode = info.menu_off = false;
        chosen = c.chosen;
        kx_battle::_EventBattleStep(scene);
        EXPECT_EQ(info.progress, c.progress) << c.battle << (c.chosen ? " chosen" : " not chosen");
        EXPECT_EQ(info.event_mode, c.progress == 50);
        EXPECT_EQ(info.menu_off, c.progress == 50);
    }
}

// Hiding the party's side hides the bird platform it rides and the staff's light; the monsters' side leaves them.
TEST_F(BattleSetup, ThePartysSideTakesThePlatformAndTheStaffLightWithIt) {
    kxCScene scene;
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    info.quill_piece = MakeRef<CMapPiece>();
    info.tue_piece = MakeRef<CMapPiece>();
    info.quill_piece->SetEnable(true);
    info.tue_piece->SetEnable(true);
    // The monsters' side has to be tried first, while both pieces are still enabled; after the
    // party's side is hidden it would prove nothing.
    slots.SetCharaDrawSide(scene, 1, false);
    EXPECT_TRUE(info.quill_piece->IsEnable());
    EXPECT_TRUE(info.tue_piece->IsEnable());
    slots.SetCharaDrawSide(scene, 0, false);
    EXPECT_FALSE(info.quill_piece->IsEnable());
    EXPECT_FALSE(info.tue_piece->IsEnable());
    slots.SetCharaDrawAll(scene, true);
    EXPECT_TRUE(info.tue_piece->IsEnable());
    // The main info outlives the test, so the pieces are released here and later tests don't find
    // them.
    info.quill_piece = info.tue_piece = nullptr;
}

}  // namespace
}  // namespace kx
