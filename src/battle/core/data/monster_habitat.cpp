/*
 * Answers which areas a monster lives in and which monsters live in an area. Both queries join two
 * tables on the area code: habitat records pair a code with a unit, area records pair a code with
 * an area number. A third table gives event tiles their area code. Load fills all three from one
 * file, but the two habitat queries also need the monster parameters of kx_battle_data, because
 * monsters are compared by book id and units sharing one count as the same monster.
 */
#include "battle/core/monster_habitat.hpp"

#include <algorithm>
#include <bitset>

#include "battle/core/data/table_reader.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "engine/core/numbers.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"

namespace kx {
namespace {

constexpr int kTileToAreaCode = 100;

/// Puts a value into a list kept ascending and without repeats, of which `count` entries are used. False when the
/// list is full and the value new.
bool InsertSorted(std::span<int16_t> list, int& count, int value) {
    // With {3, 7, -1, -1}, a count of 2 and the value 5, the search stops at the 7, which moves
    // one place up, and the list becomes {3, 5, 7, -1} with a count of 3.
    const auto used = list.first(static_cast<size_t>(count));
    const auto at = std::ranges::lower_bound(used, value, {}, [](int16_t v) { return int{v}; });
    // Tested before the full check, so that a repeat still succeeds when the list is full.
    if (at != used.end() && *at == value) return true;
    if (count >= engine::Count(list)) return false;
    // The range takes in one entry beyond the used ones, to give the last value somewhere to go;
    // the check above makes sure that entry exists.
    std::shift_right(at, list.begin() + count + 1, 1);
    *at = static_cast<int16_t>(value);
    ++count;
    return true;
}

}  // namespace

void MONSTER_HABITAT_DATA::Load(BytePtr& p) {
    area_code = p.GetUInt16();
    unit_id = p.GetUInt16();
    // The queries pass over records without this mark.
    loaded = true;
}

void MONSTER_HABITAT_AREA_DATA::Load(BytePtr& p) {
    area_code = p.GetByte();
    area_no = p.GetByte();
    loaded = true;
}

void MONSTER_EVENT_TILE_DATA::Load(BytePtr& p) {
    event_tile_id = p.GetUInt16();
    area_code = p.GetUInt16();
    loaded = true;
}

void MONSTER_HABITAT_HEADER::Load(BytePtr& p) {
    p.Span(kSize);
    VersionInfo.Load(p);
    // The order of this list is the order in the file: a count and then its offset, for each of
    // the three tables.
    for (uint32_t* field :
         {&cDataCount, &cDataOffset, &cAreaDataCount, &cAreaDataOffset, &cEventTileDataCount, &cEventTileDataOffset}) {
        *field = p.GetUInt32();
    }
    p += 8;
}

// A file that does not load leaves the earlier tables in place, since they are emptied only in
// BuildTable.
void CMonsterHabitat::Load(FileBytePtr buffer) {
    int size = 0;
    if (!file::LoadFile2(kFileName, buffer.byteptr(), size)) return;
    Debug::AssertMsg(size < kx_battle_data::BTL_MONSTER_HABITAT_FILESIZE,
                     "\n\n\n\nMONSTER_HABITAT.bin SIZEOVER!!!!\n\n\n\n");
    BuildTable(buffer, size, file::return_filepath());
}

void CMonsterHabitat::BuildTable(const BytePtr& bytes, int size, std::string_view path) {
    Initialize();
    const BytePtr file = btl_table::FileBytes(bytes, size);
    if (size < MONSTER_HABITAT_HEADER::kSize || file.isNull()) {
        engine::ReportError(path, "it is too short for the header of the habitats");
        return;
    }
    // The header is read through a copy, because the offsets in it count from the start of the
    // file and ReadRecords needs `file` unmoved.
    BytePtr p = file;
    m_Header.Load(p);
    m_Data = btl_table::ReadRecords<MONSTER_HABITAT_DATA>(file, m_Header.cDataCount, m_Header.cDataOffset, path,
                                                          "habitat records");
    m_AreaData = btl_table::ReadRecords<MONSTER_HABITAT_AREA_DATA>(file, m_Header.cAreaDataCount,
                                                                   m_Header.cAreaDataOffset, path, "area records");
    m_EventTileData = btl_table::ReadRecords<MONSTER_EVENT_TILE_DATA>(
        file, m_Header.cEventTileDataCount, m_Header.cEventTileDataOffset, path, "event tile records");
    // Reached whenever the header could be read, even if a table was cut short and holds only the
    // records that fit.
    m_Loaded = true;
}

void CMonsterHabitat::Initialize() { *this = {}; }

// An event tile's own record decides its area code; for other tiles the code is the number without
// its last two digits, so tile 1234 has code 12. The result is the number of the first area record
// with that code, or -1 when there is none.
int CMonsterHabitat::GetAreaNo(int tile_id) const {
    const auto tile = std::ranges::find_if(
        m_EventTileData, [&](const auto& each) { return each.loaded && each.event_tile_id == tile_id; });
    const int code = tile != m_EventTileData.end() ? tile->area_code : engine::Divide(tile_id, kTileToAreaCode);
    const auto area =
        std::ranges::find_if(m_AreaData, [&](const auto& each) { return each.loaded && each.area_code == code; });
    return area != m_AreaData.end() ? area->area_no : -1;
}

int CMonsterHabitat::GetHabitatByMonster(int unit_id, std::span<int16_t> list, int list_num_max) const {
    // The caller's limit can shorten the list but not lengthen it, and a negative limit counts as
    // 0. Entries of the shortened list beyond the returned count stay -1.
    list = list.first(static_cast<size_t>(std::clamp(list_num_max, 0, engine::Count(list))));
    std::ranges::fill(list, int16_t{-1});
    const CMonsterParam& params = kx_battle_data::btlMonsterParam();
    const BTL_MONSTER_PARAM* monster = params.GetMonsterParam(unit_id);
    if (!monster || list.empty()) return 0;
    int count = 0;
    // A place named again adds nothing that its first mention did not: skipping it keeps a table of repeats from
    // costing the product of its two lengths.
    std::bitset<1 << 16> searched;
    for (const MONSTER_HABITAT_DATA& habitat : m_Data) {
        const BTL_MONSTER_PARAM* dweller = habitat.loaded ? params.GetMonsterParam(habitat.unit_id) : nullptr;
        // Comparing book ids rather than unit ids also finds the habitats of other units that
        // share the monster's book entry.
        if (!dweller || dweller->book_id != monster->book_id) continue;
        if (searched.test(habitat.area_code)) continue;
        searched.set(habitat.area_code);
        for (const MONSTER_HABITAT_AREA_DATA& area : m_AreaData) {
            if (!area.loaded || area.area_code != habitat.area_code) continue;
            // Ends the search once the list is full. It then holds the first distinct areas met in
            // table order, sorted, which need not be the lowest ones.
            if (!InsertSorted(list, count, area.area_no) || count == engine::Count(list)) return count;
        }
    }
    return count;
}

// The same join the other way round. The list collects book ids first, so that units sharing an
// entry appear once, and these are turned into unit ids at the end.
int CMonsterHabitat::GetHabitatByArea(int area_no, std::span<int16_t> list, int list_num_max) const {
    list = list.first(static_cast<size_t>(std::clamp(list_num_max, 0, engine::Count(list))));
    std::ranges::fill(list, int16_t{-1});
    const CMonsterParam& params = kx_battle_data::btlMonsterParam();
    int count = 0;
    // The codes in the area records are single bytes, so 256 bits cover them.
    std::bitset<1 << 8> searched;  // as above
    // A lambda, so that its return leaves both loops when the list is full and the translation to
    // unit ids still runs.
    const auto gather = [&] {
        for (const MONSTER_HABITAT_AREA_DATA& area : m_AreaData) {
            if (!area.loaded || area.area_no != area_no || searched.test(area.area_code)) continue;
            searched.set(area.area_code);
            for (const MONSTER_HABITAT_DATA& habitat : m_Data) {
                if (!habitat.loaded || habitat.area_code != area.area_code) continue;
                const BTL_MONSTER_PARAM* dweller = params.GetMonsterParam(habitat.unit_id);
                if (!dweller) continue;
                if (!InsertSorted(list, count, dweller->book_id) || count == engine::Count(list)) return;
            }
        }
    };
    if (!list.empty()) gather();
    for (int16_t& entry : list.first(static_cast<size_t>(count))) {
        // Each book id gives way to the lowest unit id that has it: if units 40 and 12 share a
        // book id, the entry becomes 12. The result therefore stays in book order and is not
        // sorted by unit id.
        const BTL_MONSTER_PARAM* owner = params.GetMonsterParamForBook(entry);
        entry = static_cast<int16_t>(owner ? owner->unique_id : -1);
    }
    return count;
}

}  // namespace kx
