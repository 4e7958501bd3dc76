/*
 * Takes the battle's table of 128 action entries through its whole cycle: a slot is searched for,
 * filled from an acting combatant, given target records, and read back in order by a cursor. The
 * search fixes how many records an entry can hold, and the later calls that take or add records
 * answer to that limit. Each test makes and initializes a table of its own, so nothing carries
 * over from one to the next.
 */
#include "battle/playseq/vis_command.hpp"

#include "battle/ai/action_list.hpp"
#include "battle/core/chara/btl_chara_info.hpp"

namespace kx {
namespace {

// The hp pair is maximum then current: {40, 25} comes back below as hp_max 40 and hp 25. Tests
// keep the result in a local because an entry points at its combatant instead of copying it.
BTL_CHARA_INFO Combatant(int scene_id, int unit_id) {
    BTL_CHARA_INFO chara;
    chara.scene_id = static_cast<int16_t>(scene_id);
    chara.unit_id = unit_id;
    chara.sts_param.hp = {40, 25};
    chara.sts_param.tame_level = 2;
    chara.ai_params.status_flag = 0x10;
    return chara;
}

TEST(VisCommandTable, AnEmptyTableEndsAtOnce) {
    VIS_COMMAND table;
    table.Initialize();
    EXPECT_TRUE(table.IsEndData());
    EXPECT_EQ(table.GetVISInfo(), nullptr);
    EXPECT_EQ(table.NowTableNo, 128);
    EXPECT_EQ(table.GetVISCOMMAND(-1), nullptr);
    EXPECT_EQ(table.GetVISCOMMAND(128), nullptr);
}

TEST(VisCommandTable, AFreedSlotIsHandedOutAgainAndAFullTableRefuses) {
    VIS_COMMAND table;
    table.Initialize();
    BTL_CHARA_INFO actor = Combatant(0, 1000);
    for (int i = 0; i < 128; ++i) {
        const Ref<VIS_COMMAND_OBJ> obj = table.SearchSpaceVISCOMMAND(0, 0);
        ASSERT_TRUE(obj);
        table.InitVISCOMMAND(obj.get(), nullptr, &actor, i + 1);
    }
    EXPECT_EQ(table.SearchSpaceVISCOMMAND(1, 0), nullptr);
    EXPECT_EQ(table.end_action_tblno, 127);

    // Index 5 holds the entry with unique id 6. Keeping this reference also keeps the freed entry
    // alive, so the comparison with the new one cannot be fooled by reused memory.
    const Ref<VIS_COMMAND_OBJ> fifth = table.GetVISCOMMAND(5);
    table.DelVISCOMMAND(*fifth);
    const Ref<VIS_COMMAND_OBJ> again = table.SearchSpaceVISCOMMAND(2, 1);
    ASSERT_TRUE(again);
    EXPECT_NE(again, fifth);  // a fresh entry, not the freed one
    EXPECT_EQ(table.GetVISCOMMAND(5), again);
    // Follows the slot handed out last, not the highest one in use: it drops from 127 to 5
    // although later slots are still filled.
    EXPECT_EQ(table.end_action_tblno, 5);
    EXPECT_EQ(again->target_idmax, 2);
    EXPECT_EQ(again->target_info.size(), 2u);
    EXPECT_EQ(again->selfreaction_info.size(), 1u);
}

TEST(VisCommandTable, RecordsAreNumberedTakenAndGivenBackWithinTheirCapacity) {
    VIS_COMMAND table;
    table.Initialize();
    BTL_CHARA_INFO actor = Combatant(0, 1000);
    BTL_CHARA_INFO monster = Combatant(128, 120);
    // Room for one target and no self reaction, so the second target and the first self reaction
    // are both refused with null.
    const Ref<VIS_COMMAND_OBJ> obj = table.SearchSpaceVISCOMMAND(1, 0);
    table.InitVISCOMMAND(obj.get(), nullptr, &actor, 7);
    EXPECT_EQ(obj->unique_id, 7);
    EXPECT_EQ(obj->unit_id, 1000);
    EXPECT_EQ(obj->use_item_no, -1);
    EXPECT_EQ(obj->status_error_info_result, 0x10);
    EXPECT_EQ(obj->tame_level, 2);
    EXPECT_EQ(obj->action_tagid, action_list::NULL_);

    const Ref<BTL_ACTION_TARGETINFO> first = table.GetVISCOMMANDNextTarget(obj.get(), &monster);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->sub_unique_id, 1);
    EXPECT_EQ(first->target_scene_id, 128);
    EXPECT_EQ(first->hp, 25);
    EXPECT_EQ(first->hp_max, 40);
    EXPECT_EQ(first->metamorphose_unit_id, -1);
    EXPECT_EQ(table.GetVISCOMMANDNextTarget(obj.get(), &monster), nullptr);
    EXPECT_EQ(table.GetVISCOMMANDNextSelfReaction(obj.get()), nullptr);

    first->reaction = BTL_DMG_REACT::DMG;
    first->add_point = 9;
    // Held so that the old message info outlives its replacement and the two addresses can be
    // compared.
    const Ref<TARGET_MSG_INFO> old_info = first->msg_info;
    table.DelVISCOMMANDCurrTarget(*obj);
    table.DelVISCOMMANDCurrTarget(*obj);  // nothing left to give back
    EXPECT_EQ(obj->target_idnum, 0);
    const Ref<BTL_ACTION_TARGETINFO> retaken = table.GetVISCOMMANDNextTarget(obj.get(), &actor);
    // The record object itself is reused, but its fields are reset and its msg_info is a new
    // object.
    EXPECT_EQ(retaken, first);
    EXPECT_EQ(retaken->sub_unique_id, 1);
    EXPECT_EQ(retaken->reaction, BTL_DMG_REACT::NO_REACT);
    EXPECT_EQ(retaken->add_point, 0);
    EXPECT_EQ(retaken->target_unit_id, 1000);
    EXPECT_NE(retaken->msg_info, old_info);

    table.AddVISCOMMANDTarget(*obj, *retaken);  // already at its capacity
    EXPECT_EQ(obj->target_idnum, 1);
}

TEST(VisCommandTable, TheCursorWalksToTheEndMarker) {
    VIS_COMMAND table;
    table.Initialize();
    BTL_CHARA_INFO actor = Combatant(1, 1001);
    for (int i = 0; i < 3; ++i) table.InitVISCOMMAND(table.SearchSpaceVISCOMMAND(0, 0).get(), nullptr, &actor, i + 1);
    // Both ids at -1 make this entry, in slot 3, the end marker: IsEndData is true on reaching it,
    // yet GetVISInfo still returns it once before giving null.
    const Ref<VIS_COMMAND_OBJ> marker = table.SearchSpaceVISCOMMAND(0, 0);
    marker->act_scene_id = marker->unit_id = -1;

    table.Rewind();
    EXPECT_EQ(table.GetCurrentVisCOMMAND(0), table.GetVISCOMMAND(0));
    EXPECT_EQ(table.GetCurrentVisCOMMAND(-1), nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(table.IsEndData());
        EXPECT_EQ(table.GetVISInfo(), table.GetVISCOMMAND(i));
    }
    EXPECT_TRUE(table.IsEndData());
    EXPECT_EQ(table.GetVISInfo(), marker);
    EXPECT_EQ(table.GetVISInfo(), nullptr);
    EXPECT_EQ(table.NowTableNo, 128);
    // Printing leaves the cursor at 0, so a call in the middle of a walk would start the walk
    // over.
    table.PrintVISCommandList();
    EXPECT_EQ(table.NowTableNo, 0);
}

TEST(VisCommandTable, DeathsAreCountedForActorsPastSceneZeroAndCopiesShareRecords) {
    VIS_COMMAND table;
    table.Initialize();
    BTL_CHARA_INFO actor = Combatant(2, 1002);
    BTL_CHARA_INFO monster = Combatant(128, 120);
    const Ref<VIS_COMMAND_OBJ> obj = table.SearchSpaceVISCOMMAND(VIS_COMMAND::_KX_BATTLE_TARGET_NUM, 1);
    table.InitVISCOMMAND(obj.get(), nullptr, &actor, 1);
    // DEAD and DEAD2 count as deaths and DMG does not, hence 2 out of three records.
    for (const BTL_DMG_REACT reaction : {BTL_DMG_REACT::DEAD, BTL_DMG_REACT::DMG, BTL_DMG_REACT::DEAD2}) {
        table.GetVISCOMMANDNextTarget(obj.get(), &monster)->reaction = reaction;
    }
    EXPECT_EQ(obj->CheckDeadNum(), 2);

    VIS_COMMAND_OBJ copy;
    copy.Copy(*obj);
    copy.target_info[1]->add_point = 30;
    EXPECT_EQ(obj->target_info[1]->add_point, 30);
    EXPECT_EQ(copy.p_chara_info, &actor);

    // The same records now count 0, because deaths are not counted for an actor in scene slot 0.
    obj->act_scene_id = 0;
    EXPECT_EQ(obj->CheckDeadNum(), 0);
    obj->Clear();
    EXPECT_EQ(obj->target_idmax, 0);
    EXPECT_TRUE(obj->target_info.empty());
    EXPECT_TRUE(obj->IsFree());
}

}  // namespace
}  // namespace kx
