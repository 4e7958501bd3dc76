#pragma once

#include <array>

#include "engine/render/particle_system.hpp"
#include "port/byte_ptr.hpp"
#include "port/mg_memory.hpp"

namespace kx {

class CCharacter2;

/// One copy of the glitter's particle template.
class StageGlitterEffect {
public:
    void Setup(std::string_view templateName, engine::Object* parent);
    void Cleanup();
    /// Shows it while it is `active` or has particles left.
    void Draw();
    // Null until it is set up.
    Link<engine::Object> transform() const { return game_object; }
    Link<engine::ParticleSystem> particleSystem() const {
        return game_object ? game_object->Get<engine::ParticleSystem>() : nullptr;
    }

    bool active = false;

private:
    Link<engine::Object> game_object;
};

/// The glitter that streams from a flying character's hands.
class CKira {
public:
    static constexpr int KX_KIRA_MAX = 60;
    /// In frames of a sixtieth of a second.
    static constexpr int LIFE_TIME = 25;

    /// Removes it.
    void Init();
    /// Only the character is used; without one nothing happens.
    void Setup(Ref<CCharacter2> chara, const mgCStack* stack = nullptr, const BytePtr& buffer = {}, int position = 0,
               int texb = 0);
    /// While on, emits one particle from each hand in turn.
    void Step();
    void Draw();
    void On() { m_bAdd = true; }
    void Off() { m_bAdd = false; }
    void AddPos(Vec3 /*position*/) {}

    StageGlitterEffect m_effect;

private:
    Vec3 HandOffset(std::string_view frameName) const;

    /// The steps that each particle has left.
    std::array<std::int16_t, KX_KIRA_MAX> m_cnt{};
    bool m_bSetup = false, m_bAdd = false;
    Ref<CCharacter2> m_chara;
};

}  // namespace kx
