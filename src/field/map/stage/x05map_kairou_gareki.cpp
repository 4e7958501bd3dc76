/*
 * Swaps textures on a list of materials once, when the component starts, according to one saved
 * map flag. The Describe methods expose the list and its entries to the engine by field name.
 */
#include "field/map/stage/x05map_kairou_gareki.hpp"

#include "app/field/kx_main_save.hpp"

namespace kx {
namespace {

constexpr int kRuinedMapFlag = 20;

}  // namespace

void x05mapKairouGareki::ChangerParameter::Describe(engine::Class<ChangerParameter>& c) {
    c.Field("propertyName", &ChangerParameter::propertyName);
    c.Field("textureNormal", &ChangerParameter::textureNormal);
    c.Field("textureGareki", &ChangerParameter::textureGareki);
}

void x05mapKairouGareki::Changer::Describe(engine::Class<Changer>& c) {
    c.Field("target", &Changer::target);
    c.Field("parameters", &Changer::parameters);
}

void x05mapKairouGareki::Describe(engine::Class<x05mapKairouGareki>& c) {
    c.Field("changeList", &x05mapKairouGareki::changeList);
}

void x05mapKairouGareki::OnStart() {
    // Read once: a later change of the flag has no effect on materials already set.
    const bool ruined = kx_main::SaveData().GetMapFlagOnOff(kRuinedMapFlag);
    for (const Changer& changer : changeList) {
        // An entry without a material is skipped, and the rest still apply.
        if (!changer.target) continue;
        for (const ChangerParameter& parameter : changer.parameters) {
            changer.target->SetTexture(parameter.propertyName,
                                       ruined ? parameter.textureGareki : parameter.textureNormal);
        }
    }
    object().Destroy();
}

}  // namespace kx
