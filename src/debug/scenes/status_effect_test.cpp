#include "debug/scenes/status_effect_test.hpp"

#include "engine/core/clock.hpp"
#include "engine/host/input.hpp"
#include "engine/host/screen.hpp"
#include "engine/scene/class.hpp"
#include "port/debug.hpp"
#include "port/gl.hpp"
#include "port/mg_calc.hpp"
#include "port/mg_def.hpp"
#include "port/mg_draw_prim.hpp"

namespace kx {

namespace {

constexpr int kParticles = 4;
constexpr int kOpaque = 128;
constexpr std::int16_t kParticleLife = 72;
constexpr int kFadingLife = 39;  // from here on down a particle fades
constexpr int kFadeStep = 6;
constexpr float kCorner = 0.05f;  // a particle's quad, as a fraction of the screen

struct Holder {
    int debutEnableTimer = 100;
};
Holder& holder() { return engine::Immortal<Holder>(); }

}  // namespace

int TestStrangeStatusStatic::DebutEnableTimer() { return holder().debutEnableTimer; }
void TestStrangeStatusStatic::SetDebutEnableTimer(int frames) { holder().debutEnableTimer = frames; }

void TestStrangeStatus::Describe(engine::Class<TestStrangeStatus>& c) {
    c.Field("enableTimer", &TestStrangeStatus::enableTimer);
    c.Field("m_type", &TestStrangeStatus::m_type);
    c.Field("m_pos", &TestStrangeStatus::m_pos);
    c.Field("m_generate_wait_cnt", &TestStrangeStatus::m_generate_wait_cnt);
    c.Field("m_cam", &TestStrangeStatus::m_cam);
    c.Field("m_Mtl", &TestStrangeStatus::m_Mtl);
    c.Operation("DeleteAllEffect", &TestStrangeStatus::DeleteAllEffect);
    c.Operation("DrawList", &TestStrangeStatus::DrawList);
}

void TestStrangeStatus::OnCreate() {
    engine::clock::SetTargetFrameRate(30);
    dprimPtr = engine::MakeRef<mgCDrawPrim>();
}

void TestStrangeStatus::InitStrangeStatus() {
    m_VtxArray.fill(Vec3(0.0f));
    m_UvArray.fill(Vec2(0.0f));
    for (STATUS_EFFECT_PARAM& particle : m_param) {
        particle.m_pos = Vec3(0.0f);
        particle.m_amplitude = 1.0f;
        particle.m_alpha = kOpaque;
        particle.m_sub_alpha = 0;
        particle.m_angle = 0.0f;
        particle.m_scale = 1.0f;
        particle.m_rotate = 0.0f;
        particle.m_life_count = 0;
    }
}

void TestStrangeStatus::OnUpdate() {
    TestStrangeStatusStatic::SetDebutEnableTimer(enableTimer);
    gl::Clear();
    StrangeStep();
    UpdateList();
    if (engine::input::WasMouseButtonPressed(0)) CreateEffect(96.0f, 64.0f, 0.0f, STATUS_EFF::SLEEP);
    if (engine::input::WasMouseButtonPressed(1)) InitEffectlist();
}

void TestStrangeStatus::OnGui() { gl::Draw(); }

void TestStrangeStatus::CreateEffect(float x, float y, float z, STATUS_EFF type) {
    const auto free = SearchEmptyEffectlist();
    if (!free) return;
    m_pos = {x, y, z};
    effList[static_cast<std::size_t>(*free)].SetEffectInfo(m_Mtl, m_cam, type, x, y, z);
}

std::optional<int> TestStrangeStatus::SearchEmptyEffectlist() const {
    for (int index = 0; index < kRecords; ++index) {
        if (effList[static_cast<std::size_t>(index)].type() == STATUS_EFF::NONE) return index;
    }
    return std::nullopt;
}

void TestStrangeStatus::InitEffectlist() {
    for (EffectPartsData& record : effList) record.InitParam();
}

void TestStrangeStatus::DrawList() const {
    for (const EffectPartsData& record : effList) {
        if (record.type() != STATUS_EFF::NONE) record.Draw();
    }
}

void TestStrangeStatus::SetInfo(STATUS_EFF type) {
    m_count = 0;
    STATUS_EFFECT_PARAM& first = m_param[0];
    first.m_pos = Vec3(0.0f);
    first.m_sub_alpha = 0;
    first.m_angle = 0.0f;
    first.m_amplitude = 1.0f;
    first.m_alpha = kOpaque;
    first.m_scale = 1.0f;
    first.m_rotate = 0.0f;
    first.m_life_count = 0;
    m_type = type;
    m_fadeflag = 0;
    if (type != STATUS_EFF::CONFUSE && type != STATUS_EFF::UTTORI) return;
    // The four parts stand a quarter turn apart; a confusion also spins each a quarter turn from the last.
    static constexpr std::array<float, kParticles> kAngles = {mg_calc::PI_2, mg_calc::PI, -mg_calc::PI_2, 0.0f};
    static constexpr std::array<float, kParticles> kSpins = {0.0f, mg_calc::PI_2, mg_calc::PI, -mg_calc::PI_2};
    for (std::size_t index = 0; index < kAngles.size(); ++index) {
        m_param[index].m_angle = kAngles[index];
        m_param[index].m_rotate = type == STATUS_EFF::CONFUSE ? kSpins[index] : 0.0f;
    }
}

void TestStrangeStatus::SetStrangeStatus(float x, float y, float z, STATUS_EFF /*type*/, int /*subInfo*/) {
    SetInfo(STATUS_EFF::SLEEP);
    m_pos = {x, y, z};
    SettingVtx();
    SettingUV();
}

void TestStrangeStatus::StrangeStep() {
    if (m_type == STATUS_EFF::NONE) return;
    if (m_type == STATUS_EFF::SLEEP) {
        const float r = mg_calc::mgRnd();
        for (int index = 0; index < kParticles; ++index) {
            STATUS_EFFECT_PARAM& particle = m_param[static_cast<std::size_t>(index)];
            particle.m_pos.y += 0.1f;
            if (particle.m_life_count >= 1) {
                --particle.m_life_count;
                particle.m_angle = mg_calc::mgAngleLimit(particle.m_angle + 0.15707964f);
                particle.m_rotate += 0.34f;
                particle.m_pos.y += 0.2f;
                particle.m_amplitude += 0.1f;
                particle.m_scale += 0.06f;
                if (particle.m_life_count <= kFadingLife) particle.m_alpha -= kFadeStep;
                if (particle.m_alpha < 0) particle.m_alpha = 0;
            } else if (m_generate_wait_cnt <= 0) {
                particle.m_pos = m_pos;
                particle.m_amplitude = 0.2f + 0.1f * mg_calc::mgRnd();
                particle.m_life_count = kParticleLife;
                particle.m_scale = 2.0f;
                particle.m_rotate = 0.0f;
                particle.m_alpha = kOpaque;
                particle.m_angle = mg_calc::PI - 2.0f * mg_calc::PI * mg_calc::mgRnd();
                m_generate_wait_cnt = 20 - engine::ToInt(r * 10.0f);
            }
        }
    }
    SettingVtx();
    SettingUV();
    if (m_generate_wait_cnt > 0) --m_generate_wait_cnt;
}

void TestStrangeStatus::SettingVtx() {
    for (int corner = 0; corner < kParticles; ++corner) {
        const Vec3& at = m_param[static_cast<std::size_t>(corner)].m_pos;
        m_VtxArray[static_cast<std::size_t>(corner)] = {at.x / calcBaseWidth, at.y / calcBaseHeight, 0.0f};
    }
    m_VtxArray[1].y += kCorner;
    m_VtxArray[2].x += kCorner;
    m_VtxArray[2].y += kCorner;
    m_VtxArray[3].x += kCorner;
}

void TestStrangeStatus::SettingUV() { m_UvArray = {Vec2(0.0f, 0.5f), {0.0f, 0.75f}, {0.25f, 0.75f}, {0.25f, 0.5f}}; }

void TestStrangeStatus::UpdateList() {
    m_VtxArray = {Vec3(0.0f, 0.0f, 0.0f), {640.0f, 0.0f, 0.0f}, {640.0f, 480.0f, 0.0f}, {0.0f, 480.0f, 0.0f}};
    m_UvArray = {Vec2(0.0f, 0.25f), {0.25f, 0.25f}, {0.25f, 0.5f}, {0.0f, 0.5f}};
    mgCDrawPrim& prim = *dprimPtr;
    prim.Init();
    prim.Material(m_Mtl);
    prim.Begin(mg_def::MG_SPRITE);
    prim.Color(255, 255, 255, 255);
    for (std::size_t corner = 0; corner < m_VtxArray.size(); ++corner) {
        prim.TextureCrd(m_UvArray[corner]);
        prim.Vertex4(m_VtxArray[corner]);
    }
    prim.End();
    gl::AddPrim(dprimPtr);
}

void TestStrangeStatus::CalcSpritePosConsoletoStage(Vec3& out, float x, float y) const {
    out = {x / calcBaseWidth, y / calcBaseHeight, 0.0f};
}

void TestStrangeStatus::CalcSpriteUVConsoletoStage(Vec2& out, float x, float y, float width, float height) {
    out = {x / width, y / height};
}

int TestStrangeStatus::CalcGLSquareHeight(int width) {
    return engine::Divide(engine::screen::Height(), engine::screen::Width()) * width;
}

int TestStrangeStatus::CalcGLSquareWidth(int height) {
    return engine::Divide(engine::screen::Width(), engine::screen::Height()) * height;
}

void TestEffectCreate::Describe(engine::Class<TestEffectCreate>& c) {
    c.Operation("CreateEffect", &TestEffectCreate::CreateEffect);
}

void TestEffectCreate::CreateEffect() { Debug::Log(kLine); }

void TestEffectManager::Describe(engine::Class<TestEffectManager>& c) {
    c.Operation("CreateEffect", &TestEffectManager::CreateEffect);
}

}  // namespace kx
