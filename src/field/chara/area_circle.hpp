#pragma once

#include "engine/scene/object.hpp"
#include "port/types.hpp"

namespace kx {

class CCharacter;

/// The ring on the ground under the villager whose balloon the navigator shows. It opens to its radius, shrinks away
/// when closed, or fades when erased. Lengths are in engine units, times in seconds.
class AreaCircle : public engine::Component {
public:
    enum class State : int { Idle = 0, Erase = 1, Open = 2, Close = 3 };

    static constexpr float RingEraseSpeed = 4.0f;
    static constexpr float RingOffsetY = 0.01f;
    /// Of the talk radius when none is given.
    static constexpr float kDefaultRadius = 1.75f;

    /// A parked copy of the main scene's ring; null without a main scene or its ring.
    static Link<AreaCircle> Create();
    static void Delete(Link<AreaCircle> ring);

    /// Puts it under the character's model, `height` above its root.
    void Attach(const CCharacter& chara, float height);
    void Attach(engine::Object& transform, float height);
    /// Parks it again.
    void Detach();
    void ResetState();
    /// The same state again changes nothing.
    void SetState(State s);
    State GetState() const { return state; }
    void SetObjectRadius(float radius);
    /// A share of the alpha that the ring's material has of its own.
    void SetObjectAlpha(float alpha);

    Link<engine::Object> GetRingObject() const { return ringObject; }
    float GetRingAlpha() const { return ringAlpha; }
    float GetNowRadius() const { return nowRadius; }
    float GetNowAlpha() const { return nowAlpha; }
    float GetDefHeight() const { return defHeight; }

    /// The radius that it opens to.
    float circleRadius = kDefaultRadius;

private:
    void OnLateUpdate() override;
    void StopAnimation();
    void PlayAnimation();
    void ApplyToObject();

    Link<engine::Object> ringObject;
    float ringAlpha = 1.0f;
    float nowRadius = 0.0f;
    float nowAlpha = 0.0f;
    float defHeight = 0.0f;
    State state = State::Idle;
};

}  // namespace kx
