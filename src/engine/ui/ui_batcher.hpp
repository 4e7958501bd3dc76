#pragma once

#include <optional>
#include <vector>

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/ui/ui_geometry.hpp"

namespace engine {

/// Gathers widgets, given back to front, into few meshes. A widget joins the last mesh of its own look unless it
/// would then lie under something that it should cover, so a list of framed, labelled rows takes two draw calls.
class UIBatcher {
public:
    /// What the widgets of one draw call have in common.
    struct Look {
        Ref<Texture> texture;
        Ref<Material> material;  ///< null for the toolkit's own
        int layer = 0;

        bool operator==(const Look&) const = default;
    };

    /// `clip` is in world x and y.
    void Add(const Look& look, const UIGeometry& geometry, const Mat4& toWorld, const std::optional<Rect>& clip);

    /// Makes what was added since the last call the picture that Draw shows.
    void Finish();

    /// Hands the picture to this frame's cameras.
    void Draw();

    int drawCallCount() const { return Count(m_calls); }

private:
    struct Batch {
        Look look;
        std::vector<Rect> areas;  // one for each widget
        std::vector<Vec3> positions;
        std::vector<Vec2> uvs;
        std::vector<Color> colors;
        std::vector<int> triangles;
    };

    struct DrawCall {
        Look look;
        Ref<Mesh> mesh;
        Ref<Material> plainMaterial;
    };

    Batch& BatchFor(const Look& look, const Rect& area);

    std::vector<Batch> m_batches;
    std::vector<DrawCall> m_calls;
    std::vector<Vec3> m_worldVerts;
};

}  // namespace engine
