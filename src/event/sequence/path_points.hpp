#pragma once

#include <array>

#include "port/spline.hpp"

namespace kx {

/// The points of a path, and the curve through them. The editing operations return 0, or 1 when they refuse: a full
/// table, an index outside the table, or for Insert and Delete an index beyond the points in use.
class PathPoints {
public:
    static constexpr int kCapacity = C3DSpline::SPKEY_MAX;

    int count() const { return m_count; }
    int Add(Vec3 point);
    /// In a full table the last point drops out.
    int Insert(int no, Vec3 point);
    int Set(int no, Vec3 point);
    int Get(int no, Vec3& point) const;
    int Delete(int no);

    /// Makes `curve` pass through the points in about `frames` calls of StepS, but gives each segment a frame at least.
    void SetUpCurve(C3DSpline& curve, int frames) const;

private:
    std::array<Vec3, kCapacity> m_points{};
    int m_count = 0;
};

}  // namespace kx
