#pragma once

#include "engine/core/routine.hpp"
#include "field/map/world/block_grid.hpp"
#include "port/mg_memory.hpp"
#include "sound/se/snd_def.hpp"

namespace kx {

class CCPoly;
class CMap;
class kxCScene;
struct COM_MAPJUMP_INFO;
struct CVillage_load_stateinfo;

/// Streams the blocks of a world round the player. Each section has a source file of its own.
namespace kx_fieldmap {

inline constexpr std::string_view FIELD_BASE_DATAFILE = "basedata2.pak";
inline constexpr std::string_view FIELD_MEMMAP_CFG = "memmap8.cfg", SEA_MEMMAP_CFG = "memsea_0.cfg";
inline constexpr std::string_view SEA_MEMMAP_CFGPATH = "map/wm3/memsea_0.cfg";
inline constexpr std::string_view FLD_SCRIPT_PATH = "event/villager/script/f01.pac";
inline constexpr std::string_view BIRD_SCRIPT_PATH = "event/villager/script/wm4.pac";
inline constexpr std::string_view FIELDNPC_SEFILE = "EN_950.snd", FIELDNPC_SEDATA = "snd2/mon/EN_950.snd";
/// How the names of landing points begin.
inline constexpr std::string_view FIELD_PLACE_FCNAME = "ship_land", FIELD_PLACE_MAP_FCNAME = "ship_map";
inline constexpr std::string_view FIELD_PLACE_BIRD_FCNAME = "bird_land", FIELD_PLACE_BIRDMAP_FCNAME = "bird_map";
inline constexpr std::string_view FIELD_SHIP_DATAPATH = "chara/sh002b.chr";
inline constexpr int FIELD_SHIP_DATAMEMSIZE = 370, FIELD_RIDEOBJ_DATAMEMSIZE = 464;
inline constexpr int FLDMAP_READ_MEMORY = 65536;    // stack units
inline constexpr int FIELD_CACHE_SIZE = 3'670'016;  // bytes
inline constexpr float FIELD_NPCLOADDIST_BEGIN = 1600.0f, FIELD_NPCLOADDIST_FADEOUT = 2000.0f;

// Entering and leaving: field_entry.cpp.

/// Once, with the texture blocks that the field may use.
void FieldLoadPrepare(int texb, int num);
/// What keeps that world from being entered, on the field at that block; none when nothing does. Changes nothing.
std::optional<std::string> WhyNotEnterable(MAPBG world, std::string_view block = {});
/// Starts streaming. No block is loaded yet, and on the field no area either: LoadFieldBlockFix follows.
engine::Routine FieldLoadBase(Link<kxCScene> scene, COM_MAPJUMP_INFO common, MAPBG world);
/// Ends streaming. The maps of the blocks are the caller's to delete.
void InitFieldLoad(bool clearOrderedBuild);
/// What is missing is reported, and then no area is active.
engine::Routine LoadWorldAreaData(Link<kxCScene> scene, FIELD_AREA area);
int WorldBlockDataDelete(kxCScene& scene);
engine::Routine FieldShipBuild(Link<kxCScene> scene);
/// Null unless a world is streamed.
Link<mgCStack> AssignRideObjStack();
inline void FreeRideObjStack() {}

bool IsFieldLoadBG();
/// How many of a block, the placed monsters, the ship and villagers are being loaded.
int IsFieldMapLoading();
/// INVALID while no area is loaded.
FIELD_AREA GetFieldActiveWorldID();

// Loading one block, and deleting blocks: block_loader.cpp.

/// The first of the first `count` near blocks that is neither loaded nor known to fail.
bool CheckIsLoadFieldBlock(int& cord, Vec3 pos, int count = FLD_BLOCK_NEED_NUM);
/// Starts on a block, and chooses the blocks that are too far from `pos`.
bool LoadFieldBlock(int cord, bool background, Vec3 pos);
/// One step of its build. Its map slot once it stands, else -1; a build that fails ends with IsFieldBlockBuilding.
int LoadFieldBlockMemory(kxCScene& scene);
bool IsFieldBlockBuilding();
void CheckDeleteFieldMap(Vec3 pos);
void DeleteFieldMap(kxCScene& scene, int mapId);
/// Those that CheckDeleteFieldMap chose.
void DeleteFieldMapAll(kxCScene& scene);
void DeleteFieldShipModel();
void CancelLoadFieldBlock();
/// Cancels either way, so a block starts again from its read.
void PauseLoadFieldBlock(bool pause);

// Keeping the slots filled: field_streaming.cpp. The stepped operations give 1 until they are done, one at a time.

/// Once a frame. The map slot of a block that has just been completed, or -1.
int LoadFieldBlockBGStep(kxCScene& scene);
/// Builds the centre and one more block, or nine with `loadFlag`, after the centre's area if that is another.
engine::Routine LoadFieldBlockFix(Link<kxCScene> scene, int centre, FIELD_AREA area, bool loadFlag);
engine::Routine LoadFieldBlockFix(Link<kxCScene> scene, std::string_view centre, bool loadFlag);
/// Stepped: builds the field anew round another block.
int LoadFieldBlockData(kxCScene& scene, const std::string& centre, FIELD_AREA world);
/// Stepped: replaces the blocks by those of an ordered build, and back.
int ReallocFieldMamory(kxCScene& scene, const FIELD_ORDERBUILD_INFO& order);
int FinishReallocFieldMamory(kxCScene& scene, std::string_view centre);
void SetFieldBuildExtInfo(const FIELD_ORDERBUILD_INFO& order);
void ClearFieldBuildExtInfo();
inline void InitFieldBuildExtInfo() { ClearFieldBuildExtInfo(); }
bool IsFieldBuildExtInfoLoading();

// Showing the blocks: field_view.cpp.

void FieldMapAutoOnOffSwitch(bool flag);
bool IsFieldMapAutoOnOffSwitch();
/// Each frame: switches off the blocks that lie far behind the camera.
void FieldMapAutoOnOff(kxCScene& scene);
float GetDistFadeRate(float distance);
/// Each frame: on the sea and in the air, fades the parts that are far from `pos`.
void FieldMapFadeStep(kxCScene& scene, Vec3 pos);
void SetFieldDistFadeFlag(bool flag);
void kxFieldMapDraw(kxCScene& scene);
void kxHorizonDraw(kxCScene& scene);
/// Every map slot in use.
void kxFieldMapActive(kxCScene& scene, bool on);
/// After a menu or an event.
void ResetDisplayFieldMap(kxCScene& scene);
/// Outside the streamed worlds both give the first active map. Null when there is none.
Ref<CMap> GetCharaStandMap(kxCScene& scene);
Ref<CMap> SearchAreaMapParts(kxCScene& scene, std::string_view partsName);
/// The id of the light map that a ground attribute selects, or -1.
int check_light_chng_attr(int attribute);
/// The encounter tile under a position.
bool GetFieldEncTile(Vec3 pos, CCPoly& poly);

// Villagers and animals: field_npc.cpp.

void LoadFieldPlaceNPCInfo(kxCScene& scene, FIELD_AREA world);
/// Starts reading up to four that are due. True when it did.
bool CheckFieldNPCLoad(kxCScene& scene);
/// Builds those that are read, or else removes those that are far. True while a read runs.
bool StepFieldNPCBuild(kxCScene& scene);
/// Those that stand there at all times.
engine::Routine LoadFieldFixNpc(Link<kxCScene> scene);
void DeleteFieldNPC(kxCScene& scene, bool all);
/// Fades out those of the time band that has ended.
void ReplaceBeginFieldNPC(kxCScene& scene);
constexpr int ReplaceingFieldNPC() { return 1; }
inline void ReplaceEndFieldNPC() { PauseLoadFieldBlock(true); }
/// None on the sea.
std::optional<std::string> GetFieldNPCScriptPath(MAPBG world);
/// Prepares the stack of a copy (type 0), or of a model (1), which is refused when that is built already.
bool AllocFieldNPCMemory(const CVillage_load_stateinfo& villager, mgCStack& stack, int type, int& mapId);

// The animals' calls and the area's sounds: field_sound.cpp.

void InitFieldNPCSound();
void LoadFieldNPCSound(bool background);
/// Finishes a load in the background, once its read has ended.
void LoadFieldNPCSoundBG(kxCScene& scene);
void LoadFieldSndLoad(const FileBytePtr& bank);
bool IsFieldNPCSndReady();
SND_ID GetFieldNPCSndID();
/// After each call the animals keep quiet for a while.
bool IsPlayFieldNPCSe();
void PlayFieldNPCSe();
void StepFieldNPCSnd();
int GetFieldActiveSoundSetID();
void SetFieldActiveSoundSetID(int id);
/// That of a block's area, or else the active one.
int GetFieldAreaSoundID(std::string_view block);

// Making room for a battle, and preloading a destination: field_recovery.cpp.

void InitTrushMap();
/// Drops the far blocks and two near ones. 0 when there is nothing to do.
int SaveTrushMap(kxCScene& scene);
void RecoverFieldMapStart();
/// Once a frame, until CheckRecoverFieldMap.
void RecoverFieldMapBuildBG(kxCScene& scene);
bool CheckRecoverFieldMap();
void InitCacheFileFieldFile();
/// Caches the one pack that holds a destination's blocks. Its size, or 0.
int EntryRecallPack(std::string_view centre, bool background, FIELD_AREA& world);
/// Caches the files of a destination. How many, or 0.
int LoadCacheFieldBlockData(kxCScene& scene, const std::string& centre, FIELD_AREA world);
/// The block on which the next jump into the field lands, and its area or INVALID.
std::string& fieldmap_cachepack_name();
FIELD_AREA& fieldmap_cache_world_id();

}  // namespace kx_fieldmap
}  // namespace kx
