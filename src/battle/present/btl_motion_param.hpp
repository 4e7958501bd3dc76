#pragma once

#include "port/byte_ptr.hpp"

namespace kx {

/// A unit's battle motion parameters, as far as the battle's set-up reads them.
struct BTL_MOTION_PARAM {
    static constexpr int kCenter = 1;  // the centre monster of its row

    int32_t flag = 0;
    bool boss = false;

    bool IsCenter() const { return (flag & kCenter) != 0; }
    bool GetBossFlag() const { return boss; }
};

/// The battle motion parameters of every unit, "bin/btl_motion_8.bin".
class CBattleMotionParam {
public:
    /// Reads the file from the current folder through the read buffer.
    void Load(FileBytePtr buffer);
    /// The battle motion parameters of a unit; null when it has none.
    const BTL_MOTION_PARAM* GetBattleActionParam(int unit_id) const;
};

}  // namespace kx
