#include "event/ev_boot.hpp"

#include "app/field/kx_main.hpp"
#include "app/field/main_draw_info.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/place_mons.hpp"
#include "chara/character2.hpp"
#include "event/kx_evboot.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/navi_win.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/debug.hpp"
#include "script/script_func.hpp"
#include "script/spt_def.hpp"

namespace kx {
namespace {

using Task = MAINCHECK_BOOTTASK;

constexpr float kEventMotionBlend = 0.2f;
constexpr int kMenuClosedFrames = 5;

void PauseField(kxCScene& scene) {
    kx_evboot::PreEventFunc(scene);
    place_mons::SeqPlaceMonsterOrder(0);
    kx_main::NPCVillager_LoadWait();
    if (const auto hero = scene.GetControlChara()) hero->SetChangeStep(kEventMotionBlend);
}

void ResumeField() {
    const bool talkingOnShip = kx_main::GetMainCtrlMode() == CM::CM_SHIP && ScriptFunc::IsPartyTalkMode();
    if (!talkingOnShip) {
        kx_fieldmap::PauseLoadFieldBlock(0);
        kx_main::NPCVillager_RecoverStatus();
        place_mons::SeqPlaceMonsterOrder(1);
    }
    kx_main::GetMainDrawInfo().SetBit(MAIN_DRAW_INFO::MAIN_MAINCHARASTEPOFF | MAIN_DRAW_INFO::MAIN_THROWOBJSTEP_OFF,
                                      false);
}

/// A shortcut button locks the input until the event that it leads to, or one that pre-empts it, is taken up: begun, or
/// refused by its script and dropped.
void ReleaseShortcuts(int event) {
    const Link<FieldGUIManager> display = FieldGUIManager::Get();
    if (!display) return;
    const bool timeChange = event == SPT_DEF::PROG_TIME_CHENGE;
    if (timeChange) {
        display->AfterPressRecall();
        display->AfterPressDrovak();
    }
    if (timeChange || event == SPT_DEF::PROG_TAMASHI || event == kx_evboot::kX05TamashiiEvent) {
        display->AfterPressVezivuz();
    }
}

void EnterEventControl(kxCScene& scene) {
    cNaviWin::CloseNaviWindow(false);
    kx_ctrl::InitCtrlRotAngle(scene);
    kx_main::SetMainCtrlMode(CM::CM_EVENT);
    kx_ctrl::PauseObjectAnimeManager(1);
    kx_ctrl::BrokenObjCameraOff();
    kx_main::SetProhibitCmdOpen(kMenuClosedFrames);
}

bool StartEvent(const Task& task, kxCScene& scene) {
    const int event = task.main_val;
    if (task.use_eventdata) scene.SetEventData(task.evdata);
    PauseField(scene);
    ScriptFunc::InitEvent(scene);
    scene.SetBeforeCamera(scene.GetActiveCameraID());
    if (ScriptFunc::RunEvent(event, scene) < 1) {
        ResumeField();
        return false;
    }
    EnterEventControl(scene);
    return true;
}

}  // namespace

bool Task::EventEqual(const Task& other) const {
    const auto values = [](const Task& t) {
        return std::tie(t.type, t.use_eventdata, t.not_del, t.main_val, t.func_exe, t.func_endchck, t.val);
    };
    return values(*this) == values(other) && evdata.EventEqual(other.evdata);
}

int CEvBoot::SetBootTask(const Task& task) {
    if (bootTaskCount == MAINCHECK_BOOTTASKNUM) {
        Debug::Log("task over!");
        Debug::Log("type=", task.type, " :main_val=", task.main_val, " :val0=", task.val[0], " :val1=", task.val[1],
                   " :val2=", task.val[2]);
        return 1;
    }
    if (CheckSameTask(task)) return 0;
    bootTask[bootTaskCount++] = task;
    check_flag = true;
    return 1;
}

int CEvBoot::SetBootTask(int type, int number) {
    return SetBootTask({.type = static_cast<int8_t>(type), .main_val = number});
}

void CEvBoot::SetBootFunc(MAINBOOT_FUNC function) {
    if (bootTaskCount > 0) bootTask[bootTaskCount - 1].func_exe = function;
}

bool CEvBoot::CheckSameTask(const Task& task) const {
    return std::ranges::any_of(Queued(), [&](const Task& queued) { return queued.EventEqual(task); });
}

bool CEvBoot::CheckSameTask(int type, int number) const {
    return type > Task::TYPE_EMPTY &&
           std::ranges::any_of(bootTask, [&](const Task& t) { return t.type == type && t.main_val == number; });
}

int CEvBoot::CountTask() const {
    return static_cast<int>(std::ranges::count_if(bootTask, [](const Task& t) { return t.type > Task::TYPE_EMPTY; }));
}

bool CEvBoot::CheckBoot(kxCScene& scene) {
    if (!check_flag || (func_end_check && func_end_check())) return false;
    func_end_check = nullptr;
    check_flag = false;

    Task* const task = NextTask();
    if (!task) return false;
    if (task->func_exe) task->func_exe(scene);
    const bool isEvent = task->type == Task::TYPE_EVENT;
    func_end_check = isEvent ? kx_evboot::is_event_end : task->func_endchck;
    const int event = task->main_val;
    try {
        const bool started = isEvent && StartEvent(*task, scene);
        if (isEvent) ReleaseShortcuts(event);
        DropAfterRun(*task);
        if (!started) LookAgainAfter(isEvent);
        return started;
    } catch (...) {
        // An event that fails at once must neither leave the field paused, nor the shortcut that led to it locked, nor
        // run again.
        ResumeField();
        if (isEvent) ReleaseShortcuts(event);
        DropAfterRun(*task);
        LookAgainAfter(isEvent);
        throw;
    }
}

// The end of an event lets the queue look again, but an event that never began has no end, and a function's end is
// only known to its own check: the tasks behind them, such as a flight that holds its shortcut's lock until it is
// taken up, are looked at again on the next pass, once what ran reports its end.
void CEvBoot::LookAgainAfter(bool failedEvent) {
    if (failedEvent) func_end_check = nullptr;
    if (bootTaskCount > 0) check_flag = true;
}

Task* CEvBoot::NextTask() {
    for (const int8_t type : {Task::TYPE_EVENT, Task::TYPE_FUNCTION, Task::TYPE_LATE_FUNCTION}) {
        if (const auto found = std::ranges::find(bootTask, type, &Task::type); found != bootTask.end()) return &*found;
    }
    return nullptr;
}

void CEvBoot::DropAfterRun(Task& ran) {
    ran.Initialize();
    const auto dropped = [](const Task& task) { return !task.not_del || task.type <= Task::TYPE_EMPTY; };
    std::fill(std::remove_if(bootTask.begin(), bootTask.end(), dropped), bootTask.end(), Task{});
    bootTaskCount = CountTask();
}

}  // namespace kx
