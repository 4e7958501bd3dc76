#include "field/object/geometry/usk.hpp"
#include "field/object/geometry/usk_cal.hpp"
#include "field/object/geometry/usk_cut.hpp"
#include "field/object/geometry/usk_tch.hpp"
#include "support/collision.hpp"

namespace kx {
namespace {

using test::IsAt;
using test::Terrain;
using usk_vct::Vector;

Vec3 Push(Vec3 velocity, std::string_view pushedPart = "statue") {
    Vec3 next;
    usk::StageCheckMoveCircle(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, COLATR_CHARA_PASS::CTRLCHRONLY, next, {}, 2,
                              velocity, 2, 0.96f, 0.002f, pushedPart);
    return next;
}

TEST(CircleMove, StopsAtAWallSlidesAlongItAndIgnoresItsOwnPart) {
    Terrain().Floor(0).WallZ(30).Build();
    Terrain().WallX(10).Build(move::kCharaLayer, engine::Object::Create("gate"));
    EXPECT_THAT(Push({20, 0, 0}), IsAt(7.998f, 0, 0));
    EXPECT_THAT(Push({20, 0, -10}), IsAt(7.998f, 0, -10));
    EXPECT_THAT(Push({20, 0, 60}), IsAt(7.998f, 0, 27.998f));
    EXPECT_THAT(Push({20, 0, 0}, "gate"), IsAt(20, 0, 0));
}

TEST(CircleMove, WorksOverAPolygonListAndAnEdgeAtTheProbeHeight) {
    const std::array polys = {CCPoly({10, 4, -50}, {10, 4, 50}, {10, 50, 0}),
                              CCPoly({-50, -1, -50}, {0, -1, 90}, {90, -1, -50})};
    Vector next, velocity;
    usk::CheckMoveCircle(polys, {}, next, velocity, {}, 2, {20, 0, 5}, 2, 0.96f, 0.002f);
    EXPECT_THAT(next, IsAt(7.998f, -1, 5));
    EXPECT_THAT(velocity, IsAt(0, 0, 5));
}

TEST(Geometry, FindsTheNearestPointOfATriangle) {
    EXPECT_THAT(usk_cal::NearPointTriangle({-1, -1, 1}, {1, -1, 1}, {0, 1, 1}), IsAt(0, 0, 1));
    EXPECT_THAT(usk_cal::NearPointTriangle({1, 1, 0}, {3, 1, 0}, {1, 3, 0}), IsAt(1, 1, 0));
    EXPECT_THAT(usk_cal::NearPointTriangle({-1, 1, 0}, {1, 1, 0}, {0, 3, 0}), IsAt(0, 1, 0));
    EXPECT_THAT(usk_cal::NearPointTriangle({-1, 1, 0}, {1, 1, 0}, {0, 1, 0}), IsAt(0, 1, 0));
}

TEST(Geometry, CutsATriangleAndKeepsItsTurn) {
    std::array<Vector, 4> piece;
    ASSERT_EQ(usk_cut::CutTriangle(piece, {0, -1, 0}, {2, 1, 0}, {-2, 1, 0}, {}, {0, 1, 0}), 4);
    EXPECT_THAT(piece, testing::ElementsAre(IsAt(1, 0, 0), IsAt(2, 1, 0), IsAt(-2, 1, 0), IsAt(-1, 0, 0)));
}

TEST(Geometry, TestsPolygonsAgainstAnEllipsoid) {
    const auto wallAt = [](float x) { return CCPoly({x, -9, -9}, {x, 9, 0}, {x, -9, 9}); };
    const std::array polys = {wallAt(11.9f), wallAt(12.1f), wallAt(9.0f)};
    Mat4 shape = engine::ComposeMatrix({10, 0, 0}, engine::FromEuler({0, 90, 0}), {1, 5, 2});
    std::array<int, 3> list{};
    EXPECT_EQ(usk_tch::CheckTouchEllipsoidPolygons(list, polys, {}, shape), 2);
    EXPECT_EQ(list[1], 2);
    EXPECT_TRUE(usk_tch::CheckTouchEllipsoidPolygons(polys, {}, {0, 4, 0}, {0, 1, 0}, shape));
    EXPECT_FALSE(usk_tch::CheckTouchEllipsoidPolygons(polys, {}, {0, 6, 0}, {0, 1, 0}, shape));
    shape[0] = shape[1];
    EXPECT_FALSE(usk_tch::CheckTouchBallPolygons(polys, {}, shape));
}

}  // namespace
}  // namespace kx
