#pragma once

#include <vector>

#include "engine/physics/mesh_collider.hpp"
#include "field/object/collision/attributes.hpp"

namespace kx {

/// Gives attributes to the triangles of the mesh collider beside it.
class CollisionAttr : public engine::Component, public engine::TriangleGroups {
public:
    static void Describe(engine::Class<CollisionAttr>& c);

    /// Null for a triangle beyond the last record.
    const CollisionAttrData* FindData(int triangleIndex) const;
    /// The same for the struck triangle; the empty record for a collider without attributes.
    static const CollisionAttrData* FindData(const RaycastHit& hit);

    int GroupOf(int triangleIndex) const override;

    std::vector<CollisionAttrData> data;  // by rising maxPolyIndex
};

namespace collision {

/// The shared empty record.
const CollisionAttrData& NullAttr();

}  // namespace collision

}  // namespace kx
