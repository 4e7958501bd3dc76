/*
 * Reads two binary files into one set of tables and answers lookups in them: where field monsters
 * are placed, and what the wandering monsters are called. Each load clears its own tables, checks
 * that the header fits, and then reads the records by the counts in that header. The record Load
 * methods follow the byte layout of the files, so the order of their reads is fixed. Lookups hand
 * out pointers into the tables, which hold until the same table is cleared or loaded again.
 */
#include "battle/core/data/table_reader.hpp"
#include "battle/core/place_mons.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/ref.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "text/lang/lang_func.hpp"

// The placement file of the field monsters and the name file of the wandering monsters.

namespace kx {
namespace {

// A file above these sizes is only logged as a warning; it is still read in full.
constexpr int kPlaceFileWarnSize = 16383, kNameFileWarnSize = 8191;

struct Tables {
    std::optional<MOS_PLACEPOS_HEADER> header;
    // positions and maps run in parallel: the same index gives the coordinates and the map name of
    // one place.
    std::vector<MOS_PLACEPOS> positions;
    std::vector<MOS_PLACEMAP> maps;
    std::vector<FIELD_PLACE_CHARAINFO> places;
    std::optional<HAIKAI_MONSTER_NAME_HEADER> name_header;
    std::vector<HAIKAI_MONSTER_NAME> names;
};

Tables& tables() { return engine::Immortal<Tables>(); }

}  // namespace

void MOS_PLACEPOS_HEADER::Load(BytePtr& p) {
    p.Span(kSize);
    VersionInfo.Load(p);
    offset1 = p.GetInt32();
    // One count serves both the positions at offset1 and the map names at offset2.
    pos_num = p.GetInt32();
    offset2 = p.GetInt32();
    // These four bytes are not used, but must be skipped for offset3 to be read from the right
    // place.
    p += 4;
    offset3 = p.GetInt32();
    mos_num = p.GetInt32();
    p += 8;
}

void MOS_PLACEPOS::Load(BytePtr& p) {
    pos = p.GetVector3();
    // Skips the four bytes that follow the three coordinates in each record.
    p += 4;
}

void MOS_PLACEMAP::Load(BytePtr& p) { name = p.GetString(kSize, true); }

void FIELD_PLACE_CHARAINFO::Load(BytePtr& p) {
    p.Span(kSize);
    mons_id = p.GetInt16();
    time_band = p.GetSByte();
    move_type = p.GetSByte();
    move_speed = p.GetByte();
    appear_flag = p.GetSByte();
    // Six bytes have been read so far, so pos_id starts at byte 16 and the enemies at byte 20.
    p += 10;
    pos_id = p.GetInt16();
    pos_num = p.GetInt16();
    for (FLD_ENCOUNT& enemy : enemy_info) {
        enemy.id = p.GetInt16();
        enemy.num = p.GetInt16();
    }
}

void HAIKAI_MONSTER_NAME_HEADER::Load(BytePtr& p) {
    p.Span(kSize);
    VersionInfo.Load(p);
    monster_num = p.GetInt16();
    p += 2;
}

void HAIKAI_MONSTER_NAME::Load(BytePtr& p) {
    unique_id = p.GetInt16();
    short_name = p.GetString(10);
    species_unit_id = p.GetInt16();
    p += 2;
}

namespace place_mons_data {

// Clears the placement tables only; the names are kept. Pointers from GetFieldPlaceChrArrayData
// are invalid afterwards.
void InitFieldPlaceMonster() {
    Tables& t = tables();
    t.header.reset();
    t.positions.clear();
    t.maps.clear();
    t.places.clear();
}

void LoadFieldPlaceData(FileBytePtr read_buff) {
    InitFieldPlaceMonster();
    int size = 0;
    // On failure the tables stay empty, the number of placements is 0 and no field monster
    // appears.
    if (!file::LoadFile2(kPlaceFile, read_buff, size)) return;
    Debug::LogWarning(size > kPlaceFileWarnSize, "mos_place: size over ", size);
    BuildFieldPlaceData(read_buff, size, read_buff.filepath);
}

void BuildFieldPlaceData(const BytePtr& bytes, int size, std::string_view path) {
    InitFieldPlaceMonster();
    const BytePtr file = btl_table::FileBytes(bytes, size);
    // The size is checked before the header is read, so a short file is reported instead of being
    // read past its end.
    if (file.isNull() || size < MOS_PLACEPOS_HEADER::kSize) {
        engine::ReportError(path, "it is too short for the header of the field monster placements");
        return;
    }
    Tables& t = tables();
    // Load moves its cursor forward, so it gets a copy; file stays at the start, from which the
    // offsets count.
    BytePtr p = file;
    t.header.emplace().Load(p);
    t.positions = btl_table::ReadRecords<MOS_PLACEPOS>(file, t.header->pos_num, t.header->offset1, path, "positions");
    t.maps = btl_table::ReadRecords<MOS_PLACEMAP>(file, t.header->pos_num, t.header->offset2, path, "map names");
    t.places =
        btl_table::ReadRecords<FIELD_PLACE_CHARAINFO>(file, t.header->mos_num, t.header->offset3, path, "placements");
}

int GetFieldPlacedMonsterNum() { return engine::Count(tables().places); }

const FIELD_PLACE_CHARAINFO* GetFieldPlaceChrArrayData(int index) {
    const auto& places = tables().places;
    return engine::HasIndex(places, index) ? &places[static_cast<size_t>(index)] : nullptr;
}

bool GetFieldPlacedMonsPosition(int place_id, Vec3& pos) {
    const auto& positions = tables().positions;
    const bool found = engine::HasIndex(positions, place_id);
    // pos is written in both cases, so a failed lookup does not leave the caller's old value.
    pos = found ? positions[static_cast<size_t>(place_id)].pos : Vec3();
    return found;
}

// The result speaks for the position only. A missing map name shows as an empty string.
bool GetFieldPlacedMonsPosition(int place_id, Vec3& pos, std::string& map_name) {
    const auto& maps = tables().maps;
    map_name = engine::HasIndex(maps, place_id) ? maps[static_cast<size_t>(place_id)].name : std::string();
    return GetFieldPlacedMonsPosition(place_id, pos);
}

const CVersionInfo* GetPlaceMonsterVersionInfo() { return tables().header ? &tables().header->VersionInfo : nullptr; }

void LoadHaikaiMonsterNameFile(FileBytePtr read_buff) {
    int size = 0;
    // A failed load returns before anything is cleared, so names read earlier stay in use, unlike
    // the placements.
    if (!lang_func::LoadFile2_Lang(kNameFile, read_buff, &size)) return;
    Debug::LogWarning(size > kNameFileWarnSize, "haikai_name: size over ", size);
    BuildHaikaiMonsterNames(read_buff, size, read_buff.filepath);
}

void BuildHaikaiMonsterNames(const BytePtr& bytes, int size, std::string_view path) {
    Tables& t = tables();
    t.name_header.reset();
    t.names.clear();
    const BytePtr file = btl_table::FileBytes(bytes, size);
    if (file.isNull() || size < HAIKAI_MONSTER_NAME_HEADER::kSize) {
        engine::ReportError(path, "it is too short for the header of the wandering monsters' names");
        return;
    }
    BytePtr p = file;
    t.name_header.emplace().Load(p);
    // This file stores no offset: the records begin right after the header.
    t.names = btl_table::ReadRecords<HAIKAI_MONSTER_NAME>(file, t.name_header->monster_num,
                                                          HAIKAI_MONSTER_NAME_HEADER::kSize, path, "names");
}

const HAIKAI_MONSTER_NAME* GetHaikaiMonsterName(int monster_unique_id) {
    for (const HAIKAI_MONSTER_NAME& name : tables().names) {
        if (name.unique_id == monster_unique_id) return &name;
    }
    return nullptr;
}

bool GetHaikaiMonsterName(int monster_unique_id, std::u16string& buff) {
    buff.clear();
    // The table only decides whether the id is known. The text itself comes from the language
    // system, not from short_name, and buff stays empty when either of them has nothing.
    if (!GetHaikaiMonsterName(monster_unique_id)) return false;
    MaybeText name = lang_func::GetSystemHaikaiMonsName(monster_unique_id);
    if (!name) return false;
    buff = std::move(*name);
    return true;
}

const CVersionInfo* GetHaikaiMonsterNameVersionInfo() {
    return tables().name_header ? &tables().name_header->VersionInfo : nullptr;
}

}  // namespace place_mons_data
}  // namespace kx
