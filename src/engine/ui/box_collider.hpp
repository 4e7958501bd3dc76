#pragma once

#include <optional>

#include "engine/scene/object.hpp"

namespace engine {

/// An area that takes touches while it is running. It may be flat. 3D queries (engine/physics) never meet it.
class BoxCollider : public Component {
public:
    static void Describe(Class<BoxCollider>& c);

    Vec3 center;
    Vec3 size{1.0f};

    /// The box round it along the world's axes; this is what a ray meets.
    Bounds bounds() const { return Bounds{center, size}.Transformed(object().worldMatrix()); }

    /// How far along the ray it begins, or none.
    std::optional<float> Intersect(const Ray& ray) const;

private:
    void OnEnable() override;
};

}  // namespace engine
