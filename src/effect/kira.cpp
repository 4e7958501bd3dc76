/*
 * Emits glitter from a character's hands and manages the particle object that shows it.
 * CKira::Setup has to come before Step and Draw, which do nothing until then. Step counts down a
 * fixed table of slots and fills at most one free slot per call. Draw hands the on/off state to
 * StageGlitterEffect, which keeps its object active until the last particle is gone.
 */
#include "effect/kira.hpp"

#include "app/app.hpp"
#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "effect/particle_template.hpp"
#include "port/c_runtime.hpp"

namespace kx {
namespace {

float Below(int limit) { return static_cast<float>(Conversion::rand() % limit); }

}  // namespace

void StageGlitterEffect::Setup(std::string_view templateName, engine::Object* parent) {
    // A repeated Setup replaces the earlier particle object instead of adding a second.
    Cleanup();
    game_object = InstantiateParticles(templateName, parent);
    if (game_object) game_object->ResetLocalTransform();
}

void StageGlitterEffect::Cleanup() {
    if (game_object) std::exchange(game_object, nullptr)->Destroy();
}

void StageGlitterEffect::Draw() {
    const auto particles = particleSystem();
    if (!particles) return;
    particles->emissionEnabled = active;
    game_object->set_active(active || particles->IsAlive());
}

void CKira::Init() {
    m_chara = nullptr;
    m_bSetup = false;
    m_effect.Cleanup();
}

void CKira::Setup(Ref<CCharacter2> chara, const mgCStack*, const BytePtr&, int, int) {
    if (!chara) return;
    m_chara = std::move(chara);
    const auto model = m_chara->stageCharacter;
    m_effect.Setup("WeatherParticleSystems/GlitterParticleSystem", model ? &model->object() : nullptr);
    // The stream starts switched off, so On has to follow Setup.
    m_bAdd = false;
    m_bSetup = true;
}

Vec3 CKira::HandOffset(std::string_view frameName) const {
    const Ref<mgCFrame> hand = m_chara->GetFrame(frameName);
    if (!hand || !hand->stageNode || !m_chara->stageCharacter) return {};
    const engine::Object& model = m_chara->stageCharacter->object();
    // Turns the world-space distance into the model's axes, because the particle object is a child
    // of the model.
    return glm::inverse(model.rotation()) * (hand->stageNode->position() - model.position());
}

void CKira::Step() {
    if (!m_bSetup) return;
    for (std::int16_t& steps : m_cnt) {
        if (steps > 0) --steps;
    }
    // A slot at zero is free. With none free, or while switched off, nothing is emitted, but the
    // countdown above has still run.
    const auto slot = std::ranges::find(m_cnt, 0);
    if (!m_bAdd || slot == m_cnt.end()) return;
    *slot = static_cast<std::int16_t>(engine::Divide(LIFE_TIME, static_cast<int>(App::FrameRate60)));

    engine::ParticleSystem::Particle particle;
    // Scatters x from -0.4 to 0.5 and y from -0.19 to 0.2 around the hand.
    particle.position = Vec3{(5.0f - Below(10)) / 10.0f, (20.0f - Below(40)) / 100.0f, 0.0f};
    particle.position += HandOffset((slot - m_cnt.begin()) % 2 == 0 ? "WR41" : "WL41");
    particle.velocity = {0.0f, 0.0f, -3.0f - Below(3)};
    particle.size = (Below(30) + 10.0f) / 100.0f;
    // Converts the slot's steps to seconds, so that particle and slot run out together.
    particle.lifetime = static_cast<float>(*slot) / static_cast<float>(App::FixedFrameRate);
    particle.color = Color::FromVector(Vec4(Vec3(1.0f - Below(64) / kFullIntensity), 1.0f));
    if (const auto particles = m_effect.particleSystem()) particles->Emit(particle);
}

void CKira::Draw() {
    if (!m_bSetup) return;
    m_effect.active = m_bAdd;
    m_effect.Draw();
}

}  // namespace kx
