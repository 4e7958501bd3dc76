#pragma once

#include "app/field/kx_main.hpp"
#include "app/init_loop_arg.hpp"
#include "app/mloop.hpp"

namespace kx {
class CPadControl;
class VirtualPadDir8;
}  // namespace kx

/// One pass of the field loop, split by topic. Only the field game's own files include this.
namespace kx::kx_main {

inline constexpr int START_EVENT = 100;

/// What one pass of the loop keeps between its steps. A pass that waits keeps it into later frames.
struct PassLocals {
    bool exit_loop = false;
    bool goto_menu = false;
    LM next_lm = LM::None;
    bool event_end = false;
    bool menu_end = false;
    bool menu_end_event = false;
    bool old_viewmode = false;
    Vec3 old_position_menu{};
    int boot_ev_no = -1;
    bool ev_boot_flag = false;
    int event_exit_code = 0;
    int event_to_event = -1;
    bool key_soft_reset_flag = false;
    /// The menu asked to leave the loop at once, with end code 1.
    bool leave_now = false;
    CPadControl* pad = nullptr;
    Link<VirtualPadDir8> virtualPad;
};
using Pass = Ref<PassLocals>;

/// Queues an event on the boot queue; it stays there while others run.
void QueueEvent(int eventNo);
/// The same, with the scene's event data attached.
void QueueEventWithData(kxCScene& scene, int eventNo);

/// One step of the event runner and the loop's reaction to its result.
engine::Routine EventStep(kxCScene& scene, Pass pass);
/// Opens a requested command menu, steps an open one, and carries out what it chose at its end.
engine::Routine CommandMenuStep(kxCScene& scene, Pass pass);
/// The last talk's partner (`LastTalkNPCID`) lit again by the ground he stands on, as before his talk lit him; none
/// after.
void RelightLastTalkPartner(kxCScene& scene);
/// The walking step: distance, counters, encounter steps, traps and poison.
void WalkingStep(kxCScene& scene);

// Battles.
/// From the first frame of a battle to the loading of its map.
engine::Routine BattleStart(kxCScene& scene);
/// Waits for the battle map, then prepares the battle.
engine::Routine BattlePrepare(kxCScene& scene);
/// One frame of the battle; after the last, the return to the field.
engine::Routine BattleFrame(kxCScene& scene);
/// How the field shows again after a screen that stood in its place.
enum class FieldReturn {
    Covered,      ///< still covered: control starts now, and the mini map takes up its map before the cover goes
    ByEvent,      ///< an event takes the field on: control starts now, and the event shows the display at its end
    ByCrossFade,  ///< the caller starts control once the field has faded in, and steps the mini map until then
};
/// Loads the field's interface again and waits until it is loaded, and then as that return asks.
engine::Routine BringBackFieldInterface(FieldReturn how);
/// The battle-end cross-fade is running.
bool& BattleEndCrossFade();
int& AfterBattleWait();
std::int16_t& TimeStepDisableCount();
float& WalkPoisonDistance();
/// The system message of the walking counters.
void ShowWalkingMessage(int mesNo);

}  // namespace kx::kx_main
