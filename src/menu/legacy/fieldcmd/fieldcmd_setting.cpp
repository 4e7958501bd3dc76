#include "menu/legacy/fldcmd_tactics.hpp"

namespace kx::fldcmd_tactics {

// The settings and the help are pages of the phone; of the console's tactics help only its two events remain, and
// they do nothing. Nothing drives them.

int _EVM_FIELD_CMD_TAC_HELPIMAGE(MEVENT_DRIVEN_ARG, bool) { return 0; }
int _EVM_FIELD_CMD_TAC_HELPMES(MEVENT_DRIVEN_ARG, bool) { return 0; }

// The console's status view, misc menu, settings and help pages: the phone draws and runs them.
#define KX_KEPT_SCREEN(word)                                                                   \
    int _KEY_FIELD_CMD_##word##_KEYINIT(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; } \
    int _KEY_FIELD_CMD_##word##_SELKEY(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }  \
    int _KEY_FIELD_CMD_##word##_OK_2(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }    \
    int _KEY_FIELD_CMD_##word##_CANCEL_2(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
KX_KEPT_SCREEN(STSMAINSEL)
KX_KEPT_SCREEN(VIEWSTS_STSSELECT)
KX_KEPT_SCREEN(VIEWSTS_SPELLLIST)
KX_KEPT_SCREEN(MISCMAINSEL)
KX_KEPT_SCREEN(TAC_TVMODE)
KX_KEPT_SCREEN(TAC_SCREEN_POSITION)
KX_KEPT_SCREEN(TAC_SOUND_BGMVOL)
KX_KEPT_SCREEN(TAC_CAMERA)
KX_KEPT_SCREEN(TAC_HELP)
#undef KX_KEPT_SCREEN

}  // namespace kx::fldcmd_tactics
