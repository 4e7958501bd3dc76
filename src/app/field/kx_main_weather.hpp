#pragma once

#include "effect/weather.hpp"

/// The weather that the field game owns.
namespace kx::kx_main {

inline CSnow& SnowEffect() { return engine::Immortal<CSnow>(); }
inline CRainMod& RainEffect() { return engine::Immortal<CRainMod>(); }

}  // namespace kx::kx_main
