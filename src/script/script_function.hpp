#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "script/script_call.hpp"

namespace kx {

/// A command. False makes the interpreter throw.
using SCRIPT_EXTFUNC = bool (*)(ScriptCall& call);

/// Lets a command that never answers false return nothing.
template <auto Command>
bool AsCommand(ScriptCall& call) {
    if constexpr (std::is_void_v<decltype(Command(call))>) {
        Command(call);
        return true;
    } else {
        return Command(call);
    }
}

struct FUNCCONVTABLE {
    SCRIPT_EXTFUNC func = nullptr;
    int num = 0;
    std::string_view name;
};

/// A table row that binds `FUNCTION` to the code `CODES::NAME`, under the name "_NAME".
#define KX_COMMAND_ROW(CODES, NAME, FUNCTION) \
    ::kx::FUNCCONVTABLE { ::kx::AsCommand<FUNCTION>, CODES::NAME, "_" #NAME }

/// The commands of one kind of script.
class ScriptFunctionTable {
public:
    virtual ~ScriptFunctionTable() = default;
    /// Every code is below this.
    virtual int GetConvTableMax() const = 0;
    virtual std::vector<FUNCCONVTABLE> GetConvTable() const = 0;
};

/// Finds commands by code.
class ScriptFunction {
public:
    /// Of two rows with one code the later wins. Throws for a code outside the table's range.
    explicit ScriptFunction(const ScriptFunctionTable& table);

    bool IsExist(int code) const;
    /// The command's result, or false when there is no such command. `stack` stands on the first argument.
    bool Function(int code, const ScriptStack& stack, int argc, int& retry, ScriptContext* obj) const;
    /// Calls a command once from the game's own code.
    bool Function(int code, std::initializer_list<ScriptStack::Value> arguments) const;

private:
    std::vector<FUNCCONVTABLE> mFunc;
};

}  // namespace kx
