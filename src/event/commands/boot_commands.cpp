// The trigger that starts an event by distance or time.
#include "event/commands/command_set.hpp"
#include "event/event_boot_ctrl.hpp"

namespace kx::ScriptExtFunctionCode {
namespace {

void _EVENT_BOOT_CLEAR(ScriptCall&) { mData().mEventBootCtrl->Initialize(); }

void _EVENT_BOOT_ENTRY(ScriptCall& call) {
    CEventBootCtrl& trigger = *mData().mEventBootCtrl;
    // Both kinds of trigger begin with these two arguments; what follows them depends on the kind.
    const auto [kind, event] = call.Read<BOOT, int>();
    // The three distance kinds take the same arguments and differ only in the member that enters
    // them. The origin and distance are read when this is called, as a timer has a single number
    // in their place.
    const auto byDistance = [&, event = event](auto entry) {
        const auto [origin, distance] = call.Read<Vec3, float>();
        (trigger.*entry)(event, origin, distance);
    };
    switch (kind) {
        case BOOT::BOOT_DIST_FAR: byDistance(&CEventBootCtrl::EntryDistFar); break;
        case BOOT::BOOT_DIST_RUN: byDistance(&CEventBootCtrl::EntryDistRun); break;
        case BOOT::BOOT_DIST_NEAR: byDistance(&CEventBootCtrl::EntryDistNear); break;
        case BOOT::BOOT_TIMER: trigger.EntryTimer(event, call.Float()); break;
        // An unknown kind fails with its number, and no trigger is entered.
        default: call.Fail(" wrong type={}", static_cast<int>(kind));
    }
}

constexpr FUNCCONVTABLE kCommands[] = {KX_EVENT_COMMAND(EVENT_BOOT_CLEAR), KX_EVENT_COMMAND(EVENT_BOOT_ENTRY)};

}  // namespace

CommandRows BootCommands() { return kCommands; }

}  // namespace kx::ScriptExtFunctionCode
