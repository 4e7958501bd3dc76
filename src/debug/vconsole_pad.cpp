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
          {ButtonRect(-160.0f, -50.0f, 64.0f, 64.0f), "UP", 0, {}},
          {ButtonRect(-160.0f, -210.0f, 64.0f, 64.0f), "DOWN", 1, {}},
          {ButtonRect(-240.0f, -130.0f, 64.0f, 64.0f), "LEFT", 2, {}},
          {ButtonRect(-80.0f, -130.0f, 64.0f, 64.0f), "RIGHT", 3, {}},
      }},
      m_camCtrlBtn{{
          {ButtonRect(0.0f, -280.0f, 64.0f, 64.0f), "CAM\nUP", 0, {}},
          {ButtonRect(0.0f, -360.0f, 64.0f, 64.0f), "CAM\nDOWN", 1, {}},
          {ButtonRect(-180.0f, -320.0f, 128.0f, 64.0f), "CAM LEFT", 2, {}},
          {ButtonRect(180.0f, -320.0f, 128.0f, 64.0f), "CAM RIGHT", 3, {}},
      }} {
    if (Instance()) Debug::AssertMsg(false, "Error! instance is exist.");
    Instance() = engine::Link<VConsolePad>(this);
    InitCam();
}

void VConsolePad::OnCreate() {}

void VConsolePad::OnDestroy() {
    if (Instance() == this) Instance() = nullptr;
}

engine::Link<VConsolePad> VConsolePad::Get() { return Instance(); }

void VConsolePad::set_direction(engine::Vec2 value) {
    m_directionValue = value;
    if (value != engine::Vec2(0.0f)) isAnyMove = true;
}

void VConsolePad::InitCam() { m_moveScale = kMoveScaleWidth / static_cast<float>(engine::screen::Width()); }

engine::Rect VConsolePad::ConvertLTRect(engine::Vec2 centre, engine::Vec2 size) {
    const engine::Vec2 lt = GUIUtility::CCToLT(centre);
    return {lt.x, lt.y, size.x, size.y};
}

void VConsolePad::PadLeftButton(int dir, int /*opt2*/) {
    static constexpr engine::Vec2 kWays[] = {{0.0f, 1.0f}, {0.0f, -1.0f}, {-1.0f, 0.0f}, {1.0f, 0.0f}};
    if (engine::HasIndex(kWays, dir)) set_direction(kWays[dir]);
    m_updateDirection = true;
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
    m_totalCam += m_addCam;
    m_updateCamCtrl = true;
}

void VConsolePad::MoveViewDirection(engine::Vec2 offset, bool hEnable, bool vEnable) const {
    const float h = hEnable ? offset.x * m_moveScale * rotationAngleSpeedY : 0.0f;
    const float v = vEnable ? -(offset.y * m_moveScale * rotationAngleSpeedX) : 0.0f;
    camctrl::stageControl.roth = h * kTurnShare;
    camctrl::stageControl.rotv = v * kTurnShare;
}

void VConsolePad::Frame(const std::array<bool, 4>& padHeld, const std::array<bool, 4>& camHeld) {
    for (size_t i = 0; i < m_padLeftBtn.size(); ++i) {
        if (padHeld[i]) PadLeftButton(m_padLeftBtn[i].value, 0);
    }
    if (m_updateDirection) {
        m_updateDirection = false;
    } else {
        m_directionValue = engine::Vec2(0.0f);
    }
    for (size_t i = 0; i < m_camCtrlBtn.size(); ++i) {
        if (camHeld[i]) CamCtrlButton(m_camCtrlBtn[i].value, 0);
    }
    ++m_camCnt;
    if (m_updateCamCtrl) {
        MoveViewDirection(m_totalCam, m_hEnable, m_vEnable);
        m_updateCamCtrl = false;
        m_resetCamCnt = 0;
    } else {
        if (++m_resetCamCnt > kCamResetFrames) m_totalCam = engine::Vec2(0.0f);
        m_hEnable = m_vEnable = false;
    }
}

void VConsolePad::OnGui() {
    if (!Gate(DebugDefs::UI_FIELDUx_SCENE_OFF, engine::scene::ActiveName())) return;
    std::array<bool, 4> pad{}, cam{};
    for (size_t i = 0; i < pad.size(); ++i)
        pad[i] = engine::gui::RepeatButton(m_padLeftBtn[i].view, m_padLeftBtn[i].text);
    for (size_t i = 0; i < cam.size(); ++i)
        cam[i] = engine::gui::RepeatButton(m_camCtrlBtn[i].view, m_camCtrlBtn[i].text);
    Frame(pad, cam);
}

}  // namespace kx
