#pragma once

#include <array>
#include <cstdint>

#include "port/byte_ptr.hpp"

// Requests for the loading displays. They are only recorded: what the player sees is the LoadingIcon.
namespace kx {

struct LOADING_DRAW_INFO {
    int priority = -1;
    BytePtr stack;
    int stack_size = 0;  // bytes
    /// Left, top, right, bottom.
    std::array<std::int16_t, 4> put_rect{0, 0, 512, 448};
    std::int16_t draw_mode = 0;
    /// Frames before the fade, and before the display shows.
    int fade_wait = 0, wait_cnt = 0;
    float fade_step = 0.0f;
};

struct NowLoadingInfo {
    int priority = 100;
};

namespace nowload {

inline constexpr int STACK_SIZE = 4096;

struct State {
    std::array<std::int8_t, STACK_SIZE> ThreadStack{};
    int TheadID = -1;
    int StepSema = -1;
    int StepFlag = 0;
    int EndFlag = 0;
    bool EnableFlag = false;
};

inline State& state() { return engine::Immortal<State>(); }
inline void SetEnableNowLoading(bool on) { state().EnableFlag = on; }

}  // namespace nowload

namespace loaddraw {

enum class LoadDraw { INIT = 0, INIT_WAIT = 1, FADE_IN = 2, WAIT = 3, FADE_OUT = 4, FINISH = 5 };

struct State {
    int TheadID = -1;
    int StepFlag = 0;
    int EndFlag = 0;
    LOADING_DRAW_INFO DrawInfo;
    int s_pos_x = 0;
    LoadDraw s_progress = LoadDraw::INIT;
    float fade_cnt = 0.0f;
    float draw_step_rate = 0.0f;
};

inline State& state() { return engine::Immortal<State>(); }

void LoadingDrawInit();
inline void LoadingDrawExit() {}
/// Returns 1.
int CreateLoadingDrawThread(const LOADING_DRAW_INFO& info);
void DeleteLoadingDrawThread();

}  // namespace loaddraw
}  // namespace kx
