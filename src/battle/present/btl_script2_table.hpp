#pragma once

#include <vector>

#include "battle/present/btl_script2.hpp"
#include "script/script_function.hpp"

namespace kx::btl_script2 {

/// The commands of battle camera scripts and battle scripts, numbered as src/script/commands/battle.def lists them.
class ScriptTable : public ScriptFunctionTable {
public:
    /// The codes: each command's name without its leading underscore.
    enum Code : int {
#define KX_COMMAND(code, name) name = code,
#include "script/commands/battle.def"
#undef KX_COMMAND
    };

    int GetConvTableMax() const override { return BTL_SCRIPT_EXT_FUNC_NUM; }
    /// The 61 rows, made on the first call and kept.
    std::vector<FUNCCONVTABLE> GetConvTable() const override;
};

/// The camera step publishes its context here for the commands, and withdraws it with null.
void SetNowInfo(const CBtlScriptInfo* info);

}  // namespace kx::btl_script2
