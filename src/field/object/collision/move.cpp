/*
 * Casts rays and spheres through the stage for callers that think in game units, and filters the
 * hits by who may pass. Segment converts the end points, Cast or Sweep collects hits on the chosen
 * layers, OnlyBlocking drops what the mover goes through, and TakeFirst or TakeNearest picks one.
 * The cylinder functions stand in for a thick pipe with eight parallel rays, and
 * StageCheckHitsPipeConsole then checks the polygons they met against the pipe itself.
 */
#include "field/object/collision/move.hpp"

#include "engine/physics/physics.hpp"
#include "field/object/collision/calc.hpp"
#include "field/object/collision/move_detail.hpp"
#include "port/conversion.hpp"
#include "port/debug.hpp"
#include "port/utility.hpp"

namespace kx::move {
namespace {

using Conversion::KX3ToStagePos;
using Conversion::KX3ToStagePosY;
using detail::Blocks;

/// A segment between game points as the engine's queries take it.
struct Segment {
    Segment(Vec3 p0, Vec3 p1) {
        ray.origin = KX3ToStagePos(p0);
        // Direction and length are taken after the conversion, so both are in stage units like the
        // hits.
        const Vec3 path = KX3ToStagePos(p1) - ray.origin;
        ray.direction = engine::Normalized(path);
        length = glm::length(path);
    }

    engine::Ray ray;
    float length;
};

// Has to run before one hit is chosen: a polygon the mover goes through would otherwise hide the
// wall behind it.
std::vector<RaycastHit> OnlyBlocking(std::vector<RaycastHit> hits, COLATR_CHARA_PASS pass, bool on_tarap = false) {
    std::erase_if(hits, [&](const RaycastHit& hit) { return !Blocks(hit, pass, on_tarap); });
    return hits;
}

std::vector<RaycastHit> Cast(COL_SELECT select, const Segment& segment, bool sort = false) {
    return Utility::RaycastAllPoly(segment.ray, segment.length, StageGetLayerMask(select), sort);
}

std::vector<RaycastHit> Sweep(COL_SELECT select, const Segment& segment, float radius) {
    return engine::physics::SphereCastAll(segment.ray, KX3ToStagePosY(radius), segment.length,
                                          StageGetLayerMask(select));
}

// Takes the head of the list as it comes, which is the nearest hit only if the list is sorted that
// way. An empty list resets `hit`, so nothing old remains in it.
bool TakeFirst(const std::vector<RaycastHit>& hits, RaycastHit& hit) {
    hit = hits.empty() ? RaycastHit{} : hits.front();
    return !hits.empty();
}

bool TakeNearest(const std::vector<RaycastHit>& hits, Vec3 from, RaycastHit& hit) {
    const auto distance = [&](const RaycastHit& each) {
        // Hit points are in stage units, so the game point is converted before they are compared.
        return mg_calc::mgDistVector2(each.point, KX3ToStagePos(from));
    };
    hit = hits.empty() ? RaycastHit{} : *std::ranges::min_element(hits, {}, distance);
    return !hits.empty();
}

}  // namespace

bool detail::Blocks(const RaycastHit& hit, COLATR_CHARA_PASS pass, bool on_tarap) {
    const CPolyAttrData attr(hit);
    // One shared flag is enough to pass: a mover with CTRLCHR (1 | 16) goes through a polygon
    // marked PUSHOBJ (16), but is stopped by one marked only THROWOBJ (2).
    return !attr.IsPassable(pass) && !IsTarapSkipCollision(hit, attr, on_tarap);
}

std::optional<Vec3> detail::HighestInPipe(const CCPoly& poly, Vec4 pipe, float low, float high) {
    constexpr float kWallNormalY = 0.01f;
    // The heights are divided by normal.y, so on a nearly upright polygon they run away: at 0.01,
    // one unit sideways shifts the height by about 100.
    if (std::abs(poly.normal().y) < kWallNormalY) return std::nullopt;
    calc::PipePoints points;
    const int count = calc::IntersectionPipeYPoly3(pipe, poly.vert(), poly.normal(), points);
    std::optional<Vec3> highest;
    for (const Vec3 point : std::span(points).first(count)) {
        // Candidates outside the window are skipped, not clamped to it: with heights 5, 9 and 15
        // and a window from 0 to 10, the result is the point at 9.
        if (point.y >= low && point.y <= high && (!highest || point.y > highest->y)) highest = point;
    }
    return highest;
}

bool detail::ReachesPipe(const CCPoly& poly, Vec4 pipe, Vec3 end) {
    const Vec3 start(pipe);
    const Vec3 direction = engine::Normalized(end - start);
    const float length = glm::distance(start, end);
    calc::PipePoints points;
    const int count = calc::IntersectionPipePoly3(pipe, direction, poly.vert(), points);
    if (count == 0) return false;
    float nearest = std::numeric_limits<float>::max(), farthest = std::numeric_limits<float>::lowest();
    for (const Vec3 point : std::span(points).first(count)) {
        const float along = glm::dot(point - start, direction);
        // `along` is the distance from the start on the pipe's axis, so a single candidate between
        // the two ends settles it.
        if (along >= 0.0f && along <= length) return true;
        nearest = std::min(nearest, along);
        farthest = std::max(farthest, along);
    }
    // The pipe overlaps the polygon from before its start to beyond its end, as a walker's does when he stands closer
    // to a wall than its radius and steps aslant or a little downwards: unless he stands behind its face already, the
    // wall is in his way at once, as it is to a swept sphere.
    return nearest < 0.0f && farthest > length && glm::dot(poly.normal(), start - poly.Vert0()) > 0.0f;
}

// The result's w is the distance along the axis from the start, not a radius. Points before the
// start or past the end are ignored, so the overlap that ReachesPipe accepts without a point on
// the step gives nothing here.
std::optional<Vec4> detail::FirstInPipe(const CCPoly& poly, Vec4 pipe, Vec3 end) {
    const Vec3 start(pipe);
    const Vec3 direction = engine::Normalized(end - start);
    const float length = glm::distance(start, end);
    calc::PipePoints points;
    const int count = calc::IntersectionPipePoly3(pipe, direction, poly.vert(), points);
    std::optional<Vec4> first;
    for (const Vec3 point : std::span(points).first(count)) {
        const float along = glm::dot(point - start, direction);
        if (along >= 0.0f && along <= length && (!first || along < first->w)) first = Vec4(point, along);
    }
    return first;
}

// CHARA and CAMERA share one layer, whose polygons stop both. ALL has no mask of its own: it ends
// in the default branch, which asserts and gives 0 as NONE does, so callers have to name one kind.
int StageGetLayerMask(COL_SELECT select) {
    switch (select) {
        case COL_SELECT::NONE: return 0;
        case COL_SELECT::CHARA: return 1 << kCharaLayer | 1 << kSharedLayer;
        case COL_SELECT::CAMERA: return 1 << kSharedLayer | 1 << kCameraLayer;
        case COL_SELECT::TILE: return 1 << kTileLayer;
        default: Debug::Assert(false); return 0;
    }
}

bool IsTarapSkipCollision(const RaycastHit& hit, const CPolyAttrData& attr, bool on_tarap) {
    // The sign of the normal counts here, so faces that look down are skipped as well as walls.
    // kx_move::CheckFootTarapCollision compares the absolute value instead and keeps them.
    return on_tarap && attr.atari != COLATR_CHARA_ATARI::SHIP_TARAP && hit.normal.y < kTarapWallNormalY;
}

bool StageCheckHit(COL_SELECT select, STAGE_COL_FLAG, Vec3 p0, Vec3 p1, RaycastHit& hit, bool near,
                   COLATR_CHARA_PASS pass, bool on_tarap) {
    const auto hits = OnlyBlocking(Cast(select, {p0, p1}), pass, on_tarap);
    // Without `near` the cast is unsorted, so the hit then only proves that something is in the
    // way, not what comes first.
    return near ? TakeNearest(hits, p0, hit) : TakeFirst(hits, hit);
}

bool StageCheckHitVertical(COL_SELECT select, STAGE_COL_FLAG flag, Vec3 p0, float y, Ref<CCPoly>& poly, Vec3& contact,
                           COLATR_CHARA_PASS pass) {
    RaycastHit hit;
    const bool found = StageCheckHit(select, flag, p0, p0 + Vec3(0.0f, y, 0.0f), hit, true, pass);
    poly = found ? MakeRef<CCPoly>(hit) : nullptr;
    // Only the height comes from the hit; x and z are the caller's own, free of rounding from the
    // conversion. A miss gives a null polygon and a zero contact, which must not be taken for a
    // place.
    contact = found ? Vec3(p0.x, Conversion::ToKX3PosY(hit.point.y), p0.z) : Vec3();
    return found;
}

std::vector<RaycastHit> StageCheckHits(COL_SELECT select, STAGE_COL_FLAG, Vec3 p0, Vec3 p1, bool sort,
                                       COLATR_CHARA_PASS pass) {
    return OnlyBlocking(Cast(select, {p0, p1}, sort), pass);
}

std::vector<SortRaycastHit> StageCheckHitsSort(COL_SELECT select, STAGE_COL_FLAG flag, Vec3 p0, Vec3 p1,
                                               COLATR_CHARA_PASS pass) {
    std::vector<SortRaycastHit> sorted;
    for (const RaycastHit& hit : StageCheckHits(select, flag, p0, p1, false, pass)) {
        sorted.push_back({hit, mg_calc::mgDistVector2(hit.point, KX3ToStagePos(p0))});
    }
    // The keys are squared distances in stage units, good for ordering but not as game lengths.
    // Hits at equal distance keep the order of the cast.
    std::ranges::stable_sort(sorted, [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
    return sorted;
}

// Adds to what `hits` already holds, so that several rays can share one list. A triangle index is
// unique only within its collider, so both are compared. A triangle met by two rays keeps the
// point of the first.
void GatherHits(std::vector<RaycastHit>& hits, COL_SELECT select, const engine::Ray& ray, float length) {
    for (RaycastHit& hit : Utility::RaycastAllPoly(ray, length, StageGetLayerMask(select), false)) {
        const auto isSame = [&](const RaycastHit& other) {
            return other.triangleIndex == hit.triangleIndex && other.collider == hit.collider;
        };
        if (std::ranges::none_of(hits, isSame)) hits.push_back(std::move(hit));
    }
}

bool StageCheckHitSphere(COL_SELECT select, STAGE_COL_FLAG, Vec3 start, Vec3 end, float radius, RaycastHit& hit,
                         COLATR_CHARA_PASS pass) {
    // Takes the first hit in the order of the sweep, while StageCheckHitSphere2 takes the one
    // whose contact point is nearest to the start.
    return TakeFirst(OnlyBlocking(Sweep(select, {start, end}, radius), pass), hit);
}

bool StageCheckHitSphere2(COL_SELECT select, STAGE_COL_FLAG, Vec3 start, Vec3 end, float radius, RaycastHit& hit,
                          COLATR_CHARA_PASS pass) {
    return TakeNearest(OnlyBlocking(Sweep(select, {start, end}, radius), pass), start, hit);
}

bool StageCheckHitsPipe(COL_SELECT select, STAGE_COL_FLAG, Vec3 p0, Vec3 p1, float radius, COLATR_CHARA_PASS pass,
                        bool on_tarap) {
    return !OnlyBlocking(Sweep(select, {p0, p1}, radius), pass, on_tarap).empty();
}

std::vector<RaycastHit> StageCheckHitsPipeY(COL_SELECT select, STAGE_COL_FLAG, Vec3 start, float radius, float height,
                                            COLATR_CHARA_PASS pass) {
    return OnlyBlocking(Sweep(select, {start, start + Vec3(0.0f, height, 0.0f)}, radius), pass);
}

// Orders by rising height: 3 against 5 gives -1, so the lower point comes first.
int RHSortPointY(const RaycastHit& a, const RaycastHit& b) { return (a.point.y > b.point.y) - (a.point.y < b.point.y); }

std::array<Vec3, 8> StageGetCylinderStartPos(Vec3 p0, Vec3 axis, float radius) {
    constexpr float kDiagonal = 1.414f;
    const float r = KX3ToStagePosY(radius);
    // Dividing by the root of 2 puts the diagonal points on the same circle: for r = 10 they lie
    // at about 7.07 on both axes.
    const float q = r / kDiagonal;
    std::array<Vec3, 8> ring = {
        {{r, 0, 0}, {-r, 0, 0}, {0, 0, r}, {0, 0, -r}, {q, 0, q}, {q, 0, -q}, {-q, 0, q}, {-q, 0, -q}}};

    const Vec3 hinge = engine::Normalized(glm::cross(Vec3(0.0f, 1.0f, 0.0f), axis));
    // For an axis straight up or down the flat ring already fits and there is no hinge to turn
    // about. The test also keeps an axis.y rounded past 1 away from acos, which would give NaN.
    // `axis` has to be a unit vector in stage space.
    const bool upright = std::abs(axis.y) >= 1.0f || hinge == Vec3();
    const Quat tilt = upright ? Quat() : glm::angleAxis(std::acos(axis.y), hinge);
    for (Vec3& point : ring) point = tilt * point + KX3ToStagePos(p0);
    return ring;
}

std::vector<RaycastHit> StageGetCylinderHitList(COL_SELECT select, STAGE_COL_FLAG, Vec3 p0, Vec3 axis, float length,
                                                float radius) {
    std::vector<RaycastHit> hits;
    // The rays start one radius before p0 and end one radius past the far end, as a swept sphere
    // would reach: for a length of 20 and a radius of 5 they cover -5 to 25. The axis is in stage
    // space and is turned back to move the game point.
    for (const Vec3 start : StageGetCylinderStartPos(p0 - Conversion::ToKX3Dir(axis) * radius, axis, radius)) {
        GatherHits(hits, select, {start, axis}, KX3ToStagePosY(length + 2.0f * radius));
    }
    return hits;
}

std::vector<RaycastHit> StageGetCylinderHitList(COL_SELECT select, STAGE_COL_FLAG flag, Vec3 p0, Vec3 p1,
                                                float radius) {
    const Vec3 axis = Conversion::KX3ToStageDir(engine::Normalized(p1 - p0));
    // Only the axis is converted here; length and radius go on in game units, because the other
    // overload converts them itself.
    return StageGetCylinderHitList(select, flag, p0, axis, glm::distance(p0, p1), radius);
}

bool StageCheckHitsPipeConsole(COL_SELECT select, STAGE_COL_FLAG flag, Vec3 p0, Vec3 p1, float radius,
                               COLATR_CHARA_PASS pass, bool on_tarap) {
    return std::ranges::any_of(StageGetCylinderHitList(select, flag, p0, p1, radius), [&](const RaycastHit& hit) {
        // The list is raw, so passable polygons are dropped here. The rays also run past both ends
        // of the pipe, and ReachesPipe rules out polygons met only there.
        return Blocks(hit, pass, on_tarap) && detail::ReachesPipe(CCPoly(hit), Vec4(p0, radius), p1);
    });
}

}  // namespace kx::move
