#pragma once

#include "field/map/world/field_defs.hpp"
#include "port/byte_ptr.hpp"

namespace kx {

/// One area of a streamed world (docs/formats/world.md).
struct WORLD_AREA_INFO {
    static constexpr int kSize = 136;
    static constexpr int FIELD_PLACE_OBJ_NUM = 4;

    FIELD_AREA area_id = FIELD_AREA::NONE;
    /// In the world's folder.
    std::string pack_name, script_name;
    int sound_set_id = 0;
    int img_heap_size = 0;
    std::string stay_obj_file;
    /// The text of the main light map, in the area's pack.
    std::string stay_light_file;
    std::array<std::int16_t, FIELD_PLACE_OBJ_NUM> tree_id{}, grass_id{};
    std::string center_area;
    /// The text of the extra light map.
    std::string light_name;

    void Load(BytePtr& p);
};

/// The table of world areas.
namespace field_info {

/// The areas of the worlds, in the field's folder.
inline constexpr std::string_view kWorldTableFile = "worldinfo4.bin";

/// The records of a file that has their number in a header of 16 bytes. A number that the file cannot hold is
/// reported, and gives none.
std::vector<BytePtr> CountedRecords(const FileBytePtr& file, int recordSize);

/// Once, at the start. Both files may be missing.
void LoadWorldBaseInfo();
std::span<const WORLD_AREA_INFO> GetWorldAreaDataInfoNum();
/// Null for an unknown area. Valid until the next load.
const WORLD_AREA_INFO* GetWorldAreaDataInfo(FIELD_AREA area);
int GetFieldSoundID(FIELD_AREA area);
/// The one pack with the blocks round a block. The table of those never names one, so this is always false.
bool GetFieldPackFile(std::string_view block_name, std::string& path, std::string& src_name, FIELD_AREA& world_id);
/// The path of the event script of a block's area.
std::string GetFieldScriptFileName(std::string_view block_name);

}  // namespace field_info
}  // namespace kx
