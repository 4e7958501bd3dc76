/*
 * Draws a named atlas entry, either as one quad or as a grid of nine cells whose borders keep
 * their thickness while the middle stretches. Both kinds find their entry through sprite(), which
 * caches its index, and both write quads in the widget's unit space, so the object's scale sets
 * the size on screen.
 */
#include "engine/ui/ui_sprite.hpp"

namespace engine {

void UISprite::Describe(Class<UISprite>& c) {
    c.Base<UIWidget>();
    c.Field("atlas", &UISprite::atlas);
    c.Field("spriteName", &UISprite::spriteName);
    c.Field("pixelPerfect", &UISprite::m_pixelPerfect);
}

void UISprite::OnCreate() {
    // The flag is cleared as it is read, so the resize happens only once.
    if (std::exchange(m_pixelPerfect, false)) MakePixelPerfect();
}

UIAtlas::Sprite* UISprite::sprite() const {
    if (!atlas) return nullptr;
    auto& list = atlas->spriteList;
    // The cached index counts only while the entry there still bears the name, as either the list
    // or spriteName may have changed.
    if (HasIndex(list, m_index) && list[m_index].name == spriteName) return &list[m_index];
    UIAtlas::Sprite* found = atlas->GetSprite(spriteName);
    // The subtraction needs GetSprite to return an element of this very list.
    m_index = found ? static_cast<int>(found - list.data()) : -1;
    return found;
}

bool UISprite::SourceChanged() {
    const UIAtlas::Sprite* entry = sprite();
    const auto source =
        entry ? decltype(m_source){atlas->texture.get(), entry->outer, entry->inner} : decltype(m_source){};
    // Stores the new source while comparing it with the old one, so each change is reported once.
    return std::exchange(m_source, source) != source;
}

void UISprite::MakePixelPerfect() {
    const UIAtlas::Sprite* entry = sprite();
    if (!entry) return;
    const Vec2 size = Vec2(entry->outer.width, entry->outer.height) * atlas->pixelSize;
    const Vec3 scale = object().localScale();
    SetSize({scale.x < 0.0f ? -size.x : size.x, scale.y < 0.0f ? -size.y : size.y});  // a mirrored sprite stays so
}

void UISprite::OnFill(UIGeometry& geometry) const {
    const UIAtlas::Sprite* entry = sprite();
    if (!entry) return;
    const Rect uv = atlas->ToUV(entry->outer);
    geometry.AddQuad({0.0f, 0.0f}, {1.0f, -1.0f}, {uv.x, uv.yMax()}, {uv.xMax(), uv.y}, color);
}

void UISlicedSprite::Describe(Class<UISlicedSprite>& c) {
    c.Base<UISprite>();
    c.Field("fillCenter", &UISlicedSprite::m_fillCenter);
}

void UISlicedSprite::set_fillCenter(bool fill) {
    m_fillCenter = fill;
    MarkAsChanged();
}

void UISlicedSprite::MakePixelPerfect() { SetSize(glm::round(Vec2(object().localScale()))); }

// Left and top borders first, then right and bottom, as shares of the widget's size: 10 pixels at
// pixelSize 1 and scale 200 are 0.05. Needs a sprite and a scale without zeros, which OnFill
// checks beforehand.
std::pair<Vec2, Vec2> UISlicedSprite::borders() const {
    const Rect &outer = sprite()->outer, &inner = sprite()->inner;
    const Vec2 share = atlas->pixelSize / glm::abs(Vec2(object().localScale()));
    return {Vec2(inner.x - outer.x, inner.y - outer.y) * share,
            Vec2(outer.xMax() - inner.xMax(), outer.yMax() - inner.yMax()) * share};
}

UISlicedSprite::Corners UISlicedSprite::uvCorners() const {
    const Rect outer = atlas->ToUV(sprite()->outer), inner = atlas->ToUV(sprite()->inner);
    // The corners run from top left to bottom right, so v falls from yMax to y.
    return {{{outer.x, outer.yMax()}, {inner.x, inner.yMax()}, {inner.xMax(), inner.y}, {outer.xMax(), outer.y}}};
}

void UISlicedSprite::FillCells(UIGeometry& geometry, const Corners& corners, bool withCenter) const {
    const Corners uv = uvCorners();
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            if (column == 1 && row == 1 && !withCenter) continue;
            // Four points on the diagonal are enough for the grid: column 2, row 0 takes its x
            // from corners 2 and 3 and its y from corners 0 and 1.
            geometry.AddQuad({corners[column].x, corners[row].y}, {corners[column + 1].x, corners[row + 1].y},
                             {uv[column].x, uv[row].y}, {uv[column + 1].x, uv[row + 1].y}, color);
        }
    }
}

void UISlicedSprite::OnFill(UIGeometry& geometry) const {
    const UIAtlas::Sprite* entry = sprite();
    const Vec3 scale = object().localScale();
    if (!entry || scale.x == 0.0f || scale.y == 0.0f) return;
    // Without borders there is just one quad, whatever m_fillCenter says.
    if (entry->inner == entry->outer) return UISprite::OnFill(geometry);

    const auto [first, last] = borders();
    // Borders that do not fit are shrunk together: 0.8 and 0.4 are divided by 1.2 and meet at
    // 0.67, leaving the middle empty. Where they fit, the divisor is 1.
    const Vec2 excess = glm::max(first + last, 1.0f);
    const Vec2 down(1.0f, -1.0f);
    FillCells(geometry, {{{0.0f, 0.0f}, first / excess * down, (1.0f - last / excess) * down, down}}, m_fillCenter);
}

}  // namespace engine
