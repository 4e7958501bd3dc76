#pragma once

// All of field_sub, the bookkeeping of the streamed worlds, for callers that use several of its topics.

#include "field/map/world/block_data.hpp"
#include "field/map/world/block_lists.hpp"
#include "field/map/world/field_light.hpp"
#include "field/map/world/field_ship.hpp"
#include "field/map/world/field_treasure.hpp"
#include "field/map/world/memory_map.hpp"
#include "field/map/world/parts_flags.hpp"
