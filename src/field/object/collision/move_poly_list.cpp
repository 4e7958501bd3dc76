/*
 * Answers pipe and sphere queries from a plain list of polygons, without an engine cast. Each
 * query first drops passable polygons and those outside its bounding box, then runs the exact test
 * on the rest. The two pipe queries share CollectHits and differ in their box and in the test they
 * hand to it, while CheckSphereWidth combines the pushes of PushOutOf into one horizontal shift.
 */
#include "field/object/collision/move.hpp"
#include "field/object/collision/move_detail.hpp"
#include "port/debug.hpp"
#include "port/mg_calc.hpp"

namespace kx::move {
namespace {

/// The box of a segment, widened by `margin`.
mgVu0FBOX BoxAround(Vec3 a, Vec3 b, Vec3 margin) { return {glm::max(a, b) + margin, glm::min(a, b) - margin}; }

bool IsCandidate(const CCPoly& poly, const mgVu0FBOX& box, COLATR_CHARA_PASS pass) {
    Vec3 max, min;
    mg_calc::mgVectorMaxMin(max, min, poly.Vert0(), poly.Vert1(), poly.Vert2());
    return !poly.attr.IsPassable(pass) && mg_calc::mgClipBox(max, min, box.max, box.min);
}

// The capacity cuts the search off in list order, before any sorting. With a capacity of 1 the
// result is the first polygon in the list that meets the pipe, not the nearest.
std::vector<PipeHit> CollectHits(std::span<const CCPoly> polys, const mgVu0FBOX& box, int capacity, int sort,
                                 COLATR_CHARA_PASS pass,
                                 const std::function<std::optional<Vec4>(const CCPoly&)>& meet) {
    std::vector<PipeHit> hits;
    for (int i = 0; i < engine::Count(polys) && engine::Count(hits) < capacity; ++i) {
        if (!IsCandidate(polys[i], box, pass)) continue;
        if (const auto point = meet(polys[i])) hits.push_back({i, *point});
    }
    Debug::Assert(sort >= 0);
    if (sort > 0) std::ranges::stable_sort(hits, {}, [](const PipeHit& hit) { return hit.point.w; });
    return hits;
}

/// What takes the sphere out of the polygon; zero if they do not meet.
Vec3 PushOutOf(const CCPoly& poly, Vec3 centre, float radius) {
    const auto& corners = poly.vert();
    const Vec3 normal = poly.normal();
    const float height = glm::dot(normal, centre - corners[0]);
    if (std::abs(height) > radius) return {};
    if (mg_calc::mgCheckPointPoly3_XYZ(centre - normal * height, corners[0], corners[1], corners[2], normal)) {
        // The sign keeps the sphere on the side where its centre is: radius 4 and height -3 give a
        // push of 1 against the normal. A centre exactly in the plane gives zero.
        return normal * (glm::sign(height) * (radius - std::abs(height)));
    }

    Vec3 sum;
    float edges = 0.0f;
    for (int i = 0; i < 3; ++i) {
        std::array<Vec3, 2> points;
        const int count =
            mg_calc::mgIntersectionSphereLine(points, 0, Vec4(centre, radius), corners[i], corners[(i + 1) % 3]);
        if (count == 0) continue;
        // The midpoint of the chord that the sphere cuts from this edge; with a single point, both
        // terms are that point. A midpoint 3 from the centre of a sphere of radius 5 gives a push
        // of 2, and the pushes of several edges are averaged.
        const Vec3 outward = centre - (points[0] + points[count - 1]) * 0.5f;
        sum += engine::Normalized(outward) * (radius - glm::length(outward));
        ++edges;
    }
    return edges > 0.0f ? sum / edges : Vec3();
}

}  // namespace

std::vector<PipeHit> CheckHitsPipeY(std::span<const CCPoly> polys, Vec4 pipe, float length, int capacity, int sort,
                                    COLATR_CHARA_PASS pass) {
    const Vec3 start(pipe);
    // The length may be negative, as the box puts the two heights in order for the test below. The
    // margin has no y, so the pipe ends flat.
    const mgVu0FBOX box = BoxAround(start, start + Vec3(0.0f, length, 0.0f), {pipe.w, 0.0f, pipe.w});
    return CollectHits(polys, box, capacity, sort, pass, [&](const CCPoly& poly) {
        const auto top = detail::HighestInPipe(poly, pipe, box.min.y, box.max.y);
        return top ? std::optional(Vec4(*top, glm::distance(*top, start))) : std::nullopt;
    });
}

std::vector<PipeHit> CheckHitsPipe(std::span<const CCPoly> polys, Vec4 pipe, Vec3 end, int capacity, int sort,
                                   COLATR_CHARA_PASS pass) {
    return CollectHits(polys, BoxAround(Vec3(pipe), end, Vec3(pipe.w)), capacity, sort, pass,
                       [&](const CCPoly& poly) { return detail::FirstInPipe(poly, pipe, end); });
}

bool CheckSphereWidth(std::span<const CCPoly> polys, Vec3 point, float width, Vec3& next, COLATR_CHARA_PASS pass) {
    const Vec3 centre = point + Vec3(0.0f, width, 0.0f);
    const mgVu0FBOX box = BoxAround(centre, centre, Vec3(width));
    Vec3 most, least;
    for (const CCPoly& poly : polys) {
        if (!IsCandidate(poly, box, pass)) continue;
        // Measured from the unmoved centre, so the order of the polygons does not matter. Pushes
        // of 3 and -1 along x end as a shift of 1.
        const Vec3 push = PushOutOf(poly, centre, width);
        most = glm::max(most, push);
        least = glm::min(least, push);
    }
    next = point + (most + least) * Vec3(0.5f, 0.0f, 0.5f);
    return true;
}

}  // namespace kx::move
