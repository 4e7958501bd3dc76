/*
 * Checks the script function table row by row: the names, their order and the numbers they carry.
 */
#include <gtest/gtest.h>

#include "battle/core/btlscore_func_info.hpp"

namespace kx {
namespace {

TEST(BattleScoreFunctions, TenNamesInTheirOrderEachOnlyDone) {
    const btlscore_func_info table;
    std::vector<std::string_view> names;
    for (const FUNCCONVTABLE& row : table.GetConvTable()) {
        // The number of names gathered so far is the row's index, so the numbers must run from 0
        // without gaps.
        EXPECT_EQ(row.num, static_cast<int>(names.size()));
        names.push_back(row.name);
    }
    EXPECT_EQ(names,
              (std::vector<std::string_view>{"_BSGET_PROGRESSFLG", "_BSGET_PERSONAL", "_BSGET_BTLSCORE",
                                             "_BSGET_MAPINFO", "_BSACS_MESID", "_BSACS_SVFLG", "_BSACS_ETC",
                                             "_BSGET_PROGRESSFLG_CHAP", "_BSACS_MES_ETC", "_BSGET_SCENARIO_FLG"}));
    // The maximum is 0 although the table has ten rows, so it cannot serve as a row count.
    EXPECT_EQ(table.GetConvTableMax(), 0);
}

}  // namespace
}  // namespace kx
