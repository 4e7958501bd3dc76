#include "menu/legacy/keystate/field_key_table.hpp"
#include "port/mg_memory.hpp"

// The field command key-state table, and the key controller and event driver walking whatever it installs. The
// handlers are not run: they act on a game that the fuzzer does not build.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t length) {
    using namespace kx;
    touch_normal_cmd_fctbl::LoadFieldKeyTable(std::span(data, length), "fuzz.json");

    static mgCMemory stack;
    TouchCMenuPartsCtrlIF keys;
    keys.Initialize();
    keys.SetUserStack(&stack, 128);
    keys.SetBaseKeyTbl(touch_normal_cmd_fctbl::mkey_field_main(), nullptr);
    for (const MKEY_CTRL_DEF& def : touch_normal_cmd_fctbl::mkey_field_main()) {
        if (def.name.empty()) break;
        keys.SerachKey(def.name);
        if (MKEY_CTRL_ENV* env = keys.GetEnvOrder(def.name)) env->pos.x = env->grid_wh.s0;
    }
    CMenuEventDriven driver;
    driver.Initialize();
    driver.EntryEvent(touch_normal_cmd_fctbl::menu_field_event());
    for (const MEVENT_DRIVEN_TBL& event : touch_normal_cmd_fctbl::menu_field_event())
        driver.SearchEvent(event.event_id);
    return 0;
}
