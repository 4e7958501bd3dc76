#pragma once

#include "engine/scene/object.hpp"
#include "port/types.hpp"

namespace kx {

/// The blob shadow under one node of a character's model. Lengths are in engine units.
class CharacterShadow : public engine::Component {
public:
    /// Lets it fit itself to the ground once more.
    void CanUpdate();

    Link<engine::Object> targetObj;
    float radius = 0.0f;
    float height = 0.0f;
};

}  // namespace kx
