/*
 * Answers questions about a map from its number, reading the tables that the loaders fill. Most
 * queries take one line through Line(), whose zero line spares them a check for unknown numbers;
 * those for which zero would mislead ask GetMapNameInfo first. SearchMapNo goes the other way,
 * from name to number, and both the warp lists and the choice of a battle map end in it. The map
 * names must therefore be loaded before these answers mean anything.
 */
#include "field/map/kx_mapinfo.hpp"

#include "app/field/kx_main_save.hpp"
#include "field/map/kx_mapinfo_tables.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/map/xmap.hpp"
#include "field/object/collision/poly.hpp"
#include "port/debug.hpp"

namespace kx::kx_mapinfo {
namespace {

constexpr int kCoastMapNo = 35;
// Limits the two digits in a block's name. That FIELD_MAP_NO is also 27 has no bearing on it.
constexpr int kLastBlockColumn = 27;

// GetBirdAreaMapNo takes a position in this list, so the order matters as well as the content.
constexpr int bird_map_tableno[] = {DEF_MAP_ARDEUS_SEKIHI, DEF_MAP_NAZO_SEKIHI, DEF_MAP_BIRDAREA_1, DEF_MAP_WINDHILL,
                                    DEF_MAP_BIRDAREA_4,    DEF_MAP_BIRDAREA_5,  DEF_MAP_BIRDAREA_6, DEF_MAP_BIRDAREA_7};
/// The letter in the names of each map type's battle maps.
constexpr std::string_view map_h_str[] = {"n", "m", "c", "x", "t", "d", "s", "f", "s", "b", "f"};

/// The warp spell's destinations in the order of its menu, and those in the dark world.
constexpr std::string_view recall_list[] = {
    "m01",    "m02", "m03",    "s01i01", "x02", "m06",    "d05i01", "s02i02", "c02", "s38i01", "m04", "d03",
    "s13i01", "c01", "c04i01", "x01",    "x04", "s25i01", "m05",    "s24",    "s09", "c03",    "d04", "x03i05",
    "s29i01", "m08", "t03",    "s14",    "m09", "d10i01", "d07i01", "m07",    "m10", "m11"};
constexpr std::string_view recall_list_yami[] = {"m12"};
// Compared as whole names, so a further interior needs an entry of its own.
constexpr std::string_view yami_list[] = {"m12", "m12i01", "m12i02", "m12i03", "m12i04", "m12i05",
                                          "t04", "t04i01", "t04i02", "t04i03", "t04i04", "t04i05"};

constexpr std::string_view kAlchemyAllowed[] = {"d04", "d04i01", "x03"};
constexpr std::string_view kAlchemyForbidden[] = {"r01", "c02i12", "s03", "s04", "s04i01"};

constexpr bool Lists(const auto& list, const auto& value) { return std::ranges::find(list, value) != std::end(list); }

/// The map's line, or one that is all zero and none.
const MAP_NAME& Line(int mapNo) {
    const MAP_NAME* map = GetMapNameInfo(mapNo);
    return map ? *map : engine::Immortal<MAP_NAME>();
}

bool IsIndoorMaze(int mapNo) { return IsCheckTower(mapNo) || IsCheckDungeon(mapNo); }

bool IsSettlement(int mapNo) {
    return IsCheckTown(mapNo) || IsCheckCathle(mapNo) || IsCheckSinden(mapNo) || GetMapSelType(mapNo) == KX_MT::SUB;
}

int ListWalkableMaps(std::span<int> table) {
    std::ranges::fill(table, -1);
    int count = 0;
    for (int mapNo = 0; mapNo < MapNameNum(); ++mapNo) {
        // Lines that were announced but not read still have an empty name and are left out.
        if (IsCheckFieldTaka(mapNo) || IsBattleMap(mapNo) || Line(mapNo).name.empty()) continue;
        // The count runs on past the end of the table, so a short one still yields the full
        // number.
        if (engine::HasIndex(table, count)) table[count] = mapNo;
        ++count;
    }
    return count;
}

}  // namespace

int MapNameNum() { return engine::Count(tables().map_name); }

bool CheckFieldMapName(std::string_view name) {
    return name.size() >= 2 && name[1] == '_' && name[0] >= 'a' && name[0] <= 'v';
}

int SearchMapNo(std::string_view name) {
    // An empty name would otherwise match the first line that was never filled.
    if (name.empty()) return -1;
    // "c_04" gives the field, while "c_28" is past the last column and "c_1" lacks a digit, so
    // both give -1. If the third character is not 0 to 2, the name is looked up in the table like
    // any other.
    if (CheckFieldMapName(name) && name.size() > 2 && name[2] >= '0' && name[2] <= '2') {
        const bool numbered = name.size() > 3 && name[3] >= '0' && name[3] <= '9';
        return numbered && (name[2] - '0') * 10 + (name[3] - '0') <= kLastBlockColumn ? FIELD_MAP_NO : -1;
    }
    const auto& maps = tables().map_name;
    const auto found = std::ranges::find(maps, name, &MAP_NAME::name);
    return found != maps.end() ? static_cast<int>(found - maps.begin()) : -1;
}

const MAP_NAME* GetMapNameInfo(int mapNo) {
    return engine::HasIndex(tables().map_name, mapNo) ? &tables().map_name[mapNo] : nullptr;
}

std::optional<std::string> GetMapName(int mapNo) {
    return GetMapNameInfo(mapNo) ? std::optional(Line(mapNo).name) : std::nullopt;
}

std::optional<std::string> GetMapTitle(int mapNo) { return Line(mapNo).title; }
std::optional<std::string> GetMapNPCTalkFile(int mapNo) { return Line(mapNo).npc_talk; }
KX_MT GetMapSelType(int mapNo) { return Line(mapNo).sel; }

bool IsCheckSea(int mapNo) { return GetMapNameInfo(mapNo) && (mapNo == kCoastMapNo || Line(mapNo).name == "s11"); }
bool IsBirdArea(int mapNo) { return Lists(bird_map_tableno, mapNo); }
int GetBirdAreaMapNo(int index) { return engine::HasIndex(bird_map_tableno, index) ? bird_map_tableno[index] : -1; }
bool InIntriorMapName(int mapNo) { return engine::Contains(Line(mapNo).name, "i"); }
bool InIntriorMap(int mapNo) { return !IsIndoorMaze(mapNo) && InIntriorMapName(mapNo); }

bool IsYamiWorld(int mapNo) {
    if (Lists(yami_list, Line(mapNo).name)) return true;
    // The field has one number for both worlds, so here the active world decides, and only while
    // the field's background is loaded.
    return mapNo == FIELD_MAP_NO && kx_fieldmap::IsFieldLoadBG() &&
           kx_fieldmap::GetFieldActiveWorldID() == FIELD_AREA::ZOZERIIA_URA;
}

bool IsEnableRenkin(int mapNo) {
    if (!GetMapNameInfo(mapNo)) return false;
    const std::string& name = Line(mapNo).name;
    // The permissions must come before the refusals: "d04" is allowed here although the next test
    // turns down names in "d", and "x03" passes although the last line refuses "x03i05".
    if (name.starts_with('m') || IsBirdArea(mapNo) || Lists(kAlchemyAllowed, name) || name.starts_with("c01"))
        return true;
    if (name.starts_with('d') || name.starts_with('t') || Lists(kAlchemyForbidden, name)) return false;
    // The field and the sea are exempt, since random encounters would otherwise rule them out.
    if (mapNo != FIELD_MAP_NO && mapNo != SEA_MAP_NO && IsBootNormalEncount(mapNo)) return false;
    return !(name.starts_with('x') && name.size() > 2 && (name[2] == '3' || name[2] == '5'));
}

int GetMapEtcInfo(int mapNo) { return Bits(Line(mapNo).bit_etc); }
bool IsHorseLoad(int mapNo) { return HasAny(Line(mapNo).bit_etc, MAPINFO_ETC::LOAD_HORSE); }
bool CheckEgressMap(int mapNo) { return HasAny(Line(mapNo).bit_etc, MAPINFO_ETC::EGRESS); }
bool GetMapTimeStep(int mapNo) { return Line(mapNo).timefade; }
int GetMapExtMotType(int mapNo) { return GetMapNameInfo(mapNo) ? Line(mapNo).ext_mottype : -1; }

void SetChangeTimeBand(int mapNo) {
    xmap::SetTimeBandTime(6.0f, IsCheckWorldField(mapNo) ? 8.0f : 9.0f, 17.0f, 19.0f, 1.0f);
}

int GetMapSndDataID(int mapNo) { return GetMapNameInfo(mapNo) ? Line(mapNo).sound : -1; }
// A settlement gives 1 whatever its timefade says, and a field gives 0 even if time passes there.
// The other types follow timefade.
int GetMapBGMFadeFlag(int mapNo) { return IsSettlement(mapNo) || (!IsCheckField(mapNo) && Line(mapNo).timefade); }

float GetMapBGMFadeMin(int mapNo) {
    if (IsSettlement(mapNo)) return 0.4f;
    return IsCheckField(mapNo) ? 1.0f : 0.0f;
}

int GetRecallMapBitFlagNo(int mapNo) { return GetMapNameInfo(mapNo) ? Line(mapNo).recall_flag_no : -1; }
REXE CheckRecallMap(int mapNo) { return GetMapNameInfo(mapNo) ? Line(mapNo).recall_check : REXE::RECALL_ROOF; }
std::optional<std::string> GetRecallShipPlaceBlock(int mapNo) { return Line(mapNo).ship_place_block; }

bool IsGoRecallMapEnable(int mapNo) {
    // Without the first test an unknown map would ask about flag 0, the value in the zero line.
    return GetMapNameInfo(mapNo) && kx_main::SaveData().CheckRecallEnable(Line(mapNo).recall_flag_no);
}

int GetRecallMapNo(int list, std::span<int> table) {
    if (list != 0) return ListWalkableMaps(table);
    // Unused places hold 0, which is a map number too, so the caller has to go by the returned
    // count.
    std::ranges::fill(table, 0);
    using Names = std::span<const std::string_view>;
    int count = 0;
    for (const std::string_view name :
         IsYamiWorld(kx_mapjump::GetNowMapNo()) ? Names(recall_list_yami) : Names(recall_list)) {
        const int mapNo = SearchMapNo(name);
        // Closed destinations leave no gap, and a name missing from the table arrives as -1 and is
        // dropped. Unlike in ListWalkableMaps, destinations that find no room are not counted.
        if (IsGoRecallMapEnable(mapNo) && engine::HasIndex(table, count)) table[count++] = mapNo;
    }
    return count;
}

int GetRecallMapNoSvFlag(int flagNo) {
    // Stops at the lines really read. The rest are zero, which reads as RECALL_ENABLE with flag 0
    // and would answer a search for that flag.
    for (int mapNo = 0; mapNo < tables().now_no; ++mapNo) {
        if (Line(mapNo).recall_check == REXE::RECALL_ENABLE && Line(mapNo).recall_flag_no == flagNo) return mapNo;
    }
    return -1;
}

int GetMapBattleInfo(int mapNo) { return Bits(Line(mapNo).battle_bit); }
bool IsBootNormalEncount(int mapNo) { return HasAny(Line(mapNo).battle_bit, MAPINFO_BTL::ENC); }
bool IsBootBattle(int mapNo) { return HasAny(Line(mapNo).battle_bit, MAPINFO_BTL::ENC | MAPINFO_BTL::EVT); }

int GetBattleMapNo(int mapNo, const CCPoly* ground) {
    // Null ground gives the plain default map without a look at the map's type. Ground whose tile
    // is 0 or less goes through the overload below, which tells towers and dungeons apart.
    return ground ? GetBattleMapNo(mapNo, ground->attr.btlmap) : SearchMapNo(BTL_DMYMAP_NAME);
}

int GetBattleMapNo(int mapNo, int tile) {
    if (tile <= 0) {
        if (IsCheckTower(mapNo)) return SearchMapNo(BTL_DMYMAP_NAME_TOWER);
        return SearchMapNo(IsCheckDungeon(mapNo) ? BTL_DMYMAP_NAME_DNG : BTL_DMYMAP_NAME);
    }
    const MAP_NAME& map = Line(mapNo);
    // These maps ignore the tile number and have a fixed battle map; for "s11" the second name is
    // used when the table lacks the first.
    if (map.name == "s11") return SearchMapNo(SearchMapNo("s11b01") >= 0 ? "s11b01" : "b01s11");
    if (map.name == "wm" || mapNo == SEA_MAP_NO) return SearchMapNo("b01f05");
    if (map.name == "s38i02") return SearchMapNo("b01s01");
    // The letters end before FIELD_SHIP, so a map of that type which was not handled above gives
    // -1.
    if (!engine::HasIndex(map_h_str, map.sel)) return -1;

    // A TOWN map has the letter "m", so tile 3 gives "b01m03" and tile 12 gives "b01m12".
    const std::string name = fmt::format("b01{}{:02}", engine::At(map_h_str, map.sel), tile);
    const int battleMapNo = SearchMapNo(name);
    Debug::AssertMsg(battleMapNo >= 0, "encount map [", name, "] not found. map_no=", mapNo, " tile=", tile);
    return battleMapNo;
}

const BTL_MAPINFO* SearchBattleMapInfo(int battleMapNo) {
    const auto found = std::ranges::find(tables().btl_mapinfo, battleMapNo, &BTL_MAPINFO::map_no);
    return found != tables().btl_mapinfo.end() ? &*found : nullptr;
}

int GetBtlGenzanHosei(int battleMapNo) {
    const BTL_MAPINFO* info = SearchBattleMapInfo(battleMapNo);
    // 0 does not prove that the line is missing, as the loader also stores 0 for some lines.
    return info ? info->enc_dec_id : 0;
}

}  // namespace kx::kx_mapinfo
