#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "port/byte_ptr.hpp"
#include "port/version_info.hpp"

namespace kx {

/// Who strikes first in a battle: `NONE` not decided yet, `NG` nobody.
enum class FIRST_ATTACK : int32_t { NONE = -1, NG = 0, PLAYER = 1, MONSTER = 2 };

/// The monster party of one battle: up to four groups of one monster kind each.
struct ENCOUNT_MONSTER_LIST {
    static constexpr int kGroups = 4;
    struct Monster {
        int32_t monsterID = 0;
        int32_t monsterCount = 0;
    };

    int32_t groupCount = 0;
    std::array<Monster, kGroups> info{};
    /// A first-strike side that comes with the list, and its chance in percent.
    FIRST_ATTACK first_atk = FIRST_ATTACK::NG;
    int32_t first_atk_rate = 0;
    int32_t tileNo = 0;  // not read by the encounter code

    /// No groups and nobody striking first; the rate and `tileNo` keep their values.
    void Init() {
        groupCount = 0;
        info = {};
        first_atk = FIRST_ATTACK::NG;
    }
    /// Everything but `tileNo`.
    void Memcpy(const ENCOUNT_MONSTER_LIST& other) {
        const int32_t tile = tileNo;
        *this = other;
        tileNo = tile;
    }
};

/// Sizes and marks of the encounter tables.
namespace kx_encdat_fmt {
inline constexpr int ENC_MULTI_COUNT_C = 5;
inline constexpr int ENC_SINGLE_COUNT_C = 5;
inline constexpr int ENC_SPECIAL_COUNT_C = 1;
inline constexpr int ENC_SPECIAL_GROUP_COUNT_C = 4;
inline constexpr int ENC_STEP_COUNT_C = 8;
inline constexpr int ENC_FIRST_ATK_MAGNIFY_COUNT_C = 4;
inline constexpr int ENC_STEP_MAGNIFY_COUNT_C = 12;
inline constexpr int ENC_RANGE_COUNT_C = 12;
/// No monster in a group.
inline constexpr int ENC_NULL_MONSTER_ID_C = 65535;
/// No special party.
inline constexpr int ENC_NULL_SPECIAL_ID_C = 255;
}  // namespace kx_encdat_fmt

/// The header of "TileData_10.bin": where each of its tables lies. Counts and offsets are signed; offsets are bytes
/// from the start of the file.
struct ENCOUNT_TILE_HEADER {
    static constexpr int kSize = 80;
    CVersionInfo VersionInfo;
    std::string szFileType;
    int32_t cTileData = 0, cTileOffset = 0;
    int32_t cSpData = 0, cSpOffset = 0;
    int32_t cTableData = 0, cTableOffset = 0;
    int32_t cTileNoData = 0, cTileNoOffset = 0;
    void Load(BytePtr& p);
};

/// The encounter record of one tile of the world, for the time slots of `time_band`.
struct ENCOUNT_TILE {
    static constexpr int kSize = 64;
    struct MULTI {
        uint8_t appearRate = 0;
        uint8_t cMaxMonster = 0;
        uint16_t iMonster = 0;
    };
    struct SINGLE {
        uint8_t appearRate = 0;
        uint8_t iRange = 0;  // into the step table's count ranges
        uint16_t iMonster = 0;
    };
    struct SPECIAL {
        uint8_t appearRate = 0;
        uint8_t iParty = 0;  // a special-party record
    };

    uint8_t level = 0;
    uint8_t iFirstAtkMagnify = 0;  // into the step table's first-strike odds
    uint8_t iStepMagnify = 0;      // into the step table's tile factors
    uint8_t twoGroupRate = 0;
    uint8_t threeGroupRate = 0;
    /// Most monsters in one battle (raised to the number of groups).
    uint8_t cMaxMonster = 0;
    /// Bit 0: valid by day; bit 1: by night.
    uint8_t time_band = 0;
    uint32_t unique_id = 0;  // the tile number
    std::array<MULTI, kx_encdat_fmt::ENC_MULTI_COUNT_C> aMulti{};
    std::array<SINGLE, kx_encdat_fmt::ENC_SINGLE_COUNT_C> aSingle{};
    std::array<SPECIAL, kx_encdat_fmt::ENC_SPECIAL_COUNT_C> aSpecial{};
    void Load(BytePtr& p);
};

/// Four monsters with their count ranges; a monster of 65535 is no entry.
struct ENCOUNT_SPECIAL_PARTY_INFO {
    static constexpr int kSize = 16;
    struct DATA {
        uint16_t iMonster = 0;
        uint8_t iRange = 0;
    };
    std::array<DATA, kx_encdat_fmt::ENC_SPECIAL_GROUP_COUNT_C> data{};
    void Load(BytePtr& p);
};

/// The factors shared by all tiles. Factors count 256 as 1.0.
struct ENCOUNT_TABLE_INFO {
    static constexpr int kSize = 76;
    struct STRONG {
        uint8_t player = 0, monster = 0;  // odds out of 32
    };
    struct MORE {
        uint8_t min = 0, max = 0;
    };
    /// By the battle map's terrain.
    std::array<uint16_t, kx_encdat_fmt::ENC_STEP_COUNT_C> aStep{};
    std::array<STRONG, kx_encdat_fmt::ENC_FIRST_ATK_MAGNIFY_COUNT_C> aFirstAtkMagnify{};
    std::array<uint16_t, kx_encdat_fmt::ENC_STEP_MAGNIFY_COUNT_C> aStepMagnify{};
    /// Head counts of single groups.
    std::array<MORE, kx_encdat_fmt::ENC_RANGE_COUNT_C> aRange{};
    float meterPerStep = 0.0f;
    void Load(BytePtr& p);
};

/// The run of tile records of one area (a tile number divided by 100); `offset` is a record index.
struct ENCOUNT_AREACODE_INFO {
    static constexpr int kSize = 8;
    uint16_t code = 0;
    uint16_t num = 0;
    uint32_t offset = 0;
    void Load(BytePtr& p);
};

/// The loaded tables.
struct ENCOUNT_DATA_PTR {
    std::vector<ENCOUNT_TILE> m_pTile;
    std::vector<ENCOUNT_SPECIAL_PARTY_INFO> m_pSpParty;
    std::optional<ENCOUNT_TABLE_INFO> m_pTable;
    std::vector<ENCOUNT_AREACODE_INFO> m_pAreaCode;
};

/// When a random battle comes while the party walks, and with which monsters.
///
/// The countdown is in metres (20 game units). Without tile records or a step table the tables count as not loaded:
/// the countdown is then 50 and never comes due, and the decisions work on an empty tile record.
class CEncountMonsters {
public:
    enum TIMESLOT : int32_t { DAY = 0, NIGHT = 1 };

    CEncountMonsters();
    ~CEncountMonsters();
    CEncountMonsters(const CEncountMonsters&) = delete;
    CEncountMonsters& operator=(const CEncountMonsters&) = delete;
    /// The one encounter engine; null before it is made.
    static CEncountMonsters* getClassPtr();

    /// The distance left until the next encounter, in metres; suspend saves keep it.
    float NextEncountDistance = 0.0f;

    /// Forgets the tables and the countdowns; the global rate is 100 again.
    void Initialize();
    void Finalize();
    /// Reads the bytes of "TileData_10.bin". A table that lies outside the file is not read, and reported with the
    /// file's path; a null cursor changes nothing.
    void Load(const FileBytePtr& read_buff);
    /// `Load` over `size` bytes at `file`, naming `path` in what it refuses.
    void BuildTable(const BytePtr& file, int size, std::string_view path);
    /// Tile records and a step table are there.
    bool IsLoaded() const;

    /// Draws a new countdown.
    void initEncountStep();
    /// Uses up `distance` game units walked on tile `tile_id` over terrain `land_id` of its battle map; `enc_bit` are
    /// the `ENC_ACTION_` bits and `ext_rate` the riding factor. 1 when an encounter is due.
    int decEncountStep(int tile_id, int land_id, float distance, int time_band, int enc_bit, float ext_rate);
    /// The countdown has run out (never without tables).
    bool isEncount() const;
    float getEncountDistance() const { return NextEncountDistance; }
    float getLastEncountDistance() const { return m_lastEncountDistance; }
    /// Adds to the global rate in percent, kept within 0 to 1000; returns the new rate.
    int addEncountKeisu(int add);
    float getEncountKeisuF() const { return static_cast<float>(m_allEncountRate_i) / 100.0f; }
    /// The slot of an hour: night before 5:00 and from 19:00.
    static int EncountTimeBand(float hour);

    /// Selects the tile record of a tile number for a time slot, or for an hour.
    void set(int iTile, TIMESLOT timeSlot);
    void set(int iTileUniqueNo, float time);
    void SetActiveTileInfo(int no) { m_pActivePtrNo = no; }

    /// The record of a tile number valid in `time_slot`, its index in `index_id`; record 0 (index 0) when none
    /// matches, null without tile records.
    const ENCOUNT_TILE* SearchTileInfo(int tile_no, int time_slot, int& index_id) const;
    /// The selected record; an empty record without tables, never null.
    const ENCOUNT_TILE* TileInfo() const;
    /// Null outside 0 to the number of records - 1.
    const ENCOUNT_TILE* GetTileInfoIndex(int index) const;
    const ENCOUNT_TILE* GetTopTileInfo() const;
    /// Null outside the special-party records.
    const ENCOUNT_SPECIAL_PARTY_INFO* GetSpecialPartyInfo(int index) const;
    /// The same, to change: the arena puts the party's own team into a special party.
    ENCOUNT_SPECIAL_PARTY_INFO* GetSpecialPartyInfo(int index);
    /// Null without a step table.
    const ENCOUNT_TABLE_INFO* EncountTableInfo() const;
    const ENCOUNT_TILE_HEADER* GetHeader() const { return m_pHeader ? &*m_pHeader : nullptr; }
    const CVersionInfo* GetVersionInfo() const { return m_pHeader ? &m_pHeader->VersionInfo : nullptr; }

    int getTileNo() const { return m_iTile; }
    int getTileID() const;
    int getAreaCode() const { return getTileID() / 100; }
    int GetEncLevel() const;

    // Head-count ranges of single groups and the entries of special parties. A range outside the table reads
    // range 0; a party that does not exist gives monster 101 in range 0.
    int _getMinMonstersCount(int iRange) const;
    int _getMaxMonstersCount(int iRange) const;
    int _getSpPartyMonsterIndex(int iParty, int iGroup) const;
    int _getSpPartyRangeIndex(int iParty, int iGroup) const;

    /// Decides the monster party of the selected record into `getMonsterList`.
    void executeEncountProcess();
    static ENCOUNT_MONSTER_LIST& getMonsterList();
    /// Lowers head counts until the party fits the battlefield's width; true when it changed anything.
    bool AdjustEncountMonstersInRange(ENCOUNT_MONSTER_LIST& monster_list) const;
    /// Who strikes first; `stealthy` when the party walks unseen.
    FIRST_ATTACK checkFirstAttack(bool stealthy) const;
    int GetEncTileStringDebug(std::string& /*str*/) const { return 0; }

private:
    int SelectTile(int tile_no, int time_slot) const;
    /// A step-table entry, or entry 0 for an index outside the table.
    const ENCOUNT_TABLE_INFO& Table() const;

    std::optional<ENCOUNT_TILE_HEADER> m_pHeader;
    std::array<ENCOUNT_DATA_PTR, 1> m_pDataPtr;  // every lookup uses entry 0
    int m_pActivePtrNo = 0;
    int m_iTile = 0;
    TIMESLOT m_timeSlot = DAY;
    float m_nextEncountDistanceSave = 0.0f;
    float m_lastEncountDistance = 0.0f;
    int m_allEncountRate_i = 100;
};

}  // namespace kx
