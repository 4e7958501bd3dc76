#pragma once

#include <array>

namespace kx {
class CKXMes;
}

/// The church mode of the command menu: it opens the church screen and runs until the screen has gone.
namespace kx::kx_church {

/// The command menu's windows handed to the church; the church reads none of them.
struct CHURCH_MENU_ARG {
    std::array<CKXMes*, 8> mes{};
};

/// At game start: no stacks and no icon data yet.
void StaticInit();
/// Opens the church screen, and sets aside the free rest of the command menu's stack with the save icons in it.
void ChurchMenuInit(const CHURCH_MENU_ARG& arg);
/// Non-zero once the church screen is gone.
int ChurchMenuKey(int skey, int pkey);

}  // namespace kx::kx_church
