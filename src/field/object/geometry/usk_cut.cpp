/*
 * Clips a triangle by a plane, walking its edges in order. Each edge appends its points at the
 * running count, which keeps the triangle's turn.
 */
#include "field/object/geometry/usk_cut.hpp"

namespace kx::usk_cut {

int __CutLineP(std::span<Vector> _cut_list, int num, Vector _l0, Vector _l1, float _f0, float _f1) {
    int k = num;
    if (_f0 >= 0.0f) engine::At(_cut_list, k++) = _l0;
    if (usk_mth::IS_PROJECT_ZERO(_f0, _f1)) {
        engine::At(_cut_list, k++) = usk_vct::InterVector(_l1, _l0, usk_mth::PROJECT_ZERO(_f0, _f1));
    }
    return k - num;
}

int CutTriangleP(std::span<Vector> _cut_list, Vector _t0, Vector _t1, Vector _t2, Vector _pos, Vector _nrm) {
    if (_cut_list.empty()) return 0;
    const float f0 = usk_vct::InnerProduct(_t0, _pos, _nrm);
    const float f1 = usk_vct::InnerProduct(_t1, _pos, _nrm);
    const float f2 = usk_vct::InnerProduct(_t2, _pos, _nrm);
    // Signed values 1, -1, -1 make the edges write 2, 0 and 1 points: `_t0` and two crossings.
    int n = __CutLineP(_cut_list, 0, _t0, _t1, f0, f1);
    n += __CutLineP(_cut_list, n, _t1, _t2, f1, f2);
    n += __CutLineP(_cut_list, n, _t2, _t0, f2, f0);
    return n;
}

}  // namespace kx::usk_cut
