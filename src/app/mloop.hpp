#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/init_loop_arg.hpp"
#include "debug/debug_info.hpp"
#include "engine/core/routine.hpp"

namespace kx {

namespace geff {
class CEffectMngr;
}
class CGamePad;
class CPadControl;
class CStrmManager;
class kxCScene;
class mgCMemory;
enum class eFRAMERATE;

/// The loop slots. Only MAIN, DBG_MENU, TITLE and DUMMY_LOOP are filled.
enum class KXLOOP {
    None = -1,
    MAIN = 0,
    DBG_MENU = 1,
    MOVIEVIEW = 2,
    CHARAVIEW = 3,
    TITLE = 4,
    MCVIEW = 5,
    SNDVIEW = 6,
    BTLVIEW = 7,
    NETWORK = 8,
    TOKUTENLOOP = 9,
    TEXVIEW = 10,
    OPM_ENDING = 11,
    DUMMY_LOOP = 12,
};

/// Init and exit routines are run to their end.
using LOOP_INIT = std::function<engine::Routine(InitLoopArg&)>;
/// One pass. It ends with the routine, or where that yields an end code: 0 for another pass, else to leave the loop.
using LOOP_MAIN = std::function<engine::Routine()>;
using LOOP_EXIT = std::function<engine::Routine()>;

/// The loop switcher: runs one loop slot after another, and owns the services that outlive them.
/// Whatever it hands out by reference exists from first use, booted or not, and lives as long as the process.
namespace mloop {

inline constexpr int MAIN_STACK_SIZE = 3'217'408;  // bytes
inline constexpr std::string_view chara_build_cfgname = "info.cfg";

inline KXLOOP BootLoopNo = KXLOOP::MAIN;
/// True until the first init routine of the process has ended.
inline bool boot = false;
inline bool softResetKey = false;
/// The current pass is waiting for the next frame.
inline bool loopInterrupt = false;

void MainLoop_Start();
/// Never ends. A loop that throws, or an empty slot, is reported.
engine::Routine MainLoop_Update();
void MainLoop_Exit();

/// Fills a slot. A routine that is left empty ends at once.
void SetLoop(KXLOOP loop, LOOP_INIT init, LOOP_MAIN main, LOOP_EXIT exit);

/// Chooses the loop that follows the current one, with a copy of `arg`. An empty slot is refused and reported.
void NextLoop(KXLOOP loop, const InitLoopArg& arg);
InitLoopArg& GetNowInitArg();
KXLOOP GetNowLoopNo();
KXLOOP GetNextLoopNo();
KXLOOP GetPrevLoopNo();

/// Asks for the engine scene in which a loop starts.
void LoadLevel(KXLOOP loop);
/// Gives memory back, loads the engine scene a frame later and ends a frame after that.
engine::Routine SceneRefresh(std::string name);

void VsyncThread();
int VSyncCallBack();
/// While on, the sound manager is stepped each frame instead of after each pass.
int SoundStepThreadEnable(bool on);

void PlayTimeCount(bool on);
bool GetPlayTimeCountFlag();
void InitPlayTime();
std::uint64_t GetPlayTimeSec();

kxCScene& GetMainScene();
mgCMemory& GetMainStack();
CGamePad& GetMainGamePad();
CGamePad& GamePad2();
CPadControl& GetMainPadCtrl();
CStrmManager& GetStrmManager();
geff::CEffectMngr& GetEffectManager();
DEBUG_INFO& DebugInfo();
/// There is none.
constexpr std::nullptr_t GetDebugFont() { return nullptr; }

/// The draw manager's frame-rate mode.
eFRAMERATE GetNowFrameRate();
float getMessDrawSpeedRate();

void SetFontNaviMapMode(bool on);
bool GetFontNaviMapMode();

constexpr int AlignAddress(int /*bytes*/, int pos) { return pos; }
constexpr int IsBattleCheckLoop() { return 0; }
inline void SetCaptureFrame(int /*start*/, int /*end*/) {}

}  // namespace mloop
}  // namespace kx
