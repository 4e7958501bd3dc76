/*
 * Reads the table of world areas and the table of field packs into one shared Tables object, and
 * answers lookups by area or by block name from it. LoadWorldBaseInfo replaces both tables and has
 * to run before a lookup can find anything. Records pass through CountedRecords first, so a count
 * is checked against the file's size before a record is read. A lookup without a match ends in
 * null or in a default.
 */
#include "field/map/world/field_info.hpp"

#include "field/map/world/block_grid.hpp"
#include "field/map/world/memory_map.hpp"
#include "menu/legacy/id_message_table.hpp"
#include "port/file.hpp"

namespace kx {
namespace {

constexpr int kHeaderBytes = 16;
constexpr int kPackEntryBytes = 8;
constexpr int kDefaultSoundSet = 1600;

struct Tables {
    std::vector<WORLD_AREA_INFO> areas;
    Ref<MES_STRING_VAR_TABLE> p_field_bgpack_head;
};
Tables& tables() { return engine::Immortal<Tables>(); }

}  // namespace

void WORLD_AREA_INFO::Load(BytePtr& p) {
    // The fields below take 104 of the 136 bytes, so p is set to the next record at the end and
    // not left behind the last field.
    const BytePtr next = p + kSize;
    area_id = static_cast<FIELD_AREA>(p.GetInt16());
    pack_name = p.GetString(12);
    script_name = p.GetString(10);
    sound_set_id = p.GetInt32();
    img_heap_size = p.GetInt32();
    stay_obj_file = p.GetString(16);
    stay_light_file = p.GetString(16);
    p.GetInt16Array(tree_id);
    p.GetInt16Array(grass_id);
    center_area = p.GetString(8);
    light_name = p.GetString(16);
    p = next;
}

namespace field_info {

std::vector<BytePtr> CountedRecords(const FileBytePtr& file, int recordSize) {
    if (!file) return {};
    // A file shorter than its header gets -1, so the count is not read from beyond its end.
    const int count = file.filesize >= kHeaderBytes ? file.PeekInt32() : -1;
    // Dividing the size keeps a huge count from overflowing, as count * recordSize could. A file
    // of 424 bytes with records of 136 holds (424 - 16) / 136 = 3, so a count of 4 is refused.
    if (count < 0 || count > (file.filesize - kHeaderBytes) / recordSize) {
        engine::ReportError(file.filepath, "it is too short for its records");
        return {};
    }
    std::vector<BytePtr> records;
    for (int no = 0; no < count; ++no) records.push_back(file + kHeaderBytes + no * recordSize);
    return records;
}

void LoadWorldBaseInfo() {
    const auto load = [](std::string_view name) {
        return file::LoadFile2(kx_fieldmap::GetFieldDataPath(name, MAPBG::FIELD));
    };
    tables() = {};
    for (BytePtr& record : CountedRecords(load(kWorldTableFile), WORLD_AREA_INFO::kSize)) {
        tables().areas.emplace_back().Load(record);
    }
    // The count is checked before LoadCreate gets the whole file; without records the pointer
    // stays null.
    if (const FileBytePtr packs = load("fbgpack.bin"); !CountedRecords(packs, kPackEntryBytes).empty()) {
        tables().p_field_bgpack_head = MES_STRING_VAR_TABLE::LoadCreate(packs);
    }
}

std::span<const WORLD_AREA_INFO> GetWorldAreaDataInfoNum() { return tables().areas; }

const WORLD_AREA_INFO* GetWorldAreaDataInfo(FIELD_AREA area) {
    // If an area is listed twice, the first record wins.
    const auto found = std::ranges::find(tables().areas, area, &WORLD_AREA_INFO::area_id);
    return found != tables().areas.end() ? &*found : nullptr;
}

int GetFieldSoundID(FIELD_AREA area) {
    const WORLD_AREA_INFO* info = GetWorldAreaDataInfo(area);
    return info ? info->sound_set_id : kDefaultSoundSet;
}

bool GetFieldPackFile(std::string_view /*block_name*/, std::string& path, std::string& src_name, FIELD_AREA& world_id) {
    path = src_name = "";
    world_id = FIELD_AREA::NONE;
    return false;
}

std::string GetFieldScriptFileName(std::string_view block_name) {
    // The block's name gives its cord, the cord its area and the area its script; a block in no
    // listed area gets the fallback name.
    const WORLD_AREA_INFO* info =
        GetWorldAreaDataInfo(field_sub::GetWorldFieldAreaNo(kx_fieldmap::GetFieldCord(block_name)));
    return kx_fieldmap::GetFieldDataPath(info ? info->script_name : "f01dbg.stb");
}

}  // namespace field_info
}  // namespace kx
