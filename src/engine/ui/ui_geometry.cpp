/*
 * Appends coloured quads to three parallel arrays, in which the same index stands for the same
 * vertex, and empties the three together so that they stay equal in length.
 */
#include "engine/ui/ui_geometry.hpp"

namespace engine {

void UIGeometry::AddQuad(Vec2 topLeft, Vec2 bottomRight, Vec2 uvTopLeft, Vec2 uvBottomRight, Color color) {
    verts.insert(
        verts.end(),
        {{bottomRight.x, topLeft.y, 0.0f}, {bottomRight, 0.0f}, {topLeft.x, bottomRight.y, 0.0f}, {topLeft, 0.0f}});
    uvs.insert(uvs.end(), {{uvBottomRight.x, uvTopLeft.y}, uvBottomRight, {uvTopLeft.x, uvBottomRight.y}, uvTopLeft});
    cols.insert(cols.end(), 4, color);
}

void UIGeometry::Clear() {
    verts.clear();
    uvs.clear();
    cols.clear();
}

}  // namespace engine
