#pragma once

#include "chara/load_chr_info.hpp"

namespace kx::btl_cmn {

/// The one request through which packs are loaded onto characters, in and out of battle. Reset it before each load.
inline LoadChrSndInfo& sLoadInfo() { return engine::Immortal<LoadChrSndInfo>(); }
/// That request, set to load a pack's model and motions by its text `cfg`.
inline LoadChrSndInfo& RequestLoad(const FileBytePtr& pack, std::string cfg, mgCStack& stack, bool outline) {
    LoadChrSndInfo& info = sLoadInfo();
    info.Init();
    info.pack = pack;
    info.info = std::move(cfg);
    info.model_stack = info.motion_stack = &stack;
    info.ol_flag = outline;
    return info;
}

/// Fits the battle camera's view to the screen.
void AdjustCameraParameters(Vec3& position, Vec3& lookAt, float& fov, Vec3 forward);

}  // namespace kx::btl_cmn
