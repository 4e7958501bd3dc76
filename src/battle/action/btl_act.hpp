#pragma once

#include "port/byte_ptr.hpp"
#include "port/mg_memory.hpp"

/// The actions' effect tables.
namespace kx::btl_act {

void LoadActionEffectData(const FileBytePtr& buffer, mgCStack& stack);

}  // namespace kx::btl_act
