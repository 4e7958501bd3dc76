#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/physics/mesh_collider.hpp"
#include "field/object/collision/move_check_info.hpp"
#include "field/object/collision/poly.hpp"

/// The questions that the field asks of the map's collision. Arguments are in game units; a RaycastHit stays in the
/// engine's. A query skips the polygons that its pass class goes through, and with `on_tarap` set also what
/// IsTarapSkipCollision names. A query that finds nothing clears its outputs.
namespace kx {

struct SortRaycastHit {
    RaycastHit hit;
    float sort = 0.0f;

    int CompareTo(const SortRaycastHit& other) const { return (sort > other.sort) - (sort < other.sort); }
};

namespace move {

/// What only characters meet, what both meet, what only the camera meets, and the encounter tiles.
inline constexpr int kCharaLayer = 22, kSharedLayer = 23, kCameraLayer = 24, kTileLayer = 26;

inline constexpr float GROUND_GAP = 4.0f;
inline constexpr float CHECK_WIDTH = 4.0f;
inline constexpr float HALF_TALL = 10.0f;
inline constexpr float TALL = 34.0f;

/// Seen from the gangplank, a face whose normal has less y than this is a wall.
inline constexpr float kTarapWallNormalY = 0.4f;

/// 0, which meets nothing, for NONE, ALL and unknown values.
int StageGetLayerMask(COL_SELECT select);

/// On the ship's gangplank, walls and steep faces other than its own do not count.
bool IsTarapSkipCollision(const RaycastHit& hit, const CPolyAttrData& attr, bool on_tarap);

// Rays

/// What blocks the segment: the nearest hit with `near`, else the first that the cast gives.
bool StageCheckHit(COL_SELECT select, STAGE_COL_FLAG, Vec3 p0, Vec3 p1, RaycastHit& hit, bool near,
                   COLATR_CHARA_PASS pass, bool on_tarap = false);
/// The first polygon that a ray meets that goes `y` up from `p0`, or down if `y` is negative.
bool StageCheckHitVertical(COL_SELECT select, STAGE_COL_FLAG, Vec3 p0, float y, Ref<CCPoly>& poly, Vec3& contact,
                           COLATR_CHARA_PASS pass);
/// Every hit on the segment.
std::vector<RaycastHit> StageCheckHits(COL_SELECT select, STAGE_COL_FLAG, Vec3 p0, Vec3 p1, bool sort,
                                       COLATR_CHARA_PASS pass);
/// The same by rising squared engine distance.
std::vector<SortRaycastHit> StageCheckHitsSort(COL_SELECT select, STAGE_COL_FLAG, Vec3 p0, Vec3 p1,
                                               COLATR_CHARA_PASS pass);
/// Adds the hits of a ray in engine units, but for triangles that are listed already.
void GatherHits(std::vector<RaycastHit>& hits, COL_SELECT select, const engine::Ray& ray, float length);

// Sphere sweeps

/// The first hit of the sweep.
bool StageCheckHitSphere(COL_SELECT select, STAGE_COL_FLAG, Vec3 start, Vec3 end, float radius, RaycastHit& hit,
                         COLATR_CHARA_PASS pass);
/// The hit whose point is nearest to the start.
bool StageCheckHitSphere2(COL_SELECT select, STAGE_COL_FLAG, Vec3 start, Vec3 end, float radius, RaycastHit& hit,
                          COLATR_CHARA_PASS pass);
bool StageCheckHitsPipe(COL_SELECT select, STAGE_COL_FLAG, Vec3 p0, Vec3 p1, float radius, COLATR_CHARA_PASS pass,
                        bool on_tarap = false);
/// Every hit of a sweep that goes `height` up, or down if that is negative.
std::vector<RaycastHit> StageCheckHitsPipeY(COL_SELECT select, STAGE_COL_FLAG, Vec3 start, float radius, float height,
                                            COLATR_CHARA_PASS pass);
int RHSortPointY(const RaycastHit& a, const RaycastHit& b);

// Pipes, probed by a ring of eight rays. `axis` is a unit vector in the engine's axes.

/// The ring round `p0`, in engine units.
std::array<Vec3, 8> StageGetCylinderStartPos(Vec3 p0, Vec3 axis, float radius);
/// Each triangle that the rays meet, once. They reach one radius beyond both ends.
std::vector<RaycastHit> StageGetCylinderHitList(COL_SELECT select, STAGE_COL_FLAG, Vec3 p0, Vec3 axis, float length,
                                                float radius);
std::vector<RaycastHit> StageGetCylinderHitList(COL_SELECT select, STAGE_COL_FLAG, Vec3 p0, Vec3 p1, float radius);
/// Whether a triangle reaches into the pipe between its flat ends.
bool StageCheckHitsPipeConsole(COL_SELECT select, STAGE_COL_FLAG, Vec3 p0, Vec3 p1, float radius,
                               COLATR_CHARA_PASS pass, bool on_tarap = false);

// The movement check

/// Finds where a mover at `old_pos` may stand after a step of `velocity`, and fills in the results of `info`.
/// Returns whether a wall blocked the step, which halves or quarters the horizontal velocity, or pushed the mover out.
/// `new_pos` may be the variable that `old_pos` came from.
bool StageMoveCheck(COL_SELECT select, STAGE_COL_FLAG, Vec3 old_pos, Vec3& velocity, Vec3& new_pos, MoveCheckInfo& info,
                    COLATR_CHARA_PASS pass, bool on_tarap = false, bool player = false);

/// The highest ground within `length` below `pos` and `width` around it, by a sweep and by the ring of rays. `poly`
/// always becomes a new polygon; it takes the battle map, footstep and attribute that it lacks from other ground there.
bool StageGetFootPolyMoveSphere(COL_SELECT select, STAGE_COL_FLAG, Vec3 pos, float length, float width,
                                Ref<CCPoly>& poly, Vec3& contact, COLATR_CHARA_PASS pass, bool on_tarap = false);
bool StageGetFootPolyCylinderConsole(COL_SELECT select, STAGE_COL_FLAG, Vec3 pos, float length, float width,
                                     Ref<CCPoly>& poly, Vec3& contact, COLATR_CHARA_PASS pass, bool on_tarap = false);

/// Pushes a point out to `width` from the walls, which are the faces whose normal's y is within `slope`.
bool StageCheckWidth(COL_SELECT select, STAGE_COL_FLAG, Vec3 point, float width, float slope, Vec3& next,
                     COLATR_CHARA_PASS pass, bool on_tarap = false);
/// Pushes a sphere that drops onto `point` out of what it meets; `next` is its centre, three widths above. Always true.
bool StageCheckSphereWidth(COL_SELECT select, STAGE_COL_FLAG, Vec3 point, float width, Vec3& next,
                           COLATR_CHARA_PASS pass, bool on_tarap = false);

// The same questions of a list of polygons. A pipe is its start with the radius in w.

struct PipeHit {
    int index;   // of the polygon
    Vec4 point;  // w is its distance from the pipe's start
};

/// At most `capacity` hits, sorted by w if `sort` is above 0.
std::vector<PipeHit> CheckHitsPipeY(std::span<const CCPoly> polys, Vec4 pipe, float length, int capacity, int sort,
                                    COLATR_CHARA_PASS pass);
std::vector<PipeHit> CheckHitsPipe(std::span<const CCPoly> polys, Vec4 pipe, Vec3 end, int capacity, int sort,
                                   COLATR_CHARA_PASS pass);
/// Pushes a sphere that rests on `point` horizontally out of the polygons. Always true.
bool CheckSphereWidth(std::span<const CCPoly> polys, Vec3 point, float width, Vec3& next, COLATR_CHARA_PASS pass);

}  // namespace move
}  // namespace kx
