/*
 * Checks the arithmetic the game rests on: vectors, angles, geometry, matrices, the change between
 * game and engine space, script values, splines and the camera. Nearly all of it is pure
 * calculation without an engine, with expected values that can be worked out by hand. Where a
 * function writes to an output argument, several cases pass the same object as input too, so
 * results must not depend on the two being apart.
 */
#include "port/conversion.hpp"
#include "port/mg_camera.hpp"
#include "port/mg_draw.hpp"
#include "port/near.hpp"
#include "port/spline.hpp"
#include "port/variant_data.hpp"

namespace kx {
namespace {

using namespace mg_calc;
using test::Near;

TEST(Vectors, TheOutputDecidesWhatBecomesOfW) {
    sceVu0FVECTOR v(3, 0, 4);
    EXPECT_EQ(v.w, 1);
    mgAddVector(v, Vec3(0, 0, 0));
    EXPECT_EQ(v.w, 1);
    // The length is taken from x, y and z alone, 5 for (3, 0, 4), and w becomes 0; the addition
    // above left w as it was.
    mgVu0Normalize(v, v);
    EXPECT_EQ(v.ToString(), "(0.6, 0.0, 0.8, 0.0)");
    mgApplyMatrixW1(v, Mat4(0.0f), v);
    EXPECT_EQ(v, Vec4(0, 0, 0, 1));
    EXPECT_THROW(v[4], engine::RangeError);
    // The last argument is a distance, not a share of the way: 4 units out of 10.
    mgVectorInterpolate(v, Vec3(), Vec3(10, 0, 0), 4);
    EXPECT_TRUE(Near(v, {4, 0, 0}));
}

TEST(Angles, WrapCompareAndTurnTheShortWay) {
    EXPECT_NEAR(mgAngleLimit(3 * PI_2), -PI_2, 1e-5f);
    // The lower end of the range belongs to it, so -PI is not turned into PI.
    EXPECT_EQ(mgAngleLimit(-PI), -PI);
    EXPECT_EQ(mgAngleCmp(0.1f, PI2 + 0.1f, 0.001f), 0);
    EXPECT_EQ(mgAngleCmp(3.1f, -3.1f, 0.01f), 1);
    // The short way from 3 to -3 leads across PI and is 0.283 long; a step of 0.2 reaches 3.2,
    // which wraps to -3.083.
    EXPECT_NEAR(mgAngleInterpolate(3.0f, -3.0f, 0.2f, 0), 3.2f - PI2, 1e-5f);
    EXPECT_NEAR(mgAngleInterpolate(1.0f, 0.9f, 0.2f, 0), 0.9f, 1e-5f);
    // In mode 1 the number divides the gap instead of being a step: 1 - 1 / 4 = 0.75.
    EXPECT_NEAR(mgAngleInterpolate(1.0f, 0.0f, 4.0f, 1), 0.75f, 1e-5f);
    // The screen is 4:3, so the result is twice the arc tangent of 0.75.
    EXPECT_NEAR(mg_draw::mgHFovToVFovDeg(90), 73.74f, 0.01f);
}

TEST(Geometry, SegmentsSpheresAndTriangles) {
    Vec3 nearest;
    EXPECT_EQ(mgDistLinePoint(nearest, {1, 2, 0}, {}, {4, 0, 0}), 2);
    // A segment without length counts as a point, with no division by its length.
    EXPECT_EQ(mgDistLinePoint(nearest, {1, 2, 0}, {1, 0, 0}, {1, 0, 0}), 2);

    Vec3 points[2];
    const Vec4 sphere(0, 0, 0, 2);
    EXPECT_EQ(mgIntersectionSphereLine(points, 0, sphere, {}, {1, 0, 0}), 0);
    EXPECT_EQ(mgIntersectionSphereLine(points, 0, sphere, {-5, 0, 0}, {5, 0, 0}), 2);
    // The second argument is the slot to write from: this replaces points[1] and leaves points[0]
    // from the call before.
    EXPECT_EQ(mgIntersectionSphereLine(points, 1, sphere, {}, {0, 5, 0}), 1);
    EXPECT_TRUE(Near(points[0], {-2, 0, 0}) && Near(points[1], {0, 2, 0}));

    EXPECT_TRUE(mgCheckPointPoly3_XZ({1, 9, 1}, {}, {4, 0, 0}, {0, 0, 4}));
    EXPECT_TRUE(mgCheckPointPoly3_XZ({1, 9, 1}, {}, {0, 0, 4}, {4, 0, 0}));
    EXPECT_FALSE(mgCheckPointPoly3_XZ({3, 0, 3}, {}, {4, 0, 0}, {0, 0, 4}));
}

TEST(Matrices, TurnAboutXFirst) {
    // X first takes (0, 1, 0) to (0, 0, 1), then Y takes that to (1, 0, 0). The other order would
    // end at (0, 0, 1).
    EXPECT_TRUE(Near(mgApplyMatrixW1(mgRotMatrixXYZ({PI_2, PI_2, 0}), {0, 1, 0}), {1, 0, 0}));
    EXPECT_TRUE(Near(mgApplyMatrixW1(mgvu0CreateMatrixSRT({2, 1, 1}, {0, 0, PI_2}, {1, 2, 3}), {1, 0, 0}), {1, 4, 3}));
    mgVu0FBOX box(1, 1, 1, -1, -1, -1);
    // The result is again a box along the axes, grown to hold the turned corners: 1.414 is the
    // square root of 2.
    mgApplyMatrix(box, mgRotMatrixY(PI / 4), box);
    EXPECT_TRUE(Near(box.max, {1.414f, 1, 1.414f}) && Near(box.min, -box.max));
}

TEST(Conversion, AGameMatrixMovesPointsAsItsEnginePartsDo) {
    const Mat4 game = mgvu0CreateMatrixSRT({1, 2, 3}, {0.3f, -1.1f, 0.7f}, {20, 40, 60});
    Vec3 position, scale;
    Quat rotation;
    Conversion::KX3MatrixToStage(game, position, rotation, scale);
    const Mat4 stage = engine::ComposeMatrix(position, rotation, scale);
    const Vec3 point(5, -7, 11);
    const Vec3 moved = mgApplyMatrixW1(game, point);
    EXPECT_TRUE(Near(Conversion::ToKX3Pos(mgApplyMatrixW1(stage, Conversion::KX3ToStagePos(point))), moved));
    EXPECT_TRUE(Near(mgApplyMatrixW1(Conversion::StageMatrixToKX3(stage), point), moved));

    // The rightmost matrix acts first, so this turns about Z, then X, then Y, which is the order
    // of KX3ToStageRot and not that of mgRotMatrixXYZ.
    const Mat4 zFirst = mgRotMatrixY(-1.1f) * mgRotMatrixX(0.3f) * mgRotMatrixZ(0.7f);
    EXPECT_TRUE(
        Near(Conversion::ToKX3Dir(Conversion::KX3ToStageRot({0.3f, -1.1f, 0.7f}) * Conversion::KX3ToStageDir(point)),
             mgApplyMatrixW0(zFirst, point)));
    // As x changes its sign, the largest x of 40 becomes the smallest, -2.
    EXPECT_TRUE(Near(Conversion::KX3ToStageBox({40, 20, 20, -20, 0, 0}).min(), {-2, 0, 0}));
}

TEST(Conversion, TheCStyleFunctionsKeepTheirQuirks) {
    // The width in %03d is ignored, an unknown %z stays and uses up no argument, and a count of
    // arguments that does not fit returns the format as it is.
    EXPECT_EQ(Conversion::sprintf("a%03d %z-%s%", 1, "x"), "a1 %z-x%");
    EXPECT_EQ(Conversion::sprintf("%d %d", 1), "%d %d");
    EXPECT_EQ(Conversion::sprintf("%d", 1, 2), "%d");
    // The start is counted in characters, not bytes: 2 skips the two Japanese ones.
    EXPECT_EQ(Conversion::atoi("立ち -12", 2), -12);
    EXPECT_THROW(Conversion::atoi("12a"), engine::Error);
    EXPECT_EQ(Conversion::strncmpi("立Ab", "立aC", 2), 0);

    std::vector table{3, 1, 2};
    // A count below the table's size leaves it unsorted; sorting the first two would give 1, 3, 2.
    Conversion::qsort(table, 2, std::minus());
    EXPECT_THAT(table, testing::ElementsAre(3, 1, 2));
    Conversion::qsort(table, 3, std::minus());
    EXPECT_THAT(table, testing::ElementsAre(1, 2, 3));
}

TEST(Variant, IntegersStayIntegersWhereTheyCan) {
    using V = VARIANT_DATA;
    // Two variants divide to an integer only if nothing is left over, while a plain int on the
    // right gives an integer even for 2.5 + 1.
    const std::pair<V, V> cases[] = {
        {V(7) / V(2), 3.5f}, {V(-7) / V(7), -1}, {V(0) / V(0), 0}, {V(7) / V(0), INFINITY},    {V(2.5f) + V(1), 3.5f},
        {V(2.5f) + 1, 3},    {V(4.5f) / 2, 2},   {V(NAN) * 2, 0},  {V(INT_MIN) / -1, INT_MIN},
    };
    for (const auto& [actual, expected] : cases) {
        // Types are compared too, since == holds between 3 and 3.0.
        EXPECT_EQ(std::pair(actual.GetFloat(), actual.type()), std::pair(expected.GetFloat(), expected.type()));
    }
    EXPECT_TRUE(V(3) == V(3.0f) && V(3.9f) == 3 && V(3.9f) > V(3));

    BytePtr stored(ByteArray{0, 0, 0xC0, 0x3F, 1, 0, 0, 0, 5, 0, 0, 0, 2, 0, 0, 0});
    V number, token;
    number.Load(stored);
    token.Load(stored);
    EXPECT_TRUE(number == 1.5f && token.GetID() == 5 && !token.isValue());
}

TEST(Spline, EasesIntoItsLastPoint) {
    C3DSpline spline;
    spline.SetUpSpline({{Vec3(), Vec3(10, 0, 0)}}, {{10, 0}}, 2, 0);
    for (int frame = 1; frame < 10; ++frame) {
        ASSERT_EQ(spline.Step(), 0);
        // The curve slows down only towards its end, so half the frames take it past the middle.
        if (frame == 5) EXPECT_TRUE(Near(spline.GetNowXYZ(), {6.25f, 0, 0}));
    }
    EXPECT_TRUE(spline.Step() && spline.Step());
    EXPECT_EQ(spline.GetNowXYZ(), Vec3(10, 0, 0));
}

TEST(Spline, WalksEvenlyOverTooManyPointsAndEmptySpans) {
    std::vector<Vec3> points;
    for (int i = 0; i < 20; ++i) points.emplace_back(i * 10, i % 2 * 5, 0);
    C3DSpline spline;
    spline.SetUpSpline(points, std::vector(20, 0), 20, 1.0f);
    for (Vec3 before; !spline.StepS(); before = spline.GetNowXYZ()) {
        ASSERT_NEAR(mgDistVector(before, spline.GetNowXYZ()), 1.0f, 0.03f);
    }
    // Of the twenty points only the first sixteen are used.
    EXPECT_EQ(spline.GetNowXYZ(), points[15]);

    spline.SetUpSpline(points, {{40'000}}, 2, 100.0f);
    // The whole path is some 11 units long, so one step of 100 must end it.
    spline.SetFrame(39'990);
    EXPECT_EQ(spline.StepS(), 1);
}

TEST(Camera, TheViewMatrixPutsTheReferenceStraightAhead) {
    mgCCamera camera;
    camera.SetTransMatrix({5, 0, 0}, {}, Vec3(1));
    camera.SetCameraPos({3, 0, 4});
    camera.CreatePose();
    EXPECT_TRUE(Near(camera.GetPosition(), {8, 0, 4}));
    EXPECT_TRUE(Near(camera.Pose[0], {0.8f, 0, -0.6f}));
    // The camera stands at (8, 0, 4), 5 units from the reference at (5, 0, 0), and looks along
    // negative z.
    EXPECT_TRUE(Near(mgApplyMatrixW1(camera.GetCameraMatrix(), {5, 1, 0}), {0, 1, -5}));
}

}  // namespace
}  // namespace kx
