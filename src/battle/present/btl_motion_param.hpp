#pragma once

#include "port/byte_ptr.hpp"

namespace kx {

struct BTL_MOTION_PARAM;

/// The battle motion parameters of every unit, "bin/btl_motion_8.bin".
class CBattleMotionParam {
public:
    /// Reads the file from the current folder through the read buffer.
    void Load(FileBytePtr buffer);
    /// The battle motion parameters of a unit; null when it has none.
    const BTL_MOTION_PARAM* GetBattleActionParam(int unit_id) const;
};

}  // namespace kx
