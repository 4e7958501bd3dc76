// The navigation lists and the world places (docs/formats/navigation.md).
#include "engine/core/errors.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "mapscreen/guide/guidmap.hpp"
#include "mapscreen/guide/guidmap_state.hpp"
#include "port/file.hpp"

namespace kx {
namespace {

// Byte sizes that must match the reads in ReadSaveFlagList: a 16-bit count and a 16-bit dmy, then
// two 16-bit values for each entry.
constexpr int kSaveFlagHeader = 4, kSaveFlagEntry = 4;
constexpr int kOpenMapHeader = 2, kOpenMapEntry = 2;

/// How many entries of `entry` bytes follow a header of `header` bytes: the stated count when the file holds that
/// many, else the whole entries it holds, reported once by the file's path. A count below 1 is none.
int WholeEntries(int stated, int size, int header, int entry, std::string_view path) {
    // A size below the header counts as no room, so the clamp further down gets an upper bound of
    // at least 0. The division drops a broken last entry: 15 bytes with a header of 4 and entries
    // of 4 leave 11 / 4 = 2.
    const int room = std::max(size - header, 0) / entry;
    if (stated > room)
        engine::ReportError(path,
                            fmt::format("it promises {} entries and holds {}; the rest are left out", stated, room));
    return std::clamp(stated, 0, room);
}

// The caller's size is not taken on trust: it is cut to the bytes that are left, and a negative
// one becomes 0.
int Available(const BytePtr& bytes, int size) { return std::clamp(size, 0, bytes.remain()); }

}  // namespace

WORLDPOS_INFO_HEADER::WORLDPOS_INFO_HEADER(BytePtr bytes, std::string_view path) {
    // Taken before the first read, because the reads move the pointer on and WholeEntries counts
    // from the start of the header.
    const int size = bytes.remain();
    if (size < kHeaderSize) {
        // Empty input leaves an empty table without a word; only a piece of a header is reported.
        if (size > 0) engine::ReportError(path, "it is too short for the header of the world places");
        return;
    }
    const int stated = bytes.GetInt32();
    bytes.GetInt32Array(dmy);
    // The count that is kept is the one the bytes can fill, so num equals the size of data after
    // the loop.
    num = WholeEntries(stated, size, kHeaderSize, kRecordSize, path);
    data.reserve(num);
    for (int i = 0; i < num; ++i) {
        WORLDPOS_INFO& place = data.emplace_back();
        place.map_no = bytes.GetInt32();
        bytes.GetFloatArray(place.pos);
        place.flag = bytes.GetInt16();
        place.dmy = bytes.GetInt16();
    }
}

namespace guidmap {

_NAVI_SAVEFLAG_INFO_HEAD ReadSaveFlagList(const BytePtr& file, int size, std::string_view path) {
    _NAVI_SAVEFLAG_INFO_HEAD list;
    size = Available(file, size);
    if (size < kSaveFlagHeader) {
        engine::ReportError(path, "it is too short for the count of navigation flags");
        return list;
    }
    // The reads need a pointer of their own, as the caller's is const.
    BytePtr p = file;
    const int stated = p.GetInt16();
    list.dmy = p.GetInt16();
    // The result is at most the stated count, which came from 16 bits, so the cast loses nothing.
    // With 10 stated in 24 bytes, (24 - 4) / 4 = 5 are kept.
    list.num = static_cast<std::int16_t>(WholeEntries(stated, size, kSaveFlagHeader, kSaveFlagEntry, path));
    for (int i = 0; i < list.num; ++i) {
        _NAVI_SAVEFLAG_INFO& entry = list.data.emplace_back();
        entry.flag_id = p.GetInt16();
        entry.map_no = p.GetInt16();
    }
    return list;
}

_NAVI_OPENNMAP_HEAD ReadOpenMapList(const BytePtr& file, int size, std::string_view path) {
    _NAVI_OPENNMAP_HEAD list;
    size = Available(file, size);
    if (size < kOpenMapHeader) {
        engine::ReportError(path, "it is too short for the count of maps");
        return list;
    }
    BytePtr p = file;
    const int stated = p.GetInt16();
    list.num = static_cast<std::int16_t>(WholeEntries(stated, size, kOpenMapHeader, kOpenMapEntry, path));
    for (int i = 0; i < list.num; ++i) list.data.push_back(p.GetInt16());
    return list;
}

void LoadNaviMapInfoFile(const FileBytePtr& read_buff) {
    State& s = state();
    // Cleared first, so that a file that does not load leaves no list instead of the one from an
    // earlier call.
    s.save_flag_list.reset();
    s.town_list.reset();
    s.dungeon_list.reset();
    FileBytePtr at = read_buff;
    const auto load = [&](std::string_view name, auto read, auto& list) {
        int size = 0;
        FileBytePtr file = at;
        // A failed or empty load leaves `at` where it was, and the next file uses the same place.
        if (!file::LoadFile2(name, file, size) || size <= 0) return;
        list = read(file, size, file.filepath.empty() ? std::string(name) : file.filepath);
        // In a given buffer the files lie one after another; a null pointer stays null for each
        // load.
        if (!at.isNull()) at += size;
    };
    load("bin/navi_flg.bin", ReadSaveFlagList, s.save_flag_list);
    load("bin/navi_town.bin", ReadOpenMapList, s.town_list);
    load("bin/navi_dng.bin", ReadOpenMapList, s.dungeon_list);
}

// Null means the file was not loaded; a file too short for its header gives a list without
// entries. The pointer holds until LoadNaviMapInfoFile resets the list.
const _NAVI_SAVEFLAG_INFO_HEAD* NaviSaveFlagList() {
    return state().save_flag_list ? &*state().save_flag_list : nullptr;
}
const _NAVI_OPENNMAP_HEAD* NaviTownList() { return state().town_list ? &*state().town_list : nullptr; }
const _NAVI_OPENNMAP_HEAD* NaviDungeonList() { return state().dungeon_list ? &*state().dungeon_list : nullptr; }

const WORLDPOS_INFO* GetWORLDPOS_INFO(std::string_view map_name) {
    const Ref<WORLDPOS_INFO_HEADER>& table = p_world_position_info_header();
    if (map_name.empty()) return table && !table->data.empty() ? &table->data.front() : nullptr;
    return GetWORLDPOS_INFO(kx_mapinfo::SearchMapNo(map_name));
}

const WORLDPOS_INFO* GetWORLDPOS_INFO(int map_no) {
    const Ref<WORLDPOS_INFO_HEADER>& table = p_world_position_info_header();
    if (!table) return nullptr;
    // The first match wins when a map number occurs twice.
    for (const WORLDPOS_INFO& place : table->data)
        if (place.map_no == map_no) return &place;
    return nullptr;
}

}  // namespace guidmap
}  // namespace kx
