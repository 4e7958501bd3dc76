#pragma once

/// What the shop windows show about one item.
namespace kx::nameShop::sItemInfo {

void Init();
void Term();

}  // namespace kx::nameShop::sItemInfo
