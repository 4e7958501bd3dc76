#pragma once

#include "engine/render/renderer.hpp"
#include "port/types.hpp"

namespace kx {

/// The own materials of that name, of the renderers at and below `root`.
std::vector<Ref<engine::Material>> MaterialInstancesNamed(const engine::Object& root, std::string_view name);

/// Scrolls textures and steps through sprite sheets, by the engine's time, on its object's instances of some materials.
class TextureAnime : public engine::Component {
public:
    struct Scroll {
        static void Describe(engine::Class<Scroll>& c);

        Ref<engine::Material> mat;
        /// 4 scrolls the whole texture by in a second.
        Vec2 speed;
        /// The texture's property.
        std::string uv = "_MainTex";
        std::vector<Ref<engine::Material>> Mat1_material_list;
        Vec2 Mat1_offset;
    };

    /// The tiles run from left to right, from the top row down.
    struct Sprite {
        static void Describe(engine::Class<Sprite>& c);

        Ref<engine::Material> mat;
        /// Tiles a second.
        float speed = 0.0f;
        int tileX = 0, tileY = 0;
        std::string uv = "_MainTex";
        std::vector<Ref<engine::Material>> Mat10_material_list;
        Vec2 Mat10_offset;
        float Mat10_anim = 0.0f;
    };

    static void Describe(engine::Class<TextureAnime>& c);

    std::vector<Scroll> scrollSettings;
    std::vector<Sprite> spriteSettings;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace kx
