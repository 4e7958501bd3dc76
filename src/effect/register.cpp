#include "effect/register.hpp"

#include "effect/image_effect_cameras.hpp"
#include "effect/screen_effect_fade_color.hpp"
#include "engine/scene/class.hpp"

namespace kx {

void RegisterEffectClasses() {
    using engine::RegisterClass;
    RegisterClass<ImageEffectComponent>("ImageEffectComponent");
    RegisterClass<ImageEffectDraw>("ImageEffectDraw");
    RegisterClass<ScreenEffectFadeColor>("ScreenEffectFadeColor");
}

}  // namespace kx
