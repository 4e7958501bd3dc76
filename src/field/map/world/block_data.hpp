#pragma once

#include "field/map/world/memory_map.hpp"
#include "port/mg_memory.hpp"

namespace kx {

class CCharacter2;
class CFuncPoint;
class CMap;
class CMapParts;
class kxCScene;
struct FIELD_TREASUREBOX;

/// A slot for one block of the streamed world. It is free while it has no map slot.
class FLD_BLOCK_DATA {
public:
    enum FPARTS_EXT { FPARTS_EXT_NONE, FPARTS_EXT_OWAKARE, FPARTS_EXT_SEKAIJYU };
    static constexpr int FPB_EXT_NUM = 2;
    static constexpr int FPARTS_EXT_DRAW_OFFBIT = 1;

    /// A part that is seen only at dawn.
    struct FPB_INFO {
        FPARTS_EXT m_code = FPARTS_EXT_NONE;
        /// The next check hides it without a fade.
        bool hide_once = false;
        Ref<CMapParts> m_parts;

        void Clear() { *this = {}; }
    };

    struct BUILD_TREASURE_B {
        Ref<CCharacter2> pChr;
        std::string kanri_str;
        int m_tresure_flag = 0;
    };

    /// Frees the slot, and deletes its chests.
    void Initialize();
    void ClearBlockInfo() { Initialize(); }
    void SetMapInfo(int id, const std::string& name, FIELD_AREA world_area_id);

    int GetMapID() const { return map_id; }
    void SetMapID(int id) { map_id = id; }
    const std::string& GetMapName() const { return map_name; }
    bool CompareMapName(std::string_view name) const { return !name.empty() && map_name == name; }
    int GetFieldCord() const { return field_cord; }
    bool CompareFieldCord(int cord) const { return field_cord == cord; }
    mgCStack& GetStack() { return stack; }
    std::string GetLightMapName() const { return fld_block_info ? fld_block_info->light_file : ""; }
    const Ref<CMap>& pGetLightInfo() const { return pLightInfo; }
    const std::vector<BUILD_TREASURE_B>& pGetTresureList() const { return p_list_treasure; }
    /// One of the FLDBK_BITs of its record.
    bool HasBit(int bit) const { return fld_block_info && (fld_block_info->bit_flag & bit); }

    /// Finds the parts of dawn on its map.
    void GetFieldFuncPoint(const CMap& map);
    /// Shows or hides them by the hour; with `initflag` their fades start anew.
    void Check(const kxCScene& scene, bool initflag);
    void Sekaijyu(const kxCScene& scene);

    /// Gives the map the chests that lie in this block.
    void BuildTreasure(kxCScene& scene, CMap& map);
    /// Puts a chest and its point, which may be null, on the ground. False while there is none.
    static bool ConfigureTreasure(CCharacter2& chest, CFuncPoint* point, const FIELD_TREASUREBOX& box,
                                  const kxCScene* scene);

    mgCStack stack;
    int map_id = -1;
    int field_cord = -1;
    std::string map_name;
    Vec3 m_pos;
    /// Null for a block that the table lacks.
    Ref<FLDMEM_MAPTABLE> fld_block_info;
    Ref<CMap> pLightInfo;
    std::vector<BUILD_TREASURE_B> p_list_treasure;
    std::array<FPB_INFO, FPB_EXT_NUM> m_ext_parts;
    /// All its parts have faded out.
    bool draw_skip = false;
};

/// The block slots. A search that finds none gives null.
namespace field_sub {

inline constexpr int FLD_BLOCK_NEED_FIELD = 17;

void InitializeFieldBlockData(int total_block);
/// Drops the slots and the world's chests.
void Delete();
void ClearFieldBlockData();
int BuildFieldBlockNum();
constexpr int FLD_BLOCK_DATA_NUM(int count) { return count - 1; }
const std::vector<Ref<FLD_BLOCK_DATA>>& BlockSlots();
/// Those that have a map slot.
std::vector<Ref<FLD_BLOCK_DATA>> LoadedBlocks();
Ref<FLD_BLOCK_DATA> SearchFieldBlockInfoIndex(int id);
Ref<FLD_BLOCK_DATA> SearchFieldBlockInfoID(int map_id);
/// By code, or a free one for a code below 1.
Ref<FLD_BLOCK_DATA> SearchFieldBlockInfo(int search_cord);
/// Checks the parts of dawn; type 1 first hides the one that yields an item.
void StepFieldBlockInfo(const kxCScene& scene, int type);
/// The map slot of the block in which a villager stands by day, or -1.
int GetPlacedNPCMapID(int unique_id);

}  // namespace field_sub
}  // namespace kx
