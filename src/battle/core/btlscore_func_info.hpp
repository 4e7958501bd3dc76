#pragma once

#include "script/script_function.hpp"

namespace kx {

/// The commands of battle-score scripts. Each only answers that it is done; nothing builds the table.
class btlscore_func_info : public ScriptFunctionTable {
public:
    enum Code : int {
        BSGET_PROGRESSFLG = 0,
        BSGET_PERSONAL,
        BSGET_BTLSCORE,
        BSGET_MAPINFO,
        BSACS_MESID,
        BSACS_SVFLG,
        BSACS_ETC,
        BSGET_PROGRESSFLG_CHAP,
        BSACS_MES_ETC,
        BSGET_SCENARIO_FLG,
    };

    int GetConvTableMax() const override { return 0; }
    std::vector<FUNCCONVTABLE> GetConvTable() const override;
};

}  // namespace kx
