#pragma once

namespace kx {

/// The inn screen, and the statuses of its flow.
class iInnUI;
enum class eInnUIStatus : int;

}  // namespace kx
