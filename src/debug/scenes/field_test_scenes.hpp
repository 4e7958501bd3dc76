#pragma once

#include <array>
#include <string>

#include "engine/gui/gui.hpp"

/// Small test scenes of single features of the field: sky domes fading into one another, a mirror switched on and
/// off, a free test character on the ground, a 16:9 preview of the game's camera and a read-out of the touches.
namespace kx {

class BattleDamagePopRunner;

/// The battle's damage numbers and HP counter by hand: the primary button pops six numbers of each kind, the secondary
/// a counter, the middle one clears them; nothing without the numbers' runner.
class TestPopDamage : public engine::Component {
public:
    static void Describe(engine::Class<TestPopDamage>& c);
    static constexpr int kValue = 987;
    engine::Link<BattleDamagePopRunner> dmgPopManager;
    engine::Vec2 textPos{0.5f, 0.8f};
    int DispPopType = 1;  // not read

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// Makes every material below it as transparent as the mouse is far across the screen.
class SetCharacterAlpha : public engine::Component {
public:
    static void Describe(engine::Class<SetCharacterAlpha>& c);
    float alpha = 0.5f;

private:
    void OnUpdate() override;
};

/// Cross-fades four sky domes, the descendants named "sky0" to "sky3"; a click chooses the next. A missing sky is
/// stepped over.
class SkyFade : public engine::Component {
public:
    static void Describe(engine::Class<SkyFade>& c);
    static constexpr int kSkies = 4;
    static constexpr float kFadeStep = 0.01f;  // a full fade takes 100 frames

    void setSelectedSky(int index) { selected_sky = index; }
    void fadeSkies();

    int selected_sky = 0;
    std::array<engine::Link<engine::Object>, kSkies> skies;
    std::array<float, kSkies> alpha_array{};

private:
    void OnStart() override;
    void OnUpdate() override;
};

/// Switches the drawing of the object named "Mirror" at each click, and in every frame while the screen is touched.
class ToggleReflection : public engine::Component {
public:
    static void Describe(engine::Class<ToggleReflection>& c);
    bool toggle = true;
    engine::Link<engine::Object> mirror;

private:
    void OnStart() override;
    void OnUpdate() override;
};

/// A test character steered by the mouse and by touches, kept one unit above the ground below it.
class ControlPlayer : public engine::Component {
public:
    static void Describe(engine::Class<ControlPlayer>& c);
    static constexpr float kDamping = 0.95f;
    float angle = 0.0f;   // degrees
    float dangle = 0.0f;  // degrees a frame
    float speed = 0.0f;   // scene units a frame

private:
    void OnUpdate() override;
};

/// Copies the game's active camera, with the field of view widened from 3:2 to 16:9.
class _916PreviewCam : public engine::Component {
public:
    static void Describe(engine::Class<_916PreviewCam>& c);
    static constexpr float kWiden = 32.0f / 27.0f;

private:
    void OnUpdate() override;
};

/// The frame count and up to five touches, in a text area over the screen.
class TestTouch : public engine::gui::Drawer {
public:
    static void Describe(engine::Class<TestTouch>& c);
    static constexpr int kSlots = 5;

    struct Slot {
        engine::Vec2 position{0.0f};
    };

    /// "Touch[n] (x,y)" and a line break, with two decimals.
    std::string DrawTouchInfo(int n) const;
    std::string Text() const;

    int counter = 0;
    int touchCountNum = 0;
    std::array<Slot, kSlots> touchDim{};

private:
    void OnUpdate() override;
    void OnGui() override;
};

}  // namespace kx
