#pragma once

#include "field/map/world/field_defs.hpp"
#include "port/byte_ptr.hpp"

namespace kx {

/// A villager or an animal that stands in a block.
struct FIELD_NPC_BASEINFO {
    int unique_id = 0;
    /// x and z; they count with place type 1, while with 0 its script places it.
    Vec2 pos;
    int place_type = 0, move_type = 0;
    int item_no = 0;
    int model_type = 0;
    int move_speed = 50;
};

/// Who stands in a block in one state of the story and one time band.
struct FLDMEM_SUBINFO {
    /// The time band of those that are always there.
    static constexpr int kAlways = 2;
    /// The place id that holds in every state.
    static constexpr int FIELD_NPC_PLACE_ID_ANIMAL = 127;

    int time = 0;
    /// The value of the block's map counter.
    int place_id = 0;
    std::vector<FIELD_NPC_BASEINFO> pNpcInfo;

    /// Null when it is not among them.
    const FIELD_NPC_BASEINFO* Find(int unique_id) const;
};

/// A pack that stands in for a block's own while a short flag has this value.
struct FLDMEM_PRG_INFO {
    std::string packname;
    int sv_chk_vol = 0;
};

/// One block that a world has.
struct FLDMEM_MAPTABLE {
    /// It is never switched off; it is drawn after the others.
    static constexpr int FLDBK_BIT_CAMON = 1, FLDBK_BIT_DRAWAFT = 2;

    int field_cord = 0;
    std::string block_name;
    FIELD_AREA area_type = FIELD_AREA::NONE;
    int bit_flag = 0;
    /// Empty for the main light map.
    std::string light_file;
    std::vector<FLDMEM_SUBINFO> subinfo;
    int m_pProgInfo_sv_elem_id = 0;
    std::vector<FLDMEM_PRG_INFO> m_pProgInfo;

    /// Without an extension.
    std::string GetBlockFileName() const;
    // What these find holds for the story as it stands, and is valid until the placements are dropped.
    const FLDMEM_PRG_INFO* GetFldProgInfo() const;
    const FLDMEM_SUBINFO* GetFldNowSubInfo(int time_band) const;
    /// All of them, with those that hold in every state.
    std::vector<const FLDMEM_SUBINFO*> GetFldNowSubInfos(int time_band) const;
    /// The counter by which the story changes the block's villagers.
    int GetMapCounter() const;
    void DelFldSubInfo() { subinfo.clear(); }
    void DelFldProgressInfo() { m_pProgInfo.clear(); }
};

/// The bits of the time bands in which somebody is placed.
enum { NPC_PLACE_TIME_NOON = 1, NPC_PLACE_TIME_NIGHT = 2, NPC_PLACE_TIME_EVERY = 4, NPC_PLACE_TIME_ANIMAL = 8 };

/// The table of a world's blocks (docs/formats/world.md). A lookup that finds none gives null.
namespace field_sub {

using MemoryMap = std::vector<Ref<FLDMEM_MAPTABLE>>;

/// None for a text that declares no table.
std::optional<MemoryMap> ParseMemoryMap(const FileBytePtr& text, int size);
void InitFieldMemMapFile();
void LoadFieldMemMapFile(const FileBytePtr& text, int size);
const MemoryMap& MemMapTables();
/// The block with that code in that area, or in any for NONE.
Ref<FLDMEM_MAPTABLE> GetMemMapTable(int cord, FIELD_AREA area_id);
Ref<FLDMEM_MAPTABLE> GetMemMapTableID(int id);
Ref<FLDMEM_MAPTABLE> GetMemMapTableID(std::string_view bk_name);
/// INVALID for an unknown block.
FIELD_AREA GetWorldFieldAreaNo(int cord);
/// The number of the map counter of a block, which is named by its code negated.
int ConvertMapCnt(int map_id);

/// Reads an area's placements and alternative packs, unless some are read already.
void LoadFieldMemMapFileSub(const FileBytePtr& text, int size, FIELD_AREA area_id);
void LoadFieldMemMapFilePrg(const FileBytePtr& text, int size, FIELD_AREA area_id);
void InitFieldMemSubInfo();
/// Whether placements are read.
bool IsFieldNPCInfo();
/// Among the animals.
const FIELD_NPC_BASEINFO* GetNpcFieldInfo(int unique_id);
/// The NPC_PLACE_TIME bits of a villager.
int GetFieldNPCPlaceType(int unique_id);
/// Whether day and night have different villagers anywhere.
bool CheckNPCReplace();

}  // namespace field_sub
}  // namespace kx
