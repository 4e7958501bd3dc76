#pragma once

#include <optional>
#include <string>

#include "engine/core/link.hpp"
#include "engine/core/routine.hpp"
#include "port/byte_ptr.hpp"
#include "port/mg_memory.hpp"

namespace kx {

struct CAM_CONFIG_INFO;
struct MapJumpMapInfo;
struct MoveCheckInfo;
struct KX_CMDARG;

class CMoveRecorder;
class CBridge;
class CTaru;
class CThrowObjManager;

enum class eAutoSaveType : int32_t;

class CBridge;
class CEvBoot;
class CTaru;
class CThrowObjManager;
class CWindowManager;
struct CameraParam;
class CEffectScriptMan;
class kxCScene;
class mgCMemory;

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
    CM_FENNIK = 6,  // the small creature that travels with the hero
    CM_CASINO = 7,
    CM_SHIP = 8,
    CM_RIDESEQ = 9,
};

/// How deep LoadBaseDataFile2 loads the fixed tables.
enum class BASEDATA { MAIN = 0, TITLE = 1, INIT = 2 };

/// How much of a music stream's buffer is used up before it is read again.
enum eKX_STRM_TIMING_MODE : int {
    KX_STRM_TIMING_MODE_DEF = 0,
    KX_STRM_TIMING_MODE_READ = 1,
    KX_STRM_TIMING_VEXCAT = 2,
    KX_STRM_TIMING_VEXCAT_MOVIE = 3,
    KX_STRM_TIMING_BTLINOUT = 4,
    KX_STRM_TIMING_MAPJUMP = 5,
};

/// The field game: its loop slot, and the state that outlives one pass of it. Its save data is in kx_main_save.hpp.
namespace kx_main {

inline constexpr int MAIN_MAP_ID = 0;
inline constexpr int SUB_MAP_ID = 27;  // interiors
inline constexpr int BTL_MAP_ID = 27;
inline constexpr int KX_NPCTALK_EVENT_NO = 300;
inline constexpr int KX_PARTYNPC_TALK_EVENT_NO = 301;
inline constexpr int LOADTHREAD_STACKSIZE = 24'576;
inline constexpr int BATTLE_AFTER_WAITCMD_FRM = 18;
// Bits of the console pad.
inline constexpr int KeyPadBenri = 16, KeyPadOk = 32, KeyPadCancel = 64;
inline constexpr float stage_main_camera_max_height = 80.0f;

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

/// Resets the module, and those that it owns. Keeps the system save data.
void StaticInitAll();
/// The set-up at the start of the process.
void init_kx_main();
/// Sets up the key table of the main pad control.
void InitPadTable();

// The routines of its loop slot.
engine::Routine kxMainInit(InitLoopArg& arg);
engine::Routine kxMainLoop();
engine::Routine kxMainExit();
/// What the loop stops itself before it hands over to the next slot.
void _kx_main_exit(kxCScene& scene);
/// Starts reading a character that the field needs soon.
void PreLoad();
/// Warms the file cache with the battle's effects.
engine::Routine AssetFileCache();

/// Null outside the field game.
engine::Link<kxCScene> GetActiveScene();
/// The field's effect scripts; null outside the field game.
engine::Link<CEffectScriptMan> GetKxFootEffect();
/// Null outside the field game.
mgCStack* GetKxMainStack(int id);
/// The buffer of temporary sound data, cleared first when `t` is 1.
mgCStack* GetSndTempStack(int t);

LM MainLoopMode();
void SetMainLoopMode(LM mode);
/// The menu mode that a requested menu opens in.
LM NextMenuMode();
bool IsWalkLoop();
/// 0: a menu is open; 1: or requested. Any other argument gives false.
bool IsMenuMode(int arg);
/// Whether an event had better not open a menu now.
bool IsCheckMenuMode();
/// A battle runs, or with `preInclude` is being prepared.
bool IsBattleMode(bool preInclude);
CM GetMainCtrlMode();
/// Returns the mode before.
CM SetMainCtrlMode(CM mode);

/// Cancels a requested or open command menu for one pass.
void SetCmdOffFlag(bool flag);
bool GetCmdOffFlag();
/// While set, events do not start by themselves.
void SetBootChkOffFlag(bool flag);
bool GetBootChkOffFlag();
/// Takes over the request to leave for the title into `exitFlg`.
void SetExitLoopFromOutsideKXMain(bool& exitFlg);

CEvBoot& EvBoot();
MAIN_DRAW_INFO& GetMainDrawInfo();
/// The main camera's parameters as the field game made them.
CameraParam& DefaultCamParam();
/// The controlled character's move record.
MoveCheckInfo& GetCtrlMoveInfo();
/// Null before the field game has made it.
CWindowManager* GetMainMesWindowMan();
/// The command menu's argument block; null before the field game has made it.
KX_CMDARG* KxMenuInfoPtr();

// The command menu and talk.
/// Keeps the command menu closed for that many frames.
void SetProhibitCmdOpen(int frames);
/// The same, on a counter of the events' own that also holds talk back.
void SetProhibitCmdFrame(int frames);
int IsGetProhibitCmdFrame();
/// True when a command menu is to open; `KxMenuInfoPtr()->callmode` then says which. The position is not read.
bool CheckOpenCommand(kxCScene& scene, bool menu_end, bool old_view, float oldpos_x, float oldpos_y, float oldpos_z);
/// Starts the talk that the navigator asks for.
void TalkControl(kxCScene& scene);
void EndPartyTalkMain(kxCScene& scene);

// Time of day, the camera's projection, wind and stream timing.
void CheckTimeStep(kxCScene& scene);
void SetDisableTimeStepCnt(int frames);
void ReplaceNPCVillagerEvent();
/// The camera setting of the current map, if it names one.
std::optional<std::string> GetDefaultFovName(kxCScene& scene);
/// In degrees; fills `inf` when given.
float GetDefaultFov(CAM_CONFIG_INFO* inf);
float _GetDefaultFov(CAM_CONFIG_INFO* inf, const std::string& fov_name);
/// Gives the active camera the current map's projection.
void ChangeProjection(kxCScene& scene);
/// Gives the scene the current map's wind.
void ChangeWindParam(kxCScene& scene);
void gChangeStrmTiming(float t);
void SetCheckReadTimingFlag(bool f);
void AutoCheckReadStreamingTiming(kxCScene& scene);
void ChangeReadStreamingTiming(kxCScene& scene, int mode);
bool kxReadBGSync();
bool kxReadBG();
constexpr bool kxReadBGCheck() { return true; }

// The loading display: the field game has none of its own, so these show nothing.
void LoadForLoadThreadData(mgCMemory* stack, BytePtr buff);
inline bool BeginLoadingThread(int /*display_frame*/) { return false; }
inline bool BeginLoadingThread(int /*display_frame*/, float /*fade_step*/) { return false; }
inline bool BeginLoadingThread(int /*display_frame*/, BytePtr /*buff*/, int /*size*/) { return false; }
inline bool BeginLoadingThread(int /*display_frame*/, float /*fade_step*/, BytePtr /*buff*/, int /*size*/) {
    return false;
}
inline void EndLoadingThread() {}
void CancelLoadThreadDisplay();
bool IsLoadingDisplayCancel();

/// Pause and resume the loading of villagers in the background.
void NPCVillager_LoadWait();
void NPCVillager_RecoverStatus();
/// Stops everything that loads in the background.
void PauseMainFunc(kxCScene& scene);
/// Advances the alchemy pot; true on the step on which it finishes.
bool CheckRenkinEvent(float walk_dist);
void SetRenkinCompleteMes(bool flag);

/// Starts the ride creature's sequence.
void scRideObjInit();
/// A fixed party for showing the game. Nothing in the game calls it.
void PlayerSettingForPresentation();

/// Saves into the auto slot after a change of map, unless the change starts an event of its own.
engine::Routine MapjumpAutoSave(eAutoSaveType type, int next_event, std::optional<std::string> mapName);
CMoveRecorder& MoveRecorder();
/// Starts riding the ride creature at once. False without a field scene, and then nothing has begun.
bool DevTest_DoRide();
/// Starts the flight to the bird's-eye world by queueing its event. False without a field scene or when the event
/// queue is full, and then no event will come of it.
bool DevTest_DoBird();
/// The field's rope bridge.
CBridge& h_bridge();
/// The objects that have been thrown.
CThrowObjManager& KxTrowObjMan();
/// The one controller of whatever is lifted; null outside the field game.
engine::Link<CTaru> g_taru_obj();
/// The slot for interiors and battle maps.
MapJumpMapInfo& kx_subinfo();

/// Loads the fixed tables of depth `mode`.
void LoadBaseDataFile2(kxCScene& scene, BytePtr buff, mgCStack& stack, BASEDATA mode);
/// Registers the files of the base data pack in the file cache; a pack that does not load counts as empty.
void LoadBaseDataFile2Pack(BytePtr pack_read);

}  // namespace kx_main
}  // namespace kx
