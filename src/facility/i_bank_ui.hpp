#pragma once

namespace kx {

/// The bank screen, and the statuses of its flow.
class iBankUI;
enum class eBankUIStatus : int;

}  // namespace kx
