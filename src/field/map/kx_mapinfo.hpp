#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kx {

/// The types of map.
enum class KX_MT : int8_t {
    NEW,
    TOWN,
    CASTLE,
    SINDEN,
    TOWER,
    DUNGEON,
    SUB,
    FIELD,
    FIELD_TAKA,
    BATTLE_FIELD,
    EVENT,
    FIELD_SHIP,
    NUM,
    EXTEND = NUM,
};

/// The map tables.
namespace kx_mapinfo {

std::optional<std::string> GetMapName(int mapNo);
/// -1 for an unknown name.
int SearchMapNo(std::string_view name);
/// NEW for an unknown map.
KX_MT GetMapSelType(int mapNo);
bool IsCheckWorldField(int mapNo);
/// Whether the name is that of a block of the world field.
bool CheckFieldMapName(std::string_view name);
/// Reads the table of maps.
void kxLoadMapName();
bool IsYamiWorld(int mapNo);
/// Whether battles can start on the map.
bool IsBootBattle(int mapNo);
/// For "m01i02": "map/m01/m01i02".
inline std::string GetMapPath(const std::string& name) { return "map/" + name.substr(0, 3) + "/" + name; }
/// -1 for an unknown map.
int GetMapSndDataID(int mapNo);
int GetMapEtcInfo(int mapNo);
int GetMapBattleInfo(int mapNo);
/// Whether the map's music follows the time of day, and its lowest volume then.
int GetMapBGMFadeFlag(int mapNo);
float GetMapBGMFadeMin(int mapNo);

}  // namespace kx_mapinfo

}  // namespace kx
