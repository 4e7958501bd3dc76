/*
 * Runs one loop slot at a time: its init routine to the end, then passes of its main routine until
 * one yields a code other than 0, then its exit routine. MainLoop_Start prepares the services and
 * picks the first slot, so it must come before the first step of MainLoop_Update. NextLoop only
 * records a choice, which is taken up once the current loop has left. All of this works on one
 * shared State, which the accessors at the end hand out.
 */
#include "app/mloop.hpp"

#include "app/app.hpp"
#include "app/field/kx_main.hpp"
#include "app/game_delta_frame.hpp"
#include "app/input/game_pad.hpp"
#include "app/input/pad_control.hpp"
#include "app/loaddraw.hpp"
#include "app/mloop_sub.hpp"
#include "app/resource_unloader.hpp"
#include "app/scene/kx_scene.hpp"
#include "app/sound_services.hpp"
#include "debug/dbgloop.hpp"
#include "effect/effect_mngr.hpp"
#include "engine/scene/scene.hpp"
#include "field/map/prog_libparam.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "port/mglib.hpp"
#include "sound/stream/strm_manager.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message_resources.hpp"
#include "title/kx_title.hpp"

namespace kx::mloop {
namespace {

// One more than the highest slot number, DUMMY_LOOP at 12.
constexpr int kLoopCount = 13;
constexpr std::string_view kReportedAs = "loop switcher";

engine::Routine DummyLoopInit(InitLoopArg&) { return {}; }
// It ends without an end code, which counts as 0, so a loop with this main routine goes on with
// one empty pass a frame.
engine::Routine DummyLoopMain() { return {}; }
engine::Routine DummyLoopExit() { return {}; }

struct Slot {
    LOOP_INIT LoopInit;
    LOOP_MAIN LoopMain;
    LOOP_EXIT LoopExit;
};

struct State {
    State() {
        // The slots not named here keep empty functions, which is how CheckFilled tells them
        // apart.
        engine::At(slots, KXLOOP::MAIN) = {kx_main::kxMainInit, kx_main::kxMainLoop, kx_main::kxMainExit};
        engine::At(slots, KXLOOP::DBG_MENU) = {dbgloop::kx_debugmenu_init, dbgloop::kx_debugmenu_loop,
                                               dbgloop::kx_debugmenu_exit};
        engine::At(slots, KXLOOP::TITLE) = {kx_title::KxTitleInit, kx_title::KxTitleLoop, kx_title::KxTitleExit};
        engine::At(slots, KXLOOP::DUMMY_LOOP) = {DummyLoopInit, DummyLoopMain, DummyLoopExit};
    }

    std::array<Slot, kLoopCount> slots;
    KXLOOP LoopNo = KXLOOP::MAIN, NextLoopNo = KXLOOP::MAIN, PrevLoopNo = KXLOOP::MAIN;
    InitLoopArg InitArg, NextInitArg;
    CPadControl PadCtrl;
    CGamePad GamePad, GamePad2;
    mgCStack MainStack;
    bool SoundStepThread = false;
    bool PlayTimeCountFlag = false;
    // Double, because single precision would stop counting frames after a few hundred hours.
    double play_time_sec = 0.0;
    bool FontNaviMapMode = false;
};

State& state() { return engine::Immortal<State>(); }

bool CheckFilled(KXLOOP loop) {
    // The index is tested first, because None is -1 and must not reach the array.
    if (engine::HasIndex(state().slots, loop) && engine::At(state().slots, loop).LoopMain) return true;
    engine::ReportError(kReportedAs, fmt::format("loop slot {} is empty", static_cast<int>(loop)));
    return false;
}

// False once the routine has ended. One that throws has ended, and the switcher goes on.
bool Step(engine::Routine& routine) {
    // Stays false when the step throws, so a failed routine looks like one that has ended.
    bool waiting = false;
    engine::Guarded(kReportedAs, [&] { waiting = routine.Step(); });
    return waiting;
}

engine::Routine RunToEnd(engine::Routine routine) {
    while (Step(routine)) co_yield engine::nextFrame;
}

void AfterPass() {
    State& s = state();
    s.GamePad.Step();
    // Either this call or VsyncThread steps the sound manager, depending on SoundStepThread, so it
    // is not stepped twice. Here the step follows the previous frame's rate.
    if (!s.SoundStepThread) sound_services::StepManager(mglib::mgGetDrawManager().GetPrevFrameRate());
    GetMainScene().StepSnd();
    s.GamePad.Update();
}

// Until a pass yields an end code other than 0.
engine::Routine RunPasses(LOOP_MAIN main) {
    while (true) {
        engine::Routine pass = main();
        // A pass is stepped once a frame until it ends or has a value. A yielded 0 also stops this
        // inner loop, since the test is for the presence of a value and not for its size.
        while (Step(pass) && !pass.value()) {
            loopInterrupt = true;
            co_yield engine::nextFrame;
        }
        // A code counts only while the routine is still suspended at the yield. A pass that simply
        // ended, or threw, gives none and is followed by another pass.
        const std::optional<int> endCode = pass.running() ? pass.value() : std::nullopt;
        if (endCode) loopInterrupt = false;
        // Runs after the last pass too, before the loop is left.
        engine::Guarded(kReportedAs, AfterPass);
        if (endCode.value_or(0) != 0) co_return;
        co_yield engine::nextFrame;
    }
}

void init_main() {
    sound_services::Start();
    nowload::SetEnableNowLoading(false);
    input::EntryGamePad(state().GamePad);
    mglib::mgInit();
    lang_func::SetLanguageCode(lang_func::GetConsoleSettingLanguage(), true);
    sound_services::StartManager();
    prog_libparam::InitConsoleGameParam();
}

}  // namespace

void MainLoop_Start() {
    State& s = state();
    init_main();
    s.MainStack.stSetBuffer(mg_memory::GetReverseSize(MAIN_STACK_SIZE));
    s.MainStack.stClear();
    input::InitGamePad();
    s.GamePad.Init();
    GetMainScene().InitScene();
    GetMainScene().FadeInit();
    s.SoundStepThread = false;
    GetStrmManager().Initialize();
    PlayTimeCount(false);
    InitPlayTime();
    menu_base::MenuDataInit();

    DebugInfo().CaptureMode = 0;
    for (const auto flag : {eDBG_VIEW_AL::EV_SND_TEST, eDBG_VIEW_AL::BTLDBG_VIEW, eDBG_VIEW_AL::BTL_LIGHTONOFF}) {
        DebugInfo().CtrlAlwaysFlag(flag, true);
    }
    mloop_sub::SetEventViewInfo(EVVIEW::ALL, false);
    s.GamePad.WaitEnable();

    kx_main::init_kx_main();
    softResetKey = false;
    boot = true;
    // NextLoopNo is not touched, so a boot loop that leaves without calling NextLoop is followed
    // by the value already there, MAIN by default.
    s.LoopNo = BootLoopNo;
    loopInterrupt = false;
}

engine::Routine MainLoop_Update() {
    State& s = state();
    while (CheckFilled(s.LoopNo)) {
        // This is a copy, so a SetLoop on the running slot takes effect only when that slot is
        // started again.
        const Slot slot = engine::At(s.slots, s.LoopNo);
        s.GamePad.Update();
        // The main stack is emptied for each loop, so nothing placed on it may be used after the
        // switch.
        s.MainStack.stClear();
        InitFontTex();
        co_yield RunToEnd(slot.LoopInit(s.InitArg));
        boot = false;

        co_yield RunPasses(slot.LoopMain);

        co_yield RunToEnd(slot.LoopExit());
        GetEffectManager().Delete();
        s.GamePad.Update();
        // If MAIN leaves after NextLoop(TITLE), PrevLoopNo becomes MAIN and LoopNo TITLE.
        // NextLoopNo stays TITLE, so a title loop that leaves without a new choice is started
        // again, with the same argument.
        s.PrevLoopNo = std::exchange(s.LoopNo, s.NextLoopNo);
        s.NextInitArg.CopyTo(s.InitArg);
        LoadLevel(s.LoopNo);
        co_yield engine::nextFrame;
    }
}

void MainLoop_Exit() {
    state().SoundStepThread = false;
    // The manager goes first and the sound services last, the reverse of their start in init_main.
    sound_services::StopManager();
    input::EndGamePad();
    sound_services::Stop();
}

void SetLoop(KXLOOP loop, LOOP_INIT init, LOOP_MAIN main, LOOP_EXIT exit) {
    // Empty arguments become the dummy routines, so a slot filled here passes CheckFilled even
    // without a main routine.
    engine::At(state().slots, loop) = {init ? init : DummyLoopInit, main ? main : DummyLoopMain,
                                       exit ? exit : DummyLoopExit};
}

void NextLoop(KXLOOP loop, const InitLoopArg& arg) {
    // A refused request leaves the earlier choice and its argument as they were.
    if (!CheckFilled(loop)) return;
    state().NextLoopNo = loop;
    arg.CopyTo(state().NextInitArg);
}

InitLoopArg& GetNowInitArg() { return state().InitArg; }
KXLOOP GetNowLoopNo() { return state().LoopNo; }
KXLOOP GetNextLoopNo() { return state().NextLoopNo; }
KXLOOP GetPrevLoopNo() { return state().PrevLoopNo; }

void LoadLevel(KXLOOP loop) { App::LoadLevel(loop == KXLOOP::DBG_MENU ? "DebugMain" : "Refresh"); }

// The name is taken by value because the routine still needs it after its first wait, when the
// caller's string may be gone.
engine::Routine SceneRefresh(std::string name) {
    ResourceUnloader::CallDirect();
    GarbageCollectManager::CollectDirect();
    co_yield engine::nextFrame;
    engine::scene::Load(std::move(name));
    co_yield engine::nextFrame;
}

void VsyncThread() {
    input::GamePadStep();
    if (state().SoundStepThread) sound_services::StepManager(1.0f);
    GetMainScene().PlayBGMWaitStep();
    GetMainScene().GetSndCtrl().Step(1.0f);
}

int VSyncCallBack() {
    // Time is added only while counting is on; switching it off keeps the sum, and InitPlayTime
    // clears it.
    if (state().PlayTimeCountFlag) state().play_time_sec += GameDeltaFrame::GetDeltaTime();
    return 0;
}

int SoundStepThreadEnable(bool on) {
    state().SoundStepThread = on;
    return 0;
}

void PlayTimeCount(bool on) { state().PlayTimeCountFlag = on; }
bool GetPlayTimeCountFlag() { return state().PlayTimeCountFlag; }
void InitPlayTime() { state().play_time_sec = 0.0; }
std::uint64_t GetPlayTimeSec() { return engine::ToInt<std::uint64_t>(state().play_time_sec); }

kxCScene& GetMainScene() { return engine::Immortal<kxCScene>(); }
mgCMemory& GetMainStack() { return state().MainStack; }
CGamePad& GetMainGamePad() { return state().GamePad; }
CGamePad& GamePad2() { return state().GamePad2; }
CPadControl& GetMainPadCtrl() { return state().PadCtrl; }
CStrmManager& GetStrmManager() { return engine::Immortal<CStrmManager>(); }
geff::CEffectMngr& GetEffectManager() { return engine::Immortal<geff::CEffectMngr>(); }
DEBUG_INFO& DebugInfo() { return engine::Immortal<DEBUG_INFO>(); }

eFRAMERATE GetNowFrameRate() { return mglib::mgGetDrawManager().GetFrameRate60(); }
float getMessDrawSpeedRate() { return GetNowFrameRate() == eFRAMERATE::FRMRATE_30 ? 1.0f : 0.5f; }

void SetFontNaviMapMode(bool on) { state().FontNaviMapMode = on; }
bool GetFontNaviMapMode() { return state().FontNaviMapMode; }

}  // namespace kx::mloop
