#pragma once

#include "engine/scene/object.hpp"
#include "port/types.hpp"

/// Poses that are laid over the animation of models, each for one frame.
namespace kx::turn_head {

/// Takes back what Apply did in the last frame.
void Reset();
void Apply();
/// Has Apply give the node this local rotation and, with `p_flg`, this local position; replaces an earlier record.
void Regist(Link<engine::Object> node, Quat rotation, Vec3 position, bool p_flg);

}  // namespace kx::turn_head
