#pragma once

#include <cstdint>

namespace kx::kx_dat_def {

/// The outcome that the caller of a round decides in advance for an effect that has no result of its own.
enum class RESERVED_RESULT_E : int32_t {
    RESERVED_RESULT_UNKNOWN = 0,
    RESERVED_RESULT_SUCCESS = 1,
    RESERVED_RESULT_FAILURE = 2,
};

}  // namespace kx::kx_dat_def
