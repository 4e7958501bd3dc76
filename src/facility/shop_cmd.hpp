#pragma once

#include "menu/legacy/menu_event_driven.hpp"

/// The shop commands of the command menu: they open the shop screen and wait until it has gone.
namespace kx::shop_cmd {

/// Enters the shop's menu events and starts the shop.
void KXShopInit2();
/// Steps the menu events; non-zero once the shop has ended.
int KXShopKey2(int skey, int pkey);
/// The key function of the casino prize exchange: the same as the shop's.
int CasinoCoinExchngKey2(int skey, int pkey);

// The shop's menu events: 1 waits for the screen to go, 2 opens it, 3 is the console shop's closing sequence.
int _EVM_SHOP_MAIN_DRIVE(MEVENT_DRIVEN_ARG env, bool first);
int _EVM_SHOP_LOAD_DRIVE(MEVENT_DRIVEN_ARG env, bool first);
int _EVM_SHOP_END(MEVENT_DRIVEN_ARG env, bool first);

// Console remnants, registered nowhere.
inline void CasinoCoinExchngInit2() {}
inline int _EVM_CASINO_LOAD_DRIVE(MEVENT_DRIVEN_ARG /*env*/, bool /*first*/) { return 0; }
inline int _EVM_CASINO_MAIN_DRIVE(MEVENT_DRIVEN_ARG /*env*/, bool /*first*/) { return 0; }
inline int _EVM_CASINO_END(MEVENT_DRIVEN_ARG /*env*/, bool /*first*/) { return 0; }

}  // namespace kx::shop_cmd
