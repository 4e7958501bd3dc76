/*
 * Registers the character components with the engine by name. A further component needs its own
 * line here, with its header included and the string spelled like the class.
 */
#include "chara/register.hpp"

#include "chara/face/animate_face.hpp"
#include "chara/face/texture_anime.hpp"
#include "chara/motion/tweak_animation_speed.hpp"
#include "chara/stage_character.hpp"

namespace kx {

void RegisterCharaClasses() {
    engine::RegisterClass<AnimateFace>("AnimateFace");
    engine::RegisterClass<AnimateFace2>("AnimateFace2");
    engine::RegisterClass<StageCharacter>("StageCharacter");
    engine::RegisterClass<TextureAnime>("TextureAnime");
    engine::RegisterClass<TweakAnimationSpeed>("TweakAnimationSpeed");
}

}  // namespace kx
