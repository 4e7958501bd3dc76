/*
 * Creating a display only stores the caller's info in the shared State, raises StepFlag and clears
 * EndFlag and the step rate; no thread starts here.
 */
#include "app/loaddraw.hpp"

namespace kx::loaddraw {

void LoadingDrawInit() {
    state().s_pos_x = 0;
    state().s_progress = LoadDraw::INIT;
}

int CreateLoadingDrawThread(const LOADING_DRAW_INFO& info) {
    State& s = state();
    s.StepFlag = 1;
    s.EndFlag = 0;
    s.draw_step_rate = 0.0f;
    s.DrawInfo = info;
    return 1;
}

void DeleteLoadingDrawThread() {
    if (state().TheadID <= 0) return;
    state().StepFlag = 0;
    state().TheadID = -1;
}

}  // namespace kx::loaddraw
