/*
 * Checks the vector, matrix and scalar helpers that the field geometry is built on, with inputs
 * small enough to work by hand. Results are compared in all four components, because many helpers
 * differ only in what they do with w: scale it, carry it through, or set it to 0 or 1. The tests
 * share no state and may run in any order. Besides ordinary values they fix what happens at the
 * limits, such as singular matrices, lengths under the tolerance, the ends of a range and counts
 * larger than the list.
 */
#include <numbers>

#include "engine/core/errors.hpp"
#include "field/object/geometry/usk_vct.hpp"
#include "support/collision.hpp"

namespace kx {
namespace {

using namespace usk_vct;
using namespace usk_mth;

// Compares component by component with an absolute tolerance of 0.00001, w included. The argument
// is converted to Vec4 first, so vectors and matrix columns can both be checked.
MATCHER_P(Is4, expected, fmt::format("is ({}, {}, {}, {})", expected.x, expected.y, expected.z, expected.w)) {
    *result_listener << fmt::format("is ({}, {}, {}, {})", arg.x, arg.y, arg.z, arg.w);
    return glm::all(glm::lessThanEqual(glm::abs(Vec4(arg) - Vec4(expected)), Vec4(1e-5f)));
}

auto Is(float x, float y, float z, float w) { return Is4(Vec4(x, y, z, w)); }

// The returned value is the determinant, so callers can tell a failed inversion by comparing it
// with zero. For the turned matrix it is 2 * 0.5 * 3 = 3, since neither turning nor moving changes
// volume.
TEST(GeometryTransform, InvertsAffineMatricesAndRefusesSingularOnes) {
    const Mat4 turned = engine::ComposeMatrix({3, -2, 7}, engine::FromEuler({30, 45, 10}), {2, 0.5f, 3});
    struct Case {
        Mat4 m;
        float det;
    };
    const Case cases[] = {
        {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {4, -5, 6, 1}}, 1.0f},  // a pure translation
        {{{2, 0, 0, 0}, {0, 4, 0, 0}, {0, 0, 8, 0}, {0, 0, 0, 1}}, 64.0f},  // scaled axes
        {turned, 3.0f},                                                     // a turn keeps the scales' product
    };
    for (const auto& [m, det] : cases) {
        Mat4 inverse(7.0f);
        EXPECT_NEAR(InversMatrix(inverse, m), det, 1e-4f);
        EXPECT_EQ(inverse[3].w, 1.0f);
        // Taken back through the inverse, a point comes home; a local point mapped by m is found again.
        for (const Vector local : {Vector(1, 2, 3), Vector(-0.5f, 0, 9)}) {
            const Vector world = m * Vec4(local.xyz(), 1.0f);
            EXPECT_THAT(Vector(inverse * Vec4(world)), Is(local.x, local.y, local.z, 1)) << det;
            // The helper gets the matrix as well as its inverse, and must agree with the plain
            // product by the inverse.
            EXPECT_THAT(LocalVector1(m, inverse, world), Is(local.x, local.y, local.z, 1)) << det;
        }
    }
    Mat4 inverse;
    InversMatrix(inverse, cases[0].m);
    // With no turn or scale, the inverse merely moves back by the same amounts.
    EXPECT_THAT(inverse[3], Is(-4, 5, -6, 1));
    InversMatrix(inverse, cases[1].m);
    EXPECT_THAT(inverse[1], Is(0, 0.25f, 0, 0));

    Mat4 twoEqualAxes = turned;
    twoEqualAxes[2] = twoEqualAxes[0];
    // Filled beforehand, so that the zero matrix expected below is known to have been written by
    // the refusal and not left over.
    inverse = Mat4(7.0f);
    EXPECT_EQ(InversMatrix(inverse, twoEqualAxes), 0.0f);
    EXPECT_EQ(inverse, Mat4(0.0f));
}

// Angles end between -pi and pi, and both ends stay as they are instead of one being turned into
// the other. 4 is past pi and loses one turn; 10 loses two, as 10 - 6.28 = 3.72 is still too
// large. At 1e30 taking off a single turn no longer changes a float, so a loop of plain
// subtractions would never finish.
TEST(GeometryTransform, WrapsAnglesIntoOneTurnKeepingItsEnds) {
    constexpr float pi = 3.1415927f, turn = 6.2831855f;
    const std::pair<float, float> cases[] = {
        {pi, pi}, {-pi, -pi}, {4, 4 - turn}, {-4, -4 + turn}, {10, 10 - turn - turn}, {0.5f, 0.5f},
    };
    for (const auto& [angle, wrapped] : cases) EXPECT_FLOAT_EQ(AngleLimit(angle), wrapped) << angle;
    // Far out of range it still ends, inside the turn.
    EXPECT_LE(std::abs(AngleLimit(1e30f)), pi);
    // Infinity has no place within a turn, and the answer is not a number, so a caller's range
    // comparisons on it will all be false.
    EXPECT_TRUE(std::isnan(AngleLimit(std::numeric_limits<float>::infinity())));
}

TEST(GeometryTransform, NormalisesInAPlaneOrToAnAxisBelowTheTolerance) {
    // The plane forms measure length in two components but divide all four by it: (3, 2, 4, 1) has
    // length 5 in x and z, so y becomes 0.4. The axis forms keep only the sign of their own
    // component and clear the rest. A length below 0.00001 gives zero, while exactly that length
    // still counts. LengthVector scales w along with the others, here by 10 / 5.
    const std::pair<Vector, Vector> cases[] = {
        {NormalizeZX({3, 2, 4, 1}), {0.6f, 0.4f, 0.8f, 0.2f}},  // y and w are scaled, not cleared
        {NormalizeZX({0, 5, 0, 1}), {0, 0, 0, 0}},
        {NormalizeZX({0.000001f, 0, 0, 0}), {0, 0, 0, 0}},
        {NormalizeXY({3, 4, 9, 0}), {0.6f, 0.8f, 1.8f, 0}},
        {NormalizeYZ({9, 0, -2, 0}), {4.5f, 0, -1, 0}},
        {NormalizeX({0.000009f, 1, 1, 1}), {0, 0, 0, 0}},
        {NormalizeX({0.00001f, 1, 1, 1}), {1, 0, 0, 0}},
        {NormalizeX({-2, 1, 1, 1}), {-1, 0, 0, 0}},
        {NormalizeY({1, -0.5f, 1, 1}), {0, -1, 0, 0}},
        {NormalizeZ({1, 1, 3, 1}), {0, 0, 1, 0}},
        {Normalize1({0, 3, 4, 0}), {0, 0.6f, 0.8f, 1}},
        {LengthVector({0, 3, 4, 2}, 10), {0, 6, 8, 4}},
    };
    for (const auto& [got, expected] : cases) EXPECT_THAT(got, Is4(Vec4(expected)));
    EXPECT_THAT(Vector(Normalize(Vec3(0.000001f, 0, 0))), Is(0, 0, 0, 0));
}

// Corners running counterclockwise, seen from the tip of the normal, give a positive area, and the
// reverse order a negative one. Products are not normalised: in the second case the edges (0, 0,
// 2) and (0, 3, 0) give length 6 for an area of 3.
TEST(GeometryTransform, ProductsAndSignedAreasFollowTheRightHandTurn) {
    EXPECT_THAT(TriangleNormal({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), Is(0, 0, 1, 0));
    EXPECT_THAT(TriangleNormal({5, 0, 0}, {5, 0, 2}, {5, 3, 0}), Is(-6, 0, 0, 0));  // twice the area long
    const Vector up(0, 0, 1, 0);
    EXPECT_GT(DetTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, up), 0.0f);
    EXPECT_LT(DetTriangle({0, 1, 0}, {1, 0, 0}, {0, 0, 0}, up), 0.0f);
    EXPECT_EQ(DetTriangle({2, 2, 5}, {0, 0, 0}, {1, 1, -3}, up), 0.0f);  // collinear seen along the normal
    EXPECT_FLOAT_EQ(DetVector({2, 0, 0}, {0, 3, 0}, {1, 1, 4}), 24.0f);
    // The point is 3 above the plane and the normal is 2 long, hence 6; divide by the normal's
    // length to get a true distance.
    EXPECT_FLOAT_EQ(InnerProduct({1, 5, 0}, {0, 2, 0}, {0, 2, 0}), 6.0f);  // distance from a plane, times |n|
    EXPECT_FLOAT_EQ(InnerProductZX({1, 9, 2}, {0, 0, 0}, {3, 7, 1}, {0, 0, 0}), 5.0f);
    EXPECT_THAT(OuterProduct({1, 0, 0, 1}, {0, 0, 0, 1}, {0, 1, 0, 9}), Is(0, 0, 1, 0));
    EXPECT_FLOAT_EQ(DistVectorZX2({1, 50, 1}, {4, -9, 5}), 25.0f);
}

// The weight belongs to the first operand, so 0 gives the second one, the reverse of the usual
// mix(a, b, t). Separate weights can be given for each component, and the forms ending in 0 or 1
// set w to that number whatever the inputs hold.
TEST(GeometryTransform, InterpolationReachesTheFirstOperandAtOne) {
    const Vector a(2, 4, 6, 8), b(0, 0, 0, 1);
    EXPECT_THAT(InterVector(a, b, 0.0f), Is4(Vec4(b)));
    EXPECT_THAT(InterVector(a, b, 1.0f), Is4(Vec4(a)));
    EXPECT_THAT(InterVector(a, b, 0.5f, 0, 1, 1), Is(1, 0, 6, 8));
    EXPECT_THAT(InterVector0(a, b, 0.5f), Is(1, 2, 3, 0));
    EXPECT_THAT(InterVector1(a, b, Vector(1, 0, 0, 0)), Is(2, 0, 0, 1));
    EXPECT_FLOAT_EQ(INTER(5, 9, 0), 9);
    EXPECT_THAT(ApplyVector({1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 0}, 2, 3, 4), Is(2, 3, 4, 5));
    // Both vectors are taken away from the first, 9 - 1 - 1 = 7 in x, and the last one adds
    // nothing but a w, which is overwritten with 1.
    EXPECT_THAT(SubVector1({9, 9, 9, 9}, {1, 2, 3, 4}, Vector(1, 1, 1, 1), Vector(0, 0, 0, 9)), Is(7, 6, 5, 1));
    EXPECT_THAT(CopyVector(Vec3(1, 2, 3)), Is(1, 2, 3, 1));
    EXPECT_THAT(CopyVector0(Vec3(1, 2, 3)), Is(1, 2, 3, 0));
}

// The forms ending in E count the ends of the range as inside and take the bounds in either order,
// but a range of no length contains nothing, not even its own value. This keeps the division by
// the length in PROJECT and PROJECT_ZERO from meeting a zero.
TEST(GeometryTransform, ScalarRangesTellAStrictFromAClosedCrossing) {
    struct Case {
        bool got, expected;
    };
    const Case cases[] = {
        {IS_PROJECT_E(5, 5, 5), false}, {IS_PROJECT_E(5, 5, 7), true},    {IS_PROJECT_E(8, 5, 7), false},
        {IS_PROJECT_E(6, 7, 5), true},  {IS_PROJECT_ZERO_E(0, 0), false}, {IS_PROJECT_ZERO_E(0, 1), true},
        {IS_PROJECT_ZERO(0, 1), false}, {IS_PROJECT_ZERO(-1, 1), true},   {IS_PROJECT_ZERO(2, 1), false},
    };
    for (int i = 0; i < engine::Count(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << i;
    // The fraction at which a value running from -1 to 3 passes zero: 1 / 4.
    EXPECT_FLOAT_EQ(PROJECT_ZERO(-1, 3), 0.25f);
    EXPECT_FLOAT_EQ(PROJECT(6, 5, 9), 0.25f);
}

TEST(GeometryTransform, BoundsFoldOverTheFirstNVectors) {
    const std::array<Vector, 4> v = {Vector(1, 5, 0, 0), Vector(3, 2, 0, 0), Vector(2, 9, 0, 0), Vector(99, -9, 0, 0)};
    Vector max, min;
    // The fourth vector has both the largest x and the smallest y, so it would show up in the
    // result if more than three were read.
    MaxMinVector(max, min, v, 3);
    EXPECT_THAT(max, Is(3, 9, 0, 0));
    EXPECT_THAT(min, Is(1, 2, 0, 0));
    MaxMinVector(max, min, v, 1);
    EXPECT_THAT(max, Is(1, 5, 0, 0));
    EXPECT_THAT(min, Is(1, 5, 0, 0));
    EXPECT_THROW(MaxMinVector(max, min, v, 5), engine::RangeError);
    // Each component is compared separately, w included, so the result need not be one of the
    // inputs.
    EXPECT_THAT(MaxVector(Vector(1, 8, -1, 0), Vector(2, 3, -4, 5), Vector(0, 9, -9, 1)), Is(2, 9, -1, 5));
    EXPECT_THAT(MaxVector(Vec3(1, 8, -1), Vec3(2, 3, -4)), test::IsAt(2, 8, -1));

    const std::array rows = {Vector(1, 2, 3, 4), Vector(5, 6, 7, 8), Vector(0, 0, 1, 0), Vector(9, 9, 9, 1)};
    EXPECT_EQ(CopyMatrix(CopyMatrix(rows)), rows);
}

TEST(GeometryTransform, UnfinishedMembersAnswerZeroAndWriteNothing) {
    // The sevens are a marker: a write to any element would show in the comparisons that follow.
    std::array<float, 3> answers = {7, 7, 7};
    EXPECT_EQ(Equation2(answers, 1, -3, 2, 2), 0);
    EXPECT_EQ(answers, (std::array<float, 3>{7, 7, 7}));
    EXPECT_EQ(InversMatrix(answers, answers, 1, 1, 1), 0.0f);
    EXPECT_EQ(answers, (std::array<float, 3>{7, 7, 7}));
    EXPECT_EQ(power2f(3), 0.0f);
    Vector out(1, 2, 3, 4);
    __mada__::RotateVector(out, {0, 1, 0}, {0, 0, 1}, 1.0f);
    EXPECT_THAT(out, Is(1, 2, 3, 4));
    EXPECT_FALSE(__mada__::EqualVector(out, out));
}

}  // namespace
}  // namespace kx
