#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/gui/gui.hpp"

namespace kx {

/// A console-style pad for developers in place of the field's touch interface: four direction buttons that walk and
/// four camera buttons that turn the field camera. It draws and acts only while its debug switch is on and the scene
/// is the field's ("KXMain"); the switch is compiled off.
class VConsolePad : public engine::gui::Drawer {
public:
    static void Describe(engine::Class<VConsolePad>& c);

    using ButtonRepeatDelegate = std::function<void(int opt1, int opt2)>;
    struct VConsolePadButton {
        engine::Rect view;  // pixels from the top left
        std::string text;
        int value = 0;
        ButtonRepeatDelegate brDel;  // never set
    };

    // The layout, in centre-origin units: the direction buttons lie about their origin as a cross, the small camera
    // buttons above and below theirs and the wide ones to its sides.
    static constexpr float btnOrgX = -160.0f, btnOrgY = -130.0f, btnRadX = 80.0f, btnRadY = 80.0f;
    static constexpr float btnW = 64.0f, btnH = 64.0f;
    static constexpr float btnLUPX = btnOrgX, btnLUPY = btnOrgY + btnRadY;
    static constexpr float btnLDOWNX = btnOrgX, btnLDOWNY = btnOrgY - btnRadY;
    static constexpr float btnLLEFTX = btnOrgX - btnRadX, btnLLEFTY = btnOrgY;
    static constexpr float btnLRIGHTX = btnOrgX + btnRadX, btnLRIGHTY = btnOrgY;
    static constexpr float camOrgX = 0.0f, camOrgY = -320.0f, camRadX = 180.0f, camRadY = 40.0f;
    static constexpr float camCtrlUPX = camOrgX, camCtrlUPY = camOrgY + camRadY;
    static constexpr float camCtrlDOWNX = camOrgX, camCtrlDOWNY = camOrgY - camRadY;
    static constexpr float camCtrlLEFTX = camOrgX - camRadX, camCtrlLEFTY = camOrgY;
    static constexpr float camCtrlRIGHTX = camOrgX + camRadX, camCtrlRIGHTY = camOrgY;
    static constexpr float camCtrlW = 128.0f, camCtrlH = 64.0f;  // the wide ones
    static constexpr float camCtrlSW = 64.0f, camCtrlSH = 64.0f;

    static constexpr const char* kFieldScene = "KXMain";
    static constexpr float rotationAngleSpeedX = 30.0f;
    static constexpr float rotationAngleSpeedY = 100.0f;
    static constexpr float camXadd = 0.45f;
    static constexpr float camYadd = 0.25f;
    /// Frames without a camera button after which the camera offset returns to zero.
    static constexpr int kCamResetFrames = 6;

    VConsolePad();

    /// The live pad, or null.
    static engine::Link<VConsolePad> Get();

    engine::Vec2 direction() const { return m_directionValue; }
    void set_direction(engine::Vec2 value);
    bool isAnyMove = false;

    void InitCam();
    static engine::Rect ConvertLTRect(engine::Vec2 centre, engine::Vec2 size);

    void PadLeftButton(int dir, int opt2);
    void CamCtrlButton(int dir, int opt2);
    /// Turns the field camera by the offset, on the axes that are enabled.
    void MoveViewDirection(engine::Vec2 offset, bool hEnable, bool vEnable) const;

    /// Draws a repeat button; while it is held, answers true and calls `callback`, if there is one, with the value and
    /// 0.
    static bool DispConsolePadRepeatButton(engine::Rect rect, std::string_view text, int value,
                                           const ButtonRepeatDelegate& callback);

    /// Draws a button and, while it is held, calls the handler that it is given.
    using DrawButton = std::function<void(const VConsolePadButton& button, const ButtonRepeatDelegate& handler)>;
    /// What the drawing does once its gate is passed: every button in table order, direction buttons first, and then
    /// the frame's direction and camera turn.
    void Frame(const DrawButton& draw);

    /// Frames drawn by any pad.
    static inline int camCnt = 0;

    const std::array<VConsolePadButton, 4>& padLeftBtn() const { return m_padLeftBtn; }
    const std::array<VConsolePadButton, 4>& camCtrlBtn() const { return m_camCtrlBtn; }
    engine::Vec2 totalCam() const { return m_totalCam; }
    engine::Vec2 addCam() const { return m_addCam; }
    bool hEnable() const { return m_hEnable; }
    bool vEnable() const { return m_vEnable; }
    float moveScale() const { return m_moveScale; }

    /// Whether the pad draws: its switch on, in the field's scene.
    static bool Gate(bool switchOn, std::string_view sceneName) { return switchOn && sceneName == kFieldScene; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnGui() override;

    std::array<VConsolePadButton, 4> m_padLeftBtn;
    std::array<VConsolePadButton, 4> m_camCtrlBtn;
    engine::Vec2 m_directionValue{0.0f};
    bool updateDirection = false;  // a direction button was held in this frame
    float m_moveScale = 0.0f;
    engine::Vec2 m_addCam{0.0f}, m_totalCam{0.0f};
    bool m_hEnable = false, m_vEnable = false;
    bool updateCamCtrl = false;  // a camera button was held in this frame
    int resetCamCnt = 0;         // frames since the last camera button
};

}  // namespace kx
