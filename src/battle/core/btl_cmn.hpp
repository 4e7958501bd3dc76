#pragma once

#include "chara/load_chr_info.hpp"

namespace kx::btl_cmn {

/// The one request through which packs are loaded onto characters, in and out of battle. Reset it before each load.
inline LoadChrSndInfo& sLoadInfo() { return engine::Immortal<LoadChrSndInfo>(); }

/// Fits the battle camera's view to the screen.
void AdjustCameraParameters(Vec3& position, Vec3& lookAt, float& fov, Vec3 forward);

}  // namespace kx::btl_cmn
