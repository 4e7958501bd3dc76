#pragma once

#include "engine/render/renderer.hpp"
#include "port/types.hpp"

namespace kx {

/// Several textures packed into one.
struct AtlasTexture {
    static void Describe(engine::Class<AtlasTexture>& c) {
        c.Field("atlasTexture", &AtlasTexture::atlasTexture);
        c.Field("packTextures", &AtlasTexture::packTextures);
        c.Field("packRects", &AtlasTexture::packRects);
    }

    Ref<engine::Texture> atlasTexture;
    std::vector<Ref<engine::Texture>> packTextures;
    std::vector<Rect> packRects;
};

/// A map author's note that an object's mesh was combined from others. The game does not read it.
class CombineTarget : public engine::Component {
public:
    static void Describe(engine::Class<CombineTarget>& c) {
        c.Field("generateTriangleStrips", &CombineTarget::generateTriangleStrips);
        c.Field("atlasTexture", &CombineTarget::atlasTexture);
        c.Field("sourceRenderers", &CombineTarget::sourceRenderers);
    }

    bool isCombined() const { return !sourceRenderers.empty(); }

    bool generateTriangleStrips = true;
    Ref<AtlasTexture> atlasTexture;
    std::vector<Link<engine::Renderer>> sourceRenderers;
};

}  // namespace kx
