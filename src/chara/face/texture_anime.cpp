/*
 * Moves the textures of a model's material instances by the clock, so the pace does not depend on
 * the frame rate. Start collects the instances by name and sets the tile scale; each update then
 * derives the offsets from the total time, without carrying progress over from the last one. The
 * name search also serves the face animations.
 */
#include "chara/face/texture_anime.hpp"

namespace kx {
namespace {

// At speed 1 a scroll takes 4 seconds for one whole texture, toward negative offsets.
constexpr float kScrollPerSecond = -0.25f;

template <class Setting>
std::vector<Ref<engine::Material>> Prepare(Setting& setting, const engine::Object& root) {
    // Filled in on the setting itself, since OnUpdate passes this name with each offset.
    if (setting.uv.empty()) setting.uv = "_MainTex";
    if (!setting.mat) return {};
    return MaterialInstancesNamed(root, setting.mat->name + " (Instance)");
}

// Guards the divisions and remainders by the tile counts against 0.
bool HasTiles(const TextureAnime::Sprite& sprite) { return sprite.tileX > 0 && sprite.tileY > 0; }

}  // namespace

std::vector<Ref<engine::Material>> MaterialInstancesNamed(const engine::Object& root, std::string_view name) {
    std::vector<Ref<engine::Material>> found;
    for (const auto& renderer : root.GetAllInTree<engine::Renderer>()) {
        for (const Ref<engine::Material>& material : renderer->materials()) {
            // A material that sits in several slots is listed once for each.
            if (material && material->name == name) found.push_back(material);
        }
    }
    return found;
}

void TextureAnime::Scroll::Describe(engine::Class<Scroll>& c) {
    c.Field("mat", &Scroll::mat);
    c.Field("speed", &Scroll::speed);
    c.Field("uv", &Scroll::uv);
}

void TextureAnime::Sprite::Describe(engine::Class<Sprite>& c) {
    c.Field("mat", &Sprite::mat);
    c.Field("speed", &Sprite::speed);
    c.Field("tileX", &Sprite::tileX);
    c.Field("tileY", &Sprite::tileY);
    c.Field("uv", &Sprite::uv);
}

void TextureAnime::Describe(engine::Class<TextureAnime>& c) {
    c.Field("scrollSettings", &TextureAnime::scrollSettings);
    c.Field("spriteSettings", &TextureAnime::spriteSettings);
}

void TextureAnime::OnStart() {
    for (Scroll& scroll : scrollSettings) scroll.Mat1_material_list = Prepare(scroll, object());
    for (Sprite& sprite : spriteSettings) {
        if (!HasTiles(sprite)) continue;
        sprite.Mat10_material_list = Prepare(sprite, object());
        for (const auto& material : sprite.Mat10_material_list)
            material->SetTextureScale("_MainTex", 1.0f / Vec2(sprite.tileX, sprite.tileY));
    }
}

void TextureAnime::OnUpdate() {
    const float time = engine::clock::Time();
    for (Scroll& scroll : scrollSettings) {
        scroll.Mat1_offset = scroll.speed * time * kScrollPerSecond;
        for (const auto& material : scroll.Mat1_material_list)
            material->SetTextureOffset(scroll.uv, scroll.Mat1_offset);
    }
    for (Sprite& sprite : spriteSettings) {
        if (!HasTiles(sprite)) continue;
        sprite.Mat10_anim = sprite.speed * time;
        const int tile = engine::ToInt(sprite.Mat10_anim);
        const int column = tile % sprite.tileX, row = tile / sprite.tileX % sprite.tileY;
        // Tiles run from the top left, offsets from the bottom: with 4 by 2 tiles, tile 6 is
        // column 2, row 1, which gives (2 / 4, 0 / 2) = (0.5, 0).
        sprite.Mat10_offset = Vec2(column, sprite.tileY - 1 - row) / Vec2(sprite.tileX, sprite.tileY);
        for (const auto& material : sprite.Mat10_material_list)
            material->SetTextureOffset(sprite.uv, sprite.Mat10_offset);
    }
}

}  // namespace kx
