#pragma once

#include <string>

// The game's questions to the device. An `Init...API` returns 0 when it attaches to the device, and 1 when it already
// had; none of the questions needs it.
namespace kx {

struct BatteryInfo {
    /// From 0 to 1.
    float level = 0.0f;
    /// 1 while charging.
    int state = 0;
};

namespace BatteryAPI {

int InitBatteryAPI();
/// 1 when it was not attached.
int TermBatteryAPI();
BatteryInfo GetBatteryInfo();
constexpr int GetBatteryStatus() { return 0; }
inline void HelloW() {}

}  // namespace BatteryAPI

namespace DepthBitsAPI {

int InitDepthBitsAPI();
bool DepthBufferIs24Bits();
std::string GetGLESExtensions();

}  // namespace DepthBitsAPI

namespace FreeSpaceAPI {

int InitFreeSpaceAPI();
/// In kilobytes; more than an int holds reads as the most that it does.
int GetAvailableFreeSpace();

}  // namespace FreeSpaceAPI

namespace LanguageSettingAPI {

/// The locale: language and region, joined by "_" or "-".
std::string GetLang();
/// 0 for the traditional script, 1 for the simplified, -1 when the locale is not Chinese.
int GetChineseLanguageSetting();
inline void HelloW() {}

}  // namespace LanguageSettingAPI

}  // namespace kx
