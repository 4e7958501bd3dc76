#pragma once

#include "port/byte_ptr.hpp"

/// The party AI file, which the Battle AI reads.
namespace kx::playerai_data {

inline constexpr const char* kPlayerAIFile = "bin/playerai02.bin";

/// Reads "bin/playerai02.bin" through the read buffer; false, and the party AI cleared, when it does not load.
bool LoadAIFile(FileBytePtr buffer);

}  // namespace kx::playerai_data
