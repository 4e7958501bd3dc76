#pragma once

namespace kx {

/// The shop screen, in shop or prize-exchange mode, and the statuses of its flow.
class iShopUI;
enum class eShopUIStatus : int;

}  // namespace kx
