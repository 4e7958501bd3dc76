#pragma once

#include "engine/scene/class.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// The upright capsule of a walking character, in its object's space: `center` of the capsule, its `radius` and its
/// full `height`. It holds the shape for the code that moves the character; it takes no part in queries.
class CharacterController : public Component {
public:
    static void Describe(Class<CharacterController>& c) {
        c.Field("center", &CharacterController::center);
        c.Field("radius", &CharacterController::radius);
        c.Field("height", &CharacterController::height);
    }

    Vec3 center;
    float radius = 0.5f;
    float height = 2.0f;
};

}  // namespace engine
