#pragma once

#include <array>

#include "app/field_area.hpp"
#include "port/types.hpp"

namespace kx {

/// The streamed worlds. Where a folder is asked for, NONE stands for the current one.
enum class MAPBG { NONE = -1, FIELD, SEA, BIRD };

inline constexpr int FLD_BLOCK_NEED_NUM = 26;
/// The codes of the blocks that should be loaded, the most urgent first; 0 is none.
using NearBlockList = std::array<int, FLD_BLOCK_NEED_NUM>;

/// The stacks of a streamed world.
enum FLD_STK {
    FLD_STK_NPC,
    FLD_STK_MONS1,
    FLD_STK_MONS2,
    FLD_STK_WLDIMG,
    FLD_STK_LOAD,
    FLD_STK_SHIP,
    FLD_STK_RIDEOBJ,
    FLD_STK_NPCSND,
    FLD_STK_NUM,
};

/// The blocks that an event wants loaded in place of those round the player.
struct FIELD_ORDERBUILD_INFO {
    static constexpr int FIELD_EXT_MAPNAME_NUM = 25;

    /// An empty name ends the list.
    std::array<std::string, FIELD_EXT_MAPNAME_NUM> name;
    FIELD_AREA order_world_id = FIELD_AREA::NONE;
    /// How many are built at once, the rest following in the background. -1 when all are done.
    int numFixLoadMapBlock = -1;

    void CopyFrom(const FIELD_ORDERBUILD_INFO& source) { *this = source; }
};

}  // namespace kx
