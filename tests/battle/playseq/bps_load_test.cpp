#include "start_handler_fixture.hpp"

namespace kx::test {
namespace {

using namespace btl_playseqfunc;

class TmpObjLoads : public StartHandlerTest {
protected:
    TmpObjLoads() {
        Combatant(0, {0, 0, 0});
        Combatant(128, {0, 0, 100});
        Targets({128});
    }
    int UsedEntries() const {
        int n = 0;
        for (const BTL_TMP_OBJ_INFO& inf : player.tmpobj) n += inf.used ? 1 : 0;
        return n;
    }
};

TEST_F(TmpObjLoads, ALoadWhoseConditionFailsCountsAsDoneOrRefusedAndKeepsNoEntry) {
    const struct {
        int id, actor;
        int result;
    } cases[] = {
        {BPS_LOAD_CRITICAL_EFF, 0, BPS_RET_true},     // no target took a critical hit
        {BPS_LOAD_WEAPON_EXT_MOT, 0, BPS_RET_false},  // only members 1 and 2 carry a second weapon
        {BPS_LOAD_WEAPON_EXT_MOT, 3, BPS_RET_false},
        {BPS_LOAD_EFFECT_MONSTER, 0, BPS_RET_false},  // for a monster actor only
    };
    for (const auto& each : cases) {
        ctrl.act_scene_id = each.actor;
        EXPECT_EQ(Start(each.id, {S("effect")}), each.result) << each.id << " for " << each.actor;
        EXPECT_EQ(UsedEntries(), 0) << each.id;
        EXPECT_EQ(BusySlots(), 0) << each.id;
        EXPECT_EQ(Start(BPS_WAIT_LOAD), BPS_RET_true) << each.id;
    }
    // The curse break needs member 0 alive.
    chars.battle_chara[0].alive = false;
    ctrl.act_scene_id = 0;
    EXPECT_EQ(Start(BPS_LOAD_CURSE_BREAK, {S("effect")}), BPS_RET_true);
    EXPECT_EQ(UsedEntries(), 0);
}

TEST_F(TmpObjLoads, AMissingFileFreesItsEntryAndHoldsNoWait) {
    EXPECT_EQ(Start(BPS_LOAD_EFFECT, {S("nothere")}), BPS_RET_true);
    EXPECT_EQ(UsedEntries(), 0);
    EXPECT_EQ(BusySlots(), 0);
    EXPECT_EQ(Start(BPS_WAIT_LOAD), BPS_RET_true);
    EXPECT_EQ(player.SearchTmpObjID("nothere"), -1);
}

TEST_F(TmpObjLoads, AWaitHoldsWhileAnObjectIsUnfinished) {
    BTL_TMP_OBJ_INFO& inf = player.tmpobj[3];
    inf.used = true;
    inf.loading = BPS_LOAD_STAT::NOWLOAD;
    EXPECT_EQ(Start(BPS_WAIT_LOAD), BPS_RET_WAIT);
    inf.loading = BPS_LOAD_STAT::END;
    EXPECT_EQ(Start(BPS_WAIT_LOAD), BPS_RET_true);
}

TEST_F(TmpObjLoads, ALoadIsRefusedWhenNoEntryOrNoEffectIdIsLeft) {
    for (BTL_TMP_OBJ_INFO& inf : player.tmpobj) inf.used = true, inf.loading = BPS_LOAD_STAT::END;
    EXPECT_EQ(Start(BPS_LOAD_EFFECT, {S("fire")}), BPS_RET_false);
    EXPECT_EQ(BusySlots(), 0);

    // The fourteen effect ids 166 to 179 are used up: the fixed objects at 181 and 182 are not taken.
    player.InitTmpObjAll();
    player.scn_id_num = btl_playseq::BTL_TMP_OBJ_EFF_NUM;
    EXPECT_EQ(Start(BPS_LOAD_EFFECT, {S("fire")}), BPS_RET_false);
    EXPECT_EQ(UsedEntries(), 0);
    EXPECT_EQ(BusySlots(), 0);
    EXPECT_EQ(player.scn_id_num, btl_playseq::BTL_TMP_OBJ_EFF_NUM);
}

TEST_F(TmpObjLoads, HangingAnObjectNeedsTheObjectAndTheParent) {
    EXPECT_EQ(Start(BPS_EFF_REFERENCE, {S("fire"), S("null")}), BPS_RET_false);
    EXPECT_EQ(Start(BPS_EFF_REFERENCE), BPS_RET_false);
    EXPECT_EQ(Start(BPS_REFERENCE, {S("fire"), S("OFF"), S("")}), BPS_RET_false);
}

}  // namespace
}  // namespace kx::test
