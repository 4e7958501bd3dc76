/*
 * Gives tests compiled scripts from the build's test data and command sets made from rows of their
 * own.
 */
#include "support/test_scripts.hpp"

#include "script/event_script.hpp"
#include "script/script_ext_function_table.hpp"
#include "support/test_engine.hpp"

namespace kx::test {

std::vector<uint8_t> TestScript(std::string_view name) {
    return EventScript::LoadScriptFile(BuildFolder() / "test-data/script" / fmt::format("{}.stb", name));
}

engine::Ref<const ScriptFunction> MakeCommands(std::vector<FUNCCONVTABLE> rows) {
    // A local table whose override returns the given rows, so that ScriptFunction is built from
    // them alone.
    struct Table : ScriptExtFunctionTable {
        std::vector<FUNCCONVTABLE> rows;
        std::vector<FUNCCONVTABLE> GetConvTable() const override { return rows; }
    } table;
    table.rows = std::move(rows);
    return engine::MakeRef<ScriptFunction>(table);
}

}  // namespace kx::test
