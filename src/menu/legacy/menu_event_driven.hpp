#pragma once

namespace kx {

/// The menu events of the command menu. Each names one multi-frame step of it, such as the return to the field.
enum eMENU_EV_ID : int {
    MENUEVID_NONE = 0,
    MENUEVID_DEFEND = 0,
    MENUEVID_BEGIN = 1,
    MENUEVID_NMLCMD_MAIN = 1,
    MENUEVID_NMLCMD_RECOVER_WAIT = 2,  ///< leave the commands for the field
    MENUEVID_NMLCMD_DATALOAD = 3,
    MENUEVID_NMLCMD_SENREKI = 4,
    MENUEVID_TAC_PARTYCHANGE_WAIT = 5,
    MENUEVID_YAMABIKO_HUE = 6,
    MENUEVID_ITEMHANDINIT_ANIME = 7,
    MENUEVID_WORLD_MAP = 8,
    MENUEVID_VARRO_MEMO = 9,
    MENUEVID_SKILL_SEED = 10,
    MENUEVID_MONSTEAM_HENSEI = 11,
    MENUEVID_ALCHEMISTS_CAULDRON = 12,
    MENUEVID_TACTICS_HELP = 13,
    MENUEVID_TACTICS_HELP_MES = 14,
    MENUEVID_TACTICS_EQUIP_ON = 15,
    MENUEVID_TACTICS_EQUIP_OFF = 16,
    MENUEVID_SHIEF_NOSE_MSG = 17,
    MENUEVID_ACTION_AFTER_MES = 18,
    MENUEVID_ACTION_AFTER_USEITEM_TOKAGE_EKISU = 19,
    MENUEVID_ECHO_FLUTE = 20,
    MENUEVID_NMLCMD_RECOVER_NOUI_WAIT = 21,  ///< the same, and the display stays hidden
    MENUEVID_EXIT_FIELDMENU_IGNOREUI_WAIT = 22,
};

/// Runs one menu event of the installed table at a time, a step each frame.
class CMenuEventDriven {
public:
    /// Starts event `id`: with `call` its function runs at once, otherwise it is queued as the next event. False when
    /// no table is installed or the table lacks the event.
    bool Drive(int id, bool call);
};

namespace kx_menu {

/// The command menu's event driver; null while there is none.
CMenuEventDriven* GetMenuDriver();

}  // namespace kx_menu
}  // namespace kx
