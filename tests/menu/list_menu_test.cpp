#include "app/input/game_pad.hpp"
#include "app/mloop.hpp"
#include "menu/legacy/fieldcmd/c_listmenu.hpp"
#include "menu/legacy/menuutil.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

constexpr int kUp = 4096, kRight = 8192, kDown = 16384, kLeft = 32768;

// A list of `n` entries with `selected` chosen, moved by one fresh press of `key`.
int Move(bool grid, int n, int selected, int key) {
    C_LISTMENU list;
    list.Initialize();
    list.p_listnum = n;
    list.p_listsel = selected;
    menuutil::InitLoopInputKey();
    mloop::GetMainGamePad().SetDownButtonBit(key);
    if (grid)
        list.ListCtrl2();
    else
        list.ListCtrl();
    mloop::GetMainGamePad().Update();
    return list.p_listsel;
}

TEST(ListMenu, ThePadMovesTheSelectionWrappingAtTheEnds) {
    test::TestEngine engine;
    const struct {
        bool grid;
        int n, from, key, to;
    } kMoves[] = {
        {false, 5, 4, kDown, 0}, {false, 5, 0, kUp, 4},
        {false, 5, 2, kDown, 3}, {true, 20, 1, kRight, 17},  // onto page 1, which holds 4 entries
        {true, 7, 6, kDown, 0},                              // past the last entry: the top row, same column
        {true, 7, 6, kLeft, 5},                              // its right neighbour does not exist: two slots back
        {true, 7, 3, kLeft, 2},  {true, 20, 16, kLeft, 0},
    };
    for (const auto& move : kMoves)
        EXPECT_EQ(Move(move.grid, move.n, move.from, move.key), move.to)
            << (move.grid ? "grid " : "list ") << move.n << " from " << move.from << " key " << move.key;
    // An empty list stays as it is.
    EXPECT_EQ(Move(false, 0, 0, kDown), 0);
    EXPECT_EQ(Move(true, 0, 0, kRight), 0);
}

}  // namespace
}  // namespace kx
