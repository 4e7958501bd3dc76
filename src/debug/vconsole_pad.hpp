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

    /// One drawn frame with the buttons held as given, in table order; what the drawing does once its gate is passed.
    void Frame(const std::array<bool, 4>& padHeld, const std::array<bool, 4>& camHeld);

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
    bool m_updateDirection = false;
    float m_moveScale = 0.0f;
    engine::Vec2 m_addCam{0.0f}, m_totalCam{0.0f};
    bool m_hEnable = false, m_vEnable = false;
    bool m_updateCamCtrl = false;
    int m_resetCamCnt = 0;
    int m_camCnt = 0;
};

}  // namespace kx
