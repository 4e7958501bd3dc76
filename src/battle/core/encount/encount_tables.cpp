/*
 * Reads the encounter tables from a file buffer and answers lookups in them. Load hands the bytes
 * to BuildTable, which reads the header and then each table at the count and offset the header
 * names. set() turns a tile number and a time into an index, and TileInfo and the getters built on
 * it use that index from then on. TileInfo and Table fall back to constant empty records, while
 * the other pointer lookups can answer null.
 */
#include <algorithm>

#include "battle/core/data/table_reader.hpp"
#include "battle/core/encount_monsters.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/numbers.hpp"
#include "port/debug.hpp"

// The encounter tables of "TileData_10.bin" and their lookups.

namespace kx {
namespace {

constexpr int kTileToArea = 100;
/// Answers lookups while nothing is loaded, so that callers always have a record to read.
const ENCOUNT_TILE kEmptyTile{};
const ENCOUNT_TABLE_INFO kEmptyTable{};

CEncountMonsters*& Singleton() {
    static CEncountMonsters* instance = nullptr;
    return instance;
}

}  // namespace

void ENCOUNT_TILE_HEADER::Load(BytePtr& p) {
    p.Span(kSize);
    VersionInfo.Load(p);
    szFileType = p.GetString(16);
    // The list follows the order in the file, a count and then its offset for each table, so
    // reordering it would mix up the tables.
    for (int32_t* field :
         {&cTileData, &cTileOffset, &cSpData, &cSpOffset, &cTableData, &cTableOffset, &cTileNoData, &cTileNoOffset}) {
        *field = p.GetInt32();
    }
}

void ENCOUNT_TILE::Load(BytePtr& p) {
    p.Span(kSize);
    level = p.GetByte();
    iFirstAtkMagnify = p.GetByte();
    iStepMagnify = p.GetByte();
    twoGroupRate = p.GetByte();
    threeGroupRate = p.GetByte();
    cMaxMonster = p.GetByte();
    time_band = p.GetByte();
    // Seven single bytes and these five skipped ones put unique_id 12 bytes into the record.
    p += 5;
    unique_id = p.GetUInt32();
    for (MULTI& group : aMulti) {
        group.appearRate = p.GetByte();
        group.cMaxMonster = p.GetByte();
        group.iMonster = p.GetUInt16();
    }
    for (SINGLE& group : aSingle) {
        group.appearRate = p.GetByte();
        group.iRange = p.GetByte();
        group.iMonster = p.GetUInt16();
    }
    for (SPECIAL& group : aSpecial) {
        group.appearRate = p.GetByte();
        group.iParty = p.GetByte();
    }
    p += 6;
}

void ENCOUNT_SPECIAL_PARTY_INFO::Load(BytePtr& p) {
    p.Span(kSize);
    for (DATA& entry : data) {
        entry.iMonster = p.GetUInt16();
        entry.iRange = p.GetByte();
        // The skipped byte fills each entry up to four bytes.
        p += 1;
    }
}

void ENCOUNT_TABLE_INFO::Load(BytePtr& p) {
    p.Span(kSize);
    p.GetUInt16Array(aStep);
    // checkFirstAttack compares both odds with rolls from 1 to 32, so they count in 32nds.
    for (STRONG& odds : aFirstAtkMagnify) {
        odds.player = p.GetByte();
        odds.monster = p.GetByte();
    }
    p.GetUInt16Array(aStepMagnify);
    for (MORE& range : aRange) {
        range.min = p.GetByte();
        range.max = p.GetByte();
    }
    meterPerStep = p.GetFloat();
}

// One area's run of tiles: num records starting at offset. SearchTileInfo uses offset as an index
// into the tiles, not as a byte position.
void ENCOUNT_AREACODE_INFO::Load(BytePtr& p) {
    code = p.GetUInt16();
    num = p.GetUInt16();
    offset = p.GetUInt32();
}

CEncountMonsters::CEncountMonsters() {
    Debug::Assert(Singleton() == nullptr, "CEncountMonsters: a second encounter engine");
    // The slot only points to the object and does not own it. The first instance keeps it, and
    // Finalize clears it only for the instance that is registered.
    if (!Singleton()) Singleton() = this;
    Initialize();
}

CEncountMonsters::~CEncountMonsters() { Finalize(); }

CEncountMonsters* CEncountMonsters::getClassPtr() { return Singleton(); }

void CEncountMonsters::Initialize() {
    // This stores a blank header instead of none, so a test of m_pHeader succeeds even before a
    // load. IsLoaded is the test for usable tables.
    m_pHeader = ENCOUNT_TILE_HEADER{};
    m_pActivePtrNo = 0;
    m_pDataPtr = {};
    NextEncountDistance = m_nextEncountDistanceSave = m_lastEncountDistance = 0.0f;
    m_allEncountRate_i = 100;
    m_iTile = 0;
    m_timeSlot = DAY;
}

void CEncountMonsters::Finalize() {
    if (Singleton() == this) Singleton() = nullptr;
}

void CEncountMonsters::Load(const FileBytePtr& read_buff) {
    if (read_buff.isNull()) return;
    // A file size of 0 or less means it is not known, and what remains in the buffer is used
    // instead.
    BuildTable(read_buff, read_buff.filesize > 0 ? read_buff.filesize : read_buff.remain(), read_buff.filepath);
}

void CEncountMonsters::BuildTable(const BytePtr& bytes, int size, std::string_view path) {
    const BytePtr file = btl_table::FileBytes(bytes, size);
    // Checked before the header is read. On this path the tables of an earlier load stay in place.
    if (file.isNull() || size < ENCOUNT_TILE_HEADER::kSize) {
        engine::ReportError(path, "it is too short for the header of the encounter tables");
        return;
    }
    BytePtr p = file;
    ENCOUNT_TILE_HEADER header;
    header.Load(p);
    ENCOUNT_DATA_PTR data;
    data.m_pTile = btl_table::ReadRecords<ENCOUNT_TILE>(file, header.cTileData, header.cTileOffset, path, "tiles");
    data.m_pSpParty = btl_table::ReadRecords<ENCOUNT_SPECIAL_PARTY_INFO>(file, header.cSpData, header.cSpOffset, path,
                                                                         "special parties");
    // Only the first step table is ever read.
    const auto tables = btl_table::ReadRecords<ENCOUNT_TABLE_INFO>(file, std::min(header.cTableData, 1),
                                                                   header.cTableOffset, path, "step tables");
    // Without a step table m_pTable stays unset, and IsLoaded then answers false even if tiles
    // were read.
    if (!tables.empty()) data.m_pTable = tables.front();
    data.m_pAreaCode = btl_table::ReadRecords<ENCOUNT_AREACODE_INFO>(file, header.cTileNoData, header.cTileNoOffset,
                                                                     path, "area records");
    // Members change only after all tables have been read. The move replaces the old records, so
    // pointers taken from earlier lookups must not be used after a new load.
    m_pHeader = std::move(header);
    m_pDataPtr[0] = std::move(data);
}

// Special parties and area records are not required: a missing party has default answers, and
// without an area record the search covers all tiles.
bool CEncountMonsters::IsLoaded() const { return !m_pDataPtr[0].m_pTile.empty() && m_pDataPtr[0].m_pTable; }

// Finds the tile with this number that is valid at this time. Without a match it answers the first
// tile and index 0, so the index alone does not tell a hit on the first tile from a miss.
const ENCOUNT_TILE* CEncountMonsters::SearchTileInfo(int tile_no, int time_slot, int& index_id) const {
    index_id = 0;
    if (!m_pHeader) return nullptr;
    const std::vector<ENCOUNT_TILE>& tiles = m_pDataPtr[0].m_pTile;
    const int64_t count = engine::Count(tiles);
    // Tile 1234 belongs to area 12. The area's record narrows the search to its run; if there is
    // none, the whole table is searched.
    const int area = engine::Divide(tile_no, kTileToArea);
    int64_t first = 0, end = count;
    const auto& areas = m_pDataPtr[0].m_pAreaCode;
    if (const auto run = std::ranges::find_if(areas, [&](const auto& each) { return each.code == area; });
        run != areas.end()) {
        // A run that reaches past the records is cut at their end.
        first = std::min<int64_t>(run->offset, count);
        // With 100 tiles, a run of 10 from offset 95 ends at 100. The sum is made in 64 bits, so a
        // large offset can't wrap round.
        end = std::min<int64_t>(first + run->num, count);
    }
    // time_band is a set of bits, one for each time slot, so a tile with both bits serves day and
    // night. An unknown slot gives 0, which matches no tile.
    const int bit = time_slot == DAY || time_slot == NIGHT ? 1 << time_slot : 0;
    for (int64_t i = first; i < end; ++i) {
        const ENCOUNT_TILE& tile = tiles[static_cast<size_t>(i)];
        // Compared in 64 bits, so a negative tile number can't equal a large unsigned ID.
        if (static_cast<int64_t>(tile.unique_id) == tile_no && (tile.time_band & bit) != 0) {
            index_id = static_cast<int>(i);
            return &tile;
        }
    }
    return GetTileInfoIndex(0);
}

int CEncountMonsters::SelectTile(int tile_no, int time_slot) const {
    int index = 0;
    SearchTileInfo(tile_no, time_slot, index);
    return index;
}

void CEncountMonsters::set(int iTile, TIMESLOT timeSlot) {
    // What is kept is the index of the record, not the tile number. Loading does not renew it, so
    // set() has to be called again after new tables are loaded.
    m_iTile = SelectTile(iTile, timeSlot);
    m_timeSlot = timeSlot;
}

void CEncountMonsters::set(int iTileUniqueNo, float time) {
    set(iTileUniqueNo, static_cast<TIMESLOT>(EncountTimeBand(time)));
}

const ENCOUNT_TILE* CEncountMonsters::GetTileInfoIndex(int index) const {
    const auto& tiles = m_pDataPtr[0].m_pTile;
    return engine::HasIndex(tiles, index) ? &tiles[static_cast<size_t>(index)] : nullptr;
}

// Never null, which lets callers read through the result without a check.
const ENCOUNT_TILE* CEncountMonsters::TileInfo() const {
    const ENCOUNT_TILE* tile = GetTileInfoIndex(m_iTile);
    return tile ? tile : &kEmptyTile;
}

const ENCOUNT_TILE* CEncountMonsters::GetTopTileInfo() const { return GetTileInfoIndex(0); }

const ENCOUNT_SPECIAL_PARTY_INFO* CEncountMonsters::GetSpecialPartyInfo(int index) const {
    const auto& parties = m_pDataPtr[0].m_pSpParty;
    return engine::HasIndex(parties, index) ? &parties[static_cast<size_t>(index)] : nullptr;
}

ENCOUNT_SPECIAL_PARTY_INFO* CEncountMonsters::GetSpecialPartyInfo(int index) {
    // The cast is allowed because this object is not const here; writing through the result
    // changes the loaded party itself.
    return const_cast<ENCOUNT_SPECIAL_PARTY_INFO*>(std::as_const(*this).GetSpecialPartyInfo(index));
}

const ENCOUNT_TABLE_INFO* CEncountMonsters::EncountTableInfo() const {
    return m_pDataPtr[0].m_pTable ? &*m_pDataPtr[0].m_pTable : nullptr;
}

const ENCOUNT_TABLE_INFO& CEncountMonsters::Table() const {
    const ENCOUNT_TABLE_INFO* table = EncountTableInfo();
    return table ? *table : kEmptyTable;
}

int CEncountMonsters::getTileID() const { return static_cast<int>(TileInfo()->unique_id); }

int CEncountMonsters::GetEncLevel() const { return TileInfo()->level; }

int CEncountMonsters::_getMinMonstersCount(int iRange) const {
    // An unknown range uses row 0, here and for the greatest count alike, so both limits come from
    // the same row.
    const auto& ranges = Table().aRange;
    return (engine::HasIndex(ranges, iRange) ? ranges[static_cast<size_t>(iRange)] : ranges[0]).min;
}

int CEncountMonsters::_getMaxMonstersCount(int iRange) const {
    const auto& ranges = Table().aRange;
    return (engine::HasIndex(ranges, iRange) ? ranges[static_cast<size_t>(iRange)] : ranges[0]).max;
}

namespace {

// Stands in for the monster when the party or the entry does not exist; the range is then 0.
constexpr int kMissingPartyMonster = 101;

const ENCOUNT_SPECIAL_PARTY_INFO::DATA* PartyEntry(const CEncountMonsters& encounters, int iParty, int iGroup) {
    const ENCOUNT_SPECIAL_PARTY_INFO* party = encounters.GetHeader() ? encounters.GetSpecialPartyInfo(iParty) : nullptr;
    return party && engine::HasIndex(party->data, iGroup) ? &party->data[static_cast<size_t>(iGroup)] : nullptr;
}

}  // namespace

int CEncountMonsters::_getSpPartyMonsterIndex(int iParty, int iGroup) const {
    const auto* entry = PartyEntry(*this, iParty, iGroup);
    return entry ? entry->iMonster : kMissingPartyMonster;
}

int CEncountMonsters::_getSpPartyRangeIndex(int iParty, int iGroup) const {
    const auto* entry = PartyEntry(*this, iParty, iGroup);
    return entry ? entry->iRange : 0;
}

}  // namespace kx
