#include "field/map/stage/stage_map_piece_base.hpp"

#include "app/app.hpp"
#include "app/stage_main.hpp"
#include "engine/anim/animation.hpp"
#include "engine/render/renderer.hpp"
#include "port/debug.hpp"
#include "port/mglib.hpp"
#include "port/utility.hpp"

namespace kx {
namespace {

using LightColors = mgLightInfo::StageLightColor;

engine::PropertyId prop_name() {
    static const engine::PropertyId id("_TintColor");
    return id;
}

Color LightColors::*LightColorFor(std::string_view materialName) {
    if (engine::Contains(materialName, "__c0")) return &LightColors::loff_col;
    return engine::Contains(materialName, "__t") ? &LightColors::env_col : &LightColors::ambient;
}

/// A material that only adds light, as a pool of light on the ground, hides nothing behind it.
bool AddsLight(const engine::Material& material) {
    return material.shader && material.shader->state.blend == engine::Blend::Add && !material.shader->state.depthWrite;
}

/// One of a renderer's own materials that can be tinted.
struct MaterialData {
    Ref<engine::Material> material;
    /// Of the tint that it came with.
    float alpha;
    Color LightColors::*light_color_type;
};

struct ObjectData {
    Link<engine::Renderer> renderer;
    std::vector<MaterialData> material_list;
    bool has_animation = false;
    bool is_white_reset = false;

    bool active() const { return renderer && renderer->object().activeInScene(); }
};

}  // namespace

Link<engine::Object> StageMapObject::FindChild(const engine::Object& parent, std::string_view name) {
    const auto children = parent.childSpan();
    const auto found = std::ranges::find(children, name, &engine::Object::name);
    return found != children.end() ? *found : nullptr;
}

/// An animation writes its tints on a white base, and the light is then multiplied in.
class StageMapPieceBase::LightColorSetter : public StageMapManager::Updater {
public:
    void Update() override {
        for (ObjectData& object : object_datas) {
            if (!object.has_animation || std::exchange(object.is_white_reset, true)) continue;
            for (const MaterialData& data : object.material_list) data.material->SetColor(prop_name(), engine::kWhite);
        }
    }

    void LateUpdate() override {
        for (ObjectData& object : object_datas) {
            // Without the white base, the light would be multiplied into the last frame's once more.
            if (!object.active() || (object.has_animation && !object.is_white_reset)) continue;
            for (const MaterialData& data : object.material_list) {
                const Color base = object.has_animation ? data.material->GetColor(prop_name()) : engine::kWhite;
                data.material->SetColor(prop_name(), MakeColor(data) * base);
            }
            object.is_white_reset = false;
        }
    }

    std::vector<ObjectData> object_datas;
    LightColors light_color;
    float global_alpha = 1.0f;
    /// The alpha the piece was drawn with before anything in sight was seen through it.
    float own_alpha = 1.0f;

private:
    Color MakeColor(const MaterialData& data) const {
        Color color = light_color.*data.light_color_type;
        // Seen through, a lamp still lights the ground: what only adds light takes no part in hiding anyone.
        color.a = (AddsLight(*data.material) ? own_alpha : global_alpha) * data.alpha;
        return color;
    }
};

StageMapPieceBase::StageMapPieceBase(engine::Object& object) : StageMapObject(object) { CreateMaterialList(); }

StageMapPieceBase::~StageMapPieceBase() {
    if (lightColorSetter) App::stageMain().mapManager.RemoveUpdater(lightColorSetter);
}

bool StageMapPieceBase::HasAnimation(const engine::Object& object) { return object.GetInParents<engine::Animation>(); }

void StageMapPieceBase::CreateMaterialList() {
    std::vector<ObjectData> objectList;
    for (const auto& renderer : Utility::EnumerateComponent<engine::Renderer>(node)) {
        if (renderer->sharedMaterials().empty()) continue;
        ObjectData object{.renderer = renderer, .has_animation = HasAnimation(renderer->object())};
        for (const Ref<engine::Material>& material : renderer->materials()) {
            if (!material || !material->HasProperty(prop_name())) continue;
            object.material_list.push_back(
                {material, material->GetColor(prop_name()).a, LightColorFor(material->name)});
        }
        objectList.push_back(std::move(object));
    }
    if (objectList.empty()) return;
    lightColorSetter = MakeRef<LightColorSetter>();
    lightColorSetter->object_datas = std::move(objectList);
    App::stageMain().mapManager.AddUpdater(lightColorSetter);
}

void StageMapPieceBase::SetLightColor() {
    if (!node || !lightColorSetter) return;
    ApplyAlpha();
    if (const auto& light = mglib::mgGetDrawManager().GetLightInfo())
        lightColorSetter->light_color = light->GetStageLightColor();
}

void StageMapPieceBase::DrawFaint(float alpha) {
    if (!shownNow || globalAlpha <= alpha) return;
    globalAlpha = alpha;
    if (!node || !lightColorSetter) return;
    ApplyAlpha();
    if (alpha > 0.0f) return;
    // Taken out of the picture, it keeps nothing else out of it: drawn with no alpha, its faces would still hide what
    // is drawn after it behind them, the faint people and the rain. Its pool of light stays on the ground.
    for (const ObjectData& object : lightColorSetter->object_datas) {
        if (!object.renderer) continue;
        const auto materials = object.renderer->materials();
        if (std::ranges::none_of(materials, [](const Ref<engine::Material>& m) { return m && AddsLight(*m); }))
            object.renderer->set_enabled(false);
    }
}

float StageMapPieceBase::FaintInSight(bool between, bool cut, float faintest) {
    // A step a frame: faint in four, and once it has stood clear for eight, whole again in twenty, slower than one who
    // stands by a wall sways clear of it and back.
    constexpr float kFading = 0.25f, kReturning = 0.05f;
    constexpr int kLingers = 8;
    inSight = between;
    // What moves, as a lantern carried or set on the water, is drawn as it stands wherever it has come to.
    const Vec3 at = node ? node->position() : Vec3(0.0f);
    if (cut || at != std::exchange(faintAt, at)) {
        faintness = between ? 1.0f : 0.0f;
        faintFor = between ? kLingers : 0;
    } else if (between) {
        faintness = std::min(1.0f, faintness + kFading);
        faintFor = kLingers;
    } else if (faintFor > 0) {
        --faintFor;
    } else {
        faintness = std::max(0.0f, faintness - kReturning);
    }
    return 1.0f - faintness * (1.0f - faintest);
}

void StageMapPieceBase::ApplyAlpha() {
    const bool translucent = globalAlpha < 1.0f;
    if (std::exchange(translucentShaders, translucent) != translucent) {
        const auto renderers = Utility::EnumerateComponent<engine::Renderer>(node);
        // A faint piece is drawn with the faint characters, after the solid ones: drawn before them, it would hide
        // whoever stands behind it although what stands behind it shows.
        const auto shift = [&renderers](int by) {
            for (const auto& renderer : renderers) {
                if (!renderer) continue;
                for (const Ref<engine::Material>& material : renderer->materials()) {
                    if (material && material->shader && StageCharacter::is_fcs_shader(material->shader->name))
                        material->set_renderQueue(material->renderQueue() + by);
                }
            }
        };
        constexpr int kFaint = Utility::ForRenderQueue::RenderQueueOffsetOf(
            Utility::ForRenderQueue::RenderQueueOffset::TranslucentCharacter);
        if (!translucent) shift(-kFaint);
        StageCharacter::ChangeFlagCombShader(*node, renderers,
                                             translucent ? StageCharacter::FCS::TRANS : StageCharacter::FCS::DEFAULT,
                                             [](const std::string& message) { DebugDefs::MapLogWarning(message); });
        if (translucent) shift(kFaint);
    }
    lightColorSetter->global_alpha = globalAlpha;
    lightColorSetter->own_alpha = ownAlpha;
}

void StageMapPieceBase::DrawUpdate() {
    const bool shown = std::exchange(draw, false);
    shownNow = shown;
    if (!lightColorSetter) return;
    for (const ObjectData& object : lightColorSetter->object_datas) {
        if (object.renderer) object.renderer->set_enabled(shown);
    }
}

}  // namespace kx
