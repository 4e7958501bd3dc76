#pragma once

#include "facility/shop_delay_window.hpp"

namespace kx {

/// The keyboard of the present codes.
class AlphabetInputWindow : public ShopDelayWindow {};

}  // namespace kx
