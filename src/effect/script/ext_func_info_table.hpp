#pragma once

#include "script/script_function.hpp"

namespace kx {

/// Stand-ins for the functions of effect scripts that only log their names. No script is bound to them: they are
/// numbered without gaps, so that only the first 16 have the codes that scripts use.
class ext_func_info_Table : public ScriptFunctionTable {
public:
    int GetConvTableMax() const override { return 0; }
    std::vector<FUNCCONVTABLE> GetConvTable() const override;
};

namespace ext_func_info_Code {
void DebugCallLog(std::string_view str);
}

}  // namespace kx
