/*
 * Builds the quads of a sprite with fixed borders and a repeated centre, in units of the widget's
 * size. OnFill leaves sprites without borders to the base class and those without a texture to
 * FillUntextured; otherwise it lays out four corner points, fills the border cells and hands the
 * two inner points to FillInner.
 */
#include "ui/framework/ui_tiled_and_sliced_sprite.hpp"

#include "port/debug.hpp"

namespace kx {
namespace {

constexpr float kSmallestTile = 0.01f;  // of the widget's size; bounds the number of tiles
constexpr float kSliver = 1e-4f;        // of a tile: what rounding leaves after the last whole one
// Layout here counts y downwards while the geometry counts it upwards; multiplying a second time
// turns it back.
constexpr Vec2 kDown(1.0f, -1.0f);

}  // namespace

void UITiledAndSlicedSprite::OnFill(engine::UIGeometry& geometry) const {
    const engine::UIAtlas::Sprite* entry = sprite();
    if (!entry || entry->inner == entry->outer) return engine::UISlicedSprite::OnFill(geometry);
    if (!mainTexture()) return FillUntextured(geometry);
    const Vec3 scale = object().localScale();
    // Written as a negation so that NaN is turned away too, along with zero, by which FillInner
    // would divide.
    if (!(scale.x > 0.0f && scale.y > 0.0f)) return;

    const auto [first, last] = borders();
    // Borders of 0.7 and 0.5 give a size of 1.2. A left pivot then spans 0 to 1.2, a right pivot
    // -0.2 to 1.
    const Vec2 size = glm::max(first + last, 1.0f);
    const Vec2 start = (1.0f - size) * glm::floor(pivotFraction());  // not 0 only for right and bottom pivots
    const Corners corners{start * kDown, (start + first) * kDown, (start + size - last) * kDown,
                          (start + size) * kDown};
    FillCells(geometry, corners, false);
    if (fillCenter()) FillInner(geometry, corners[1], corners[2]);
}

void UITiledAndSlicedSprite::FillUntextured(engine::UIGeometry& geometry) const {
    // The border cells still stand, on the widget's diagonal and without texture coordinates; the centre is not tiled.
    const Corners corners{Vec2(0.0f), Vec2(0.0f), kDown, kDown};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            if (column == 1 && row == 1) continue;
            geometry.AddQuad({corners[column].x, corners[row].y}, {corners[column + 1].x, corners[row + 1].y},
                             Vec2(0.0f), Vec2(0.0f), color);
        }
    }
}

void UITiledAndSlicedSprite::FillInner(engine::UIGeometry& geometry, Vec2 topLeft, Vec2 bottomRight) const {
    const Rect& inner = sprite()->inner;
    // An inner width of 20 at scale 100 and pixel size 1 gives a tile of 0.2, so a centre of 0.5
    // takes 2.5 tiles.
    Vec2 tile = glm::abs(Vec2(inner.width, inner.height) / Vec2(object().localScale())) * atlas->pixelSize;
    if (!(tile.x >= kSmallestTile && tile.y >= kSmallestTile)) {
        tile = Vec2(kSmallestTile);
        Debug::LogWarning("The tiled sprite (", object().path(), ") is too small.\nConsider using a bigger one.");
    }

    const Corners uv = uvCorners();
    const Vec2 tiles = (bottomRight - topLeft) * kDown / tile;
    for (Vec2 at; at.y < tiles.y - kSliver; at.y += 1.0f) {
        for (at.x = 0.0f; at.x < tiles.x - kSliver; at.x += 1.0f) {
            // The last tile is cut, not squeezed: with 2.5 tiles the third has a share of 0.5 and
            // shows half of the texture range.
            const Vec2 share = glm::min(tiles - at, 1.0f);
            geometry.AddQuad(topLeft + at * tile * kDown, topLeft + (at + share) * tile * kDown, uv[1],
                             glm::mix(uv[1], uv[2], share), color);
        }
    }
}

}  // namespace kx
