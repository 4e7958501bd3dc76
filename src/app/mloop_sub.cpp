/*
 * Keeps a few switches in one shared State for the loops to read and set, and splits a play time
 * into hours and minutes.
 */
#include "app/mloop_sub.hpp"

#include "app/field/kx_dat_def.hpp"

namespace kx::mloop_sub {
namespace {

struct State {
    int BootEventView = 0;
    bool EventSkipFunc = false;
    bool _presentation_flag = false;
    eTESTPLAY_MODE GameShowMode = eTESTPLAY_MODE::TESTPLAY_NONE;
};

State& state() { return engine::Immortal<State>(); }

}  // namespace

void SetEventViewInfo(int bits, bool set) {
    int& view = state().BootEventView;
    // Other bits are kept: setting 1 and 4 gives 5, and clearing 1 then leaves 4.
    view = set ? view | bits : view & ~bits;
}

bool CheckEventViewInfo(int bit) { return (state().BootEventView & bit) != 0; }

void EventSkipFuncAuto(bool on) { state().EventSkipFunc = on; }
bool IsEventSkipFuncAuto() { return state().EventSkipFunc; }

void SetPresentationMode(bool on) { state()._presentation_flag = on; }

void SetGameShowMode(eTESTPLAY_MODE mode) { state().GameShowMode = mode; }
eTESTPLAY_MODE GetGameShowMode() { return state().GameShowMode; }

void convtime_hourmin(std::uint64_t sec, int& hour, int& min) {
    // Capped before the cast, so a huge count cannot overflow the int. 3725 seconds give 62
    // minutes, hence 1:02.
    const auto minutes =
        static_cast<int>(std::min(sec, static_cast<std::uint64_t>(kx_dat_def::LIMMIT_PLAYTIME_SEC)) / 60);
    hour = minutes / 60;
    min = minutes % 60;
}

}  // namespace kx::mloop_sub
