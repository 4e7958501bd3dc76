/*
 * Turns held on-screen buttons into a walk direction and a turn of the field camera. Frame draws
 * the buttons, and their handlers PadLeftButton and CamCtrlButton, run during the drawing, store a
 * value and raise a flag. Frame then reads and clears the flags to decide whether the values are
 * kept, applied or dropped. The constructor registers the pad that Get returns, and OnDestroy
 * withdraws it.
 */
#include "debug/vconsole_pad.hpp"

#include "engine/host/screen.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/scene.hpp"
#include "field/chara/camera_control.hpp"
#include "port/debug.hpp"
#include "port/debug_defs.hpp"
#include "ui/framework/gui_utility.hpp"

namespace kx {

namespace {

constexpr float kMoveScaleWidth = 2.25f;  // over the screen's width in pixels
constexpr float kTurnShare = -0.2f;

engine::Link<VConsolePad>& Instance() { return engine::Immortal<engine::Link<VConsolePad>>(); }

/// A button of size w x h about a centre-origin point; y is the converted point's plus half the height.
engine::Rect ButtonRect(float ox, float oy, float w, float h) {
    const engine::Vec2 lt = GUIUtility::CCToLT(ox, oy);
    return {lt.x - w / 2.0f, lt.y + h / 2.0f, w, h};
}

}  // namespace

void VConsolePad::Describe(engine::Class<VConsolePad>& /*c*/) {}

VConsolePad::VConsolePad()
    : m_padLeftBtn{{
          {ButtonRect(btnLUPX, btnLUPY, btnW, btnH), "UP", 0, {}},
          {ButtonRect(btnLDOWNX, btnLDOWNY, btnW, btnH), "DOWN", 1, {}},
          {ButtonRect(btnLLEFTX, btnLLEFTY, btnW, btnH), "LEFT", 2, {}},
          {ButtonRect(btnLRIGHTX, btnLRIGHTY, btnW, btnH), "RIGHT", 3, {}},
      }},
      m_camCtrlBtn{{
          {ButtonRect(camCtrlUPX, camCtrlUPY, camCtrlSW, camCtrlSH), "CAM\nUP", 0, {}},
          {ButtonRect(camCtrlDOWNX, camCtrlDOWNY, camCtrlSW, camCtrlSH), "CAM\nDOWN", 1, {}},
          {ButtonRect(camCtrlLEFTX, camCtrlLEFTY, camCtrlW, camCtrlH), "CAM LEFT", 2, {}},
          {ButtonRect(camCtrlRIGHTX, camCtrlRIGHTY, camCtrlW, camCtrlH), "CAM RIGHT", 3, {}},
      }} {
    if (Instance()) Debug::AssertMsg(false, "Error! instance is exist.");
    Instance() = engine::Link<VConsolePad>(this);
    InitCam();
}

void VConsolePad::OnCreate() {}

void VConsolePad::OnDestroy() {
    // A pad whose place a newer one has taken must not clear the link to its successor.
    if (Instance() == this) Instance() = nullptr;
}

engine::Link<VConsolePad> VConsolePad::Get() { return Instance(); }

void VConsolePad::set_direction(engine::Vec2 value) {
    m_directionValue = value;
    if (value != engine::Vec2(0.0f)) isAnyMove = true;
}

// The width is read at this moment, so a change of screen size calls for another InitCam. A width
// of 900 pixels gives a scale of 0.0025.
void VConsolePad::InitCam() { m_moveScale = kMoveScaleWidth / static_cast<float>(engine::screen::Width()); }

engine::Rect VConsolePad::ConvertLTRect(engine::Vec2 centre, engine::Vec2 size) {
    const engine::Vec2 lt = GUIUtility::CCToLT(centre);
    return {lt.x, lt.y, size.x, size.y};
}

void VConsolePad::PadLeftButton(int dir, int /*opt2*/) {
    static constexpr engine::Vec2 kWays[] = {{0.0f, 1.0f}, {0.0f, -1.0f}, {-1.0f, 0.0f}, {1.0f, 0.0f}};
    // An index outside the table leaves the direction as it was, yet the frame still counts as one
    // with a button held. With two buttons held, the later in the table wins: UP with LEFT gives
    // (-1, 0).
    if (engine::HasIndex(kWays, dir)) set_direction(kWays[dir]);
    updateDirection = true;
}

void VConsolePad::CamCtrlButton(int dir, int /*opt2*/) {
    m_addCam = engine::Vec2(0.0f);
    switch (dir) {
        case 0: m_addCam = {0.0f, -camYadd}, m_vEnable = true; break;
        case 1: m_addCam = {0.0f, camYadd}, m_vEnable = true; break;
        case 2: m_addCam = {camXadd, 0.0f}, m_hEnable = true; break;
        case 3: m_addCam = {-camXadd, 0.0f}, m_hEnable = true; break;
        default: break;
    }
    // The sum grows with every frame a button is held: LEFT for three frames gives x = 1.35, while
    // m_addCam stays at 0.45.
    m_totalCam += m_addCam;
    updateCamCtrl = true;
}

void VConsolePad::MoveViewDirection(engine::Vec2 offset, bool hEnable, bool vEnable) const {
    const float h = hEnable ? offset.x * m_moveScale * rotationAngleSpeedY : 0.0f;
    const float v = vEnable ? -(offset.y * m_moveScale * rotationAngleSpeedX) : 0.0f;
    camctrl::stageControl.roth = h * kTurnShare;
    camctrl::stageControl.rotv = v * kTurnShare;
}

bool VConsolePad::DispConsolePadRepeatButton(engine::Rect rect, std::string_view text, int value,
                                             const ButtonRepeatDelegate& callback) {
    const bool held = engine::gui::RepeatButton(rect, text);
    if (held && callback) callback(value, 0);
    return held;
}

void VConsolePad::Frame(const DrawButton& draw) {
    const ButtonRepeatDelegate walk = std::bind_front(&VConsolePad::PadLeftButton, this);
    for (const VConsolePadButton& button : m_padLeftBtn) draw(button, walk);
    // The handlers have already run in the loop above, so the flag speaks for this very frame;
    // without a button the direction falls back to zero.
    if (updateDirection) {
        updateDirection = false;
    } else {
        m_directionValue = engine::Vec2(0.0f);
    }
    const ButtonRepeatDelegate turn = std::bind_front(&VConsolePad::CamCtrlButton, this);
    for (const VConsolePadButton& button : m_camCtrlBtn) draw(button, turn);
    ++camCnt;
    if (updateCamCtrl) {
        MoveViewDirection(m_totalCam, m_hEnable, m_vEnable);
        updateCamCtrl = false;
        resetCamCnt = 0;
    } else {
        // The sum survives short gaps between presses and is cleared in the seventh frame without
        // a camera button. The axes are disabled at once in such a frame, but going straight from
        // LEFT to UP leaves both enabled.
        if (++resetCamCnt > kCamResetFrames) m_totalCam = engine::Vec2(0.0f);
        m_hEnable = m_vEnable = false;
    }
}

void VConsolePad::OnGui() {
    if (!Gate(DebugDefs::UI_FIELDUx_SCENE_OFF, engine::scene::ActiveName())) return;
    Frame([](const VConsolePadButton& button, const ButtonRepeatDelegate& handler) {
        DispConsolePadRepeatButton(button.view, button.text, button.value, handler);
    });
}

}  // namespace kx
