/*
 * Answers the calls of a sound service and driver with constants. Nothing here holds state or
 * records a command, so no call changes the answer of another. The int operations give 0 and the
 * bool ones true, so an int result tested as a truth value reads as false.
 */
#pragma once

#include "port/byte_ptr.hpp"

// The sound processor's service and driver. They keep their places in the order of start-up and shut-down, but the
// native library has taken over their work: every operation gives a fixed answer, whatever its arguments.
namespace kx::snd_utl {

// The parameter pack accepts lists of differing length and type, so a wrong argument list still
// compiles. The arguments are evaluated at the call all the same, so their side effects stay.
inline int InitIopService(const auto&...) { return 0; }
inline int ExitIopService(const auto&...) { return 0; }
inline int StartIopService(const auto&...) { return 0; }
inline int EndIopService(const auto&...) { return 0; }
inline int FreeIopHeap(const auto&...) { return 0; }
inline int TransToIOP(const auto&...) { return 0; }
// Gives an empty pointer whatever the size, so a caller must not count on memory behind it.
inline BytePtr AllocIopHeap(int /*size*/) { return {}; }

}  // namespace kx::snd_utl

namespace kx::sndrv {

inline constexpr int STACK_SIZE = 8192;
inline constexpr int MASTER_VOLUME_MAX = 127;
inline constexpr int PORT_NUM = 16;

// The last three names share values with earlier ones: NOOP equals IDLE, ST_RUN equals
// ALL_NOTE_OFF and ST_QUIT equals ALL_SOUND_OFF, so a switch cannot have a case for both names of
// a pair. COMMAND_NUM is 39, the count from IDLE to SD_REMOTE without QUIT.
enum class COMMAND {
    QUIT = -1,
    IDLE,
    ALL_NOTE_OFF,
    ALL_SOUND_OFF,
    BIND_MIDI,
    BIND_MSIN,
    BIND_HDBD,
    BIND_TRACK_MIDI,
    BIND_TRACK_MSIN,
    BIND_TRACK_HDBD,
    TRANS_IOPtoSPU2,
    SET_OUTPUT_MODE,
    GET_OUTPUT_MODE,
    SET_MASTER_VOL,
    PAUSE_MIDI,
    PLAY_MIDI,
    STOP_MIDI,
    PLAY_ABS_TEMPO_MIDI,
    PLAY_REL_TEMPO_MIDI,
    SET_PLAY_VOL_MIDI,
    STATUS_MIDI,
    STATUS_VOICE,
    UNBIND_MIDI,
    UNBIND_MSIN,
    UNBIND_HDBD,
    UNBIND_TRACK_MIDI,
    UNBIND_TRACK_MSIN,
    UNBIND_TRACK_HDBD,
    VOICE_NOTE_OFF,
    VOICE_NOTE_ON,
    VOICE_EXPRESSION,
    VOICE_PANPOT,
    VOICE_PITCH_BEND,
    VOICE_NOTE_ON_EXPT,
    SET_EFFECT,
    SET_EFFECT_MODE,
    SET_EFFECT_VOL,
    SET_EFFECT_MEM,
    SET_INPUT_VOL,
    SD_REMOTE,
    COMMAND_NUM,
    NOOP = 0,
    ST_RUN = 1,
    ST_QUIT = 2
};

// The modes run from 0 to 9; EFF_MODE_MAX is 10, a bound and not a mode.
enum class EFF_MODE {
    EFF_MODE_OFF,
    EFF_MODE_ROOM,
    EFF_MODE_STUDIO_A,
    EFF_MODE_STUDIO_B,
    EFF_MODE_STUDIO_C,
    EFF_MODE_HALL,
    EFF_MODE_SPACE,
    EFF_MODE_ECHO,
    EFF_MODE_DELAY,
    EFF_MODE_PIPE,
    EFF_MODE_MAX
};

struct CreateParam {
    int Priority = 5;
    ByteArray ThreadStack = {};
    int StackSize = 0;
    bool async_enable = true;
};

inline bool InitSound() { return true; }
inline bool CreateSound(const CreateParam& /*param*/) { return true; }
inline int DeleteSound(const auto&...) { return 0; }
inline int SendCommand(const auto&...) { return 0; }
inline int SendCommandInt(const auto&...) { return 0; }
inline int ExecCommand(const auto&...) { return 0; }
inline int AllNoteOff(const auto&...) { return 0; }
inline int AllSoundOff(const auto&...) { return 0; }
inline int StopMidi(const auto&...) { return 0; }
inline int VoicePitchBend(const auto&...) { return 0; }
inline int BindMsin(const auto&...) { return 0; }
inline int SetMasterVolume(const auto&...) { return 0; }
inline int SetInputVolume(const auto&...) { return 0; }
inline int SdRemote(const auto&...) { return 0; }

}  // namespace kx::sndrv
