#include "menu/legacy/fldcmd_tactics.hpp"

namespace kx::fldcmd_tactics {

// The settings and the help are pages of the phone; of the console's tactics help only its two events remain, and
// they do nothing. Nothing drives them.

int _EVM_FIELD_CMD_TAC_HELPIMAGE(MEVENT_DRIVEN_ARG, bool) { return 0; }
int _EVM_FIELD_CMD_TAC_HELPMES(MEVENT_DRIVEN_ARG, bool) { return 0; }

}  // namespace kx::fldcmd_tactics
