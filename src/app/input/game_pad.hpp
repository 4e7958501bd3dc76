#pragma once

#include <array>
#include <cstdint>

#include "app/input/pad_def.hpp"

namespace kx {

class CGamePad;
struct PAD_STATUS;

namespace input {

inline constexpr int PAD_AXIS_MIN = 50;
inline constexpr int PAD_AXIS_MAX = 128;
inline constexpr int PAD_AXIS_CENTER = 128;
inline constexpr int STACK_SIZE = 1024;
inline constexpr int DEF_PRIORITY = 40;
inline constexpr int ANALOG_PAD = 7;
inline constexpr int SCE_PADL3 = 512;
inline constexpr int SCE_PADR3 = 1024;

/// The pad must live as long as the process. Returns 1.
int EntryGamePad(CGamePad& pad);
void GamePadStep();

/// A raw axis (0..255) as -128..128, with a dead zone about the centre.
int AxisCalibration(int axis);

// There is no device to talk to.
inline int read_pad(PAD_STATUS&, int /*port*/, int /*slot*/, int /*socket_no*/) { return 1; }
inline int pad_button_read(PAD_STATUS&, int /*port*/, int /*slot*/, int /*socket_no*/) { return 0; }
inline void InitGamePad() {}
inline void GamePadCallBack() {}
inline void CreateGamePadThread(int /*priority*/) {}
inline void EndGamePad() {}

}  // namespace input

inline constexpr int kPadButtonBits = 32;

struct PAD_STATUS {
    static constexpr int SCE_PAD2_BUTTON_PROFILE_SIZE = 4;
    static constexpr int kActuators = 6;

    int button = 0;
    /// Left and right stick, vertical and horizontal: 0..255.
    int l3v = 0, l3h = 0, r3v = 0, r3h = 0;
    int phase = 0, state = 0, exid = 0, term_id = 0, rterm_id = 0;
    std::array<std::uint8_t, kActuators> act_direct{}, act_align{}, old_act_direct{}, old_act_align{};
    std::array<int, kActuators> act_cnt{};
    std::array<std::uint8_t, SCE_PAD2_BUTTON_PROFILE_SIZE> profile{};
    int profile_size = 0;

    /// Copies everything but `state`.
    void CopyTo(PAD_STATUS& dest) const;
};

/// The arrays are indexed by bit number.
struct AUTOREPEAT_INFO {
    std::uint32_t button = 0;
    std::uint32_t auto_repeat = 0;
    std::array<int, kPadButtonBits> count{}, start{}, repeat{};
};

struct GAMEPAD_SETTING {
    int autorep_button = 0;
    std::array<int, kPadButtonBits> autorep_start{}, autorep_repeat{};
};

/// The game pad that the logic reads. Touch feeds it one thing only: OK is held while a message window waits for a
/// touch anywhere. The sticks stay centred, and nothing repeats.
class CGamePad {
public:
    static constexpr int KEY_CAPTURE = 1;
    static constexpr int KEY_PLAY = 2;

    /// One frame of recorded input.
    struct CAPTURE_DATA {
        std::uint16_t button = 0;
        std::uint8_t l3v = 0, l3h = 0, r3v = 0, r3h = 0;
    };

    int fd = 0;
    PAD_STATUS pad, old_pad;
    int port = -1, slot = -1, socket_no = -1;
    AUTOREPEAT_INFO rep;
    bool key_lock = false, debug_key_lock = false, vibration = true, vib_counter = false;
    int capture_flag = 0, capture_cnt = 0, cnt = 0;

    CGamePad() { InitParam(); }
    void InitParam();
    void Init() { InitParam(); }
    int Connect() const { return 1; }
    int ConnectAnalogPad() const { return 0; }
    void Close() {}
    void WaitEnable() {}
    void Step(int /*frames*/ = 1) {}
    void Update();

    /// Whether any of the buttons is held, newly held, newly released. Never while the keys are locked.
    bool On(int id) const { return (GetPadOn() & id) != 0; }
    bool Down(int id) const { return (GetPadDown() & id) != 0; }
    bool Up(int id) const { return (GetPadUp() & id) != 0; }
    int GetPadOn() const { return key_lock ? 0 : pad.button; }
    int GetPadDown() const { return key_lock ? 0 : pad.button & ~old_pad.button; }
    int GetPadUp() const { return key_lock ? 0 : old_pad.button & ~pad.button; }
    void KeyLock(bool flag) { key_lock = flag; }
    void DebugKeyLock(bool flag) { debug_key_lock = flag; }

    /// -128..128.
    int GetLX() const { return input::AxisCalibration(pad.l3h); }
    int GetLY() const { return input::AxisCalibration(pad.l3v); }
    int GetRX() const { return input::AxisCalibration(pad.r3h); }
    int GetRY() const { return input::AxisCalibration(pad.r3v); }
    /// -1..1.
    float GetLXf() const { return static_cast<float>(GetLX()) / input::PAD_AXIS_MAX; }
    float GetLYf() const { return static_cast<float>(GetLY()) / input::PAD_AXIS_MAX; }
    float GetRXf() const { return static_cast<float>(GetRX()) / input::PAD_AXIS_MAX; }
    float GetRYf() const { return static_cast<float>(GetRY()) / input::PAD_AXIS_MAX; }
    /// Not 0 when anything is held or deflected.
    int AllOn() const { return pad.button | GetLX() | GetLY() | GetRX() | GetRY(); }

    /// Makes the button read as newly held until the next Update.
    void SetDownButtonBit(int bit);

    /// The counts are raised to at least 2.
    void SetAutoRepeat(int id, int start_cnt, int repeat_cnt);
    void CancelAutoRepeat(int id);
    void AutoRepeatOff() { CancelAutoRepeat(~0); }
    int GetAutoRepeatStatus(int id) const { return (rep.auto_repeat & id) != 0; }
    GAMEPAD_SETTING GetSetting() const { return {static_cast<int>(rep.button), rep.start, rep.repeat}; }
    void Setting(const GAMEPAD_SETTING& setting);

    // The capture state is kept, but nothing is recorded or replayed.
    void CaptureStart();
    void CaptureEnd();
    void CapturePlay() { capture_flag = KEY_PLAY; }
    void Capture(PAD_STATUS&) {}
    void Play(PAD_STATUS&) {}
    void SaveCapture() {}
    void LoadCapture();
};

}  // namespace kx
