/*
 * Binds ten battle-score commands to one shared handler, which leaves its call argument unread and
 * answers true at once, so running a command changes nothing here. The table is built anew on each
 * GetConvTable call.
 */
#include "battle/core/btlscore_func_info.hpp"

namespace kx {
namespace {

bool Done(ScriptCall& /*call*/) { return true; }

}  // namespace

std::vector<FUNCCONVTABLE> btlscore_func_info::GetConvTable() const {
    using C = btlscore_func_info;
    return {
        KX_COMMAND_ROW(C, BSGET_PROGRESSFLG, Done), KX_COMMAND_ROW(C, BSGET_PERSONAL, Done),
        KX_COMMAND_ROW(C, BSGET_BTLSCORE, Done),    KX_COMMAND_ROW(C, BSGET_MAPINFO, Done),
        KX_COMMAND_ROW(C, BSACS_MESID, Done),       KX_COMMAND_ROW(C, BSACS_SVFLG, Done),
        KX_COMMAND_ROW(C, BSACS_ETC, Done),         KX_COMMAND_ROW(C, BSGET_PROGRESSFLG_CHAP, Done),
        KX_COMMAND_ROW(C, BSACS_MES_ETC, Done),     KX_COMMAND_ROW(C, BSGET_SCENARIO_FLG, Done),
    };
}

}  // namespace kx
