#pragma once

#include <array>
#include <span>
#include <string_view>

#include "field/object/collision/move.hpp"
#include "field/object/geometry/usk_vct.hpp"

/// Slides a circle, the footprint of a pushed object, along the map's walls. Game units.
namespace kx::usk {

using usk_vct::Vector;

/// Passes in a row that make no headway, and passes in all, after which a movement gives up.
inline constexpr int CHECK_MOVE_COUNT = 4;
inline constexpr int CHECK_MOVE_LIMIT = 32;

/// Moves the circle horizontally by `velocity` and writes its new centre, which stands on the highest floor under it.
/// Walls are sought twice `lift` above the centre; a face is a wall while its normal's y is within `slope`; the circle
/// is kept `slide` off them. Objects whose parent is named `skip_parent_model_name` do not count.
void StageCheckMoveCircle(COL_SELECT colselect, STAGE_COL_FLAG colflag, COLATR_CHARA_PASS pass, Vec3& next, Vec3 centre,
                          float radius, Vec3 velocity, float lift, float slope, float slide,
                          std::string_view skip_parent_model_name);

/// The same over a list of polygons; it also writes the velocity that is left after sliding.
void CheckMoveCircle(std::span<const CCPoly> polys, COLATR_CHARA_PASS pass, Vector& next, Vector& nextVelocity,
                     Vector centre, float radius, Vector velocity, float lift, float slope, float slide = 0.0f);

/// Every triangle, once, that five rays round the circle's path meet.
std::vector<RaycastHit> StageCircleCastAllForLine(COL_SELECT colselect, Vec3 p0, Vec3 velocity, float radius);

/// When, from 0 to `time`, the moving circle first touches a point or a segment; `time` if it does not.
float CheckHitCirclePointZX(Vector p, Vector centre, float radius, Vector velocity, float time = 1.0f);
float CheckHitCircleLineZX(Vector l0, Vector l1, Vector centre, float radius, Vector velocity, float time = 1.0f);

/// Cuts a triangle with the plane y = `height`. False, with nothing written, if the plane misses it.
bool CutTriangleLineY(Vector& l0, Vector& l1, Vector t0, Vector t1, Vector t2, float height);

/// The corners, in strip order, of a rectangle that lies on a surface and points along `yaw`.
std::array<Vec4, 4> FootMarkSquare(Vector position, Vector normal, float width, float depth, float yaw);

}  // namespace kx::usk
