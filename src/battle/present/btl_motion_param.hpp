#pragma once

#include "port/byte_ptr.hpp"

namespace kx {

/// The battle motion parameters of every unit, "bin/btl_motion_8.bin".
class CBattleMotionParam {
public:
    /// Reads the file from the current folder through the read buffer.
    void Load(FileBytePtr buffer);
};

}  // namespace kx
