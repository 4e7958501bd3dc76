#pragma once

#include <cstdint>

namespace kx {

enum class eTESTPLAY_MODE { TESTPLAY_NONE = 0, TESTPLAY_TOWN = 1, TESTPLAY_BTL = 2, TESTPLAY_EXPO = 3 };

/// Bits of the event viewer's state.
namespace EVVIEW {
inline constexpr int BOOT = 1;
inline constexpr int SNDCHK = 2;
inline constexpr int SVBGM_CLEAR = 4;
inline constexpr int ALL = 255;
}  // namespace EVVIEW

/// Switches that the loops consult, and two conversions of time.
namespace mloop_sub {

void SetEventViewInfo(int bits, bool set);
bool CheckEventViewInfo(int bit);

void EventSkipFuncAuto(bool on);
bool IsEventSkipFuncAuto();
constexpr int IsEventSkipEnable() { return 0; }
inline void EventSkipSwitch(int /*flag*/) {}

/// The mode is kept, but never reported.
void SetPresentationMode(bool on);
constexpr int GetPresentationMode() { return 0; }

void SetGameShowMode(eTESTPLAY_MODE mode);
eTESTPLAY_MODE GetGameShowMode();
constexpr int GetExpo() { return 0; }
constexpr int GetGameShowPlayTime() { return 2'147'483'646; }

/// At most 999:59.
void convtime_hourmin(std::uint64_t sec, int& hour, int& min);
constexpr std::uint64_t convtime_sec(std::uint64_t t) { return t / 60; }
constexpr float GetStepRateByFrameRate() { return 1.0f; }

}  // namespace mloop_sub
}  // namespace kx
