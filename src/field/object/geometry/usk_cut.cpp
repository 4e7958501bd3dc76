#include "field/object/geometry/usk_cut.hpp"

namespace kx::usk_cut {

int CutLineP(std::span<Vector> piece, int at, Vector l0, Vector l1, float f0, float f1) {
    int count = 0;
    if (f0 >= 0.0f) engine::At(piece, at + count++) = l0;
    if (usk_mth::IS_PROJECT_ZERO(f0, f1)) {
        engine::At(piece, at + count++) = usk_vct::InterVector(l1, l0, usk_mth::PROJECT_ZERO(f0, f1));
    }
    return count;
}

int CutTriangleP(std::span<Vector> piece, Vector t0, Vector t1, Vector t2, Vector planePoint, Vector normal) {
    if (piece.empty()) return 0;
    const auto side = [&](Vector p) { return usk_vct::InnerProduct(p, planePoint, normal); };
    int count = 0;
    for (const auto& [from, to] : {std::pair(t0, t1), std::pair(t1, t2), std::pair(t2, t0)}) {
        count += CutLineP(piece, count, from, to, side(from), side(to));
    }
    return count;
}

}  // namespace kx::usk_cut
