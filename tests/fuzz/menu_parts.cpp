/*
 * Loads the input as a menu parts table, enters four installed tables into a manager, then
 * queries, re-parents, draws, steps and releases the parts.
 */
#include "menu/legacy/menu_parts.hpp"
#include "port/mg_memory.hpp"

// The menu parts tables, and the manager walking whatever tables the first accepted input installed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t length) {
    using namespace kx;
    menu_parts_tbl::LoadMenuPartsTable(std::span(data, length), "fuzz.json");

    // Static, so one memory object serves every run, while the manager that uses it is new each
    // time.
    static mgCMemory stack;
    CMenuPartsGroupManager parts;
    parts.SetUserStack(&stack);
    parts.Enable();
    for (const MPARTS_GROUP_TABLE table :
         {menu_parts_tbl::menu_parts_btl_status(), menu_parts_tbl::menu_parts_btl_control(),
          menu_parts_tbl::menu_parts_talkwin(), menu_parts_tbl::menu_parts_fieldsts_table()})
        parts.SetIndexEntry(table, MPTS_LAYER_EXT, false, true);
    for (const MPARTS_PRIM_GROUP_DEF& row : menu_parts_tbl::menu_parts_btl_status()) {
        // Zeroed so that the calls below get defined values even if GetGlobalPos writes nothing
        // for this row.
        int x = 0, y = 0;
        parts.SetVisibilityEx(row.name_id, true);
        parts.GetGlobalPos(row.name_id, x, y);
        parts.SetFontXY(row.name_id, 1, x, y);
        parts.ChangeParent(row.name_id, row.parent_name_id, true);
        parts.SetNextPos(row.name_id, x, y, 1.0f, 0);
    }
    parts.Draw();
    parts.Step();
    parts.ReleaseGroupLayer(MPTS_LAYER_BASE, RELEASE_LAYER_OVER);
    return 0;
}
