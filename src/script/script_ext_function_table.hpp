#pragma once

#include "script/script_function.hpp"

namespace kx {

/// The commands of event and villager scripts, gathered from the groups in src/event/commands.
class ScriptExtFunctionTable : public ScriptFunctionTable {
public:
    static constexpr int MAXFUNCNUM = 1500;
    static constexpr int MTN_PLAY = 0, MTN_NO_INT = 4;

    /// The codes: each command's name without its leading underscore.
    enum Code : int {
#define KX_COMMAND(code, name) name = code,
#include "script/commands/event.def"
#undef KX_COMMAND
    };

    int GetConvTableMax() const override { return MAXFUNCNUM; }
    /// In code order.
    std::vector<FUNCCONVTABLE> GetConvTable() const override;
};

}  // namespace kx
