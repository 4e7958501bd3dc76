#pragma once

#include "engine/anim/animation.hpp"
#include "port/types.hpp"

namespace kx {

/// Sets the speeds of clips of the Animation on its object: at the start, and with `runtimeUpdate` in every frame.
class TweakAnimationSpeed : public engine::Component {
public:
    struct Setting {
        static void Describe(engine::Class<Setting>& c);

        Ref<engine::AnimationClip> clip;
        float speed = 0.0f;
    };

    static void Describe(engine::Class<TweakAnimationSpeed>& c);

    bool runtimeUpdate = false;
    std::vector<Setting> animSettings;

private:
    void OnStart() override;
    void OnUpdate() override { Apply(); }
    void Apply() const;
};

}  // namespace kx
