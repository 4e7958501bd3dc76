#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "port/types.hpp"
#include "sound/se/snd_def.hpp"

namespace kx {

enum class EVENTMODE : int { NORMAL_EVENT, TALK_EVENT, DOOR_EVENT_OLD, MENU_EVENT, DOOR_EVENT_FUNCTION, EVENT_END };

enum class SCRIPTVOICEFILE : int { VOICE_FILE_NORMAL, VOICE_FILE_PACK };

/// Who moves the camera and the player during an event. Any other number acts as Sequence.
enum class EventCameraMode : int {
    Sequence,            // the script's camera sequence
    Assist,              // the camera steps and the player turns it
    StepOnly,            // the camera steps
    Walk,                // the player walks
    WaitForStick,        // nothing, until the right stick changes it to Assist
    AssistAndWalk,       // both Assist and Walk
    Talk,                // the player turns the camera, and walking closes the message
    SequenceUntilTouch,  // the camera sequence, and a touch of the pad is noted
};

/// What commands ask of the field event runner, and the settings of the running event.
struct ED_EVENT_INFO {
    static constexpr int EV_STACK_LICENSE_NUM = 8;
    static constexpr int kSoundPorts = 13;

    /// Whether the party fades with distance once the event has ended.
    bool main_chara_fade_diet_flag = false;
    bool cancel_evend_resetda = false;
    /// Keeps the event's sound ports past its end, once.
    bool clear_evsnd_cancel = false;
    bool cancel_foot_se_update = false;
    /// The scene's memory stacks that the event has taken, or -1.
    std::array<int, EV_STACK_LICENSE_NUM> stack_id{};
    bool mg_wait_frame_flag = false;
    EventCameraMode cmr_ctrl_mode = EventCameraMode::Sequence;
    std::string last_chrsts_hand_obj_name;
    /// The frame that the event's positions are relative to. It only ever turns about y.
    Vec3 world_pos, world_rot;
    /// The map of a requested map change.
    std::string in_name;
    /// The event to start after a map change or a reload, or -1.
    int in_start_event = 0;
    /// A map's name, "/" and a file name.
    std::string redoad_script_fname;
    std::vector<uint8_t> redoad_script_buff;
    /// The request: one of `SPT_DEF::RET_*`.
    int ret = 0;
    EVENTMODE event_mode = EVENTMODE::NORMAL_EVENT;
    int start_button = 0;
    std::array<SND_ID, kSoundPorts> snd_id{};
    SND_ID snd_id_last{};
    bool voice = false;
    SCRIPTVOICEFILE voice_file_mode = SCRIPTVOICEFILE::VOICE_FILE_NORMAL;
};

}  // namespace kx
