/*
 * Answers the game's questions about battery, graphics, storage and language from
 * engine::device::facts(). The Init and Term calls only switch flags in one shared record and
 * report what was there before. No getter reads those flags, so the order of calls does not
 * matter.
 */
#include "online/device_apis.hpp"

#include "engine/host/device.hpp"
#include "port/debug.hpp"

namespace kx {
namespace {

struct Attached {
    bool battery = false;
    bool depthBits = false;
    bool freeSpace = false;
};

Attached& attached() { return engine::Immortal<Attached>(); }

}  // namespace

int BatteryAPI::InitBatteryAPI() { return std::exchange(attached().battery, true); }
// The former flag is negated: after one Init, the first Term returns 0 and a second returns 1.
int BatteryAPI::TermBatteryAPI() { return !std::exchange(attached().battery, false); }

BatteryInfo BatteryAPI::GetBatteryInfo() {
    const engine::device::Battery& battery = engine::device::facts().battery;
    return {.level = battery.level, .state = battery.charging};
}

int DepthBitsAPI::InitDepthBitsAPI() { return std::exchange(attached().depthBits, true); }
bool DepthBitsAPI::DepthBufferIs24Bits() { return engine::device::facts().depthBits >= 24; }
std::string DepthBitsAPI::GetGLESExtensions() { return engine::device::facts().glExtensions; }

int FreeSpaceAPI::InitFreeSpaceAPI() { return std::exchange(attached().freeSpace, true); }

int FreeSpaceAPI::GetAvailableFreeSpace() {
    // Limited before the cast because the 64-bit count may not fit: 3000000000 reads as
    // 2147483647.
    return static_cast<int>(
        std::min<std::int64_t>(engine::device::facts().freeStorageKb, std::numeric_limits<int>::max()));
}

std::string LanguageSettingAPI::GetLang() { return engine::device::facts().locale; }

int LanguageSettingAPI::GetChineseLanguageSetting() {
    Debug::Log("GetLang()=", GetLang());
    const std::string locale = engine::ReplaceAll(GetLang(), "-", "_");
    const auto parts = engine::Split(locale, '_');
    for (int i = 0; i < engine::Count(parts); ++i) Debug::Log("local[", i, "]=", parts[i]);
    if (parts[0] != "zh") return -1;
    // "zh-TW" has become "zh_TW" and gives 0; "zh_CN" and a bare "zh" give 1.
    const bool traditional = parts.size() > 1 && (parts[1] == "TW" || parts[1] == "HK" || parts[1] == "MO");
    return traditional ? 0 : 1;
}

}  // namespace kx
