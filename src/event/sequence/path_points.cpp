#include "event/sequence/path_points.hpp"

#include "port/mg_calc.hpp"

namespace kx {

int PathPoints::Add(Vec3 point) { return Insert(m_count, point); }

int PathPoints::Insert(int no, Vec3 point) {
    if (!engine::HasIndex(m_points, no) || no > m_count) return 1;
    m_count = std::min(m_count + 1, kCapacity);
    std::shift_right(m_points.begin() + no, m_points.begin() + m_count, 1);
    return Set(no, point);
}

int PathPoints::Set(int no, Vec3 point) {
    if (!engine::HasIndex(m_points, no)) return 1;
    m_points[no] = point;
    return 0;
}

int PathPoints::Get(int no, Vec3& point) const {
    if (!engine::HasIndex(m_points, no)) return 1;
    point = m_points[no];
    return 0;
}

int PathPoints::Delete(int no) {
    if (no < 0 || no >= m_count) return 1;
    std::shift_left(m_points.begin() + no, m_points.begin() + m_count, 1);
    return Set(--m_count, Vec3());
}

void PathPoints::SetUpCurve(C3DSpline& curve, int frames) const {
    const int segments = std::max(m_count - 1, 1);
    frames = std::max(frames, segments);
    std::array<int, kCapacity> spans;
    spans.fill(frames / segments);

    // The speed comes from a first walk along the curve, whose last piece is not counted. A curve of one frame is
    // nothing but that piece, and at no speed it would never leave its first point.
    curve.SetUpSpline(m_points, spans, m_count, 0.0f);
    float length = 0.0f;
    Vec3 from = curve.GetNowXYZ();
    for (; curve.Step() == 0; from = curve.GetNowXYZ()) length += mg_calc::mgDistVector(from, curve.GetNowXYZ());
    if (length == 0.0f) length = mg_calc::mgDistVector(from, curve.GetNowXYZ());
    curve.SetUpSpline(m_points, spans, m_count, length / static_cast<float>(frames));
}

}  // namespace kx
