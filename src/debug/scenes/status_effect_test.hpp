#pragma once

#include <array>
#include <optional>

#include "effect/effect_parts_data.hpp"
#include "engine/gui/gui.hpp"

namespace kx {

class mgCDrawPrim;

/// The life that the status-effect overlay gives a particle it starts, as the test scene last set it.
namespace TestStrangeStatusStatic {
inline constexpr int EFFECT_LIST_MAX = 32;
int DebutEnableTimer();
void SetDebutEnableTimer(int frames);
}  // namespace TestStrangeStatusStatic

/// The battle's status-effect overlay by hand: four sleep particles rise from `m_pos`, the primary button starts an
/// overlay record, the secondary one frees them all; one textured quad is queued on the primitive list each frame.
class TestStrangeStatus : public engine::gui::Drawer {
public:
    static void Describe(engine::Class<TestStrangeStatus>& c);
    static constexpr int kRecords = 32;

    int enableTimer = 100;
    bool m_drawflag = false;  // not read
    std::int8_t m_fadeflag = 0;
    STATUS_EFF m_type = STATUS_EFF::NONE;
    Vec3 m_pos{0.0f};
    int m_generate_wait_cnt = 0;
    int m_count = 0;
    Link<engine::Camera> m_cam;
    Ref<engine::Material> m_Mtl;
    float calcBaseWidth = 196.0f, calcBaseHeight = 128.0f;

    std::array<STATUS_EFFECT_PARAM, 12> m_param;
    std::array<EffectPartsData, kRecords> effList;
    std::array<Vec3, 4> m_VtxArray{};
    std::array<Vec2, 4> m_UvArray{};

    void InitStrangeStatus();
    void CreateEffect(float x, float y, float z, STATUS_EFF type);
    /// The first record in list order that is free, or none.
    std::optional<int> SearchEmptyEffectlist() const;
    void InitEffectlist();
    void DeleteAllEffect() { InitEffectlist(); }
    void DrawList() const;
    void SetInfo(STATUS_EFF type);
    /// Always a sleep, whatever is asked.
    void SetStrangeStatus(float x, float y, float z, STATUS_EFF type, int subInfo);
    void StrangeStep();
    void SettingVtx();
    void SettingUV();
    void UpdateList();
    static bool StrangeCheckEnd() { return true; }
    void CalcSpritePosConsoletoStage(Vec3& out, float x, float y) const;
    static void CalcSpriteUVConsoletoStage(Vec2& out, float x, float y, float width, float height);
    /// Whole-number quotients of the screen's sides, so 0 on a screen wider than tall.
    static int CalcGLSquareHeight(int width);
    static int CalcGLSquareWidth(int height);

    /// The quad queued by the last frame.
    const Ref<mgCDrawPrim>& dprim() const { return dprimPtr; }

private:
    void OnCreate() override;
    void OnStart() override { InitStrangeStatus(); }
    void OnUpdate() override;
    // Queued primitives are drawn once the scene has been.
    void OnGui() override;

    Ref<mgCDrawPrim> dprimPtr;
};

/// Placeholders of effect creation and of a touch's sound.
class TestEffectCreate : public engine::Component {
public:
    static void Describe(engine::Class<TestEffectCreate>& c);
    static constexpr const char* kLine = "CreateEffectStart!";
    void CreateEffect();
};

class TestEffectManager : public engine::Component {
public:
    static void Describe(engine::Class<TestEffectManager>& c);
    void CreateEffect() {}
};

class TestTouchPlaySound : public engine::Component {
public:
    static void Describe(engine::Class<TestTouchPlaySound>&) {}
};

}  // namespace kx
