/*
 * Times the menu parts manager with the two battle tables in it: one benchmark enters both tables
 * again on each iteration, the other draws and steps them. A shared fixture loads the tables and
 * enables the manager once, outside the timed loops, and the drawing benchmark calls Enter itself
 * before it shows the groups.
 */
#include <benchmark/benchmark.h>

#include "menu/legacy/menu_parts.hpp"
#include "port/mg_memory.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

struct BothBattleTables {
    BothBattleTables() {
        menu_parts_tbl::LoadMenuPartsTable();
        parts.SetUserStack(&stack);
        parts.Enable();
    }
    void Enter() {
        // The release comes first, so Enter can be repeated; the frame relations are updated once,
        // after both tables are in.
        parts.ReleaseGroupLayer(MPTS_LAYER_BASE, RELEASE_LAYER_OVER);
        parts.SetIndexEntry(menu_parts_tbl::menu_parts_btl_status(), MPTS_LAYER_EXT);
        parts.SetIndexEntry(menu_parts_tbl::menu_parts_btl_control(), MPTS_LAYER_EXT);
        parts.UpdateFrameRelation();
    }

    // Members are destroyed in reverse order, so the engine and the stack outlive parts, which was
    // given the stack's address.
    test::TestEngine engine;
    mgCMemory stack;
    CMenuPartsGroupManager parts;
};

// Budget: 500 microseconds.
void EnterBothBattleTables(benchmark::State& state) {
    BothBattleTables tables;
    for (auto _ : state) tables.Enter();
    if (!tables.parts.GetSlot(248)->GetGroup()) state.SkipWithError("the tables were not entered");
}
BENCHMARK(EnterBothBattleTables)->Unit(benchmark::kMicrosecond);

// Budget: 100 microseconds, with every group shown.
void DrawAndStepBothBattleTables(benchmark::State& state) {
    BothBattleTables tables;
    tables.Enter();
    for (const MPARTS_GROUP_TABLE table :
         {menu_parts_tbl::menu_parts_btl_status(), menu_parts_tbl::menu_parts_btl_control()})
        for (const MPARTS_PRIM_GROUP_DEF& row : table) tables.parts.SetVisibility(row.name_id, true);
    for (auto _ : state) {
        tables.parts.Draw();
        tables.parts.Step();
    }
}
BENCHMARK(DrawAndStepBothBattleTables)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kx
