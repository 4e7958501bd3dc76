/*
 * Looks up each configured clip's state by name in the Animation on the same object and writes the
 * configured speed to it.
 */
#include "chara/motion/tweak_animation_speed.hpp"

namespace kx {

void TweakAnimationSpeed::Setting::Describe(engine::Class<Setting>& c) {
    c.Field("clip", &Setting::clip);
    c.Field("speed", &Setting::speed);
}

void TweakAnimationSpeed::Describe(engine::Class<TweakAnimationSpeed>& c) {
    c.Field("runtimeUpdate", &TweakAnimationSpeed::runtimeUpdate);
    c.Field("animSettings", &TweakAnimationSpeed::animSettings);
}

void TweakAnimationSpeed::OnStart() {
    Apply();
    // Without `runtimeUpdate` the one pass above is enough, so the component switches itself off.
    set_enabled(runtimeUpdate);
}

void TweakAnimationSpeed::Apply() const {
    const auto animation = object().Get<engine::Animation>();
    for (const Setting& setting : animSettings) {
        // An unset clip, or one without a state in the Animation, is skipped.
        if (const auto state = animation && setting.clip ? animation->State(setting.clip->name) : nullptr)
            state->speed = setting.speed;
    }
}

}  // namespace kx
