/*
 * Finds the attribute record of a triangle in a mesh collider. A hit leads to the component beside
 * the struck collider, and GroupOf then picks the first record whose bound lies above the
 * triangle's index.
 */
#include "field/object/collision/collision_attr.hpp"

#include "engine/scene/object.hpp"
#include "port/debug.hpp"

namespace kx {

void CollisionAttr::Describe(engine::Class<CollisionAttr>& c) { c.Field("data", &CollisionAttr::data); }

int CollisionAttr::GroupOf(int triangleIndex) const {
    const auto covers = [&](const CollisionAttrData& record) { return record.maxPolyIndex > triangleIndex; };
    // With bounds 10 and 25, triangle 9 is in group 0 and triangle 10 in group 1. Triangle 25
    // gives 2, the number of records, which FindData turns into null.
    return static_cast<int>(std::ranges::find_if(data, covers) - data.begin());
}

const CollisionAttrData* CollisionAttr::FindData(int triangleIndex) const {
    const int index = GroupOf(triangleIndex);
    Debug::AssertMsg(engine::HasIndex(data, index), "属性データオーバー");
    return engine::HasIndex(data, index) ? &data[index] : nullptr;
}

const CollisionAttrData* CollisionAttr::FindData(const RaycastHit& hit) {
    const auto attributes = hit.collider ? hit.collider->object().Get<CollisionAttr>() : nullptr;
    return attributes ? attributes->FindData(hit.triangleIndex) : &collision::NullAttr();
}

const CollisionAttrData& collision::NullAttr() {
    static const CollisionAttrData empty{.name = "NullAttr"};
    return empty;
}

}  // namespace kx
