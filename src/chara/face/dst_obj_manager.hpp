#pragma once

#include <string>
#include <vector>

#include "port/types.hpp"

namespace engine {
class Material;
class Renderer;
class RenderTexture;
class Texture;
}  // namespace engine

namespace kx {

/// The model textures that were replaced by render textures so that patterns can be drawn on them. Eyes and mouth
/// share one, so each is counted.
class DstObjManager {
public:
    struct DstObj {
        /// Of the texture's name.
        uint32_t crc = 0;
        std::string name;
        Link<engine::Renderer> renderer;
        int refCount = 0;
        Ref<engine::RenderTexture> renderTex;
        Ref<engine::Material> dstMat;
        Ref<engine::Texture> originTex;
        /// A pattern was drawn on it.
        bool durty = false;
        /// It was refilled with the base texture in this step.
        bool drawing = false;

        bool IsValid() const { return renderer && renderTex && dstMat && originTex; }
    };

    /// Null when there is none.
    Ref<DstObj> Get(uint32_t crc, const engine::Renderer* renderer) const;
    /// With a count of 1. The material shows the render texture from now on.
    Ref<DstObj> Add(uint32_t crc, engine::Renderer& renderer, Ref<engine::Material> material,
                    Ref<engine::Texture> base);
    /// The last release gives the material its base texture back.
    void Release(const Ref<DstObj>& dst);
    /// For shutting down: the materials get nothing back.
    void ReleaseAll();

private:
    std::vector<Ref<DstObj>> list;
};

}  // namespace kx
