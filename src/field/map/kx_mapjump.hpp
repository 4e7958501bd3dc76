#pragma once

#include <string>

#include "engine/core/routine.hpp"
#include "field/map/map_load_info.hpp"

namespace kx {
class CMap;
class CMessage;
class kxCScene;
class mgCMemory;
}  // namespace kx

/// Where the player is, and the loading of maps into the scene's main and sub slots. The whole change of map, with
/// all that it resets, is kx_main_mapjump.
namespace kx::kx_mapjump {

inline constexpr std::string_view VTALK_TEXT_PACK_FULLPATH = "event/text/vtalk.pac";
inline constexpr std::string_view VTALK_CFG_PACK_FULLPATH = "event/text/vtalk_cfg.pac";
/// The most that the pack of a main map may hold.
inline constexpr int kReadBufferSize = 262'144;

struct State {
    int MainMapNo = -1;
    int SubMapNo = -1;
    std::string NowMapName;  // of the main map
    MapJumpMapInfo MainMapInfo, SubMapInfo;
    COM_MAPJUMP_INFO mapjump_common_info;
    /// In an interior or on a battle map, and on the latter.
    bool InteriorFlag = false, now_battle_jump = false;
    std::string NowInterior, PrevInterior;
    // The player and the camera as they were before the interior.
    Vec3 OldPos, OldRot, OldCamPos, OldCamRef;

    std::optional<std::string> now_script_file;
    Link<mgCMemory> pMessageBuffer;
};

inline State& state() { return engine::Immortal<State>(); }

/// Set by an event until the next map script: the auto-save after a battle is made even where saving is not allowed.
inline bool CompulsionBattleSave = false;

/// On no map.
void Init();
/// In no interior.
void InitInterior();

inline int MAIN_MAP_ID_VAL() { return state().MainMapInfo.MapID; }
inline int SUB_MAP_ID_VAL() { return state().SubMapInfo.MapID; }
inline void SetMainMapInfo(const MapJumpMapInfo& info) { state().MainMapInfo = info; }
inline void SetSubMapInfo(const MapJumpMapInfo& info) { state().SubMapInfo = info; }
inline void SetMapJumpCommonInfo(const COM_MAPJUMP_INFO& info) { state().mapjump_common_info = info; }
inline COM_MAPJUMP_INFO GetMapJumpCommonInfo() { return state().mapjump_common_info; }

inline int GetMainMapNo() { return state().MainMapNo; }
inline void SetMainMapNo(int no) { state().MainMapNo = no; }
inline int GetSubMapNo() { return state().SubMapNo; }
inline void SetSubMapNo(int no) { state().SubMapNo = no; }
inline const std::string& NowMapName() { return state().NowMapName; }
inline void set_NowMapName(std::string name) { state().NowMapName = std::move(name); }
/// Those of the sub map while one is entered, else of the main map.
inline int GetNowMapNo() { return state().SubMapNo > 0 ? state().SubMapNo : state().MainMapNo; }
inline const std::string& GetNowMapName() { return state().SubMapNo > 0 ? state().NowInterior : state().NowMapName; }

inline bool InInterior() { return state().InteriorFlag; }
inline const std::string& NowInterior() { return state().NowInterior; }
inline void set_NowInterior(std::string name) { state().NowInterior = std::move(name); }
inline const std::string& PrevInterior() { return state().PrevInterior; }
inline void set_PrevInterior(std::string name) { state().PrevInterior = std::move(name); }
inline Vec3 OldPos() { return state().OldPos; }
inline Vec3 OldRot() { return state().OldRot; }
inline Vec3 OldCamPos() { return state().OldCamPos; }
inline Vec3 OldCamRef() { return state().OldCamRef; }
inline void set_OldPos(Vec3 position) { state().OldPos = position; }
inline void set_OldRot(Vec3 rotation) { state().OldRot = rotation; }
inline void set_OldCamPos(Vec3 position) { state().OldCamPos = position; }
inline void set_OldCamRef(Vec3 target) { state().OldCamRef = target; }
inline Vec3 GetFieldCharaPos() { return OldPos(); }
void SaveBeforeInterior(kxCScene& scene);

// Loading. These trust that the map can be loaded, which kx_main_mapjump checks before it lets go of the old one.
/// A load record for the main slot; null for an unknown map.
Ref<SCN_LOADMAP_INFO2> GetLoadMapInfo(int mapNo);
/// Loads any main map, streamed worlds included, with its script, and puts the player at its start.
engine::Routine MapJump(Link<kxCScene> scene, Ref<SCN_LOADMAP_INFO2> info, std::string mapName, bool loadFlag);
engine::Routine BuildNormalMap(Link<kxCScene> scene, Ref<SCN_LOADMAP_INFO2> info, std::string mapName, int mapNo);
/// Into the sub slot. In the background they only start the load, which kxCScene::LoadMapkxBGStep finishes.
engine::Routine LoadSubMap(Link<kxCScene> scene, int mapNo, bool background, bool releaseMainStack);
engine::Routine LoadBattleMap(Link<kxCScene> scene, int mapNo, bool background);
/// Switches the fires and sounds of a map that was just built to what the game expects.
void ConvertKX3MapData(CMap& map, int mapNo);
void AnalyzeKX3MapInfo(kxCScene& scene, CMap& map);

/// From the main map; does nothing in an interior.
engine::Routine GotoInterior(Link<kxCScene> scene, std::string mapName, bool releaseMainStack);
/// From one interior to another.
engine::Routine InteriorMapJump(Link<kxCScene> scene, int mapNo);
/// Back to the main map, also from a battle map.
void ExitInterior(kxCScene& scene, bool loadSound);
/// Onto the battle map that LoadBattleMap has loaded.
void GotoBtlMap(kxCScene& scene, int mapNo, bool loadSound);
/// At the door named after the interior just left, or "exit"; at the origin without one.
void SetInteriorDoorPos(kxCScene& scene);

// The map's event script.
enum ScriptLoad { kScriptLoaded, kDefaultScriptLoaded, kNoScript };
void LoadMapScript(const std::string& mapName);
/// With `loadDefault`, "map/default.stb" stands in for a missing file.
ScriptLoad LoadScript(std::string_view path, bool loadDefault);
void ReloadMapScript();
inline std::optional<std::string> GetNowScriptPath() { return state().now_script_file; }
inline void InitMapScriptPath() { state().now_script_file = ""; }

// What the villagers say.
/// From the two talk packs, by the base name of the map table.
void LoadBuildNPCMessage(kxCScene& scene, mgCMemory& stack, const std::string& baseName);
/// A table that does not read is reported under the file's path, and the villagers have nothing to say.
void AssignNPCMessage(kxCScene& scene, mgCMemory& stack, const FileBytePtr& data, int size);
void LoadMessage(const FileBytePtr& data, int size, CMessage& message);
inline void SetMessageBuffer(Link<mgCMemory> stack) { state().pMessageBuffer = std::move(stack); }

}  // namespace kx::kx_mapjump
