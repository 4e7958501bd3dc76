#pragma once

#include "field/map/map_load_info.hpp"

namespace kx {

struct CMapLightingInfo;

/// The slot layout of the game's scene, and its helpers.
namespace kx_scene {

// Character slots.
inline constexpr int SCN_MAIN_CHARA_TOP = 0, SCN_MAIN_CHARA_NUM = 20;
inline constexpr int SCN_MAIN_CHARA_BODY_NUM = 4, SCN_MAIN_CHARA_RESERV_NUM = 12;
inline constexpr int SCN_SP_CHARA_TOP = 32, SCN_SP_CHARA_NUM = 8;
inline constexpr int SCN_CHARA_MOUNT = 32, SCN_CHARA_MAPTAKA = 38, SCN_CHARA_MAPSHIP = 39;
inline constexpr int SCN_EXT_CHARA_TOP = 40, SCN_EXT_CHARA_NUM = 16;
inline constexpr int SCN_STAY_CHARA_TOP = 56, SCN_STAY_CHARA_NUM = 8;
inline constexpr int SCN_CHARA_BIKKURI = 56;
inline constexpr int SCN_NPC_TOP_ID = 64, SCN_NPC_NUM = 32;
inline constexpr int SCN_EV_CHARA_TOP_ID = 96, SCN_EV_CHARA_NUM = 32;
inline constexpr int SCN_BTL_CHARA_TOP_ID = 128, SCN_BTL_CHARA_NUM = 32;
inline constexpr int SCN_FREE_CHARA_TOP = 160, SCN_FREE_CHARA_NUM = 32;

// Message slots.
inline constexpr int SCN_MES_NUM = 9;
inline constexpr int SCN_MES_SYSTEM = 0, SCN_MES_SYS1 = 1, SCN_MES_SYS2 = 2, SCN_MES_SYS3 = 3;
inline constexpr int SCN_MES_BTLID = 4, SCN_MES_NPCID = 5, SCN_MES_EVENTID = 6, SCN_MES_PARTYID = 7;
inline constexpr int SCN_MES_YESNO = 8, SCN_MES_LASTMES = 8;

inline constexpr int SCN_KX_STACKID_FIX = 1, SCN_KX_STACKID_MAINMAP = 2;
inline constexpr int NPC_PARTY_NUM = 2;
inline constexpr int DEL_DATA = -1, NOT_LOAD = 9999;

/// Reads the map's pack into the record's buffer. The null cursor, with a report, if it is missing or does not fit.
BytePtr LoadMapData(SCN_LOADMAP_INFO2& info, bool background);
/// Finds the map's texts in its pack, under `baseName` or else the pack's own name.
void ConvertMapFileInfo(MAP_FILE_INFO& info, std::string_view baseName = {});
/// Makes a light set the current fog, lights and background.
void scene_update_mapinfo(CMapLightingInfo& light);

/// 1 from 18:00, 2 from 1:00 and 0 from 6:00.
int scene_timeband(float hour);
/// How fast time passes: the night goes quicker.
float scene_ext_step(float hour);
/// 0 to 3.
int sndGetTimeBand(float hour);
constexpr int scnGetSeDefVol(int /*bgmNo*/, int /*soundId*/, int /*seId*/) { return 127; }

/// With leading zeros.
std::string GetNumber3(int number);
std::string GetNumber4(int number);
inline std::string MakeBaseSndFile(int set) { return "BS_" + GetNumber3(set) + ".snd"; }
inline std::string MakeFgSndFile(int set) { return "FG_" + GetNumber3(set) + ".snd"; }
inline std::string MakeObSndFile(int set) { return "OB_" + GetNumber3(set) + ".snd"; }
inline std::string MakeEnvSndFile(int set) { return "SR_" + GetNumber3(set) + ".snd"; }

/// 2 in the mode of 60 frames a second, else 1.
int getSceneFadeRate();

}  // namespace kx_scene

}  // namespace kx
