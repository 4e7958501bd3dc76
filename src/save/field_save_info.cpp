/*
 * Reads two text files into tables kept for the life of the program, then answers lookups by
 * scanning them for a number. One table holds save places; the other holds the titles shown for
 * save-place numbers. The Make functions turn tile numbers, field blocks, ship landings and map
 * names into such numbers, each adding its own offset, and GetSaveMapName looks up the title.
 * Before Load has run, places come back empty and titles come back as a placeholder.
 */
#include "save/field_save_info.hpp"

#include "arena/user_monsteam.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/world/field_sub.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "port/file.hpp"
#include "port/script_interpreter.hpp"
#include "text/lang/lang_func.hpp"

namespace kx::FieldSaveInfo {
namespace {

using namespace strinput;

struct SAVE_INFO {
    int32_t num = 0;
    FIELD_SAVE_INFO place;
};

struct SAVE_NAME {
    int32_t mapNo = 0;
    std::u16string mapTitle;
};

struct Tables {
    std::vector<SAVE_INFO> SaveInfo;
    std::vector<SAVE_NAME> SaveName;
};

Tables& tables() { return engine::Immortal<Tables>(); }

// MN starts the table afresh and announces its size; an M beyond that size is ignored.
template <class Entry>
void ReadTable(const FileBytePtr& text, std::vector<Entry>& table, Entry (*readEntry)(const SPI_STACK&)) {
    // Stays 0 until an MN arrives, so an M before it is dropped. A file without MN leaves the
    // table as it was.
    int size = 0;
    const auto begin = [&](SPI_STACK stack) {
        size = spiGetStackInt(stack);
        table.clear();
    };
    const auto add = [&](SPI_STACK stack) {
        if (engine::Count(table) < size) table.push_back(readEntry(stack));
    };
    CScriptInterpreter::Analysis(text, {{"MN", begin}, {"M", add}});
}

SAVE_INFO ReadPlace(const SPI_STACK& stack) {
    // Columns are number, map number, map name, three position values and heading, which is why
    // the heading is read at offset 6. The initialisers follow the order of the members, not that
    // of the columns.
    return {spiGetStackInt(stack),
            {.mapName = spiGetStackString(stack + 2),
             .mapNo = spiGetStackInt(stack + 1),
             .pos = spiGetStackVector(stack + 3),
             .rot = spiGetStackFloat(stack + 6)}};
}

SAVE_NAME ReadTitle(const SPI_STACK& stack) {
    return {spiGetStackInt(stack), engine::ToUtf16(spiGetStackString(stack + 1))};
}

// 0 where the name is too short or has no number there.
int NumberIn(std::string_view name, std::size_t start, std::size_t length = std::string_view::npos) {
    // The check on start is needed because substr throws when it starts beyond the end. With start
    // 1 and length 2, "s02i01" yields 2.
    return start < name.size() ? engine::ParseInt(name.substr(start, length)).value_or(0) : 0;
}

}  // namespace

void Load(BytePtr buffer) {
    FileBytePtr text = buffer;
    if (!file::LoadFile2("map/autosave.cfg", text)) return;
    ReadTable(text, tables().SaveInfo, ReadPlace);
    // The titles reuse the same buffer from its start; the places already own their strings by
    // now.
    text = buffer;
    if (lang_func::LoadFile2_Lang("map/savename.cfg", text)) ReadTable(text, tables().SaveName, ReadTitle);
}

std::optional<FIELD_SAVE_INFO> GetFieldSaveInfo(int number, bool reverse) {
    constexpr float kHalfTurn = 3.14f;  // not quite pi; stored headings have always been made so
    const auto entry = std::ranges::find(tables().SaveInfo, number, &SAVE_INFO::num);
    if (entry == tables().SaveInfo.end()) return std::nullopt;

    FIELD_SAVE_INFO place = entry->place;
    if (reverse) place.rot += kHalfTurn;
    // Until the monster team story stands at exactly TEAM1, map 1053 is reported as 1055. The
    // name, position and heading stay those of the entry, and only the returned copy is changed.
    if (place.mapNo == MapTitle_ArenaRoad &&
        user_monsteam::CheckMonsterTeamProgress() != user_monsteam::MONS_STORY_PROG::TEAM1) {
        place.mapNo = MapTitle_Mori;
    }
    return place;
}

std::u16string GetSaveMapName(int number) {
    const auto entry = std::ranges::find(tables().SaveName, number, &SAVE_NAME::mapNo);
    // An unknown number still gives text to show: 10200 becomes "no.10200 NoName".
    return entry != tables().SaveName.end() ? entry->mapTitle
                                            : engine::ToUtf16("no." + std::to_string(number) + " NoName");
}

// Rounds down to the hundred so that tiles 200 to 299 share one title: 234 gives 10000 + 234 - 34
// = 10200.
int MakeSaveNameID_FromEncountNo(int tile_no) { return SaveNameOffset_Encount + tile_no - tile_no % 100; }

int MakeSaveNameID_FromFieldCode(const std::string& block_name) {
    constexpr std::size_t kVariantIndex = 5;  // a block that exists in several worlds ends in a letter
    constexpr int kLastVariant = 9;
    const int code = kx_fieldmap::GetFieldCord(block_name);
    const Ref<FLDMEM_MAPTABLE> block = field_sub::GetMemMapTable(code, kx_fieldmap::GetFieldActiveWorldID());
    const bool hasVariant = block && block->block_name.size() > kVariantIndex;
    // The letter comes from the block's table entry in the active world, not from the argument.
    // 'a' gives 1 and 'i' gives 9; later letters also give 9, because the variant has just one
    // decimal digit before it would run into the next code. Code 12 with 'b' gives 300122.
    const int variant = hasVariant ? std::min(block->block_name[kVariantIndex] - 'a' + 1, kLastVariant) : 0;
    return SaveNameOffset_FieldCode + 10 * code + variant;
}

int MakeSaveNameID_FromShipFunc(std::string_view name) {
    constexpr std::string_view kPrefix = "ship_land";
    constexpr int kFirstLetterGroup = 20;
    const std::string_view rest = name.starts_with(kPrefix) ? name.substr(kPrefix.size()) : "";
    const char first = rest.empty() ? '\0' : rest.front();
    if (first >= '0' && first <= '9') return SaveNameOffset_ShipFunc + NumberIn(rest, 0);
    // Letter groups start at 2000, above the plain numbers: "ship_land12" gives 40012, while
    // "ship_landb03" gives 40000 + 100 * 21 + 3 = 42103.
    if (first >= 'a' && first <= 'z')
        return SaveNameOffset_ShipFunc + 100 * (first - 'a' + kFirstLetterGroup) + NumberIn(rest, 1, 2);
    return SaveNameOffset_ShipFunc;
}

int MakeSaveNameID_FromNormalMapName(const std::string& name) {
    // These two interiors have titles of their own.
    if (name == "s02i01" || name == "s02i02") {
        // If the map is not found, the name falls through to the general rule.
        if (const int map_no = kx_mapinfo::SearchMapNo(name); map_no >= 0) return map_no;
    }
    if (name.empty()) return SaveNameOffset_NonMapNo;
    // The letter and two digits pick the area and the rest is ignored, so "s02i01" would give
    // 30000 + 1900 + 2 = 31902.
    return SaveNameOffset_NonMapNo + 100 * (name.front() - 'a' + 1) + NumberIn(name, 1, 2);
}

}  // namespace kx::FieldSaveInfo
