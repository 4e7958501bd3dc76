/*
 * Carries boxes and matrices between the two spaces, which differ by a factor of 20 and in the
 * sign of x. `KX3MatrixToStage` and `StageMatrixToKX3` change both the input and output side of a
 * transform: `Mirrored` treats its 3x3 part and they convert the translation themselves.
 * `KX3ToStageWorld` changes the output side only.
 */
#include "port/conversion.hpp"

#include <glm/gtc/type_ptr.hpp>

namespace kx::Conversion {
namespace {

/// Mirrors the rotation and scale part in x.
Mat4 Mirrored(Mat4 m) {
    // Element [0][0] would change sign twice and so stays; only the terms that couple x with y or
    // z flip.
    for (const int other : {1, 2}) {
        m[0][other] = -m[0][other];
        m[other][0] = -m[other][0];
    }
    return m;
}

mgVu0FBOX ScaleBox(const mgVu0FBOX& box, Vec3 factor) {
    mgVu0FBOX scaled(box.max * factor, box.min * factor);
    // Game x from 20 to 40 scales to -1 and -2, so without the swap max would lie below min.
    std::swap(scaled.max.x, scaled.min.x);  // x is mirrored
    return scaled;
}

}  // namespace

Bounds KX3ToStageBox(const mgVu0FBOX& box) { return ScaleBox(box, TOSTAGEPOS); }

mgVu0FBOX ToKX3Box(const Bounds& bounds) { return ScaleBox(bounds, TOKX3POS); }

void KX3ToStageWorld(Mat4& matrix) { matrix = Matrix(Vec4(TOSTAGEPOS, 1.0f)) * matrix; }

void KX3MatrixToStage(const Mat4& m, Vec3& pos, Quat& rot, Vec3& scale) {
    const Mat4 mirrored = Mirrored(m);
    pos = KX3ToStagePos(mirrored[3]);
    rot = engine::LookRotation(mirrored[2], mirrored[1]);
    for (int axis = 0; axis < 3; ++axis) scale[axis] = mg_calc::mgDistVector(mirrored[axis]);
}

Mat4 StageMatrixToKX3(const Mat4& m) {
    Mat4 mirrored = Mirrored(m);
    mirrored[3] = Vec4(ToKX3Pos(m[3]), 1.0f);
    return mirrored;
}

Mat4 Matrix(std::span<const float, 16> f) { return glm::make_mat4(f.data()); }

Mat4 Matrix(std::span<const float, 4> f0, std::span<const float, 4> f1, std::span<const float, 4> f2,
            std::span<const float, 4> f3) {
    return {glm::make_vec4(f0.data()), glm::make_vec4(f1.data()), glm::make_vec4(f2.data()), glm::make_vec4(f3.data())};
}

Mat4 Matrix(Vec4 v) {
    Mat4 m(0.0f);
    for (int i = 0; i < 4; ++i) m[i][i] = v[i];
    return m;
}

}  // namespace kx::Conversion
