#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "port/byte_ptr.hpp"
#include "port/version_info.hpp"

namespace kx {

/// This unit lives in this area code.
struct MONSTER_HABITAT_DATA {
    static constexpr int kSize = 4;
    uint16_t area_code = 0;
    uint16_t unit_id = 0;
    bool loaded = false;
    void Load(BytePtr& p);
};

/// The habitat area number shown for an area code.
struct MONSTER_HABITAT_AREA_DATA {
    static constexpr int kSize = 2;
    uint8_t area_code = 0;
    uint8_t area_no = 0;
    bool loaded = false;
    void Load(BytePtr& p);
};

/// An encounter tile whose area code is given outright, not taken from its number.
struct MONSTER_EVENT_TILE_DATA {
    static constexpr int kSize = 4;
    uint16_t event_tile_id = 0;
    uint16_t area_code = 0;
    bool loaded = false;
    void Load(BytePtr& p);
};

struct MONSTER_HABITAT_HEADER {
    static constexpr int kSize = 64;
    CVersionInfo VersionInfo;
    uint32_t cDataCount = 0, cDataOffset = 0;
    uint32_t cAreaDataCount = 0, cAreaDataOffset = 0;
    uint32_t cEventTileDataCount = 0, cEventTileDataOffset = 0;
    void Load(BytePtr& p);
};

/// Which monsters live in which area: the habitat file "Habitat_2.bin".
class CMonsterHabitat {
public:
    static constexpr const char* kFileName = "Habitat_2.bin";

    /// Reads the file from the current folder through `buffer` (a new array when null); a file that does not load
    /// leaves the table as it was.
    void Load(FileBytePtr buffer);
    /// Builds the three arrays from a whole file's bytes, bounded by them; `path` is named in what it refuses.
    void BuildTable(const BytePtr& file, int size, std::string_view path);
    /// Forgets the header and the three arrays.
    void Initialize();

    /// Null before loading.
    const MONSTER_HABITAT_HEADER* GetHeader() const { return m_Loaded ? &m_Header : nullptr; }
    std::span<const MONSTER_HABITAT_DATA> GetData() const { return m_Data; }
    const CVersionInfo* GetVersionInfo() const { return m_Loaded ? &m_Header.VersionInfo : nullptr; }

    /// The habitat area of an encounter tile, or -1.
    int GetAreaNo(int tile_id) const;
    /// The area numbers where the unit's bestiary entry lives, ascending and without repeats, in `list`, whose first
    /// `list_num_max` entries (at most its size) are -1 first. Returns how many it wrote.
    int GetHabitatByMonster(int unit_id, std::span<int16_t> list, int list_num_max) const;
    /// The units that live in the area, one per bestiary entry (the lowest unit id of each, -1 when none), in
    /// ascending bestiary order. Returns how many it wrote.
    int GetHabitatByArea(int area_no, std::span<int16_t> list, int list_num_max) const;

private:
    bool m_Loaded = false;
    MONSTER_HABITAT_HEADER m_Header;
    std::vector<MONSTER_HABITAT_DATA> m_Data;
    std::vector<MONSTER_HABITAT_AREA_DATA> m_AreaData;
    std::vector<MONSTER_EVENT_TILE_DATA> m_EventTileData;
};

}  // namespace kx
