/*
 * Replaces the shaders of whole branches of the scene and recolours fog or materials to suit. Swap
 * finds the named objects, changes the materials below them and returns what it changed. The
 * components set it off by a flag or an update count, and clear the flag in the same update so
 * that one request gives one swap. InjectLighting alone keeps the returned materials and goes on
 * updating them.
 */
#include "effect/object/shader_swaps.hpp"

#include "effect/object/materials_of.hpp"
#include "engine/render/fog.hpp"
#include "engine/scene/scene.hpp"

namespace kx {
namespace {

constexpr int kInjectFrame = 30, kInitiateFrame = 10, kLightingInterval = 4;
constexpr std::string_view kLitPlayer = "cx01f";
constexpr Color kDimmed{0.3f, 0.3f, 0.3f, 1.0f};

/// Returns the materials. Those of the named objects themselves stay.
engine::Renderer::Materials Swap(const Ref<engine::Shader>& shader, std::initializer_list<std::string_view> names) {
    engine::Renderer::Materials changed;
    for (const std::string_view name : names) {
        const auto top = engine::scene::Find(name);
        // A name that is not in the scene is skipped, and the others still change.
        if (!top) continue;
        for (const engine::Object* child : top->childSpan())
            std::ranges::copy(MaterialsOf(*child), std::back_inserter(changed));
    }
    for (const auto& material : changed) material->shader = shader;
    return changed;
}

void TintFog(Vec3 tint) {
    Color& fog = engine::Fog::Global().color;
    // Weighs the channels into one brightness and then tints it: red fog (1, 0, 0) with the tint
    // (1, 0.8, 0.6) becomes (0.3, 0.24, 0.18).
    fog = Color::FromVector(Vec4(tint * (0.3f * fog.r + 0.59f * fog.g + 0.11f * fog.b), 1.0f));
}

}  // namespace

void InjectShader::Describe(engine::Class<InjectShader>& c) {
    c.Field("inject", &InjectShader::inject);
    c.Field("myShader", &InjectShader::myShader);
}

void InjectShader::OnUpdate() {
    // The count stands first in the test, so it advances even in an update where `inject` is set.
    if (frame++ == kInjectFrame || inject) Swap(myShader, {"Map", "player", "sky new"});
    inject = false;
}

void InitiateShaderReplacement::OnUpdate() {
    if (frame++ != kInitiateFrame || std::exchange(initialised, true)) return;
    if (const auto injector = object().Get<InjectShader>()) injector->inject = true;
}

void InjectSepia::OnUpdate() {
    if (!std::exchange(inject, false)) return;
    Swap(sepiaShader, {"Map", "player", "sky new"});
    TintFog({1.0f, 0.8f, 0.6f});
}

void InjectMonochrome::OnUpdate() {
    if (!std::exchange(inject, false)) return;
    Swap(monochromeShader, {"Map", "sky new"});
    TintFog(Vec3(1.0f));
}

void InjectLighting::Describe(engine::Class<InjectLighting>& c) {
    c.Field("inject", &InjectLighting::inject);
    c.Field("myShader", &InjectLighting::myShader);
}

void InjectLighting::OnUpdate() {
    if (std::exchange(inject, false)) material_list = Swap(myShader, {"Map", kLitPlayer, "sky new"});
    // Searches the scene only at timer 0, 4, 8 and so on, so the position in the materials can be
    // up to three updates old.
    const auto player = timer++ % kLightingInterval == 0 ? engine::scene::Find(kLitPlayer) : nullptr;
    if (!player) return;
    for (const auto& material : material_list) {
        material->set_color(kDimmed);
        material->SetVector("_PlayerPos", Vec4(player->position(), 0.0f));
    }
}

}  // namespace kx
