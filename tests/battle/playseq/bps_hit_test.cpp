/*
 * Checks the instructions for hits, guard sounds, effects on each target, screen blurs and fades,
 * a monster's escape, object visibility and deaths. Start or a direct call takes a slot of the
 * player, and the test reads back the numbers stored there before the slot has run. InitSeqAll
 * stands between two parts of a test where an earlier slot would spoil the next lookup or count.
 * Sounds are read from PresentLog, which keeps adding up until it is cleared.
 */
#include <numbers>

#include "battle/core/ai_param.hpp"
#include "start_handler_fixture.hpp"

namespace kx::test {
namespace {

using namespace btl_playseqfunc;

// One member faces one monster, which is the command's only target and has entry 4 in
// battle_chara.
class HitsAndScreen : public StartHandlerTest {
protected:
    // No motion parameters are set here: a test that expects a hit to land must call Params(100)
    // for the monster's unit first.
    HitsAndScreen() {
        Combatant(0, {0, 0, 0});
        Combatant(128, {0, 0, 100});
        Targets({128});
    }
    /// A temporary object of that name at the scene slot, ready.
    void TmpObj(std::string_view name, int scene_id) {
        BTL_TMP_OBJ_INFO& inf = *player.GetTmpObjInfo();
        inf.used = true;
        inf.path = name;
        inf.scene_id = scene_id;
        // The entry counts as loaded from the start, and the character added below gives its scene
        // slot something to show or hide.
        inf.loading = BPS_LOAD_STAT::END;
        Chara(scene_id);
    }
};

TEST_F(HitsAndScreen, AHitNeedsItsTargetsEntryCharacterAndMotionParameters) {
    // Hit answers 1 when it refuses and 0 when it lands. The missing record is tried first, then a
    // record whose unit has no parameters.
    EXPECT_EQ(Hit(scene, 0, nullptr), 1);
    EXPECT_EQ(Hit(scene, 0, &Target(0)), 1);  // no motion parameters for unit 100
    Params(100);
    Target(0).reaction = BTL_DMG_REACT::DMG;
    EXPECT_EQ(Hit(scene, 0, &Target(0)), 0);
    // A target whose scene has no combatant entry is refused rather than read.
    Target(0).target_scene_id = 140;
    // The character is created so that the combatant entry is the only thing lacking in scene 140.
    Chara(140);
    EXPECT_EQ(Hit(scene, 0, &Target(0)), 1);
    // Index 3 is past the single target. The instruction still answers true, so a hit on nobody
    // does not stop the list.
    player.target_index = 3;
    EXPECT_EQ(Start(BPS_HIT), BPS_RET_true);
}

TEST_F(HitsAndScreen, AGuardSoundsForAGuardAndForALightHitOnAGuardingTarget) {
    Params(100);
    // With 100 hit points the damage in the cases reads directly as a percentage.
    chars.battle_chara[4].sts_param.hp = {100, 100};
    BTL_ACTION_TARGETINFO& target = Target(0);
    const struct {
        BTL_DMG_REACT reaction;
        bool guarding;
        int points;
        std::vector<int> sounds;
    } cases[] = {
        {BTL_DMG_REACT::DMG, true, 10, {26}},  // under 15 of 100: a light guarded hit
        {BTL_DMG_REACT::DMG, true, 20, {15}},  // the plain hit sound of a monster struck
        {BTL_DMG_REACT::DMG, false, 10, {15}}, {BTL_DMG_REACT::GUARD, false, 0, {26}},
        {BTL_DMG_REACT::FAINT, false, 0, {}},
    };
    for (const auto& each : cases) {
        // Without clearing, the sounds of the earlier cases would be compared as well.
        PresentLog().Clear();
        target.reaction = each.reaction;
        target.result_status = each.guarding ? ai_param::BTL_STATUS_GUARD : 0;
        target.add_point = each.points;
        EXPECT_EQ(Hit(scene, 130, &target), 0);  // by another monster, whose weapon does not count
        std::vector<int> sounds;
        for (const PRESENT_LOG::Entry& entry : PresentLog().sounds) sounds.push_back(entry.a);
        EXPECT_EQ(sounds, each.sounds) << static_cast<int>(each.reaction) << " for " << each.points;
    }
}

TEST_F(HitsAndScreen, AnEffectOnEachTargetHoldsAtMostSixteenTargets) {
    std::vector<int> many;
    ctrl.vis_com_obj.target_info.clear();
    for (int i = 0; i < 18; ++i) {
        const auto target = MakeRef<BTL_ACTION_TARGETINFO>();
        // The ids run from 128 to 143 and then repeat, so targets 16 and 17 are 128 and 129 again
        // and the last one that fits is 143.
        target->target_scene_id = static_cast<int16_t>(128 + i % 16);
        ctrl.vis_com_obj.target_info.push_back(target);
    }
    // The count is kept apart from the vector and has to be set by hand to match it.
    ctrl.vis_com_obj.target_idnum = 18;
    ASSERT_EQ(Start(BPS_EACH_EFFECT, {S("fire"), S("burn"), I(10), S("CENTER")}), BPS_RET_true);
    const BTL_PLAY_SEQ& each = Only(BPS_EACH_EFFECT);
    // iprm[0] to iprm[15] hold the target ids and iprm[16] their number, which is why a
    // seventeenth id must not be stored: it would overwrite the count.
    EXPECT_EQ(each.iprm[16], 16);
    EXPECT_EQ(each.iprm[15], 143);
    EXPECT_EQ(each.iprm[17], 10);
    EXPECT_EQ(each.iprm[18], 0);
    EXPECT_EQ(each.iprm[19], 1);
    EXPECT_EQ(each.str[0], "fire");
    EXPECT_EQ(each.str[1], "burn");
    EXPECT_EQ(each.work[0], 2);
    // Only the slot's own id list is cut to 16; the command it carries still counts all 18
    // targets.
    EXPECT_EQ(each.vis_com_obj.target_idnum, 18);

    player.InitSeqAll();
    // Only the first name is required. The second name becomes empty, and iprm[17] and iprm[19],
    // which were 10 and 1 above, become 0.
    ASSERT_EQ(Start(BPS_EACH_EFFECT, {S("fire")}), BPS_RET_true);  // the rest default
    EXPECT_EQ(Only(BPS_EACH_EFFECT).str[1], "");
    EXPECT_EQ(Only(BPS_EACH_EFFECT).iprm[17], 0);
    EXPECT_EQ(Only(BPS_EACH_EFFECT).iprm[19], 0);
    EXPECT_EQ(Start(BPS_EACH_EFFECT), BPS_RET_false);
}

TEST_F(HitsAndScreen, BlursAndFadesLastAtLeastOneFrame) {
    ASSERT_EQ(Start(BPS_MOTION_BLUR, {I(80), I(10), I(1)}), BPS_RET_true);
    EXPECT_EQ(Only(BPS_MOTION_BLUR).iprm[0], 80);
    // 10 game frames at a factor just under one half come to 4.99 and are cut to 4.
    EXPECT_EQ(Only(BPS_MOTION_BLUR).iprm[1], 4);
    EXPECT_EQ(Only(BPS_MOTION_BLUR).step, 4);
    player.InitSeqAll();
    // Two game frames scale to none at 15 a second; the curve divides by the length.
    ASSERT_EQ(Start(BPS_MOTION_BLUR, {I(80), I(2), I(2)}), BPS_RET_true);
    EXPECT_EQ(Only(BPS_MOTION_BLUR).iprm[1], 1);

    info.bl_alpha = 0.5f;
    ASSERT_EQ(Start(BPS_BG_FADE, {F(1.0f), I(2)}), BPS_RET_true);
    // The fade follows the same rule: 2 game frames come to just under 1, are cut to 0 and then
    // raised to 1.
    EXPECT_EQ(Only(BPS_BG_FADE).cnt, 1);
    // fprm[1] is the distance from the current bl_alpha of 0.5 to fprm[0], so the fade starts from
    // what is on screen.
    EXPECT_FLOAT_EQ(Only(BPS_BG_FADE).fprm[1], Only(BPS_BG_FADE).fprm[0] - 0.5f);
    // One fade at a time.
    ASSERT_EQ(Start(BPS_BG_FADE, {F(0.5f), I(10)}), BPS_RET_true);
    // The new fade's 10 game frames give 4, and finding a single slot shows that the first fade is
    // gone.
    EXPECT_EQ(Only(BPS_BG_FADE).cnt, 4);
    EXPECT_EQ(Start(BPS_BG_FADE), BPS_RET_false);
}

TEST_F(HitsAndScreen, AFleeingMonsterRunsAwayFromWhereItFaces) {
    // A quarter turn about y makes the monster face along +x, so its way out must have a negative
    // x and almost no z.
    Chara(128).SetRotation(Vec3(0.0f, std::numbers::pi_v<float> / 2.0f, 0.0f));
    ctrl.act_scene_id = 128;
    ASSERT_EQ(Start(BPS_ESCAPE_E), BPS_RET_true);
    const Vec3 away(Only(BPS_ESCAPE_E).vec[0]);
    EXPECT_EQ(Only(BPS_ESCAPE_E).iprm[0], 128);
    // The length of the step is not fixed, only kept between 0.8 and 1; the small margin allows
    // for float rounding.
    EXPECT_GE(glm::length(away), 0.8f - 1e-5f);
    EXPECT_LE(glm::length(away), 1.0f + 1e-5f);
    EXPECT_LT(away.x, 0.0f);
    EXPECT_NEAR(away.z, 0.0f, 1e-5f);
    // The first escape still holds its slot, so it has to go before the count below can show that
    // the refused one took none.
    player.InitSeqAll();
    EXPECT_EQ(BPS_ESCAPE_E_START(scene, 131), 1);  // no character
    EXPECT_EQ(BusySlots(), 0);
}

TEST_F(HitsAndScreen, AnObjectIsShownOrHiddenByName) {
    TmpObj("fire", 170);
    ASSERT_EQ(Start(BPS_EFF_ACTIVE, {S("fire"), I(0)}), BPS_RET_true);
    EXPECT_FALSE(scene.IsActive(SCNID::CHARA, 170));
    ASSERT_EQ(Start(BPS_EFF_ACTIVE, {S("fire"), I(1)}), BPS_RET_true);
    EXPECT_TRUE(scene.IsActive(SCNID::CHARA, 170));
    // An unknown name changes nothing and lets the list go on, whereas a missing name is answered
    // with false.
    EXPECT_EQ(Start(BPS_EFF_ACTIVE, {S("ice"), I(0)}), BPS_RET_true);
    EXPECT_EQ(Start(BPS_EFF_ACTIVE), BPS_RET_false);
}

TEST_F(HitsAndScreen, TheImpactWaitHoldsWhileAnyKindOfImpactRuns) {
    EXPECT_EQ(Start(BPS_WAIT_IMPACT), BPS_RET_true);
    for (const BTL_PLAY_SEQ_ID id : {BPS_IMPACT, BPS_IMPACT2, BPS_IMPACT3}) {
        BTL_PLAY_SEQ* impact = player.GetSeq();
        impact->Init();
        impact->seq_id = id;
        EXPECT_EQ(Start(BPS_WAIT_IMPACT), BPS_RET_WAIT) << id;
        // Freeing the slot before the next round makes sure that each kind of impact holds the
        // wait by itself.
        impact->End();
    }
    EXPECT_EQ(Start(BPS_WAIT_IMPACT), BPS_RET_true);
}

TEST_F(HitsAndScreen, ADeathTakesASlotForTheActor) {
    ctrl.act_scene_id = 128;
    ASSERT_EQ(Start(BPS_DEAD), BPS_RET_true);
    EXPECT_EQ(Only(BPS_DEAD).iprm[0], 128);
    EXPECT_EQ(Only(BPS_DEAD).iprm[1], 0);
}

}  // namespace
}  // namespace kx::test
