#pragma once

#include "effect/fire_raster.hpp"
#include "field/object/gimmick/fire_torch.hpp"

namespace kx {

class CFuncPoint;
class CMapParts;

/// One burning torch of the torch control.
struct DRAWTORCH_FIRE_INFO {
    std::int8_t level = 0;
    int scene_id = 0;
    CFireTorch fire;
    bool build_pts = false;
    Ref<CMapParts> pts;
    Ref<CFuncPoint> fc;
    CFireRaster mRraster;
};

}  // namespace kx
