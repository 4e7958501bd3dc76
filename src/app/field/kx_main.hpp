#pragma once

#include <optional>
#include <string>

#include "engine/core/link.hpp"
#include "engine/core/routine.hpp"

namespace kx {

struct MapJumpMapInfo;

class CMoveRecorder;
class CBridge;
class CTaru;
class CThrowObjManager;

enum class eAutoSaveType : int32_t;

class CEvBoot;
class CWindowManager;
class CEffectScriptMan;
class kxCScene;
struct InitLoopArg;
struct MAIN_DRAW_INFO;

/// What owns the field loop's frame.
enum class LM {
    None = 0,
    LM_WALK = 1,
    LM_MENU = 2,
    LM_MENU_EVENT = 3,
    LM_KX_PRE_BATTLE = 4,
    LM_KX_BATTLE = 5,
    LM_KX_BATTLE_DGB = 6,
    LM_PRE_LOAD_PARTYTALK = 7,
    LM_PARTYTALK = 8,
    LM_KX_CASINO = 9,
    LM_MENU_OPENWAIT = 10,
    LM_RIDEOBJ_LOOP = 11,
    LM_RIDEOBJ_SEQ = 12,
    LM_PRE_WAIT_PARTYTALK = 13,
    LM_NUM = 14,
};

/// What is in control while walking.
enum class CM {
    CM_NOT = 0,
    CM_PAD = 1,
    CM_EVENT = 2,
    CM_EDEBUG = 3,
    CM_DEBUG = 4,
    CM_TAKA = 5,
    CM_FENNIK = 6,
    CM_CASINO = 7,
    CM_SHIP = 8,
    CM_RIDESEQ = 9,
};

/// The field game. Its save data is in kx_main_save.hpp.
namespace kx_main {

/// The previous map of a debug start, or -1.
inline std::int16_t dbg_field_jump_oldmapno = -1;
/// The character slot of the last talk partner, or -1.
inline std::int16_t LastTalkNPCID = -1;

/// Asks the field loop to leave for the title.
inline bool ExitKXMainLoop = false;
/// The ambush of this stay has been started. A battle or a change of map clears it.
inline bool DarkWolfenFlag = false;

/// How much of a stream's buffer is used up before the next read.
inline float test_stream_timing = 0.25f;

/// Resets the module, and those that it owns.
void StaticInitAll();
/// The set-up at the start of the process.
void init_kx_main();

// The routines of its loop slot.
engine::Routine kxMainInit(InitLoopArg& arg);
engine::Routine kxMainLoop();
engine::Routine kxMainExit();

/// Null outside the field game.
engine::Link<kxCScene> GetActiveScene();
/// The field's effect scripts; null outside the field game.
engine::Link<CEffectScriptMan> GetKxFootEffect();
LM MainLoopMode();
bool IsBattleMode(bool includePreparation);
/// Whether an event had better not open a menu now.
bool IsCheckMenuMode();
/// Starts the ride creature's sequence.
void scRideObjInit();
CM GetMainCtrlMode();
void SetMainCtrlMode(CM mode);

CEvBoot& EvBoot();
MAIN_DRAW_INFO& GetMainDrawInfo();
/// Null before the field game has made it.
CWindowManager* GetMainMesWindowMan();
/// Keeps the command menu closed for that many frames.
void SetProhibitCmdOpen(int frames);
/// The same, on a counter of the events' own.
void SetProhibitCmdFrame(int frames);

// The field game has no loading display of its own.
inline bool BeginLoadingThread(int /*display_frame*/) { return false; }
inline void EndLoadingThread() {}
/// Pause and resume the loading of villagers in the background.
void NPCVillager_LoadWait();
void NPCVillager_RecoverStatus();
/// Gives the active camera the current map's projection.
void ChangeProjection(kxCScene& scene);
/// Gives the scene the current map's wind.
void ChangeWindParam(kxCScene& scene);
engine::Routine MapjumpAutoSave(eAutoSaveType type, int nextEvent, std::optional<std::string> mapName);
CMoveRecorder& MoveRecorder();
/// Starts riding the ride creature at once.
void DevTest_DoRide();
/// Starts the flight to the bird's-eye world.
void DevTest_DoBird();
/// The field's rope bridge.
CBridge& h_bridge();
/// The objects that have been thrown.
CThrowObjManager& KxTrowObjMan();
/// The one controller of whatever is lifted; null outside the field game.
engine::Link<CTaru> g_taru_obj();
/// The name of the current map's camera settings ("normal" and the like), if it has one.
std::optional<std::string> GetDefaultFovName(kxCScene& scene);
/// The slot for interiors and battle maps.
MapJumpMapInfo& kx_subinfo();

}  // namespace kx_main
}  // namespace kx
