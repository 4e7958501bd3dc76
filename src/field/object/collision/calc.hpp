#pragma once

#include <array>

#include "port/types.hpp"

/// Where a pipe, an endless cylinder, or a sphere meets a triangle. Both are a centre with the radius in w.
namespace kx::calc {

using Triangle = std::array<Vec3, 3>;
using PipePoints = std::array<Vec3, 11>;

/// Writes candidate points of contact with a vertical pipe and returns their number. The highest and the lowest
/// point of the triangle inside the pipe are among them. A triangle parallel to the pipe gives none.
int IntersectionPipeYPoly3(Vec4 pipe, const Triangle& triangle, Vec3 normal, PipePoints& points);
/// The same for a pipe along any direction.
int IntersectionPipePoly3(Vec4 pipe, Vec3 direction, const Triangle& triangle, PipePoints& points);

enum class SphereContact { None, Face, Vertex, Edge };

/// Within reach of the triangle's plane, `push` becomes the vector from the plane to the centre, with its length in w.
SphereContact IntersectionSpherePoly3(Vec4 sphere, const Triangle& triangle, Vec3 unitNormal, Vec4& push);

}  // namespace kx::calc
