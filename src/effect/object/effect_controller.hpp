#pragma once

#include "engine/scene/class.hpp"

namespace kx {

/// Delays, faces and removes an object that plays an animation.
class EffectController : public engine::Component {
public:
    static void Describe(engine::Class<EffectController>& c);

    bool isPlaying() const;
    void SetDefaultAnimeAndPlay(std::string_view clip);
    void AnimePlay(std::string_view clip);

    bool lookAtCamera = false;
    /// In seconds.
    float delayTime = 0.0f;
    /// When the animation is over, the object goes, or with `destroyParent` its parent.
    bool autoDestroy = false, destroyParent = false;

private:
    void OnStart() override;
    void OnUpdate() override;

    float delaytimer = 0.0f;
};

}  // namespace kx
