/*
 * Adjusts the light that falls on characters, and decides whether the main characters' limit
 * applies on the current map and in which pass a character is drawn.
 */
#include "app/scene/xscene.hpp"

#include "chara/character2.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/kx_scene_func.hpp"

namespace kx::xscene {
namespace {

constexpr float kLightShare = 0.3f, kAmbientGain = 1.8f;
/// The least ambient light on a character: normally, and with the limit.
constexpr float min_vol[] = {64.0f, 108.0f};

}  // namespace

void GetCharaLightingKx(DirLights& lights, Color& ambient, bool limit) {
    for (DirLight& light : lights) light.ColorScale(kLightShare);
    Vec3 rgb = Vec3(ambient.vector()) * kAmbientGain;
    // All three channels rise by the same amount, which keeps their differences. With the limit,
    // (50, 60, 70) becomes (90, 108, 126) by the gain, then 18 is added to give (108, 126, 144).
    rgb += std::max(min_vol[limit] - std::min({rgb.r, rgb.g, rgb.b}), 0.0f);
    ambient = Color::FromVector({glm::min(rgb, kFullIntensity), ambient.a});
}

bool check_mainchara_light_limmit(int id) {
    const KX_MT type = kx_mapinfo::GetMapSelType(kx_mapjump::GetNowMapNo());
    return id >= 0 && id < kx_scene::SCN_MAIN_CHARA_BODY_NUM && type >= KX_MT::TOWN && type <= KX_MT::SINDEN;
}

bool CheckDrawAlphaScene(const Ref<CCharacter2>& chara, SCN_ST /*status*/, int alphaCheck) {
    // A missing character passes the check in both passes.
    if (!chara) return true;
    const bool opaque = chara->GetCharaAlpha() * chara->GetFadeAlpha() >= 1.0f;
    return alphaCheck == (opaque ? kOpaquePass : kTranslucentPass);
}

}  // namespace kx::xscene
