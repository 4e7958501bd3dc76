/*
 * Tests how a walker moves against floors, walls and slopes, and the ray, pipe and triangle
 * queries beneath that. Terrain builds small collision meshes, and Mover carries position,
 * velocity and contact information from one step into the next. The MoveCheck tests run twice, as
 * the player and as another character, because both must obey the same walls. The later tests call
 * the queries directly and compare contact points with values that can be worked out by hand.
 */
#include "support/collision.hpp"

#include "field/object/collision/calc.hpp"
#include "field/object/collision/kx_move.hpp"

namespace kx {
namespace {

using test::IsAt;
using test::Terrain;
using enum COLATR_CHARA_ATARI;

constexpr auto kChara = COL_SELECT::CHARA;
constexpr auto kMap = STAGE_COL_FLAG::Map;
constexpr auto kWalker = COLATR_CHARA_PASS::CTRLCHR;

// Step overwrites the velocity with the wish and moves pos in place; the result tells whether a
// wall was met. info outlives the call because the next step asks it whether the mover already
// stands on a gangplank.
struct Mover {
    bool Step(Vec3 wanted) {
        velocity = wanted;
        return move::StageMoveCheck(kChara, kMap, pos, velocity, pos, info, kWalker, info.IsOnTarap(), player);
    }

    bool player;
    Vec3 pos;
    // Set from the wish and then changed by the check, so after a step it tells what was left of
    // the speed.
    Vec3 velocity;
    MoveCheckInfo info;
};

class MoveCheck : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(PlayerOrNot, MoveCheck, testing::Bool());

TEST_P(MoveCheck, AWallPushesTheMoverOutToItsWidth) {
    Terrain().Floor(0, {.foot = COLATR_CHARA_FOOT::Sand}).WallX(20).Build();
    Mover mover{GetParam()};
    EXPECT_TRUE(mover.Step({8, -1, 0}));
    // The step would end at x 8, but the wall at 20 keeps the mover 15 away, at 5. The fall of 1
    // is taken up by the floor.
    EXPECT_THAT(mover.pos, IsAt(5, 0, 0));
    EXPECT_TRUE(mover.info.foot);
    EXPECT_EQ(kx_move::GetFootSoundID(nullptr, mover.info.fpoly.get()), COLATR_CHARA_FOOT::Sand);
    EXPECT_THAT(mover.info.fpoly->normal(), IsAt(0, 1, 0));
}

TEST_P(MoveCheck, ABlockedStepIsRetriedOnceAtHalfSpeed) {
    // The wall at x 10 is marked for a different pass and does not hold this walker, who ends
    // beyond it.
    Terrain().Floor(0).WallX(60).WallX(10, {.pass = COLATR_CHARA_PASS::CTRLCHRONLY}).Build();
    Mover mover{GetParam()};
    EXPECT_TRUE(mover.Step({80, -1, 0}));
    EXPECT_THAT(mover.pos, IsAt(40, 0, 0));
    EXPECT_TRUE(mover.Step({80, -1, 0}));
    EXPECT_THAT(mover.pos, IsAt(40, 0, 0));
    // The first step of 80 would pass the wall at 60, and its half ends at 40. From there both 80
    // and 40 are blocked, so the mover stays, with the speed halved twice to 20.
    EXPECT_THAT(mover.velocity, IsAt(20, -1, 0));
}

TEST_P(MoveCheck, TheGroundCatchesFeetWithinTheGapUnlessTheyRise) {
    Terrain().Floor(0).Build();
    // Feet 3 above the floor are drawn down to it, unless they rise, even by 0.2. From 9 a fall of
    // 1 ends at 8, still too high to be caught.
    for (const auto& [height, speed, expected] :
         {std::tuple(3.0f, 0.0f, 0.0f), {3.0f, 0.2f, 3.2f}, {9.0f, -1.0f, 8.0f}}) {
        Mover mover{GetParam(), {0, height, 0}};
        EXPECT_FALSE(mover.Step({0, speed, 0}));
        EXPECT_THAT(mover.pos, IsAt(0, expected, 0));
        EXPECT_EQ(mover.info.foot, expected == 0.0f);
    }
}

TEST_P(MoveCheck, OnTheGangplankOtherWallsDoNotCount) {
    Terrain().Floor(0, {.atari = SHIP_TARAP}).WallX(20).Build();
    Mover mover{GetParam()};
    // The gangplank is known only from the step before, so the mover has to touch it once before
    // the wall at 20 can be ignored.
    mover.Step({0, -1, 0});
    EXPECT_FALSE(mover.Step({30, -1, 0}));
    EXPECT_THAT(mover.pos, IsAt(30, 0, 0));
}

TEST_P(MoveCheck, RandomInputNeverLeavesAClosedRoom) {
    Terrain room;
    room.Floor(0).WallX(-100).WallX(100).WallZ(-100).WallZ(100);
    room.Quad({30, 0, -100}, {100, 35, -100}, {100, 35, 100}, {30, 0, 100});        // a slope along one side
    room.Quad({-100, -9, 10}, {-100, 200, 10}, {-70, 200, 100}, {-70, -9, 100});    // an acute corner
    room.Quad({-100, 4, -100}, {30, 4, -100}, {30, 4, -50}, {-100, 4, -50});        // a step
    room.Quad({-100, 0, -50}, {-100, 4, -50}, {30, 4, -50}, {30, 0, -50}).Build();  // and its riser

    // A fixed seed makes a failure come back at the same step.
    engine::Random random(7);
    Mover mover{GetParam()};
    Vec3 wanted;
    Vec3 low(1e9f), high(-1e9f);
    for (int step = 0; step < 100'000; ++step) {
        if (step % 16 == 0)
            wanted = engine::FromEuler({0, random.Range(0.0f, 360.0f), 0}) * Vec3(0, 0, random.Range(0.0f, 12.0f));
        // Gravity adds 1.2 a step up to a fall of 5. On the ground it starts from 0 again, so the
        // walker is pressed lightly down and follows the slope.
        wanted.y = std::max((mover.info.foot ? 0.0f : mover.velocity.y) - 1.2f, -5.0f);
        mover.Step(wanted);
        const Vec3 p = mover.pos;
        // The slope rises 35 over the 70 units from x 30 to 100, half a unit for each one. The
        // last bound in the check below is the slanting wall, from z 10 at x -100 to z 100 at x
        // -70.
        const float ground = std::max(0.0f, (p.x - 30.0f) * 0.5f);
        // A push-out can leave the feet in the slope until the next step.
        ASSERT_TRUE(std::abs(p.x) < 100 && std::abs(p.z) < 100 && p.y > std::max(ground - 8.0f, -0.01f) && p.y < 60 &&
                    p.z < 10 + 3 * (p.x + 100))
            << "step " << step << ": " << p.x << ", " << p.y << ", " << p.z;
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // Guards against an empty success: a walker stuck in one place would keep every bound above.
    // He must have crossed most of the room and climbed far up the slope.
    EXPECT_GT(high.x - low.x, 160.0f);
    EXPECT_GT(high.y, 25.0f);
}

// Two banks 6 thick meet in a corner: one along z whose face is at x = 0, one along x whose face is at z = 100. A
// walker pressed into them, at whatever angle and speed, from close by or from within the reach of its wall pipe, stays
// on their near side, sliding along the one or stopped in the corner, and never comes out in a bank or beyond it.
TEST_P(MoveCheck, AWalkerPressedAtThinWallsNeverGoesThroughThem) {
    Terrain().Floor(0).Box({-6, 0, -500}, {0, 60, 106}).Box({-6, 0, 100}, {500, 60, 106}).Build();
    for (const float away : {1.0f, 3.0f, 12.0f}) {
        for (const float angle : {0.0f, 20.0f, 45.0f, 60.0f, 75.0f, 88.0f}) {
            // At 25 a step the walker could clear a bank of 6 in one move, so checking where he
            // ends would not be enough.
            for (const float speed : {2.0f, 5.0f, 10.0f, 25.0f}) {
                Mover mover{GetParam(), {away, 0, 60}};
                // At 0 degrees he heads straight for the face at x 0; at 88 he runs almost along
                // it towards the one at z 100.
                const Vec3 heading(-std::cos(glm::radians(angle)), 0, std::sin(glm::radians(angle)));
                for (int step = 0; step < 30; ++step) {
                    mover.Step(heading * speed + Vec3(0, -1, 0));
                    ASSERT_TRUE(mover.pos.x >= 0.0f && mover.pos.z <= 100.0f)
                        << "from " << away << " at " << angle << " degrees, " << speed << " a step: step " << step
                        << " ends at " << mover.pos.x << ", " << mover.pos.z;
                }
            }
        }
    }
}

TEST(Collision, ThePlayerClimbsAFaceThatIsMarkedForIt) {
    Terrain().Floor(0).WallX(18, {.touch_attr = COLATR_CHARA_TOUCH_ATTR::CLIMB_SLOPE}).Build();
    Mover mover{true};
    mover.Step({1, -1, 0});
    // The face is 17 away after the step, beyond the 15 at which a wall pushes back. The player is
    // lifted by 1.5 instead of being held on the floor at 0.
    EXPECT_THAT(mover.pos, IsAt(1, 1.5f, 0));
}

TEST(Collision, APassableSheetHidesNothingInItsOwnMesh) {
    // The water at 35 can be passed, so searches from above must go on to the floor at 30 in the
    // same mesh.
    const auto map = Terrain().Floor(0).Floor(30).Floor(35, {.atari = WATER, .pass = kWalker}).Build();
    Ref<CCPoly> poly;
    Vec3 contact;
    EXPECT_TRUE(move::StageCheckHitVertical(kChara, kMap, {1, 50, 2}, -100, poly, contact, kWalker));
    EXPECT_THAT(contact, IsAt(1, 30, 2));
    EXPECT_TRUE(move::StageCheckHitVertical(kChara, kMap, {1, -40, 2}, 100, poly, contact, kWalker));
    EXPECT_THAT(contact, IsAt(1, 0, 2));
    // The two foot searches take the same arguments and must agree.
    for (const auto search : {move::StageGetFootPolyMoveSphere, move::StageGetFootPolyCylinderConsole}) {
        EXPECT_TRUE(search(kChara, kMap, {1, 45, 2}, 20, 4, poly, contact, kWalker, false));
        EXPECT_THAT(contact, IsAt(1, 30, 2));
    }
    MoveCheckInfo info;
    kx_move::Stage_kxGetCPolyAttr(kChara, kMap, info, {1, 31, 2}, 10);
    // The sheet that does not hold the walker is still reported as water, 4 above the point that
    // is asked about.
    EXPECT_TRUE(info.water);
    EXPECT_THAT(info.water_pos, IsAt(1, 35, 2));

    EXPECT_FALSE(move::StageCheckHitVertical(COL_SELECT::TILE, kMap, {1, 50, 2}, -100, poly, contact, kWalker));
    map->set_active(false);
    EXPECT_FALSE(move::StageCheckHitVertical(kChara, kMap, {1, 50, 2}, -100, poly, contact, kWalker));
    // poly still held a polygon from the earlier hits, so a search that fails has to clear it.
    EXPECT_FALSE(poly);
}

TEST(Collision, APolygonKeepsTheShapeThatWasStruckAndFacesOutWhenMirrored) {
    const auto wall = Terrain().WallX(20).Build();
    // Mirroring puts the wall at x -20 and reverses the winding of its triangles; the normal must
    // still point towards the ray's start.
    wall->set_localScale({-1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(move::StageCheckHit(kChara, kMap, {0, 1, 2}, {-50, 1, 2}, hit, true, kWalker));
    const CCPoly poly(hit);
    // The polygon keeps its own vertices, so they can be read after the wall is gone. One made
    // from the old hit afterwards has no triangle and gets the index -1.
    wall->DestroyNow();
    EXPECT_THAT(poly.normal(), IsAt(1, 0, 0));
    EXPECT_FLOAT_EQ(poly.Vert0().x, -20.0f);
    EXPECT_EQ(CCPoly(hit).triangleIndex, -1);
}

TEST(Collision, TwoCollidersOfOneNameAreBothListed) {
    Terrain().WallX(10).Build();
    Terrain().WallX(20).Build();
    EXPECT_EQ(move::StageGetCylinderHitList(kChara, kMap, {0, 100, 0}, {30, 100, 0}, 4).size(), 2u);
    // The pipe ends at x 9, short of the wall at 10: its radius of 4 widens it but does not
    // lengthen it.
    EXPECT_FALSE(move::StageCheckHitsPipeConsole(kChara, kMap, {0, 100, 0}, {9, 100, 0}, 4, kWalker));
}

TEST(Collision, AStopWallEndsASlide) {
    Terrain().WallX(10, {.atari = STOPSLIP}).Build();
    Vec3 next(3, -2, 1);
    EXPECT_EQ(kx_move::StageMoveCheckSlipHitPoly(kChara, kMap, next, {}, {3, 0, 0}, 8, false),
              kx_move::SlipHit::Stopped);
    // The wall takes the whole sideways motion, along it as well as into it, and leaves the fall
    // of 2.
    EXPECT_THAT(next, IsAt(0, -2, 0));
}

TEST(Collision, APipeMeetsOnlyPointsOfTheTriangle) {
    calc::PipePoints points;
    const calc::Triangle floor = {{{0, 2, 0}, {0, 2, 10}, {10, 2, 0}}};
    EXPECT_EQ(calc::IntersectionPipeYPoly3({1, 0, 1, 50}, floor, {0, 1, 0}, points), 5);
    // This upright pipe stands at z 40, on the line of the edge that runs from z 0 to 10 but 30
    // past its end. The crossing has to lie on the edge itself.
    EXPECT_EQ(calc::IntersectionPipeYPoly3({0, 0, 40, 4}, floor, {0, 1, 0}, points), 0)
        << "in line with the first edge";
    EXPECT_EQ(calc::IntersectionPipePoly3({0, 3, 1, 4}, {1, 0, 0}, floor, points), 0) << "parallel to the pipe";

    const std::array polys = {CCPoly(floor[0], floor[1], floor[2])};
    const auto hits = move::CheckHitsPipe(polys, {2, 10, 2, 1}, {2, 0, 2}, 4, 1, kWalker);
    ASSERT_EQ(hits.size(), 1u);
    // The fourth component is the distance from the start: from height 10 down to the triangle at
    // 2.
    EXPECT_FLOAT_EQ(hits[0].point.w, 8.0f);
}

}  // namespace
}  // namespace kx
