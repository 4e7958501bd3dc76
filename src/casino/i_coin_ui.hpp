#pragma once

namespace kx {

/// The casino's coin counter screen, and the statuses of its flow.
class iCoinUI;
enum class eCoinUIStatus : int;

}  // namespace kx
