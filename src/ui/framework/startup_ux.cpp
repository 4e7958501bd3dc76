/*
 * Starts and ends what lasts as long as the main game: a cursor record buffer, the battery
 * interface and the item information. The two functions must alternate, which one shared flag
 * enforces. A second start or a stray shutdown logs a warning and changes nothing else.
 */
#include "ui/framework/startup_ux.hpp"

#include "facility/item_info.hpp"
#include "menu/field/field_menu_resident_cursor_record_buffer.hpp"
#include "online/device_apis.hpp"
#include "port/debug.hpp"
#include "port/types.hpp"

namespace kx::StartupUx {
namespace {

struct State {
    Ref<FieldMenuResidentCursorRecordBuffer> residentCursorRecBuf;
    bool onGameMainFlag = false;
};

State& state() { return engine::Immortal<State>(); }

}  // namespace

void StartupOnGameMain() {
    if (std::exchange(state().onGameMainFlag, true)) {
        return Debug::LogWarning(
            "StartupOnGameMain()が終了せずに呼ばれています。ShutdownOnGameMain()を実行しているか確認してください。");
    }
    UIDebug::Log("StartupOnGameMain()");
    state().residentCursorRecBuf = MakeRef<FieldMenuResidentCursorRecordBuffer>();
    state().residentCursorRecBuf->CreateBuffer();
    BatteryAPI::InitBatteryAPI();
    nameShop::sItemInfo::Init();
}

void ShutdownOnGameMain() {
    if (!std::exchange(state().onGameMainFlag, false))
        return Debug::LogWarning("ShutdownOnGameMain()が多重に呼ばれています。");
    UIDebug::Log("ShutdownOnGameMain()");
    // Not null here, because the flag is set by a startup that goes on to make the buffer. Taking
    // it out leaves the state empty for the next start.
    const auto buffer = std::exchange(state().residentCursorRecBuf, nullptr);
    buffer->DestroyBuffer();
    buffer->Dispose();
    BatteryAPI::TermBatteryAPI();
    nameShop::sItemInfo::Term();
}

}  // namespace kx::StartupUx
