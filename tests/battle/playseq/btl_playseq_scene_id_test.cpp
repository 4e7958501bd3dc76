/*
 * Checks how GetSceneID turns a selector name into a scene id, with -1 as the answer when nothing
 * fits. Select puts the actor's id in a fresh step and passes the name on. The other inputs are
 * shared state that the tests change between calls: the command hung on btlMainInfo, the character
 * slots, and the runner's temporary objects with eff_index.
 */
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/battle_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/round/vis_tech_info.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "support/party_fixture.hpp"

namespace kx {
namespace {

using btl_playseqfunc::GetSceneID;

class SceneSelectorTest : public test::PartyTest {
protected:
    SceneSelectorTest() {
        // This count decides which records are in use, not the length of target_info, which ends
        // up as four.
        command->target_idnum = 3;
        for (const int16_t scene_id : {128, 129, 130}) {
            const Ref<BTL_ACTION_TARGETINFO> target = MakeRef<BTL_ACTION_TARGETINFO>();
            target->target_scene_id = scene_id;
            command->target_info.push_back(target);
        }
        command->target_info.push_back(MakeRef<BTL_ACTION_TARGETINFO>());  // room for a fourth, unused
        kx_battle::btlMainInfo().vis_com_obj = command;
    }

    int Select(std::string_view name, int actor) {
        BTL_PLAY_SEQ seq;
        seq.act_scene_id = actor;
        return GetSceneID(name, seq);
    }

    // A member's first weapon given the kind that the weapon type numbers count.
    void Arm(int member, int weapon_type) {
        Wear(member, test::kSword);
        // The kind is written to the table entry of the sword, not to the member, so it holds for
        // whoever wears one until the next call.
        const_cast<ITEM_LIST_INFO*>(itemdata::GetItemListInfo(test::kSword))->type2 = static_cast<uint8_t>(weapon_type);
    }

    Ref<VIS_COMMAND_OBJ> command = MakeRef<VIS_COMMAND_OBJ>();
};

TEST_F(SceneSelectorTest, TheActorItsWeaponsAndItsBlade) {
    // CHR_ACT_BLADE and CHR_ACT_WEAPON both contain CHR_ACT, which by itself gives the actor's own
    // id, so they have to be told apart from it.
    EXPECT_EQ(Select("CHR_ACT_BLADE", 2), 187);
    EXPECT_EQ(Select("CHR_ACT_BLADE", 130), -1);
    EXPECT_EQ(Select("CHR_ACT", 130), 130);
    EXPECT_EQ(Select("MY_CHR_ACT_NAME", 1), 1);  // any other name that holds it
    EXPECT_EQ(Select("CHR_ACT_WEAPON", 130), -1);
    EXPECT_EQ(Select("CHR_ACT_WEAPON", -1), -1);
    for (const auto [type, expected] : std::vector<std::pair<int, int>>{{5, 183}, {11, 184}, {1, 11}}) {
        Arm(1, type);
        EXPECT_EQ(Select("CHR_ACT_WEAPON", 1), expected) << type;
    }
    // Type 1 gives 8 here and 11 for member 1, so for this type the answer also depends on who
    // acts.
    Arm(0, 1);
    EXPECT_EQ(Select("CHR_ACT_WEAPON", 0), 8);
}

TEST_F(SceneSelectorTest, TargetsAreReadAfterTheirFixedPrefixAndOnlyThoseInUseCount) {
    EXPECT_EQ(Select("CHR_TGT", 0), 128);
    EXPECT_EQ(Select("CHR_TGT_1", 0), 129);
    EXPECT_EQ(Select("CHR_TGT_x", 0), 128);  // not a number: the first
    EXPECT_EQ(Select("CHR_TGT_3", 0), -1);   // the record past the last target
    EXPECT_EQ(Select("CHR_TGT_5", 0), -1);
    EXPECT_EQ(Select("CHR_TGT_-1", 0), -1);
    kx_battle::btlMainInfo().vis_com_obj = nullptr;
    EXPECT_EQ(Select("CHR_TGT", 0), -1);
}

TEST_F(SceneSelectorTest, UnitsScenesAndTemporaryObjects) {
    CBattleCharaMan& men = kx_battle::btlChrMan();
    BTL_CHARA_INFO& dead = men.battle_chara[4];
    BTL_CHARA_INFO& alive = men.battle_chara[5];
    // Both slots hold unit 105 and the dead one comes first, so 129 shows that the search passes
    // over it.
    dead.unit_id = alive.unit_id = 105;
    dead.scene_id = 128;
    alive.scene_id = 129;
    dead.alive = false;
    alive.alive = true;
    EXPECT_EQ(Select("UNIT_105", 0), 129);
    alive.escape = true;
    EXPECT_EQ(Select("UNIT_105", 0), -1);
    EXPECT_EQ(Select("UNIT_7", 0), -1);
    EXPECT_EQ(Select("UNIT_x", 0), -1);
    EXPECT_EQ(Select("SCENE_130", 0), 130);
    EXPECT_EQ(Select("SCENE_", 0), -1);
    EXPECT_EQ(Select("", 0), -1);

    CBtlPlaySeq& runner = btl_playseq::BtlPlaySeq();
    for (const int scene_id : {166, 167, 168}) {
        BTL_TMP_OBJ_INFO* inf = runner.GetTmpObjInfo();
        inf->used = true;
        inf->path = scene_id == 167 ? "ice" : "fire";
        inf->scene_id = scene_id;
    }
    // The index counts the objects with the asked path, not all objects: 1 is the second "fire",
    // scene 168, although "ice" stands between the two.
    runner.eff_index = 1;
    EXPECT_EQ(Select("fire", 0), 168);
    runner.eff_index = 2;
    EXPECT_EQ(Select("fire", 0), -1);
    runner.eff_index = -1;
    EXPECT_EQ(Select("fire", 0), -1);
    runner.eff_index = 0;
    EXPECT_EQ(Select("ice", 0), 167);
    EXPECT_EQ(Select("nothere", 0), -1);
}

TEST_F(SceneSelectorTest, TeamMembersAsListedOrByTheirSceneIds) {
    EXPECT_EQ(Select("TEAM_0", 0), -1);  // no team record
    command->pVisTechInfo = MakeRef<VIS_TECH_INFO>();
    VIS_TECH_INFO& tech = *command->pVisTechInfo;
    // The ids are stored out of order so that the two forms differ: TEAM_0 reads act_scene_id[0],
    // which is 2, while TEAM_L0 gives 0.
    tech.act_num = 3;
    tech.act_scene_id[0] = 2;
    tech.act_scene_id[1] = 0;
    tech.act_scene_id[2] = 1;
    EXPECT_EQ(Select("TEAM_L0", 0), 0);
    EXPECT_EQ(Select("TEAM_L2", 0), 2);
    EXPECT_EQ(Select("TEAM_0", 0), 2);
    EXPECT_EQ(Select("TEAM_2", 0), 1);
    EXPECT_EQ(Select("TEAM_3", 0), -1);  // one past the acting members
    EXPECT_EQ(Select("TEAM_4", 0), -1);
    EXPECT_EQ(Select("TEAM_L-1", 0), -1);
    // With five acting members the L form gives -1 even for 0, while the plain form still reads
    // its entry.
    tech.act_num = 5;
    EXPECT_EQ(Select("TEAM_L0", 0), -1);
    EXPECT_EQ(Select("TEAM_3", 0), tech.act_scene_id[3]);
}

}  // namespace
}  // namespace kx
