#pragma once

#include <array>

#include "field/object/collision/attributes.hpp"
#include "port/types.hpp"

namespace kx {

/// A triangle of the map's collision in game units, as it stood when it was struck.
class CCPoly {
public:
    CCPoly() = default;
    explicit CCPoly(const RaycastHit& hit) { Convert(hit); }
    /// The normal follows the right-hand turn of the vertices.
    CCPoly(Vec3 v0, Vec3 v1, Vec3 v2);

    /// A hit without a mesh gives the empty polygon.
    void Convert(const RaycastHit& hit);
    static Vec3 ConvertNormal(const RaycastHit& hit) { return CCPoly(hit).normal(); }

    const std::array<Vec3, 3>& vert() const { return m_vert; }
    Vec3 Vert0() const { return m_vert[0]; }
    Vec3 Vert1() const { return m_vert[1]; }
    Vec3 Vert2() const { return m_vert[2]; }
    /// Of length 1, out of the front.
    Vec3 normal() const { return m_normal; }
    Vec3 Normal() const { return m_normal; }

    void ResetAttr() { attr.SetZero(); }
    void ZeroClear() { *this = {}; }
    void CopyFrom(const CCPoly& source) { *this = source; }
    CCPoly ShallowCopy() const { return *this; }

    int triangleIndex = -1;  // in the collider's mesh
    CPolyAttr attr;

private:
    std::array<Vec3, 3> m_vert;
    Vec3 m_normal;
};

}  // namespace kx
