#pragma once

#include "effect/effect_records.hpp"
#include "port/mg_texture.hpp"

namespace kx {

/// The heat shimmer above a torch. It keeps its settings, but shows nothing.
class CFireRaster {
public:
    static constexpr int FIRE_RASTER_NUM = 20;

    void Initialize() { enable = true, cr_pos = Vec3(); }
    void SetEnableFlag(bool flag) { enable = flag; }
    bool GetEnableFlag() const { return enable; }
    /// Null is ignored.
    void SetTexture(const Ref<mgCTexture>& texture) {
        if (texture) (work_tex = texture)->TEX0.set_TCC(0);
    }
    void SetCreatePos(Vec3 position) { cr_pos = position; }
    void Step() {}
    void Draw(Vec3 /*position*/, Vec3 /*scale*/) {}

    bool enable = false;
    Vec3 cr_pos;
    Ref<mgCTexture> work_tex;
    std::array<CFireRasterData, FIRE_RASTER_NUM> Data;
};

}  // namespace kx
