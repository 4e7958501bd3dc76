#include "alchemy/kx_renkin.hpp"

namespace kx {

// The phone menus never open the command menu's pot: it ends at its first step, so the mode that runs it ends at once.

void CRENKIN::Init(mgCMemory&, int, int, CWindowManager&, kxCScene*, bool) {}

int CRENKIN::Step(mgCMemory*) { return -1; }

void CRENKIN::Draw() {}

}  // namespace kx
