#include "engine/core/pending.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/turn_head.hpp"

namespace kx {

// clang-format off
bool CCameraControl::IsRotBackFlag() const { KX_PENDING(); return false; }
void turn_head::Regist(Link<engine::Object>, Quat, Vec3, bool) { KX_PENDING(); }
void turn_head::Reset() { KX_PENDING(); }
void turn_head::Apply() { KX_PENDING(); }
// clang-format on

}  // namespace kx
