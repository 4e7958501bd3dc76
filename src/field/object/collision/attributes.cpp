/*
 * Names the fields of a stored collision record for the engine, and turns such a record into the
 * attributes of one polygon. A raycast hit goes through Convert, which looks up the record, to
 * Set, which copies it.
 */
#include "field/object/collision/attributes.hpp"

#include "engine/scene/class.hpp"
#include "field/object/collision/collision_attr.hpp"

namespace kx {

void CollisionAttrData::Describe(engine::Class<CollisionAttrData>& c) {
    c.Field("name", &CollisionAttrData::name);
    c.Field("btlmap", &CollisionAttrData::btlmap);
    c.Field("foot", &CollisionAttrData::foot);
    c.Field("atari", &CollisionAttrData::atari);
    c.Field("pass", &CollisionAttrData::pass);
    c.Field("encountNo", &CollisionAttrData::encountNo);
    c.Field("envSound", &CollisionAttrData::envSound);
    c.Field("mask", &CollisionAttrData::mask);
    c.Field("touch_attr", &CollisionAttrData::touch_attr);
    c.Field("maxPolyIndex", &CollisionAttrData::maxPolyIndex);
}

void CPolyAttrData::Convert(const RaycastHit& hit) {
    // Null comes back for a triangle beyond the last record; the empty record then overwrites
    // whatever this object held before.
    const CollisionAttrData* record = CollisionAttr::FindData(hit);
    Set(record ? *record : collision::NullAttr());
}

void CPolyAttrData::Set(const CollisionAttrData& source) {
    // The three plain numbers are narrowed to 16 bits, so they keep their value only from -32768
    // to 32767.
    btlmap = static_cast<std::int16_t>(source.btlmap);
    foot = source.foot;
    atari = source.atari;
    pass = source.pass;
    encountNo = static_cast<std::int16_t>(source.encountNo);
    envSound = static_cast<std::int16_t>(source.envSound);
    touch_attr = source.touch_attr;
    mask = source.mask;
}

}  // namespace kx
