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
    /// A touch lands only inside the ellipse that fills the box across and up, as on a round button: what lies in the
    /// box's corners is left to whatever stands behind it.
    bool round = false;

    /// The box round it along the world's axes; this is what a ray meets.
    Bounds bounds() const { return Bounds{center, size}.Transformed(object().worldMatrix()); }

    /// How far along the ray it begins, or none; a round box is met only inside its ellipse.
    std::optional<float> Intersect(const Ray& ray) const;

private:
    void OnEnable() override;
    bool WithinEllipse(Vec3 worldPoint) const;
};

}  // namespace engine
