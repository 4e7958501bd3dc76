#pragma once

/// The church.
namespace kx::kx_church {

void StaticInit();

}  // namespace kx::kx_church
