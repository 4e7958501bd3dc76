#pragma once

#include "engine/scene/object.hpp"
#include "port/conversion.hpp"

namespace kx {

/// An engine node seen in game coordinates. It tests false once the node is gone, and its accessors then throw.
struct KX3Transform {
    Link<engine::Object> transform;

    explicit operator bool() const { return transform != nullptr; }
    Vec3 position() const { return Conversion::ToKX3Pos(transform->position()); }
    void set_position(Vec3 value) const { transform->set_position(Conversion::KX3ToStagePos(value)); }
    Vec3 localPosition() const { return Conversion::ToKX3Pos(transform->localPosition()); }
    void set_localPosition(Vec3 value) const { transform->set_localPosition(Conversion::KX3ToStagePos(value)); }

    /// The origin when the node is gone.
    static Vec3 SafelyGetPosition(const KX3Transform& t) { return t ? t.position() : Vec3(); }
    static bool NullErrorLog(const KX3Transform& t) { return static_cast<bool>(t); }
};

}  // namespace kx
