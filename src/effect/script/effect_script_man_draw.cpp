/*
 * Draws the characters of the effect scripts, in the order of m_scripts, and sets the render queue
 * of an object's mesh materials. The two queue methods share base_render_queue: ChangeRenderQueue
 * overwrites it and AddRenderQueue counts from it.
 */
#include "chara/character2.hpp"
#include "effect/script/effect_script_man.hpp"
#include "engine/render/renderer.hpp"
#include "port/mglib.hpp"

namespace kx {
namespace {

void DrawCharacter(CCharacter2& chara) {
    chara.DrawStep(1.0f);
    chara.DrawDirect();
}

// The light info is shared with whatever is drawn next, so the unlit colour is swapped for the
// environment colour during this one draw and then put back.
void DrawLit(const EFF_SCRIPT& script, mgLightInfo& lights) {
    const float rate = script.effect_bit & eff_escript::EFF_BIT_SHADOW ? eff_escript::EFF_SHADOW_RATE : 1.0f;
    const Color unlit = std::exchange(lights.loff_col, lights.GetEnvColor() * Color{rate, rate, rate, 1.0f});
    DrawCharacter(*script.chara);
    lights.loff_col = unlit;
}

/// Children first.
void ForEachMeshMaterial(engine::Object& object, const std::function<void(engine::Material&)>& visit) {
    for (engine::Object* child : object.childSpan()) ForEachMeshMaterial(*child, visit);
    for (const auto& renderer : object.GetAll<engine::MeshRenderer>()) {
        if (const auto material = renderer->material()) visit(*material);
    }
}

}  // namespace

void CEffectScriptMan::Draw() {
    const Ref<mgLightInfo> lights = mglib::mgGetDrawManager().GetLightInfo();
    for (const Ref<EFF_SCRIPT>& script : m_scripts) {
        if (!script->chara || script->pause == PAUSE_TYPE_ALL || script->pause == PAUSE_TYPE_DRAW) continue;
        if (script->light_flag && lights) {
            DrawLit(*script, *lights);
        } else {
            DrawCharacter(*script->chara);
        }
    }
}

void CEffectScriptMan::ChangeRenderQueue(engine::Object& object, int queueVal) {
    ForEachMeshMaterial(object, [=](engine::Material& material) { material.set_renderQueue(queueVal); });
    base_render_queue = queueVal;
}

void CEffectScriptMan::AddRenderQueue(engine::Object& object, int addVal) {
    ForEachMeshMaterial(object, [&](engine::Material& material) {
        // Only the first material met can supply the base. With none set, materials at 3000 and
        // 3005 and an addVal of 2 both end at 3002, and a second call gives 3002 again instead of
        // adding up.
        if (base_render_queue == RENDER_QUEUE_NONE) base_render_queue = material.renderQueue();
        material.set_renderQueue(base_render_queue + addVal);
    });
}

}  // namespace kx
