/*
 * Spreads the command table into an array indexed by code, so that finding a command takes one
 * range check and one array access. Both ways of calling end in the same function, which wraps the
 * arguments in a ScriptCall.
 */
#include "script/script_function.hpp"

#include "port/debug.hpp"

namespace kx {

ScriptFunction::ScriptFunction(const ScriptFunctionTable& table) : mFunc(table.GetConvTableMax()) {
    // A code without a row keeps a null func, which IsExist reports as missing.
    for (const FUNCCONVTABLE& row : table.GetConvTable()) engine::At(mFunc, row.num) = row;
}

bool ScriptFunction::IsExist(int code) const { return engine::HasIndex(mFunc, code) && mFunc[code].func; }

bool ScriptFunction::Function(int code, const ScriptStack& stack, int argc, int& retry, ScriptContext* obj) const {
    if (DebugDefs::SCRIPT_EXT_FUNCTION_LOG) {
        Debug::Log("** EXT(", code, ") : ", IsExist(code) ? std::string(mFunc[code].name) : std::to_string(code));
    }
    if (!IsExist(code)) return false;
    ScriptCall call(stack, argc, retry, obj, mFunc[code].name);
    return mFunc[code].func(call);
}

bool ScriptFunction::Function(int code, std::initializer_list<ScriptStack::Value> arguments) const {
    int retry = 0;
    return Function(code, ScriptStack::Arguments(arguments), engine::Count(arguments), retry, nullptr);
}

}  // namespace kx
