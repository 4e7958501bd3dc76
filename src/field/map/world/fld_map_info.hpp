#pragma once

#include "engine/core/routine.hpp"
#include "field/map/map_lighting_info.hpp"
#include "field/map/map_load_info.hpp"
#include "field/map/world/field_defs.hpp"
#include "port/mg_memory.hpp"

namespace kx {

class CFuncPoint;
class CMap;
class FLD_BLOCK_DATA;

enum FLDMAP_LOADTYPE { FLDMAP_LOADTYPE_NORMAL, FLDMAP_LOADTYPE_CAMERA };

/// The area whose data is loaded.
struct AREA_DATA_INFO {
    FIELD_AREA world_id = FIELD_AREA::NONE;
    std::int16_t sound_set = 0;

    void ClearA() { *this = {FIELD_AREA::INVALID, -1}; }
};

/// What the parts of the streaming share; `kx_fieldmap::FldMapInfo()` is the one.
struct FLD_MAP_INFO {
    enum class BlockBuild { Idle, Reading, Building, Placing, Activating };
    enum class BuildShipStep { Invalid, Loading, Valid };
    static constexpr int kVillagersPerRead = 4;

    /// With CAMERA only the block under the player is wanted.
    FLDMAP_LOADTYPE loadtype = FLDMAP_LOADTYPE_NORMAL;
    bool pause_flag = false;
    /// Frames until the next search for a missing block.
    int load_count = 0;
    bool autooff_off_flag = false;
    bool field_distfade = false;
    std::string recall_Pack;
    std::array<mgCStack, FLD_STK_NUM> pStkTable;
    AREA_DATA_INFO AreaInfo;
    // Texture blocks.
    int total_texb = 0, total_texnum = 0, wldbase_texbk = 0, wldbase_texbknum = 0;
    int sky_texb = 0, fld_chara_bk = 0, fld_treasure_bk = 0;

    // The block that is being built.

    BlockBuild now_loadflag = BlockBuild::Idle;
    SCN_LOADMAP_INFO2 loadmap_info;
    std::string loadmap_name, loadfile_name;
    Ref<CMap> buildingMap;
    Ref<FLD_BLOCK_DATA> active_fbd;
    int active_map_id = -1;
    engine::Routine build_iterator;

    /// Lets go of it.
    void InitBuildingMap();
    /// Also deletes its engine objects and frees its slot.
    void DeleteBuildingMap();

    // The fade from one light map to another.

    CMapLightingInfo m_HokanLight;
    Ref<CMap> p_old_light_map;
    float LightHokanStep = 1.0f;
    /// The id of the light map in use.
    int m_Atari_Old = 0;

    void InitFieldLight() { m_HokanLight = {}, LightHokanStep = 1.0f, InitFieldLightSub(); }
    void InitFieldLightSub() { p_old_light_map = nullptr, m_Atari_Old = 0; }

    // The villagers that are being read.

    bool npc_load = false;
    std::vector<int> npc_unique_id;

    bool IsLoadingNPC() const { return npc_load; }

    // The moored ship.

    std::string ship_map_func_name;
    BuildShipStep buildShipStep = BuildShipStep::Invalid;
    Ref<CFuncPoint> ship_relate_func;
    FileBytePtr ship_loadadr;

    void InitFieldShip();
    /// Whether the ship should be loaded now; it then has chosen its landing point.
    bool IsCheckShipLoad();
    /// In the background it ends in its first step.
    engine::Routine LoadFieldShip(bool loadbg);
    bool IsLoadingShip() const { return buildShipStep == BuildShipStep::Loading; }
    void BuildFieldShip();
    void ClearFieldShipModel();
};

namespace kx_fieldmap {

inline FLD_MAP_INFO& FldMapInfo() { return engine::Immortal<FLD_MAP_INFO>(); }

}  // namespace kx_fieldmap
}  // namespace kx
