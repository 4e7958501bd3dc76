/*
 * Stands in for a game pad by deriving its buttons from the message windows. Update keeps the
 * previous state in old_pad before it sets the new one, and the Down and Up queries compare the
 * two, so it should run once per frame. Auto-repeat settings are stored by bit number, while the
 * callers pass button masks.
 */
#include "app/input/game_pad.hpp"

#include "battle/ui/battle_ux.hpp"
#include "menu/field/field_ux.hpp"
#include "port/file.hpp"
#include "ui/message/message_window_control.hpp"
#include "ui/message/message_window_manager.hpp"

namespace kx {
namespace {

constexpr int kShortestRepeat = 2;

// Holds the pad without owning it; a second registration replaces the first.
struct Registered {
    CGamePad* GamePad = nullptr;
};

bool MessageWaitsForTouch() {
    if (!FieldUx::Validate && !BattleUx::IsValid()) return false;
    const auto manager = MessageWindowManager::Instance();
    return manager && manager->Controller() &&
           manager->Controller()->GetInputStyle() == MessageWindow::InputStyle::Window;
}

// Works for ~0 as well: shifting a negative number right keeps the sign bit, so all 32 bits are
// visited.
void ForEachBit(int mask, const auto& action) {
    for (int bit = 0; bit < kPadButtonBits; ++bit) {
        if (mask >> bit & 1) action(bit);
    }
}

}  // namespace

int input::EntryGamePad(CGamePad& pad) {
    engine::Immortal<Registered>().GamePad = &pad;
    return 1;
}

void input::GamePadStep() {
    if (CGamePad* pad = engine::Immortal<Registered>().GamePad) pad->Step(1);
}

// Travel is 78 steps each way. At the top, 178 gives 1 and 255 gives 128; at the bottom, 77 gives
// -1 and 0 gives -128. Everything from 78 to 177 gives 0.
int input::AxisCalibration(int axis) {
    constexpr int kTravel = PAD_AXIS_MAX - PAD_AXIS_MIN;
    if (axis >= PAD_AXIS_CENTER + PAD_AXIS_MIN)
        return (axis - (PAD_AXIS_CENTER + PAD_AXIS_MIN - 1)) * PAD_AXIS_MAX / kTravel;
    return axis > kTravel ? 0 : (axis - kTravel) * PAD_AXIS_MAX / kTravel;
}

void PAD_STATUS::CopyTo(PAD_STATUS& dest) const {
    const int kept = dest.state;
    dest = *this;
    dest.state = kept;
}

void CGamePad::InitParam() {
    vibration = true;
    port = slot = socket_no = -1;
    key_lock = vib_counter = false;
    capture_flag = capture_cnt = 0;
    pad.phase = pad.button = 0;
    pad.l3v = pad.l3h = pad.r3v = pad.r3h = input::PAD_AXIS_CENTER;
    pad.act_direct.fill(0);
    pad.act_cnt.fill(0);
    // Differs from the 0 in act_direct, so the old and the current values start out unequal.
    pad.old_act_direct.fill(255);
    rep = {};
}

void CGamePad::Update() {
    // Must precede the new button value. When a window starts to wait, old is 0 and new is PAD_OK,
    // which reads as Down; a frame later both are equal and only On is left.
    pad.CopyTo(old_pad);
    pad.button = MessageWaitsForTouch() ? pad_def::PAD_OK : 0;
}

void CGamePad::SetDownButtonBit(int bit) {
    pad.button |= bit;
    // Without this, a button that was held already would not read as newly pressed.
    old_pad.button &= ~bit;
}

void CGamePad::SetAutoRepeat(int id, int start_cnt, int repeat_cnt) {
    // Clears a repeat that is under way, so that the new counts start from zero.
    CancelAutoRepeat(id);
    rep.button |= id;
    ForEachBit(id, [&](int bit) {
        rep.start[bit] = std::max(start_cnt, kShortestRepeat);
        rep.repeat[bit] = std::max(repeat_cnt, kShortestRepeat);
    });
}

void CGamePad::CancelAutoRepeat(int id) {
    rep.button &= ~id;
    rep.auto_repeat &= ~id;
    ForEachBit(id, [&](int bit) { rep.count[bit] = rep.start[bit] = rep.repeat[bit] = 0; });
}

void CGamePad::Setting(const GAMEPAD_SETTING& setting) {
    // Buttons that the setting does not name end up without repeat.
    AutoRepeatOff();
    ForEachBit(setting.autorep_button,
               [&](int bit) { SetAutoRepeat(1 << bit, setting.autorep_start[bit], setting.autorep_repeat[bit]); });
}

void CGamePad::CaptureStart() {
    capture_flag = KEY_CAPTURE;
    capture_cnt = 0;
}

void CGamePad::CaptureEnd() { capture_flag = capture_cnt = 0; }

void CGamePad::LoadCapture() {
    file::SetCurrentDir("");
    file::LoadFile2("host0:key_cap.bin");
    file::SetCurrentDir();
}

}  // namespace kx
