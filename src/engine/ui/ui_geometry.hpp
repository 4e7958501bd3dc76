#pragma once

#include <vector>

#include "engine/core/math.hpp"

namespace engine {

/// What a widget draws: quads of four vertices each, in the order top right, bottom right, bottom left, top left.
/// The widget's space runs from (0, 0) at its top left to (1, -1); texture coordinates start at the bottom left.
struct UIGeometry {
    std::vector<Vec3> verts;
    std::vector<Vec2> uvs;
    std::vector<Color> cols;

    void AddQuad(Vec2 topLeft, Vec2 bottomRight, Vec2 uvTopLeft, Vec2 uvBottomRight, Color color);
    void Clear();
};

}  // namespace engine
