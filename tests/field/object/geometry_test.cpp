/*
 * Checks field collision geometry against numbers that can be worked by hand: a circle moved among
 * walls, projections and nearest points, boxes spanned between two points, triangles cut by a
 * plane, and contacts of segments and balls with triangles. The first movement test builds its
 * walls in the stage through Terrain; the others pass their points and polygons straight in. Many
 * tests walk a table of cases, and the nearest point of a triangle is held against a brute-force
 * search as well. Where a call may refuse or stop early, its output is first filled with a marker
 * value, which shows whether anything was written.
 */
#include <optional>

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

// Moves a circle from the origin by the given velocity against the built stage and returns where
// it ends. The named part is left out of the check, so that something being pushed is not stopped
// by its own collision. A wall at 10 is expected to hold the circle at 7.998, which is 10 less the
// 2 and less the 0.002 passed here.
Vec3 Push(Vec3 velocity, std::string_view pushedPart = "statue") {
    Vec3 next;
    usk::StageCheckMoveCircle(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, COLATR_CHARA_PASS::CTRLCHRONLY, next, {}, 2,
                              velocity, 2, 0.96f, 0.002f, pushedPart);
    return next;
}

TEST(CircleMove, StopsAtAWallSlidesAlongItAndIgnoresItsOwnPart) {
    Terrain().Floor(0).WallZ(30).Build();
    // This wall belongs to an object named "gate", unlike the floor and the other wall, so the
    // last check can leave it out by name.
    Terrain().WallX(10).Build(move::kCharaLayer, engine::Object::Create("gate"));
    EXPECT_THAT(Push({20, 0, 0}), IsAt(7.998f, 0, 0));
    EXPECT_THAT(Push({20, 0, -10}), IsAt(7.998f, 0, -10));
    // Both walls stop it in one move: x ends at 10 - 2.002 and z at 30 - 2.002.
    EXPECT_THAT(Push({20, 0, 60}), IsAt(7.998f, 0, 27.998f));
    EXPECT_THAT(Push({20, 0, 0}, "gate"), IsAt(20, 0, 0));
}

TEST(CircleMove, WorksOverAPolygonListAndAnEdgeAtTheProbeHeight) {
    // The first polygon is a wall at x = 10 whose lowest edge runs level at y = 4; the second is
    // the ground at y = -1, which the result must come down to although the start is at y = 0.
    const std::array polys = {CCPoly({10, 4, -50}, {10, 4, 50}, {10, 50, 0}),
                              CCPoly({-50, -1, -50}, {0, -1, 90}, {90, -1, -50})};
    Vector next, velocity;
    usk::CheckMoveCircle(polys, {}, next, velocity, {}, 2, {20, 0, 5}, 2, 0.96f, 0.002f);
    EXPECT_THAT(next, IsAt(7.998f, -1, 5));
    // The part of the velocity that ran into the wall is gone, and the part along it is kept
    // whole.
    EXPECT_THAT(velocity, IsAt(0, 0, 5));
}

// A projection is the fraction of the way from the line's start to its end, and it is not clamped:
// 7 on the line from 2 to 4 gives (7 - 2) / 2 = 2.5. In space the height counts, so the second
// case is (5 * 10 + 9 * 3) / (100 + 9) = 77 / 109, while the horizontal form gives 50 / 100. The
// form with two points projects the origin.
TEST(GeometryMeasure, ProjectsOnLinesInSpaceAndInTheHorizontalPlane) {
    struct Case {
        float got, expected;
    };
    const Case cases[] = {
        {usk_cal::ProjectLineZX({5, 9, 0}, {0, 0, 0}, {10, 3, 0}), 0.5f},  // height does not enter
        {usk_cal::ProjectLine({5, 9, 0}, {0, 0, 0}, {10, 3, 0}), 77.0f / 109.0f},
        {usk_cal::ProjectLineZX({5, 0, 5}, {1, -4, 2}, {1, 8, 2}), 0.0f},  // a vertical line
        {usk_cal::ProjectLine({0, 0, 0}, {0, 0, 0.001f}), 0.0f},           // too short to measure
        {usk_cal::ProjectLine({-2, 1, 0}, {2, 1, 0}), 0.5f},               // the origin's foot
        {usk_cal::ProjectLine({7, 0, 0}, {2, 0, 0}, {4, 0, 0}), 2.5f},     // beyond the end
        {usk_cal::DistPointPointZX2({1, 50, 1}, {4, -9, 5}), 25.0f},
    };
    for (int i = 0; i < engine::Count(cases); ++i) EXPECT_FLOAT_EQ(cases[i].got, cases[i].expected) << i;

    const Vector l0(0, 0, 0), l1(10, 4, 0);
    // Unlike the bare projection, the nearest point is held to the segment: a point past either
    // end gives that end, with w set to 1.
    EXPECT_EQ(usk_cal::NearPointLineZX(l0, l1, {20, 0, 3}), Vector(10, 4, 0, 1));
    EXPECT_EQ(usk_cal::NearPointLineZX(l0, l1, {-5, 9, 1}), Vector(0, 0, 0, 1));
    // The fraction comes from x and z alone, 2.5 / 10, and then sets the height too: a quarter of
    // 4 is 1, whatever the height of the point asked about.
    EXPECT_THAT(usk_cal::NearPointLineZX(l0, l1, {2.5f, -30, 7}), IsAt(2.5f, 1, 0));
}

// Checked against the distance to a fine grid of the triangle's own points; the triangles are acute, where the
// nearest point of a neighbouring edge never runs past its far end.
TEST(GeometryMeasure, NearestPointOfATriangleIsNoFartherThanAnyOfItsPoints) {
    const std::array<std::array<Vector, 3>, 3> triangles = {{
        {Vector(-1, -1, 1), Vector(1, -1, 1), Vector(0, 1, 1)},
        {Vector(0.5f, 0, -1), Vector(0, 2, 0.5f), Vector(-1.5f, -0.5f, 0)},
        {Vector(2, 0, 0), Vector(0, 2, 0), Vector(0, 0, 2)},
    }};
    for (const auto& [t0, t1, t2] : triangles) {
        // The normal is passed in unscaled, so its length is twice the triangle's area and not 1.
        const Vector normal = usk_vct::TriangleNormal(t0, t1, t2);
        for (float x = -3; x <= 3; x += 1.5f) {
            for (float y = -3; y <= 3; y += 1.5f) {
                for (float z = -3; z <= 3; z += 1.5f) {
                    const Vector p(x, y, z);
                    const Vector q = usk_cal::__NearPointTriangle(t0, t1, t2, normal, p);
                    EXPECT_EQ(q.w, 1.0f);
                    EXPECT_NEAR(usk_vct::InnerProduct(q, t0, normal), 0.0f, 1e-4f);  // in the plane
                    float best = std::numeric_limits<float>::max();
                    // Weights in steps of a twentieth that add up to 1 reach the corners, the
                    // edges and the inside; i + j <= 20 keeps the first weight from going
                    // negative.
                    for (int i = 0; i <= 20; ++i) {
                        for (int j = 0; i + j <= 20; ++j) {
                            const Vector s =
                                usk_vct::ApplyVector(t0, t1, t2, 1 - (i + j) / 20.0f, i / 20.0f, j / 20.0f);
                            best = std::min(best, usk_cal::DistPointPoint2(p, s));
                        }
                    }
                    // Roots are taken because the tolerances are lengths, while DistPointPoint2
                    // gives squares.
                    EXPECT_LE(std::sqrt(usk_cal::DistPointPoint2(p, q)), std::sqrt(best) + 1e-4f) << p.ToString();
                    // The result may beat the samples only by what the grid's coarseness allows.
                    // The longest edge here is about 2.96, so neighbouring samples are at most
                    // 0.148 apart; a larger gain would mean that the point lies outside the
                    // triangle.
                    EXPECT_GE(std::sqrt(usk_cal::DistPointPoint2(p, q)), std::sqrt(best) - 0.15f) << p.ToString();
                }
            }
        }
    }
    // From the origin: over the inside, at a vertex, on an edge, and along a triangle with no area.
    EXPECT_EQ(usk_cal::NearPointTriangle({-1, -1, 1}, {1, -1, 1}, {0, 1, 1}), Vector(0, 0, 1, 1));
    EXPECT_EQ(usk_cal::NearPointTriangle({1, 1, 0}, {3, 1, 0}, {1, 3, 0}), Vector(1, 1, 0, 1));
    EXPECT_EQ(usk_cal::NearPointTriangle({-1, 1, 0}, {1, 1, 0}, {0, 3, 0}), Vector(0, 1, 0, 1));
    EXPECT_THAT(usk_cal::NearPointTriangle({-1, 1, 0}, {1, 1, 0}, {0, 1, 0}), IsAt(0, 1, 0));
    // The last point lies 3 below the edge from (0, 0, 0) to (4, 0, 0), and its foot at x = 2
    // falls between the ends, so the foot itself is the answer.
    EXPECT_EQ(usk_cal::__NearPointOut({0, 5, 0}, {0, 0, 0}, {4, 0, 0}, {9, 9, 0}, {2, -3, 0}), Vector(2, 0, 0, 1));
}

// A box is a matrix of three half-axes and a centre. With the eye at 0 and the target at z = 10,
// the view half-axis is 5 long and the centre lies at z = 5; the 2 and 3 are the half-extents to
// the side and upward. The forms differ in which column holds the view axis, and the other two
// follow in cyclic order, so the handedness stays the same.
TEST(GeometryMeasure, ViewBoxesReachFromTheEyeToTheTarget) {
    const Vector eye(0, 0, 0, 1), target(0, 0, 10, 1);
    const Vector side(2, 0, 0, 0), up(0, 3, 0, 0), view(0, 0, 5, 0), centre(0, 0, 5, 1);
    EXPECT_EQ(usk_cal::GetViewMatrixZ(eye, target, 2, 3), Mat4(side, up, view, centre));
    EXPECT_EQ(usk_cal::GetViewBox(eye, target, 2, 3), Mat4(side, up, view, centre));
    EXPECT_EQ(usk_cal::GetViewBoxX(eye, target, 2, 3), Mat4(view, side, up, centre));
    EXPECT_EQ(usk_cal::GetViewBoxY(eye, target, 2, 3), Mat4(up, view, side, centre));
    // The box's corners, as a unit cube through it, are the eye and the target.
    const Mat4 box = usk_cal::GetViewMatrixY({4, 1, -2, 1}, {-2, 1, 6, 1}, 1, 1);
    EXPECT_THAT(Vector(box * Vec4(0, -1, 0, 1)), IsAt(4, 1, -2));
    EXPECT_THAT(Vector(box * Vec4(0, 1, 0, 1)), IsAt(-2, 1, 6));
    // Eye and target only 0.001 apart give no usable direction. The three axis columns then come
    // out equal, which leaves a box without volume.
    const Mat4 point = usk_cal::GetViewMatrixX(eye, {0, 0, 0.001f, 1}, 2, 3);
    EXPECT_EQ(point[1], point[0]);
    EXPECT_EQ(point[2], point[0]);
}

// The expected points are listed in the order in which the cut must write them, since a piece that
// turned the other way would have its normal reversed. In the first case the edge from y = -1 to y
// = 1 crosses halfway, at (1, 0, 0); two corners follow, and the way back crosses at (-1, 0, 0),
// so three points become four.
TEST(GeometryCut, KeepsThePieceOnTheNormalsSideInTheTrianglesTurn) {
    struct Case {
        std::array<Vector, 3> triangle;
        Vector pos, nrm;
        std::vector<Vec3> piece;
    };
    const Vector up(0, 1, 0, 0);
    // Points on the plane count as kept, so a triangle lying in it survives whole, and one that
    // only touches it leaves one or two points. With a zero normal every distance is zero and
    // nothing is cut. In the slanted case the distances are 6, -6 and -6 before any scaling, so
    // both crossings fall at the middle of an edge.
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
        // The marker fills all six places; as no expected piece has more than four points, the
        // place after the last one can be read and must still hold it.
        piece.fill(Vector(9, 9, 9, 9));
        const int count = usk_cut::CutTriangle(piece, t[0], t[1], t[2], pos, nrm);
        // This has to stop the test on a mismatch, because the loop below indexes the expected
        // points by the returned count.
        ASSERT_EQ(count, engine::Count(expected)) << t[0].ToString();
        for (int i = 0; i < count; ++i) {
            EXPECT_THAT(piece[i], IsAt(expected[i].x, expected[i].y, expected[i].z));
            EXPECT_GE(usk_vct::InnerProduct(piece[i], pos, nrm), -1e-5f);  // nothing from the far side
        }
        EXPECT_EQ(piece[count], Vector(9, 9, 9, 9)) << "wrote past its piece";
    }
}

// Handles one edge of a cut, given the signed distances of its ends. It writes from the given
// index on and returns how many points it added: the start if that is on the kept side, then the
// crossing if the ends lie strictly on opposite sides. The end is left to the next edge, where it
// is the start; otherwise each corner would appear twice.
TEST(GeometryCut, ClipsAnEdgeWithoutItsEndAndRefusesAShortList) {
    std::array<Vector, 4> list{};
    const Vector l0(0, 2, 0, 1), l1(0, -6, 0, 1);
    EXPECT_EQ(usk_cut::__CutLineP(list, 1, l0, l1, 2, -6), 2);
    EXPECT_THAT(list[1], IsAt(0, 2, 0));
    EXPECT_THAT(list[2], IsAt(0, 0, 0));                        // a quarter of the way down
    EXPECT_EQ(usk_cut::__CutLineP(list, 0, l0, l1, 0, -6), 1);  // a start on the plane has no crossing
    EXPECT_EQ(usk_cut::__CutLineP(list, 0, l1, l0, -6, 0), 0);  // nor has an end on it
    // The start is on the far side and is dropped, so the crossing alone is written, at 6 / 8 of
    // the way from -6 to 2.
    EXPECT_EQ(usk_cut::__CutLineP(list, 0, l1, l0, -6, 2), 1);
    EXPECT_THAT(list[0], IsAt(0, 0, 0));

    EXPECT_EQ(usk_cut::CutTriangle({}, l0, l1, {1, 0, 0}, {}, {0, 1, 0}), 0);
    std::array<Vector, 3> shortList;
    // This triangle needs four places, as in the first case of the test above. An empty list gives
    // 0, but one that is merely too short throws.
    EXPECT_THROW(usk_cut::CutTriangle(shortList, {0, -1, 0}, {2, 1, 0}, {-2, 1, 0}, {}, {0, 1, 0}), engine::RangeError);
    Vector untouched(1, 2, 3, 4);
    EXPECT_FALSE(usk_cut::__mada__::CutLineP(untouched, untouched, {}, {0, 1, 0}));
    EXPECT_EQ(untouched, Vector(1, 2, 3, 4));
}

// The normal of a, b, c in that order is (0, 0, 4), the value of turn. A caller's normal must
// agree with the order of the corners, and one pointing the other way makes every crossing a miss;
// without one, the function works out its own, so either order will do.
TEST(GeometryContact, SegmentsCrossTrianglesOnTheirBorderButNotAlongTheirPlane) {
    const Vector a(-1, -1, 0), b(1, -1, 0), c(0, 1, 0), turn(0, 0, 4, 0), against(0, 0, -4, 0);
    const Vector below(0, 0, -1), above(0, 0, 1);
    struct Case {
        Vector l0, l1, t0, t1, t2;
        std::optional<Vector> nrm;
        std::optional<Vec3> crossing;
    };
    const Case cases[] = {
        {below, above, a, b, c, turn, Vec3(0, 0, 0)},
        {below, above, a, b, c, {}, Vec3(0, 0, 0)},
        {below, above, c, b, a, {}, Vec3(0, 0, 0)},  // reversed, with its own normal
        {below, above, a, b, c, against, {}},        // a normal against the turn
        {{0, -1, -1}, {0, -1, 1}, a, b, c, against, {}},
        {below, {0, 0, 0}, a, b, c, {}, Vec3(0, 0, 0)},          // ends in the plane
        {{-3, 0, 0}, {3, 0, 0}, a, b, c, {}, {}},                // lies in the plane
        {{0, -1, 3}, {0, -1, -1}, a, b, c, {}, Vec3(0, -1, 0)},  // through an edge
        {{1, -1, 3}, {1, -1, -1}, a, b, c, {}, Vec3(1, -1, 0)},  // through a vertex
        {{2, 2, -1}, {2, 2, 1}, a, b, c, {}, {}},                // beside it
        {{0, 0, 1}, {0, 0, 3}, a, b, c, {}, {}},                 // both ends over it
        {below, above, a, {1, 1, 0}, {3, 3, 0}, {}, {}},         // no area
        {below, above, a, b, c, Vector(0, 0, 0.001f, 0), {}},    // a normal too short to trust
    };
    for (int i = 0; i < engine::Count(cases); ++i) {
        const auto& [l0, l1, t0, t1, t2, nrm, crossing] = cases[i];
        // On a miss the output must keep this value, so callers can hold an earlier result in it.
        Vector got(7, 7, 7, 7);
        const bool hit = nrm ? usk_tch::IntersectTriangle(got, l0, l1, t0, t1, t2, *nrm)
                             : usk_tch::IntersectTriangle(got, l0, l1, t0, t1, t2);
        ASSERT_EQ(hit, crossing.has_value()) << i;
        if (crossing) {
            EXPECT_THAT(got, IsAt(crossing->x, crossing->y, crossing->z)) << i;
            EXPECT_EQ(got.w, 1.0f);
        } else {
            EXPECT_EQ(got, Vector(7, 7, 7, 7)) << i;
        }
        // The yes-or-no form has to agree with the form that returns the point in every case, with
        // and without a normal.
        EXPECT_EQ(nrm ? usk_tch::CheckTouchTriangleLine(l0, l1, t0, t1, t2, *nrm)
                      : usk_tch::CheckTouchTriangleLine(l0, l1, t0, t1, t2),
                  hit);
    }
}

TEST(GeometryContact, PointsAndTrianglesTouchTheClosedUnitBall) {
    EXPECT_TRUE(usk_tch::CheckTouchEllipsoidPoint({1, 0, 0}));
    // The squared length is 1.000001, just over the limit, while exactly 1 still touches.
    EXPECT_FALSE(usk_tch::CheckTouchEllipsoidPoint({1, 0.001f, 0}));
    struct Case {
        Vector t0, t1, t2;
        bool touches;
    };
    // Testing the corners alone would not do: in the third case all of them are more than 2 away,
    // yet the inside passes 0.5 from the centre. For the last two, the edge's distance is 0.9 and
    // then the root of 0.81 + 0.25, about 1.03.
    const Case cases[] = {
        {{1.5f, -1, 0}, {2, 1, 0}, {1.5f, 0, 3}, false},     // wholly to one side
        {{0.5f, 0.5f, 0.5f}, {9, 9, 9}, {9, 0, 9}, true},    // a vertex inside
        {{2, -2, 0.5f}, {2, 2, 0.5f}, {-2, 0, 0.5f}, true},  // passes over it, no vertex in it
        {{2, -2, 1.5f}, {2, 2, 1.5f}, {-2, 0, 1.5f}, false},
        {{-3, 0.9f, 0}, {3, 0.9f, 0}, {0, 5, 0}, true},            // an edge grazes it
        {{-3, 0.9f, 0.5f}, {3, 0.9f, 0.5f}, {0, 5, 0.5f}, false},  // the same edge farther off
    };
    for (const auto& [t0, t1, t2, touches] : cases) {
        EXPECT_EQ(usk_tch::CheckTouchEllipsoidTriangle(t0, t1, t2), touches) << t0.ToString();
    }
}

TEST(GeometryContact, PolygonListsAgainstABallOrAnEllipsoid) {
    const auto wallAt = [](float x) { return CCPoly({x, -9, -9}, {x, 9, 0}, {x, -9, 9}); };
    std::array polys = {wallAt(0.5f), wallAt(3.0f), wallAt(-0.9f), wallAt(0.0f)};
    polys[3].attr.pass = COLATR_CHARA_PASS::PUSHOBJ;
    const auto id = COLATR_CHARA_PASS::CTRLCHR;  // goes through the fourth
    std::array<int, 4> list{};
    // The list receives the indices of the polygons touched, in order. The wall at 3 is out of
    // reach and the fourth is passed through by this id, which leaves 0 and 2.
    EXPECT_EQ(usk_tch::CheckTouchEllipsoidPolygons(list, polys, 4, id), 2);
    EXPECT_EQ(list[0], 0);
    EXPECT_EQ(list[1], 2);
    EXPECT_EQ(usk_tch::CheckTouchEllipsoidPolygons(list, polys, 4, COLATR_CHARA_PASS::THROWOBJ), 3);
    EXPECT_EQ(usk_tch::CheckTouchEllipsoidPolygons(list, polys, 2, id), 1);  // only the first two are looked at
    EXPECT_TRUE(usk_tch::CheckTouchEllipsoidPolygons(polys, 4, id));
    EXPECT_FALSE(usk_tch::CheckTouchEllipsoidPolygons(std::span(polys).subspan(1), 1, id));
    // Cut by a plane, only what is kept counts: a piece of fewer than three points is nothing.
    EXPECT_TRUE(usk_tch::CheckTouchEllipsoidPolygons(polys, 1, id, {0, 0.5f, 0}, {0, 1, 0}));
    // The wall at x = 0.5 meets the ball, but what is left of it above y = 1.5 is higher than the
    // ball reaches.
    EXPECT_FALSE(usk_tch::CheckTouchEllipsoidPolygons(polys, 1, id, {0, 1.5f, 0}, {0, 1, 0}));
    const std::array tip = {CCPoly({0, 0, 0}, {1, -2, 0}, {-1, -2, 0})};
    EXPECT_TRUE(usk_tch::CheckTouchEllipsoidPolygons(tip, 1, id, {0, -0.5f, 0}, {0, 1, 0}));
    EXPECT_FALSE(usk_tch::CheckTouchEllipsoidPolygons(tip, 1, id, {0, 0, 0}, {0, 1, 0}));  // one point is left
    // Refusals.
    EXPECT_EQ(usk_tch::CheckTouchEllipsoidPolygons({}, polys, 4, id), 0);
    EXPECT_EQ(usk_tch::CheckTouchEllipsoidPolygons(list, polys, 0, id), 0);
    // An empty polygon list answers no even with a count of 4, whereas a count beyond a list that
    // has polygons throws.
    EXPECT_FALSE(usk_tch::CheckTouchEllipsoidPolygons({}, 4, id));
    EXPECT_THROW(usk_tch::CheckTouchEllipsoidPolygons(polys, 5, COLATR_CHARA_PASS::NONE, Mat4(1.0f)),
                 engine::RangeError);
}

TEST(GeometryContact, AnEllipsoidIsTheUnitBallUnderItsMatrix) {
    const auto wallAt = [](float x) { return CCPoly({x, -9, -9}, {x, 9, 0}, {x, -9, 9}); };
    const std::array polys = {wallAt(11.9f), wallAt(12.1f)};
    const Mat4 mc = {{2, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 2, 0}, {10, 0, 0, 1}};
    std::array<int, 2> list{};
    // The matrix scales by 2 about x = 10, so the ball reaches 12: the wall at 11.9 touches and
    // the one at 12.1 does not.
    EXPECT_EQ(usk_tch::CheckTouchEllipsoidPolygons(list, polys, 2, {}, mc), 1);
    EXPECT_EQ(list[0], 0);
    EXPECT_TRUE(usk_tch::CheckTouchBallPolygons(polys, 1, {}, mc));
    EXPECT_FALSE(usk_tch::CheckTouchBallPolygons(std::span(polys).subspan(1), 1, {}, mc));

    // A long turned ellipsoid, with the caller's inverse: along its long axis it reaches the far wall.
    const Mat4 turned = engine::ComposeMatrix({10, 0, 0}, engine::FromEuler({0, 90, 0}), {1, 5, 3});
    Mat4 inverse;
    ASSERT_NE(usk_vct::InversMatrix(inverse, turned), 0.0f);
    // The quarter turn about y lays the half-axis of length 3 along x, so the reach is 10 + 3 =
    // 13, between these two walls.
    const std::array far = {wallAt(12.9f), wallAt(13.1f)};
    EXPECT_EQ(usk_tch::CheckTouchEllipsoidPolygons(list, far, 2, {}, turned, inverse), 1);
    // The cutting plane is given in world space. At x = 12.9 the ellipsoid's section reaches 5 *
    // sqrt(1 - (2.9 / 3)^2), about 1.28, up and down, so a cut at y = 1 leaves some contact and
    // the cut at y = 2 below leaves none.
    EXPECT_TRUE(usk_tch::CheckTouchEllipsoidPolygons(far, 2, {}, {0, 1, 0}, {0, 1, 0}, turned, inverse));
    EXPECT_FALSE(usk_tch::CheckTouchEllipsoidPolygons(far, 2, {}, {0, 2, 0}, {0, 1, 0}, turned));

    // Two equal axes: every form that works the inverse out answers no.
    Mat4 flat = mc;
    // Equal columns make the determinant zero, so there is no inverse to bring the polygons into
    // the ball's space.
    flat[1] = flat[0];
    EXPECT_EQ(usk_tch::CheckTouchEllipsoidPolygons(list, polys, 2, {}, flat), 0);
    EXPECT_FALSE(usk_tch::CheckTouchEllipsoidPolygons(polys, 2, {}, flat));
    EXPECT_FALSE(usk_tch::CheckTouchEllipsoidPolygons(polys, 2, {}, {}, {0, 1, 0}, flat));
    EXPECT_FALSE(usk_tch::__mada__::CheckTouchConePolygons(polys, 2, 0));
}

}  // namespace
}  // namespace kx
