#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "event/scene_event_data.hpp"

namespace kx {

class kxCScene;

// Plain functions, so that tasks can be compared.
using MAINBOOT_FUNC = void (*)(kxCScene& scene);
/// True while the queue must keep waiting.
using MAINBOOT_ENDCHECKFUNC = bool (*)();

struct MAINCHECK_BOOTTASK {
    /// Lower types run first. The last two only run `func_exe`.
    static constexpr int8_t TYPE_EMPTY = 0, TYPE_EVENT = 1, TYPE_FUNCTION = 2, TYPE_LATE_FUNCTION = 3;

    int8_t type = TYPE_EMPTY;
    bool use_eventdata = false;  // give `evdata` to the scene before the event starts
    bool not_del = false;        // stay queued when another task runs
    int main_val = 0;            // an event's program number
    MAINBOOT_FUNC func_exe = nullptr;
    MAINBOOT_ENDCHECKFUNC func_endchck = nullptr;
    std::array<int16_t, 3> val{};
    CSceneEventData evdata;

    void Initialize() { *this = {}; }
    void CopyFrom(const MAINCHECK_BOOTTASK& source) { *this = source; }
    bool EventEqual(const MAINCHECK_BOOTTASK& other) const;
};

/// The queue through which the field starts one event at a time.
class CEvBoot {
public:
    static constexpr int MAINCHECK_BOOTTASKNUM = 4;

    void Initialize() { *this = {}; }

    /// 0 when an equal task is queued already, else 1: also when the queue is full and the task is dropped.
    int SetBootTask(const MAINCHECK_BOOTTASK& task);
    int SetBootTask(int type, int number);
    /// Gives the newest task, if there is one, a boot function.
    void SetBootFunc(MAINBOOT_FUNC function);

    bool CheckSameTask(const MAINCHECK_BOOTTASK& task) const;
    bool CheckSameTask(int type, int number) const;
    int CountTask() const;

    /// Tasks left over from a run wait for this or for a new task.
    void SetBootCheck() { check_flag = true; }
    void ResetBootCheck() { check_flag = false; }
    /// Stops waiting for the end of what was started last.
    void CancelCheckFunc() { func_end_check = nullptr; }

    /// Runs at most one task and drops those not marked to stay. True when it started an event that is still running.
    bool CheckBoot(kxCScene& scene);

private:
    std::span<const MAINCHECK_BOOTTASK> Queued() const { return std::span(bootTask).first(bootTaskCount); }
    MAINCHECK_BOOTTASK* NextTask();
    void DropAfterRun(MAINCHECK_BOOTTASK& ran);
    void LookAgainAfter(bool failedEvent);

    bool check_flag = false;
    MAINBOOT_ENDCHECKFUNC func_end_check = nullptr;
    int bootTaskCount = 0;
    std::array<MAINCHECK_BOOTTASK, MAINCHECK_BOOTTASKNUM> bootTask;  // oldest first, then the empty slots
};

}  // namespace kx
