/*
 * Checks which character motions the battle sequence player starts and for whom. The tests either
 * call the motion list's start function through Play or run one instruction through Start, then
 * read the slot's iprm and str arrays or the character itself. All of it acts on objects shared
 * with the fixture, such as the scene, the player and the current command, so a test changes those
 * first and starts second. The direct call answers 0 for started and 1 for refused, while an
 * instruction answers with a BPS_RET value.
 */
#include "app/field/kx_main_save.hpp"
#include "battle/action/result/brs_results.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "save/kx_save_data.hpp"
#include "start_handler_fixture.hpp"

namespace kx::test {
namespace {

using namespace btl_playseqfunc;

// Two party members and one monster, which is also the command's only target. Scene ids are not
// indices into battle_chara: the monster of scene 128 is entry 4 there.
class CharaMotion : public StartHandlerTest {
protected:
    CharaMotion() {
        Combatant(0, {0, 0, 0});
        Combatant(1, {10, 0, 0});
        Combatant(128, {0, 0, 100});
        Targets({128});
    }
    // A negative num stands for the number of names given. Tests pass num themselves to claim
    // fewer names than they hand over, such as 2 of 4, or 0 of 1.
    int Play(int scene_id, std::vector<std::string> names, int num = -1, int delay = 0) {
        return BPS_CHARA_MOTION_START(scene, scene_id, names, num < 0 ? static_cast<int>(names.size()) : num, delay);
    }
    /// The names of the only motion list running.
    std::vector<std::string> List() {
        const BTL_PLAY_SEQ& list = Only(BPS_CHARA_MOTION);
        // iprm[1] counts the names in use, so entries of str beyond it do not belong to the list.
        return {list.str.begin(), list.str.begin() + list.iprm[1]};
    }
    // Installs a new command for member 1, dropping whatever the previous one held. A test that
    // needs another actor must change act_scene_id after this call.
    void UseItem(int item) {
        info.vis_com_obj = MakeRef<VIS_COMMAND_OBJ>();
        info.vis_com_obj->act_scene_id = 1;
        info.vis_com_obj->use_item_no = static_cast<int16_t>(item);
    }
};

TEST_F(CharaMotion, AListKeepsItsCharacterItsNamesAndItsDelay) {
    ASSERT_EQ(Play(128, {"walk", "MOT_BASE"}, -1, 7), 0);
    const BTL_PLAY_SEQ& list = Only(BPS_CHARA_MOTION);
    EXPECT_EQ(list.iprm[0], 128);
    EXPECT_EQ(list.iprm[2], 7);
    EXPECT_EQ(List(), (std::vector<std::string>{"walk", "MOT_BASE"}));
    // A new list for the same character replaces it.
    ASSERT_EQ(Play(128, {"run"}), 0);
    EXPECT_EQ(List(), (std::vector<std::string>{"run"}));
    // The wait holds as long as a list is running and passes once InitSeqAll has emptied the
    // slots.
    EXPECT_EQ(Start(BPS_CHARA_MOTION_WAIT), BPS_RET_WAIT);
    player.InitSeqAll();
    EXPECT_EQ(Start(BPS_CHARA_MOTION_WAIT), BPS_RET_true);
}

TEST_F(CharaMotion, AListIsRefusedForWhomNoOneCanPlayIt) {
    EXPECT_EQ(Play(-1, {"walk"}), 1);
    EXPECT_EQ(Play(2, {"walk"}), 1);  // a party slot without a combatant
    EXPECT_EQ(Play(128, {"walk"}, 0), 1);
    // Entry 4 is the monster of scene 128. While it is not alive its list is refused, until
    // relife_flag below lets the dead play as well.
    chars.battle_chara[4].alive = false;
    EXPECT_EQ(Play(128, {"walk"}), 1);
    // A refusal must not leave a slot taken. This has to be read here, before the calls below that
    // do succeed.
    EXPECT_EQ(BusySlots(), 0);
    player.relife_flag = true;  // a revival's motions were loaded
    EXPECT_EQ(Play(128, {"walk"}), 0);
    // A temporary object has no combatant and plays as it is.
    EXPECT_EQ(Play(166, {"MOT_ITEM_UP"}), 0);
}

TEST_F(CharaMotion, CallMotionsFollowMemberZerosWeaponAlsoForAMonster) {
    // The expected names come from the same save query, so the test holds whichever weapon member
    // 0 carries.
    const bool sword = kx_main::SaveData().UserData.CheckSwordType(0) == 1;
    ASSERT_EQ(Play(128, {"MOT_CALL1", "MOT_CALL3"}), 0);
    EXPECT_EQ(List(), (std::vector<std::string>{sword ? "チームかかれ剣" : "チームかかれ",
                                                sword ? "チーム飛び剣" : "チーム飛び"}));
}

TEST_F(CharaMotion, AnOrdinaryItemPlaysTheItemMotionThenTheBaseMotion) {
    UseItem(238);
    // Four names are passed but only the first two count. MOT_ITEM_UP turns into the item motion
    // followed by the base motion, and MOT_ITEM_DOWN does not come through as the second entry.
    ASSERT_EQ(Play(1, {"MOT_ITEM_UP", "MOT_ITEM_DOWN", "", ""}, 2), 0);
    const std::vector<std::string> list = List();
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list[0], "アイテム");
    EXPECT_EQ(list[1], "MOT_BASE");
    // The lowering motion of an ordinary item ends the list before it.
    EXPECT_EQ(Play(1, {"MOT_ITEM_DOWN"}), 1);
    // On the last name given, the item motion reads no name past the list.
    ASSERT_EQ(Play(1, {"walk", "MOT_ITEM_UP"}, 2), 0);
    // Two names make three entries, since the item motion brings its base motion along, and
    // iprm[1] has to include the extra one.
    EXPECT_EQ(List(), (std::vector<std::string>{"walk", "アイテム", "MOT_BASE"}));
}

TEST_F(CharaMotion, TheInstructionCountsNoMoreNamesThanItGives) {
    // A count of 6 with four strings is cut to 4. A count of 0 is refused even with a name beside
    // it.
    EXPECT_EQ(Start(BPS_CHARA_MOTION, {I(6), S("a"), S("b"), S("c"), S("d")}), BPS_RET_true);
    EXPECT_EQ(List(), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(Start(BPS_CHARA_MOTION, {I(0), S("a"), S(""), S(""), S("")}), BPS_RET_false);
    EXPECT_EQ(Start(BPS_CHARA_MOTION), BPS_RET_false);
}

TEST_F(CharaMotion, TheChargeUpEffectIsSizedToTheActorAgainstMemberZero) {
    Chara(0).Width = 10.0f, Chara(0).Height = 20.0f;
    Chara(170);  // the charge-up effect object
    UseItem(0);
    // The effect is object 170, but its size follows the command's actor, so the actor has to be
    // the monster whose size the cases change.
    info.vis_com_obj->act_scene_id = 128;
    const struct {
        float width, height;
        // Against member 0's 10 x 20, a 30 x 30 actor is 3 and 1.5 times as large and gives 1.7 on
        // each axis; 24 x 46 is 2.4 and 2.3 times and gives 1.5; 20 x 60 gives its own ratios, 2
        // across and 3 high.
        Vec3 scale;
    } cases[] = {{30, 30, Vec3(1.7f)}, {24, 46, Vec3(1.5f)}, {20, 60, Vec3(2.0f, 3.0f, 2.0f)}};
    for (const auto& each : cases) {
        Chara(128).Width = each.width, Chara(128).Height = each.height;
        ASSERT_EQ(Play(170, {"ためる"}), 0);
        EXPECT_EQ(Chara(170).GetScale(), each.scale) << each.width << " x " << each.height;
    }
    // Without member 0 there is nothing to measure against.
    scene.DeleteChara(0);
    ASSERT_EQ(Play(170, {"ためる全"}), 0);
    // The last case left the scale at 2, 3, 2, so a 1 here shows that it is set anew rather than
    // kept.
    EXPECT_EQ(Chara(170).GetScale(), Vec3(1.0f));
}

TEST_F(CharaMotion, TheActorsGroupIsPlacedAtItsLabelAndPlays) {
    // Member 0 stands at the origin, so only a real placement brings it to 5, 0, 5. Member 1 keeps
    // its place.
    chars.battle_chara[0].pos_info.base_pos = {5, 0, 5};
    ASSERT_EQ(Start(BPS_MOTION2, {S("CHR_ACT_GRP"), S("walk"), S("POS_BASE_CMD"), I(1)}), BPS_RET_true);
    EXPECT_EQ(Chara(0).GetPosition(), Vec3(5, 0, 5));
    EXPECT_EQ(Chara(1).GetPosition(), Vec3(10, 0, 0));
    EXPECT_EQ(Slots(BPS_CHARA_MOTION).size(), 2u);
    EXPECT_EQ(Start(BPS_MOTION2, {S("CHR_ACT_GRP"), S("POS_BASE_CMD"), I(1)}), BPS_RET_false);  // no name
    EXPECT_EQ(Start(BPS_MOTION2, {S("c002_bigbang_cam"), S("walk")}), BPS_RET_true);
}

TEST_F(CharaMotion, AHitMotionPlaysOnlyOnACurrentTargetThatReacts) {
    Target(0).reaction = BTL_DMG_REACT::FAINT;
    EXPECT_EQ(Start(BPS_MOTION2_HIT, {S("CHR_TGT"), S("walk")}), BPS_RET_false);
    Target(0).reaction = BTL_DMG_REACT::DMG;
    // The reaction would now do, but index 1 lies past the command's single target.
    player.target_index = 1;
    EXPECT_EQ(Start(BPS_MOTION2_HIT, {S("CHR_TGT"), S("walk")}), BPS_RET_false);
    EXPECT_EQ(BusySlots(), 0);
}

TEST_F(CharaMotion, AFailedSpellEndsTheList) {
    ctrl.vis_com_obj.action_result = BTL_CHECK_ACTSTS::NGMP;
    EXPECT_EQ(Start(BPS_SPELL_CHECK), BPS_RET_EXIT);
    ctrl.vis_com_obj.action_result = BTL_CHECK_ACTSTS::OK;
    EXPECT_EQ(Start(BPS_SPELL_CHECK), BPS_RET_true);
    // Without motion parameters no spell motion starts.
    EXPECT_EQ(Start(BPS_SPELL_MOTION), BPS_RET_false);
}

TEST_F(CharaMotion, TheSpellIsCastBeforeTheWaitForItsMotionLetsTheListGoOn) {
    const std::string spell = btl_ext_func::GetBtlMotName(1000, btl_ext_func::BTL_MOT_NAME::SPELL);
    ASSERT_FALSE(spell.empty());
    Motions(Chara(0), {{spell, 0, 20, 1}, {"stand", 0, 40, 2}});
    Params(btl_ext_func::CheckPCUnitID(0));
    ctrl.act_scene_id = 0;
    Chara(0).SetMotion("stand", MTN::NO_INT);
    // A motion that was asked for becomes the current one only with the next step, so "stand"
    // needs this step to be playing before the spell starts.
    Chara(0).StepMotion(1.0f);
    ASSERT_EQ(Start(BPS_SPELL_MOTION), BPS_RET_true);
    // In the frame that asks for the spell motion the caster still stands: the wait holds the list all the same.
    EXPECT_EQ(Chara(0).GetNowMotionName(), "stand");
    EXPECT_EQ(Start(BPS_WAIT_SPELL_MOT), BPS_RET_WAIT);
    Chara(0).StepMotion(1.0f);
    EXPECT_EQ(Chara(0).GetNowMotionName(), spell);
    EXPECT_EQ(Start(BPS_WAIT_SPELL_MOT), BPS_RET_WAIT);
    // The bound of 40 steps keeps a motion that never ends from hanging the test; the check below
    // then fails instead.
    for (int frame = 0; frame < 40 && !Chara(0).CheckMotionEnd(); ++frame) Chara(0).StepMotion(1.0f);
    EXPECT_EQ(Start(BPS_WAIT_SPELL_MOT), BPS_RET_true);
}

}  // namespace
}  // namespace kx::test
