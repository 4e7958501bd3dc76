/*
 * Enters the effect components with the engine, each class under a text name. The calls are
 * independent: none uses the result of another, and the alphabetical order only helps reading. A
 * class that is added here also needs the header that declares it among the includes above.
 */
#include "effect/register.hpp"

#include "effect/image_effect_cameras.hpp"
#include "effect/object/billboard.hpp"
#include "effect/object/effect_controller.hpp"
#include "effect/object/effect_texture_anime.hpp"
#include "effect/object/explosion.hpp"
#include "effect/object/make_capture_texture.hpp"
#include "effect/object/shader_swaps.hpp"
#include "effect/screen_effect_fade_color.hpp"
#include "effect/sky.hpp"
#include "effect/weather.hpp"

namespace kx {

void RegisterEffectClasses() {
    using engine::RegisterClass;
    // The name is a separate string that the compiler does not compare with the type. Renaming a
    // class therefore leaves its registered name as it was, and a misspelt name still builds.
    RegisterClass<Billboard>("Billboard");
    RegisterClass<BillboardY>("BillboardY");
    RegisterClass<Billboard_LookAt>("Billboard_LookAt");
    RegisterClass<Billboard_Rotation>("Billboard_Rotation");
    RegisterClass<Billboard_RotationY>("Billboard_RotationY");
    RegisterClass<EffectController>("EffectController");
    RegisterClass<EffectTextureAnime>("EffectTextureAnime");
    RegisterClass<Explosion>("Explosion");
    RegisterClass<FogOverwriter>("FogOverwriter");
    RegisterClass<ImageEffectComponent>("ImageEffectComponent");
    RegisterClass<ImageEffectDraw>("ImageEffectDraw");
    RegisterClass<InitiateShaderReplacement>("InitiateShaderReplacement");
    RegisterClass<InjectLighting>("InjectLighting");
    RegisterClass<InjectMonochrome>("InjectMonochrome");
    RegisterClass<InjectSepia>("InjectSepia");
    RegisterClass<InjectShader>("InjectShader");
    RegisterClass<MakeCaptureTexture>("MakeCaptureTexture");
    RegisterClass<ScreenEffectFadeColor>("ScreenEffectFadeColor");
    RegisterClass<SkyCloudsColors>("SkyCloudsColors");
    RegisterClass<SkyDome>("SkyDome");
    RegisterClass<SkyFarthestPlate>("SkyFarthestPlate");
    RegisterClass<SkyFlagFreeY>("SkyFlagFreeY");
    RegisterClass<SkyRotator>("SkyRotator");
    RegisterClass<SnowSwitcher>("SnowSwitcher");
    RegisterClass<WeatherParticleSystem>("WeatherParticleSystem");
}

}  // namespace kx
