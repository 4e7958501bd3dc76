/*
 * Draws a texture, or the uvRect part of it, as one coloured quad; size, drawing and change check
 * all go by mainTexture().
 */
#include "engine/ui/ui_texture.hpp"

namespace engine {

void UITexture::Describe(Class<UITexture>& c) {
    c.Base<UIWidget>();
    c.Field("texture", &UITexture::texture);
    c.Field("uvRect", &UITexture::uvRect);
}

void UITexture::MakePixelPerfect() {
    if (const auto shown = mainTexture()) {
        SetSize(Vec2(shown->width(), shown->height()) * Vec2(uvRect.width, uvRect.height));
    }
}

void UITexture::OnFill(UIGeometry& geometry) const {
    if (!mainTexture()) return;
    // y falls from 0 to -1 as v falls from yMax to y.
    geometry.AddQuad({0.0f, 0.0f}, {1.0f, -1.0f}, {uvRect.x, uvRect.yMax()}, {uvRect.xMax(), uvRect.y}, color);
}

bool UITexture::SourceChanged() {
    const decltype(m_source) source(mainTexture().get(), uvRect);
    // Stores the new source as it compares, so a change is reported once.
    return std::exchange(m_source, source) != source;
}

}  // namespace engine
