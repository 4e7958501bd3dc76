#pragma once

#include "port/byte_ptr.hpp"
#include "port/mg_memory.hpp"

/// The actions' effect tables and the short ways of the action resolution into the battle's tables.
namespace kx::btl_act {

struct State {
    /// The effect tables were compiled into a caller's stack.
    bool s_LoadFile = false;
    /// The memory that holds the compiled effect scripts.
    mgCStack s_EffStack;
};
State& state();

/// Loads "actinfo_2.txt", "wepinfo.txt" and "arminfo.txt" from "bin_ext/" and compiles their scripts into `stack`,
/// which must outlive the tables; then reserves 1024 units more there and lets the effect stack stand for the compiled
/// code. A missing file leaves its table empty. `buffer` is not used: each text is read into an array of its own.
void LoadActionEffectData(const FileBytePtr& buffer, mgCStack& stack);
/// The same into the effect stack, emptied first.
void LoadActionEffectData(const FileBytePtr& buffer);

}  // namespace kx::btl_act
