/*
 * Maps between a record list that fills a board of 4 columns and 3 rows column by column and the
 * board's slots, numbered row by row, and limits the cursor to cells that hold records.
 */
#include <algorithm>

#include "menu/legacy/fldcmd_tactics.hpp"
#include "menu/legacy/menu_parts_ctrl_if.hpp"

namespace kx::fldcmd_tactics {
namespace {
constexpr int kColumns = 4;
constexpr int kRows = 3;
}  // namespace

// Record 7 lies in column 2, row 1, which is slot 6; convert_to_equiplist turns 6 back into 1 + 3
// * 2 = 7.
int convert_to_equipboard(int n, int& x, int& y) {
    x = n / kRows;
    y = n % kRows;
    return x + kColumns * y;
}

int convert_to_equiplist(int n) { return n / kColumns + kRows * (n % kColumns); }

// The limits depend on the current cell: with 5 records column 0 is full and column 1 ends at row
// 1, so in row 2 s0 is 0. An empty list is handled like one record.
void tac_equip_limmit_check(MKEY_CTRL_ENV& env, int count) {
    const int last = std::max(count - 1, 0);
    int colLast[kColumns];  // the last row holding a record in each column
    for (int c = 0; c < kColumns; ++c) colLast[c] = std::min(std::max(last - kRows * c, -1), kRows - 1);
    int rowLast[kRows];  // the last column holding a record in each row
    for (int r = 0; r < kRows; ++r) {
        int columns = 0;
        for (int k = 0; last - r - kRows * k >= 0; ++k) ++columns;
        rowLast[r] = last < r ? -1 : std::min(columns - 1, kColumns - 1);
    }
    int s0 = last / kRows;
    int s1 = std::min(last, kRows - 1);
    if (env.pos.x >= 0 && env.pos.x < kColumns) s1 = colLast[env.pos.x];
    if (env.pos.y >= 0 && env.pos.y < kRows) s0 = rowLast[env.pos.y];
    env.grid_wh.s0 = static_cast<std::int16_t>(std::max(s0, 0));
    env.grid_wh.s1 = static_cast<std::int16_t>(std::max(s1, 0));
}

}  // namespace kx::fldcmd_tactics

namespace kx::fldcmd_tactics {

int _KEY_FIELD_CMD_TAC_EQUIP_KEYINIT_RESET(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
int _KEY_FIELD_CMD_TAC_EQUIP_DONT_KEYINIT_RESET(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }

}  // namespace kx::fldcmd_tactics
