#include "engine/core/errors.hpp"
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

TEST(GeometryCut, KeepsThePieceOnTheNormalsSideInTheTrianglesTurn) {
    struct Case {
        std::array<Vector, 3> triangle;
        Vector pos, nrm;
        std::vector<Vec3> piece;
    };
    const Vector up(0, 1, 0, 0);
    const Case cases[] = {
        {{Vector(0, -1, 0), Vector(2, 1, 0), Vector(-2, 1, 0)}, {}, up, {{1, 0, 0}, {2, 1, 0}, {-2, 1, 0}, {-1, 0, 0}}},
        {{Vector(0, 1, 0), Vector(2, -1, 0), Vector(-2, -1, 0)}, {}, up, {{0, 1, 0}, {1, 0, 0}, {-1, 0, 0}}},
        {{Vector(0, 5, 0), Vector(2, 6, 0), Vector(-2, 7, 1)}, {0, 5, 0}, up, {{0, 5, 0}, {2, 6, 0}, {-2, 7, 1}}},
        {{Vector(0, 0, 0), Vector(2, 0, 1), Vector(-2, 0, 3)}, {}, up, {{0, 0, 0}, {2, 0, 1}, {-2, 0, 3}}},
        {{Vector(0, -1, 0), Vector(2, -2, 0), Vector(-2, -3, 0)}, {}, up, {}},
        {{Vector(0, 0, 0), Vector(2, -2, 0), Vector(-2, -3, 0)}, {}, up, {{0, 0, 0}}},           // touches at a vertex
        {{Vector(0, 0, 0), Vector(2, 0, 0), Vector(1, -3, 0)}, {}, up, {{0, 0, 0}, {2, 0, 0}}},  // and along an edge
        {{Vector(0, -1, 0), Vector(2, -1, 0), Vector(1, -3, 0)}, {}, {}, {{0, -1, 0}, {2, -1, 0}, {1, -3, 0}}},
        // A slanted plane whose normal is not of unit length.
        {{Vector(0, 0, 0), Vector(4, 0, 0), Vector(0, 4, 0)},
         {1, 1, 0},
         {-3, -3, 0, 0},
         {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}},
    };
    for (const auto& [t, pos, nrm, expected] : cases) {
        std::array<Vector, 6> piece;
        piece.fill(Vector(9, 9, 9, 9));
        const int count = usk_cut::CutTriangle(piece, t[0], t[1], t[2], pos, nrm);
        ASSERT_EQ(count, engine::Count(expected)) << t[0].ToString();
        for (int i = 0; i < count; ++i) {
            EXPECT_THAT(piece[i], IsAt(expected[i].x, expected[i].y, expected[i].z));
            EXPECT_GE(usk_vct::InnerProduct(piece[i], pos, nrm), -1e-5f);  // nothing from the far side
        }
        EXPECT_EQ(piece[count], Vector(9, 9, 9, 9)) << "wrote past its piece";
    }
}

TEST(GeometryCut, ClipsAnEdgeWithoutItsEndAndRefusesAShortList) {
    std::array<Vector, 4> list{};
    const Vector l0(0, 2, 0, 1), l1(0, -6, 0, 1);
    EXPECT_EQ(usk_cut::__CutLineP(list, 1, l0, l1, 2, -6), 2);
    EXPECT_THAT(list[1], IsAt(0, 2, 0));
    EXPECT_THAT(list[2], IsAt(0, 0, 0));                        // a quarter of the way down
    EXPECT_EQ(usk_cut::__CutLineP(list, 0, l0, l1, 0, -6), 1);  // a start on the plane has no crossing
    EXPECT_EQ(usk_cut::__CutLineP(list, 0, l1, l0, -6, 0), 0);  // nor has an end on it
    EXPECT_EQ(usk_cut::__CutLineP(list, 0, l1, l0, -6, 2), 1);
    EXPECT_THAT(list[0], IsAt(0, 0, 0));

    EXPECT_EQ(usk_cut::CutTriangle({}, l0, l1, {1, 0, 0}, {}, {0, 1, 0}), 0);
    std::array<Vector, 3> shortList;
    EXPECT_THROW(usk_cut::CutTriangle(shortList, {0, -1, 0}, {2, 1, 0}, {-2, 1, 0}, {}, {0, 1, 0}), engine::RangeError);
    Vector untouched(1, 2, 3, 4);
    EXPECT_FALSE(usk_cut::__mada__::CutLineP(untouched, untouched, {}, {0, 1, 0}));
    EXPECT_EQ(untouched, Vector(1, 2, 3, 4));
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
