#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "port/enum_flags.hpp"

namespace kx {

class CCPoly;

/// The types of map.
enum class KX_MT : int8_t {
    NEW,
    TOWN,
    CASTLE,
    SINDEN,  // a shrine
    TOWER,
    DUNGEON,
    SUB,
    FIELD,
    FIELD_TAKA,  // the bird's-eye world
    BATTLE_FIELD,
    EVENT,
    FIELD_SHIP,  // the sea
    NUM,
    EXTEND = NUM,
};

/// Random encounters, and battles that events start.
enum class MAPINFO_BTL : uint8_t { ENC = 1, EVT = 2 };
KX_ENUM_FLAGS(MAPINFO_BTL)

enum class MAPINFO_ETC : uint8_t { LOAD_HORSE = 1, TORCH = 2, EGRESS = 4 };
KX_ENUM_FLAGS(MAPINFO_ETC)

/// How the warp spell treats a map.
enum class REXE : int8_t {
    NOT_DATA = -1,
    RECALL_ENABLE,
    RECALL_DISABLE,
    RECALL_ROOF,
    RECALL_MYSTERY,
    RILE_ENABLE,
    RILE_DISABLE,
    RILE_MYSTERY = RECALL_MYSTERY,
};

/// One line of the map table.
struct MAP_NAME {
    std::string name;
    std::optional<std::string> title;
    /// Where the ship is put when the warp spell lands here.
    std::optional<std::string> ship_place_block;
    /// The base name of its villagers' talk files.
    std::optional<std::string> npc_talk;
    int16_t sound = 0;
    int8_t type = 0;  // only for scripts
    KX_MT sel{};
    MAPINFO_BTL battle_bit{};
    MAPINFO_ETC bit_etc{};
    /// Time passes here.
    bool timefade = false;
    REXE recall_check{};
    int8_t ext_mottype = 0;
    int8_t recall_flag_no = 0;
};

struct BTL_MAPINFO {
    int16_t map_no = 0;
    int8_t enc_dec_id = 0;
    int8_t sun_exist = 0;
    /// How much a battle darkens the background.
    float m_anten = 0.0f;
    int16_t foot_id = 0;
};

enum class MAP_EFFECTTYPE { MAP_EFFECT_SCRIPT, MAP_EFFECT_PROG_WEATHER };

/// The map tables (docs/formats/map-tables.md). A map's number is its line in the table. For a number without a line,
/// a query gives none, false or 0 unless it says otherwise.
namespace kx_mapinfo {

inline constexpr int OPENING_MAP_NO = 8;
inline constexpr int FIELD_MAP_NO = 27, SEA_MAP_NO = 377, BIRD_MAP_NO = 407;
inline constexpr int X05_KAIROU_NO = 435;
inline constexpr int DEF_MAP_KAKUTOUJYO = 247;
// The places that only the bird reaches.
inline constexpr int DEF_MAP_ARDEUS_SEKIHI = 288, DEF_MAP_NAZO_SEKIHI = 282, DEF_MAP_WINDHILL = 408;
inline constexpr int DEF_MAP_BIRDAREA_1 = 409, DEF_MAP_BIRDAREA_4 = 421, DEF_MAP_BIRDAREA_5 = 439;
inline constexpr int DEF_MAP_BIRDAREA_6 = 422, DEF_MAP_BIRDAREA_7 = 423;
inline constexpr int MAP_SEL_TYPE_NUM = 12;
/// The battle maps for ground that names none.
inline constexpr std::string_view BTL_DMYMAP_NAME = "b01z01", BTL_DMYMAP_NAME_DNG = "b01z02",
                                  BTL_DMYMAP_NAME_TOWER = "b01z03";

/// 1 while a game that was saved on the ship is being resumed.
inline int8_t WorldMapMode = 0;

// Loading. Each file may be missing.
void kxLoadMapName();
/// The camera, wind and battle map tables.
void kxLoadMapInfo();
void LoadMapUseEffectTable();
void InitMapUseEffect();
/// Loads the effect scripts of a map, or of a field area unless that is -1.
void BuildMapUseEffect(std::string_view mapName, int mapNo, int area);
void ClearMapUseEffect();
MAP_EFFECTTYPE check_effect_entrytype(std::string_view effectName);

int MapNameNum();
/// -1 for an unknown name. A field block's name gives the field.
int SearchMapNo(std::string_view name);
/// Valid until the next load.
const MAP_NAME* GetMapNameInfo(int mapNo);
std::optional<std::string> GetMapName(int mapNo);
std::optional<std::string> GetMapTitle(int mapNo);
std::optional<std::string> GetMapNPCTalkFile(int mapNo);
/// For "m01i02": "map/m01/m01i02".
inline std::string GetMapPath(const std::string& name) { return "map/" + name.substr(0, 3) + "/" + name; }
/// Whether the name begins like a field block's.
bool CheckFieldMapName(std::string_view name);

/// NEW for an unknown map.
KX_MT GetMapSelType(int mapNo);
inline bool IsCheckField(int mapNo) { return GetMapSelType(mapNo) == KX_MT::FIELD; }
inline bool IsCheckWorldField(int mapNo) { return IsCheckField(mapNo); }
inline bool IsCheckTown(int mapNo) { return GetMapSelType(mapNo) == KX_MT::TOWN; }
inline bool IsCheckCathle(int mapNo) { return GetMapSelType(mapNo) == KX_MT::CASTLE; }
inline bool IsCheckSinden(int mapNo) { return GetMapSelType(mapNo) == KX_MT::SINDEN; }
inline bool IsCheckTower(int mapNo) { return GetMapSelType(mapNo) == KX_MT::TOWER; }
inline bool IsCheckDungeon(int mapNo) { return GetMapSelType(mapNo) == KX_MT::DUNGEON; }
inline bool IsBattleMap(int mapNo) { return GetMapSelType(mapNo) == KX_MT::BATTLE_FIELD; }
inline bool IsCheckFieldTaka(int mapNo) { return GetMapSelType(mapNo) == KX_MT::FIELD_TAKA; }
inline bool IsCheckFieldShip(int mapNo) { return GetMapSelType(mapNo) == KX_MT::FIELD_SHIP; }
bool IsCheckSea(int mapNo);
bool IsBirdArea(int mapNo);
/// -1 outside 0 to 7.
int GetBirdAreaMapNo(int index);
/// Its name holds an "i".
bool InIntriorMapName(int mapNo);
/// The same, but never in a tower or a dungeon.
bool InIntriorMap(int mapNo);
inline bool IsInteriorMapTorchSeOff(int mapNo) { return InIntriorMap(mapNo); }
/// In the dark world.
bool IsYamiWorld(int mapNo);
/// The alchemy pot works here.
bool IsEnableRenkin(int mapNo);

/// The bits of MAPINFO_ETC.
int GetMapEtcInfo(int mapNo);
bool IsHorseLoad(int mapNo);
/// The return spell works here.
bool CheckEgressMap(int mapNo);
bool GetMapTimeStep(int mapNo);
/// -1 for an unknown map.
int GetMapExtMotType(int mapNo);
/// Gives xmap the hours of this map's time bands.
void SetChangeTimeBand(int mapNo);

/// -1 for an unknown map.
int GetMapSndDataID(int mapNo);
/// Whether the map's music follows the time of day, and its lowest volume then.
int GetMapBGMFadeFlag(int mapNo);
float GetMapBGMFadeMin(int mapNo);

// The warp spell.
/// -1 for an unknown map.
int GetRecallMapBitFlagNo(int mapNo);
/// RECALL_ROOF for an unknown map.
REXE CheckRecallMap(int mapNo);
std::optional<std::string> GetRecallShipPlaceBlock(int mapNo);
bool IsGoRecallMapEnable(int mapNo);
/// List 0 stores the destinations that are open from here, and returns how many. Any other stores every map that can
/// be walked on, then -1s, and returns their number even if the table is shorter.
int GetRecallMapNo(int list, std::span<int> table);
/// The destination that has this flag, or -1.
int GetRecallMapNoSvFlag(int flagNo);

// Battles.
/// The bits of MAPINFO_BTL.
int GetMapBattleInfo(int mapNo);
bool IsBootNormalEncount(int mapNo);
/// Whether battles can start on the map.
bool IsBootBattle(int mapNo);
/// The battle map for a fight on that ground (which may be null) or tile; -1 if the table lacks it.
int GetBattleMapNo(int mapNo, const CCPoly* ground);
int GetBattleMapNo(int mapNo, int tile);
const BTL_MAPINFO* SearchBattleMapInfo(int battleMapNo);
int GetBtlGenzanHosei(int battleMapNo);

}  // namespace kx_mapinfo

}  // namespace kx
