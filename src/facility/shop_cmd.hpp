#pragma once

/// The shop commands of the command menu.
namespace kx::shop_cmd {

/// Enters the shop's menu events and starts the shop.
void KXShopInit2();
/// Steps the menu events; non-zero once the shop has ended.
int KXShopKey2(int skey, int pkey);
/// The key function of the casino prize shop.
int CasinoCoinExchngKey2(int skey, int pkey);

}  // namespace kx::shop_cmd
