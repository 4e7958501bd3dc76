#pragma once

#include "port/mg_camera.hpp"

namespace kx {

/// A camera that eases toward where it should be.
class CCamera : public mgCCamera {
public:
    Vec3 GetPos() const { return NowPos; }
};

}  // namespace kx
