/*
 * Checks the instructions that place, turn and scale characters and loaded objects. A duration of
 * 0 changes the character at once and takes no slot, while a longer one fills a slot with a
 * target, an amount per step and a count. The slots are inspected without being run, so a
 * character stays where it stood until a test moves it. The direct start functions return 0 for
 * success and 1 for refusal, unlike the handlers, which answer with BPS_RET values.
 */
#include <cmath>
#include <numbers>

#include "battle/present/btl_ext_func.hpp"
#include "start_handler_fixture.hpp"

namespace kx::test {
namespace {

using namespace btl_playseqfunc;

constexpr float kPi = std::numbers::pi_v<float>;

// The actor is scene 0 at the origin and the only target is scene 128, 100 along z. The target's
// combatant entry is battle_chara[4], which the tests edit to change its base position or life.
class Placing : public StartHandlerTest {
protected:
    Placing() {
        Combatant(0, {0, 0, 0});
        Combatant(128, {0, 0, 100});
        Targets({128});
    }
    // Registers a named object as if its load had finished, with a character in its scene slot.
    // The entry is marked used, so a second object in the same test gets an entry of its own.
    void TmpObj(std::string_view name, int scene_id) {
        BTL_TMP_OBJ_INFO& inf = *player.GetTmpObjInfo();
        inf.used = true;
        inf.path = name;
        inf.scene_id = scene_id;
        inf.loading = BPS_LOAD_STAT::END;
        Chara(scene_id);
    }
};

TEST_F(Placing, AMoveCoversItsWayInTheScaledFramesAndReplacesTheCharactersLastMove) {
    ASSERT_EQ(BPS_MOVE2_START(scene, 128, 0, 0, 120, 10), 0);
    const BTL_PLAY_SEQ& move = Only(BPS_MOVE2);
    EXPECT_EQ(move.iprm[0], 128);
    EXPECT_EQ(move.cnt, 10);  // counted down by two a frame
    // The way is 20 long and a count of 10 lowered by two a frame lasts 5 frames, so a step covers
    // 4. The count itself stays in game frames, unlike a turn's, which is scaled when it starts.
    EXPECT_NEAR(move.vec[1].z, 4.0f, 1e-4f);
    EXPECT_EQ(Vec3(move.vec[0]), Vec3(0, 0, 120));
    killSameSceneIDSeq_BPS_MOVE2_Internal(128);
    EXPECT_TRUE(Slots(BPS_MOVE2).empty());
    // A move to where the character stands has no way to go.
    ASSERT_EQ(BPS_MOVE2_START(scene, 128, 0, 0, 100, 10), 0);
    EXPECT_EQ(Vec3(Only(BPS_MOVE2).vec[1]), Vec3(0.0f));
    // A character whose combatant is dead cannot be moved, even though it is still in the scene.
    chars.battle_chara[4].alive = false;
    EXPECT_EQ(BPS_MOVE2_START(scene, 128, 0, 0, 120, 10), 1);
    EXPECT_EQ(BPS_MOVE2_START(scene, 140, 0, 0, 120, 10), 1);  // no character
}

TEST_F(Placing, ATurnTakesThePlainDifferenceAndAtLeastOneFrame) {
    // The short way between these angles is 20 degrees, but the turn goes the long way round: 340
    // degrees in 4 steps is 85 a step.
    const float from = -170.0f * kPi / 180.0f, to = 170.0f * kPi / 180.0f;
    Chara(128).SetRotation(Vec3(0, from, 0));
    ASSERT_EQ(BPS_ROTATION_START(scene, 128, to, 10), 0);
    EXPECT_EQ(Only(BPS_ROTATION).cnt, 4);
    EXPECT_FLOAT_EQ(Only(BPS_ROTATION).fprm[0] * 4.0f, to - from);  // 340 degrees
    EXPECT_FLOAT_EQ(Only(BPS_ROTATION).fprm[1], to);
    player.InitSeqAll();
    // One game frame scales to none at 15 a second.
    ASSERT_EQ(BPS_ROTATION_START(scene, 128, to, 1), 0);
    // The count is raised to 1, so the single step carries the whole difference.
    EXPECT_EQ(Only(BPS_ROTATION).cnt, 1);
    EXPECT_FLOAT_EQ(Only(BPS_ROTATION).fprm[0], to - from);
    EXPECT_EQ(BPS_ROTATION_START(scene, 140, to, 10), 1);
}

TEST_F(Placing, TemporaryObjectsArePlacedTurnedAndScaledByName) {
    TmpObj("slash", 170);
    TmpObj("shuchusen", 171);
    EXPECT_EQ(Start(BPS_SET_POS, {S("slash"), F(1), F(2), F(3)}), BPS_RET_true);
    EXPECT_EQ(Chara(170).GetPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(Start(BPS_SET_ROT, {S("slash"), F(0), F(1.5f), F(0)}), BPS_RET_true);
    EXPECT_EQ(Chara(170).GetRotation(), Vec3(0, 1.5f, 0));
    EXPECT_EQ(Start(BPS_SET_SCALE, {S("slash"), F(2), F(2), F(2)}), BPS_RET_true);
    EXPECT_EQ(Chara(170).GetScale(), Vec3(2.0f));
    // The speed lines are given ten times their scale.
    EXPECT_EQ(Start(BPS_SET_SCALE, {S("shuchusen"), F(10), F(10), F(10)}), BPS_RET_true);
    EXPECT_EQ(Chara(171).GetScale(), Vec3(1.0f));
    EXPECT_EQ(Start(BPS_SET_POS, {S("ice"), F(1), F(2), F(3)}), BPS_RET_false);
    EXPECT_EQ(Start(BPS_SET_POS), BPS_RET_false);
}

TEST_F(Placing, AScalingStepGrowsTowardsItsTargetOverAtLeastOneFrame) {
    TmpObj("shuchusen", 171);
    ASSERT_EQ(Start(BPS_MOVE_SCALE, {S("shuchusen"), F(30), F(30), F(30), I(10)}), BPS_RET_true);
    const BTL_PLAY_SEQ& grow = Only(BPS_MOVE_SCALE);
    EXPECT_EQ(grow.cnt, 4);
    // The name brings the division by ten, so 30 becomes 3. Growing from 1 to 3 in 4 steps adds
    // 0.5 a step.
    EXPECT_EQ(Vec3(grow.vec[0]), Vec3(3.0f));
    EXPECT_FLOAT_EQ(grow.vec[1].x, 0.5f);
    player.InitSeqAll();
    // No frames at all is refused, whereas a short duration still gets one step.
    EXPECT_EQ(BPS_MOVE_SCALE_START(scene, 171, 2, 2, 2, 0), 1);
    ASSERT_EQ(BPS_MOVE_SCALE_START(scene, 171, 2, 2, 2, 2), 0);
    EXPECT_EQ(Only(BPS_MOVE_SCALE).cnt, 1);
    // The direct start knows only the scene id and takes the scale as given: from 1 to 2 in one
    // step adds 1, with no division by ten.
    EXPECT_EQ(Vec3(Only(BPS_MOVE_SCALE).vec[1]), Vec3(1.0f));
    // An object the runner has not loaded is no object.
    EXPECT_EQ(Start(BPS_MOVE_SCALE, {S("ice"), F(1), F(1), F(1), I(10)}), BPS_RET_false);
}

TEST_F(Placing, ActorAndTargetFaceEachOtherUnlessTheTargetKeepsItsFacing) {
    ASSERT_EQ(Start(BPS_TO_FACE, {I(0)}), BPS_RET_true);
    EXPECT_FLOAT_EQ(Chara(0).GetRotation().y, 0.0f);
    // Half a turn may come out as plus or minus pi, and both face the same way.
    EXPECT_FLOAT_EQ(std::fabs(Chara(128).GetRotation().y), kPi);

    Chara(128).SetRotation(Vec3(0.0f, 1.0f, 0.0f));
    Params(100).flg = BTL_MOTION_PARAM::kNoImpactRot;
    ASSERT_EQ(Start(BPS_TO_FACE, {I(0)}), BPS_RET_true);
    EXPECT_FLOAT_EQ(Chara(128).GetRotation().y, 1.0f);

    // An actor on the target's base has no direction to face: it keeps its angle.
    chars.battle_chara[0].pos_info.base_pos = {0, 0, 100};
    Chara(0).SetRotation(Vec3(0.0f, 0.5f, 0.0f));
    ASSERT_EQ(Start(BPS_TO_FACE, {I(0)}), BPS_RET_true);
    EXPECT_FLOAT_EQ(Chara(0).GetRotation().y, 0.5f);

    // Without the target's entry, or a target at the index, there is no one to face.
    player.target_index = 1;
    EXPECT_EQ(Start(BPS_TO_FACE), BPS_RET_false);
    player.target_index = 0;
    Target(0).target_scene_id = 140;
    EXPECT_EQ(Start(BPS_TO_FACE), BPS_RET_false);
}

TEST_F(Placing, PositionLabelsNameBasePositionsOrPoses) {
    // The start value matches no expected result, so a call that left the position unwritten would
    // show.
    Vec3 pos(9.0f);
    chars.battle_chara[4].pos_info.base_pos = {3, 0, 90};
    EXPECT_TRUE(getPos_BPS_MOTION2_MOVE2_Internal(scene, ctrl, 128, "POS_BASE_CMD", pos));
    EXPECT_EQ(pos, Vec3(3, 0, 90));
    // The scene id passed is the actor's, yet the label picks the current target's base position.
    EXPECT_TRUE(getPos_BPS_MOTION2_MOVE2_Internal(scene, ctrl, 0, "POS_TGT_ATK", pos));
    EXPECT_EQ(pos, Vec3(3, 0, 90));
    // A failed lookup also clears the position to the origin, so callers must go by the result and
    // not by the value.
    EXPECT_FALSE(getPos_BPS_MOTION2_MOVE2_Internal(scene, ctrl, 140, "POS_BASE_ATK", pos));
    EXPECT_EQ(pos, Vec3(0.0f));
    EXPECT_FALSE(getPos_BPS_MOTION2_MOVE2_Internal(scene, ctrl, 0, "", pos));
    // A word that is no keyword places at pose 0: the origin.
    EXPECT_TRUE(getPos_BPS_MOTION2_MOVE2_Internal(scene, ctrl, 0, "ANYWHERE", pos));
    EXPECT_EQ(pos, Vec3(0.0f));

    // Keywords are matched with their case, and an unknown or empty word gives 0. The empty word
    // is refused by the position lookup above, although it has a pose id here.
    const std::pair<std::string_view, int> poses[] = {{"POS_ACT", 8},        {"POS_TGT_SIDE_F", 27}, {"POS_TGT_F", 32},
                                                      {"POS_TGT_GRP_F", 25}, {"pos_act", 0},         {"", 0}};
    for (const auto& [word, id] : poses) EXPECT_EQ(GetPosID(word), id) << word;
}

TEST_F(Placing, ResettingAllPositionsStopsEveryTurn) {
    // Both the actor and the target are turning, so stopping just one of them would fail the test.
    ASSERT_EQ(BPS_ROTATION_START(scene, 128, 1.0f, 10), 0);
    ASSERT_EQ(BPS_ROTATION_START(scene, 0, 1.0f, 10), 0);
    EXPECT_EQ(Start(BPS_RESET_POSITION_ALL, {I(0)}), BPS_RET_true);
    EXPECT_TRUE(Slots(BPS_ROTATION).empty());
    EXPECT_EQ(Start(BPS_RESET_POSITION_ALL), BPS_RET_false);
}

TEST_F(Placing, AMoveByNameGoesToItsLabelAtOnceOrOverFrames) {
    chars.battle_chara[4].pos_info.base_pos = {0, 0, 80};
    ASSERT_EQ(Start(BPS_MOVE2, {S("CHR_TGT"), S("POS_BASE_CMD"), I(0)}), BPS_RET_true);
    EXPECT_EQ(Chara(128).GetPosition(), Vec3(0, 0, 80));
    EXPECT_TRUE(Slots(BPS_MOVE2).empty());

    // The character now stands at 80, so moving the base back to 100 gives the timed move some way
    // to go.
    chars.battle_chara[4].pos_info.base_pos = {0, 0, 100};
    ASSERT_EQ(Start(BPS_MOVE2, {S("SCENE_128"), S("POS_BASE_CMD"), I(10)}), BPS_RET_true);
    EXPECT_EQ(Vec3(Only(BPS_MOVE2).vec[0]), Vec3(0, 0, 100));
    // A second move of the same character replaces the first.
    ASSERT_EQ(Start(BPS_MOVE2, {S("SCENE_128"), S("POS_ACT_ATK"), I(10)}), BPS_RET_true);
    // The lookup must find the later move, whose destination is the actor's base at the origin
    // instead of 100.
    EXPECT_EQ(Vec3(Only(BPS_MOVE2).vec[0]), Vec3(0.0f));
    EXPECT_EQ(Start(BPS_MOVE2, {S("SCENE_140"), S("POS_BASE_CMD"), I(10)}), BPS_RET_false);
    EXPECT_EQ(Start(BPS_MOVE2, {S("SCENE_128"), S(""), I(10)}), BPS_RET_false);
}

TEST_F(Placing, AMoveRelativeToTheFieldTurnsItsPointByTheFieldAngle) {
    // A quarter turn carries the point 10 along z to 10 along x.
    info.field_angle = kPi / 2.0f;
    ASSERT_EQ(Start(BPS_MOVE3, {S("CHR_ACT"), S("FIELD"), F(0), F(0), F(10), I(0)}), BPS_RET_true);
    const Vec3 at = Chara(0).GetPosition();
    EXPECT_NEAR(at.x, 10.0f, 1e-4f);
    EXPECT_NEAR(at.z, 0.0f, 1e-4f);
    // Neither a character nor the field: the point itself.
    ASSERT_EQ(Start(BPS_MOVE3, {S("CHR_ACT"), S("NOWHERE"), F(1), F(2), F(3), I(4)}), BPS_RET_true);
    // The timed form is carried out by a BPS_MOVE2 step, so a later move by name can replace it
    // too.
    EXPECT_EQ(Vec3(Only(BPS_MOVE2).vec[0]), Vec3(1, 2, 3));
    EXPECT_EQ(Only(BPS_MOVE2).cnt, 4);
}

TEST_F(Placing, TurnsFaceACharacterOrASideAngle) {
    info.field_angle = 0.5f;
    const struct {
        std::string_view word;
        float yaw;
    } cases[] = {
        {"CHR_ACT", kPi},  // the actor at the origin, seen from 128
        {"ROT_FRONT", 0.5f - kPi},
        {"ROT_BACK", 0.5f},
        {"ROT_ACT_SIDE", 0.5f},
        {"ROT_ACT_RIGHT", 0.5f - kPi / 2.0f},
        {"ROT_TGT_SIDE", 0.5f - kPi},
    };
    for (const auto& each : cases) {
        // Without a duration the angle is set at once and can be read from the character.
        ASSERT_EQ(Start(BPS_ROTATION, {S("SCENE_128"), S(each.word), I(0)}), BPS_RET_true) << each.word;
        const float yaw = Chara(128).GetRotation().y;
        // Angles that differ by full turns are equal, so the difference is reduced to within half
        // a turn before it is compared.
        EXPECT_NEAR(std::remainder(yaw - each.yaw, 2.0f * kPi), 0.0f, 1e-4f) << each.word << ": " << yaw;
    }
    chars.battle_chara[4].pos_info.baserot = 1.25f;
    ASSERT_EQ(Start(BPS_ROTATION, {S("SCENE_128"), S("ROT_BASE"), I(10)}), BPS_RET_true);
    EXPECT_FLOAT_EQ(Only(BPS_ROTATION).fprm[1], 1.25f);
    // An unknown turn word is refused, whereas an unknown position label falls back to pose 0.
    EXPECT_EQ(Start(BPS_ROTATION, {S("SCENE_128"), S("ROT_SIDEWAYS"), I(0)}), BPS_RET_false);
    chars.battle_chara[4].alive = false;
    EXPECT_EQ(Start(BPS_ROTATION, {S("SCENE_128"), S("ROT_BACK"), I(0)}), BPS_RET_false);
}

}  // namespace
}  // namespace kx::test
