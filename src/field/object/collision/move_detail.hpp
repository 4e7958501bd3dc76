#pragma once

#include <optional>

#include "field/object/collision/move.hpp"

// What the files of the `move` module share.
namespace kx::move::detail {

/// The hit counts for this mover.
bool Blocks(const RaycastHit& hit, COLATR_CHARA_PASS pass, bool on_tarap);

/// The highest point of a floor or ceiling inside a vertical pipe, between two heights.
std::optional<Vec3> HighestInPipe(const CCPoly& poly, Vec4 pipe, float low, float high);

/// Whether the part of a polygon inside the pipe through the start lies in the stretch from the start to `end`, or
/// reaches from behind the start to beyond the end with the start before the polygon's face.
bool ReachesPipe(const CCPoly& poly, Vec4 pipe, Vec3 end);

/// The first point of a polygon inside the pipe from its start to `end`, with its distance along the pipe in w.
std::optional<Vec4> FirstInPipe(const CCPoly& poly, Vec4 pipe, Vec3 end);

}  // namespace kx::move::detail
