/*
 * Runs a menu as a table of numbered events, one at a time. EntryEvent installs the table, Drive
 * starts an event at once or only queues its id, and Step goes on with the running event or starts
 * the queued one. A handler's bool argument is true on its first call and false on the later ones
 * from Step.
 */
#include "menu/legacy/menu_event_driven.hpp"

#include "port/debug.hpp"

namespace kx {

void CMenuEventDriven::Initialize() { *this = {}; }

void CMenuEventDriven::EntryEvent(std::span<const MEVENT_DRIVEN_TBL> table) {
    event_tbl = table;
    has_table = true;
}

// The scan ends at the first id of 0 or below, so entries behind such a terminator are not found.
const MEVENT_DRIVEN_TBL* CMenuEventDriven::SearchEvent(int id) const {
    if (!has_table) return nullptr;
    for (const MEVENT_DRIVEN_TBL& entry : event_tbl) {
        if (entry.event_id <= 0) break;
        if (entry.event_id == id) return &entry;
    }
    return nullptr;
}

bool CMenuEventDriven::Drive(int id, bool call) {
    const MEVENT_DRIVEN_TBL* const entry = SearchEvent(id);
    if (!entry) return false;
    // With nothing running, the next Step looks up the queued id instead of continuing the old
    // event.
    now_event = nullptr;
    env.next_event_id = id;
    if (!call) return true;
    // Both fields are written before the handler runs, so an event that the handler itself drives
    // is still in place afterwards.
    now_event = entry;
    env.next_event_id = MENUEVID_NONE;
    if (entry->event_func) entry->event_func(MEVENT_DRIVEN_ARG{id}, true);
    return true;
}

int CMenuEventDriven::Step() {
    if (!has_table) return 1;
    if (const MEVENT_DRIVEN_TBL* const running = now_event) {
        return running->event_func ? running->event_func(arg_info, false) : 0;
    }
    const MEVENT_DRIVEN_TBL* const queued = SearchEvent(env.next_event_id);
    if (!queued) return 0;
    now_event = queued;
    env.next_event_id = MENUEVID_NONE;
    arg_info.next_event_id = MENUEVID_NONE;
    return queued->event_func ? queued->event_func(MEVENT_DRIVEN_ARG{}, true) : 0;
}

// Passes when there is no table or no running event; the _2 and _3 variants fail in both cases.
bool CMenuEventDriven::IsCheckDriveEvent(int id) const { return !has_table || !now_event || now_event->event_id == id; }

int CMenuEventDriven::IsCheckDriveEvent_2(int id) const {
    return has_table && now_event && now_event->event_id == id ? 1 : 0;
}

bool CMenuEventDriven::IsCheckDriveEvent_3(int id) const {
    if (!has_table) {
        Debug::Log("event_tabl is null.");
        return false;
    }
    if (!now_event) {
        Debug::Log("now_event is null.");
        return false;
    }
    if (now_event->event_id != id) {
        Debug::Log("now_event.event_id is diff.");
        return false;
    }
    return true;
}

void CMenuEventDriven::PrintDrive() const { Debug::Log("Now_Driveing_Event", NowEventId()); }

}  // namespace kx
