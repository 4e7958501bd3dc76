/*
 * Joins the rows of the script command groups into one table ordered by code.
 */
#include "script/script_ext_function_table.hpp"

#include "event/commands/groups.hpp"

namespace kx {

std::vector<FUNCCONVTABLE> ScriptExtFunctionTable::GetConvTable() const {
    std::vector<FUNCCONVTABLE> rows;
    for (const auto group : ScriptExtFunctionCode::kGroups) std::ranges::copy(group(), std::back_inserter(rows));
    // Being stable, it keeps rows with equal codes in group order.
    std::ranges::stable_sort(rows, {}, &FUNCCONVTABLE::num);
    return rows;
}

}  // namespace kx
