#pragma once

#include <cstdint>
#include <span>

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

struct MEVENT_DRIVEN_ENV {
    int next_event_id = MENUEVID_NONE;
};

struct MEVENT_DRIVEN_ARG {
    int next_event_id = MENUEVID_NONE;
};

/// An event function: `fast` is true for the start call and false for the calls of the later frames.
using EVENT_DRIVEN_FUNC = int (*)(MEVENT_DRIVEN_ARG env, bool fast);

/// One event of a table. A table ends at the first entry whose id is not above 0.
struct MEVENT_DRIVEN_TBL {
    std::int32_t event_id = MENUEVID_NONE;
    EVENT_DRIVEN_FUNC event_func = nullptr;
};

/// Runs one menu event of the installed table at a time, a step each frame. An event runs, and is called every
/// frame, until `Drive` replaces it; what its result means is the business of whoever calls `Step`.
class CMenuEventDriven {
public:
    /// No table, no event running or queued.
    void Initialize();
    /// The events running and queued stay as they are.
    void EntryEvent(std::span<const MEVENT_DRIVEN_TBL> table);
    /// The first entry with the id, or null.
    const MEVENT_DRIVEN_TBL* SearchEvent(int id) const;
    /// Starts event `id`: with `call` its function runs at once, otherwise it is queued for the next `Step`. False when
    /// no table is installed or the table lacks the event.
    bool Drive(int id, bool call);
    /// One frame: the running event's result, or the start call's of a queued one; 1 without a table, 0 when nothing
    /// runs or is queued.
    int Step();
    /// True without a table or a running event, or when the running event has the id.
    bool IsCheckDriveEvent(int id) const;
    /// 1 only when the running event of an installed table has the id.
    int IsCheckDriveEvent_2(int id) const;
    /// The same as a bool, logging why not.
    bool IsCheckDriveEvent_3(int id) const;
    void PrintDrive() const;
    /// The running event's id, or 0.
    int NowEventId() const { return now_event ? now_event->event_id : MENUEVID_NONE; }

private:
    MEVENT_DRIVEN_ENV env;
    MEVENT_DRIVEN_ARG arg_info;
    const MEVENT_DRIVEN_TBL* now_event = nullptr;
    std::span<const MEVENT_DRIVEN_TBL> event_tbl;
    bool has_table = false;
};

namespace kx_menu {

/// The command menu's event driver; lives as long as the process.
CMenuEventDriven* GetMenuDriver();

}  // namespace kx_menu
}  // namespace kx
