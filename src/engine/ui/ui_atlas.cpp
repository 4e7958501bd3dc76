/*
 * Registers the atlas's fields, finds pictures by name and turns pixel rectangles into texture
 * coordinates.
 */
#include "engine/ui/ui_atlas.hpp"

namespace engine {

void UIAtlas::Sprite::Describe(Class<Sprite>& c) {
    c.Field("name", &Sprite::name);
    c.Field("outer", &Sprite::outer);
    c.Field("inner", &Sprite::inner);
}

void UIAtlas::Describe(Class<UIAtlas>& c) {
    c.Field("texture", &UIAtlas::texture);
    c.Field("pixelSize", &UIAtlas::pixelSize);
    c.Field("sprites", &UIAtlas::spriteList);
}

UIAtlas::Sprite* UIAtlas::GetSprite(std::string_view name) {
    // The result points into spriteList, so adding or removing pictures can leave it dangling.
    const auto found = name.empty() ? spriteList.begin() : std::ranges::find(spriteList, name, &Sprite::name);
    return found == spriteList.end() ? nullptr : &*found;
}

Rect UIAtlas::ToUV(const Rect& pixels) const {
    if (!texture || texture->width() == 0 || texture->height() == 0) return {};
    const Vec2 size(texture->width(), texture->height());
    // The y axis flips: in a texture 100 high, pixels from y 10 to 30 start at 0.7.
    return {pixels.x / size.x, 1.0f - pixels.yMax() / size.y, pixels.width / size.x, pixels.height / size.y};
}

}  // namespace engine
