#pragma once

/// The battle's camera scripts.
namespace kx::btl_script2 {

/// The field of view, in degrees, from which the scripts start.
void SetBtlProjection(float fov);

}  // namespace kx::btl_script2
