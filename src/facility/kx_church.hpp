#pragma once

#include <array>

namespace kx {
class CKXMes;
}

/// The church.
namespace kx::kx_church {

/// The command menu's windows handed to the church, read up to the first empty one.
struct CHURCH_MENU_ARG {
    std::array<CKXMes*, 8> mes{};
};

void StaticInit();
/// Opens the church screen.
void ChurchMenuInit(const CHURCH_MENU_ARG& arg);
/// Non-zero once the church screen is gone.
int ChurchMenuKey(int skey, int pkey);

}  // namespace kx::kx_church
