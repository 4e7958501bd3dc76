#pragma once

#include "field/map/world/fld_map_info.hpp"
#include "field/map/world/kx_fieldmap.hpp"

/// What only the source files of kx_fieldmap share.
namespace kx::kx_fieldmap {

/// The blocks that were chosen for deletion.
struct FLD_MAP_DELETE_INFO {
    bool flag = false;
    /// Frames until they go, should nobody delete them sooner.
    int counter = 14;
    std::vector<int> map_id_table;

    void Initialize() { *this = {}; }
};

struct State {
    enum MAPLOAD { MAPLOAD_NONE, MAPLOAD_BG };

    MAPLOAD FieldLoadFlag = MAPLOAD_NONE;
    bool FieldMapAutoOnOffFlag = false;
    mgCStack FieldStack;
    FLD_MAP_DELETE_INFO DeleteMapInfo;
    /// The ordered build that is in force.
    std::optional<FIELD_ORDERBUILD_INFO> ext_buildmap_info;
    /// The stepped operation that is under way.
    engine::Routine FieldBuildIterator;

    /// The one pack with the blocks of a destination, if it is cached.
    FileBytePtr fieldmap_cachepack_adr;
    std::string cachepack_name;
    FIELD_AREA cache_world_id = FIELD_AREA::INVALID;
};

inline State& state() { return engine::Immortal<State>(); }
inline mgCStack& FieldStack(FLD_STK use) { return FldMapInfo().pStkTable[use]; }

/// Starts on a block, or else notes that it fails.
bool StartBlockOrListError(int cord, bool background, Vec3 pos);
/// Breaks off what is being read in the background, and frees the reader's slots.
void RestartReader();

}  // namespace kx::kx_fieldmap
