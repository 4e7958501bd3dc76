#pragma once

#include <algorithm>
#include <vector>

#include "engine/render/texture.hpp"
#include "port/types.hpp"

namespace kx {

/// Several textures packed into one, and where each of them lies.
class AtlasTexture : public engine::Asset {
public:
    void Set(Ref<engine::Texture> atlas, std::vector<Ref<engine::Texture>> textures, std::vector<Rect> rects) {
        atlasTexture = std::move(atlas);
        packTextures = std::move(textures);
        packRects = std::move(rects);
    }

    bool IsPacked(const Ref<engine::Texture>& texture) const { return IndexOf(texture) < packTextures.size(); }
    /// All zero for a texture that is not packed.
    Rect GetPackRect(const Ref<engine::Texture>& texture) const {
        return IsPacked(texture) ? engine::At(packRects, IndexOf(texture)) : Rect();
    }

    Ref<engine::Texture> atlasTexture;
    std::vector<Ref<engine::Texture>> packTextures;
    std::vector<Rect> packRects;

private:
    std::size_t IndexOf(const Ref<engine::Texture>& texture) const {
        return std::find(packTextures.begin(), packTextures.end(), texture) - packTextures.begin();
    }
};

}  // namespace kx
