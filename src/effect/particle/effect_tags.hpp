#pragma once

#include "effect/particle/effect_manager.hpp"
#include "port/script_interpreter.hpp"

namespace kx::Effect {

/// The manager that a text describes. Whoever reads one sets this first.
inline Link<CEffectManager> g_tmp_effm;
/// Whether the text's controllers are entered into it.
inline bool g_eff_entry_flag = false;

/// The keywords of such a text. One that has no manager or no open controller to write to is ignored.
std::span<const SPI_TAG_PARAM> effm_tag();

}  // namespace kx::Effect
