#pragma once

#include "event/scene_status.hpp"
#include "port/mg_light.hpp"

namespace kx {
class CCharacter2;
}

/// The sizes of a scene, and its rules for characters. The rules are built in field/map/.
namespace kx::xscene {

inline constexpr int SCN_CHARA_NUM = 192;
inline constexpr int SCN_MAP_NUM = 28;
inline constexpr int SCN_CAMERA_NUM = 8;
inline constexpr int SCN_STACK_NUM = 14;
inline constexpr int SCN_SKY_NUM = 3;

inline constexpr int SCN_STACK_ID_MAIN = 0;
inline constexpr int SCN_STACK_EMPTY = 0;
inline constexpr int SCN_STACK_USED = 1;
inline constexpr int SCN_STACK_FIX = -1;

/// A scene draw attribute: no character is clipped by distance.
inline constexpr int SCN_DRAWCHARA_AT_NEAROFF = 1;

/// Turns a map's lights into a character's. `limit` raises the least ambient light.
void GetCharaLightingKx(DirLights& lights, Color& ambient, bool limit);
/// Whether that character slot gets the raised minimum on the current map.
bool check_mainchara_light_limmit(int id);
/// The alpha checks of the two character passes.
inline constexpr int kTranslucentPass = 1, kOpaquePass = 2;

/// True when this alpha pass must skip the character: in the opaque pass one whose alpha (times its fade alpha) is at
/// least 1, in the translucent pass one below 1; always a missing character, and nothing for another check value.
bool CheckDrawAlphaScene(const Ref<CCharacter2>& chara, SCN_ST status, int alphaCheck);

}  // namespace kx::xscene
