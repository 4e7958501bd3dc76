#pragma once

#include "port/mg_memory.hpp"

namespace kx {

/// The legacy menus' memory stack. It hands out no child stacks: what a command would take from it stays with it.
class CMenuMemory : public mgCStack {
public:
    /// No child stack is made.
    mgCStack* InheritMemory(int /*size*/) { return nullptr; }
    /// The stack itself.
    mgCStack* BackMemory(int /*size*/) { return this; }
};

}  // namespace kx
