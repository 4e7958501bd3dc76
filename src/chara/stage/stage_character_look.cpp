// StageCharacter's shader variants, render order, light and blob shadows.
#include "app/app.hpp"
#include "app/main_component.hpp"
#include "chara/character.hpp"
#include "chara/character_attribute.hpp"
#include "chara/stage_character.hpp"
#include "engine/render/renderer.hpp"
#include "field/chara/character_shadow.hpp"
#include "port/debug.hpp"
#include "port/mglib.hpp"
#include "port/utility.hpp"

namespace kx {
namespace {

using FCS = StageCharacter::FCS;
using namespace Utility::ForRenderQueue;

// Chooses how a character's materials are drawn and keeps its blob shadows. Draw takes the lights
// and the alpha, and a changed alpha goes through ApplyAlpha, which picks the shader variant and
// the render queue offset. Draw also whitens the tints and sets tintPending; the late update then
// multiplies the light in, so the two must run in that order. The shadows are copies under the
// character's object with a queue offset of their own, and they show while both shadowFlg and
// modelActive hold.
constexpr float kOpaqueAlpha = 0.99f;
// The height is a tenth of the radius up to a cap: a size of 0.6 gives radius 0.3 and height 0.03,
// while sizes from 2 up give 0.1.
constexpr float kShadowHeightShare = 0.1f, kHighestShadow = 0.1f;

const engine::PropertyId& TintColor() {
    static const engine::PropertyId id("_TintColor");
    return id;
}

template <class Action>
void ForEachMaterial(std::span<const Link<engine::Renderer>> renderers, Action action) {
    for (const Link<engine::Renderer>& renderer : renderers) {
        if (!renderer) continue;
        for (const Ref<engine::Material>& material : renderer->materials()) {
            if (material) action(*material);
        }
    }
}

/// The shader that a material changes to; nothing when it keeps the one it has.
std::optional<std::string> VariantOf(std::string_view shader, FCS variant) {
    // At most one of these two is filled, since a name cannot end in both suffixes; the base is
    // then the name without its suffix.
    const std::string_view ofRim = StageCharacter::trim_fcs_postfix(shader, StageCharacter::FCS_RIM_POSTFIX);
    const std::string_view ofTrans = StageCharacter::trim_fcs_postfix(shader, StageCharacter::FCS_TRANS_POSTFIX);
    const bool plain = ofRim.empty() && ofTrans.empty();
    std::string base(plain ? shader : ofRim.empty() ? ofTrans : ofRim);
    // ALL goes back to the base name even when the shader is plain already, so that material
    // counts as changed.
    if (variant == FCS::ALL || (variant == FCS::DEFAULT && !plain)) return base;
    if (variant == FCS::RIM && ofRim.empty()) return base.append(StageCharacter::FCS_RIM_POSTFIX);
    // A rim shader is not plain, so it keeps its rim when TRANS is asked for; the other way round,
    // RIM does replace a translucent variant.
    if (variant == FCS::TRANS && plain) return base.append(StageCharacter::FCS_TRANS_POSTFIX);
    return std::nullopt;
}

void SetQueueOffset(const engine::Object* node, int offset) {
    EnumerateRenderQueue(node, [offset](const Param& found) {
        if (found.material.shader) found.material.set_renderQueue(found.material.shader->renderQueue + offset);
    });
}

std::vector<std::string> AttributeList(const std::string& key, CharacterAttribute::TYPE column) {
    const std::string text = App::charaAttr().GetTable(key, column).value_or("");
    std::vector<std::string> pieces;
    // Empty pieces are dropped, so "a//b" gives two entries and a missing table value gives none.
    for (const std::string_view piece : engine::Split(text, '/')) {
        if (!piece.empty()) pieces.emplace_back(piece);
    }
    return pieces;
}

}  // namespace

std::string_view StageCharacter::trim_fcs_postfix(std::string_view name, std::string_view suffix) {
    const std::size_t at = name.find(suffix);
    // The npos test must come first: for a three-letter name and "_rim", npos + 4 wraps round to
    // 3, which equals the name's length. A name such as "x_rim_rim" gives nothing, because the
    // first match does not end it.
    return at != name.npos && at + suffix.size() == name.size() ? name.substr(0, at) : std::string_view();
}

bool StageCharacter::ChangeFlagCombShader(FCS variant) {
    const bool changed = ChangeFlagCombShader(object(), modelRenderers, variant, [](const std::string&) {});
    // The variant is recorded when at least one material took it; otherwise the old value stays
    // and ApplyAlpha tries again at the next change of alpha.
    if (changed) nowFlagComShader = variant;
    return changed;
}

bool StageCharacter::ChangeFlagCombShader(const engine::Object& owner,
                                          std::span<const Link<engine::Renderer>> renderers, FCS variant,
                                          const PutLogWarning& warn) {
    bool changed = false;
    ForEachMaterial(renderers, [&](engine::Material& material) {
        if (!material.shader || !is_fcs_shader(material.shader->name)) return;
        const std::optional<std::string> name = VariantOf(material.shader->name, variant);
        if (!name) return;
        const Ref<engine::Shader> shader = engine::Shader::Find(*name);
        // A material whose variant is missing keeps its shader, and the loop goes on with the
        // others.
        if (!shader) {
            if (warn) warn(owner.name + " シェーダー見つからず [" + *name + "]");
            return;
        }
        // The offset must be read before the shader is swapped: a material 10 above its old
        // shader's queue then ends up 10 above the new one's.
        const int offset = material.renderQueue() - material.shader->renderQueue;
        material.shader = shader;
        material.set_renderQueue(shader->renderQueue + offset);
        changed = true;
    });
    return changed;
}

int StageCharacter::ScnTypeToRenderQueueOffset(SCN_TYPE type, bool opaque) {
    using enum RenderQueueOffset;
    switch (type) {
        case SCN_TYPE::NONE:
        case SCN_TYPE::CHARA:
        case SCN_TYPE::NPC:
        case SCN_TYPE::MONSTER:
        case SCN_TYPE::CAMERA_PASS: return RenderQueueOffsetOf(opaque ? Character : TranslucentCharacter);
        case SCN_TYPE::EFFECT:
        case SCN_TYPE::EFFECT_REFRECT:
        case SCN_TYPE::EFFECT_SHADOW:
        case SCN_TYPE::AFTER_SCRN_EFECT: return RenderQueueOffsetOf(Effect);
        case SCN_TYPE::BEFORE_CHARASHADOW: return RenderQueueOffsetOf(BeforeShadow);
        // Zero leaves the materials at their shader's own queue.
        case SCN_TYPE::MAP_PLACE_SHIP: return 0;
        case SCN_TYPE::TAKA_F_CURSOR: return RenderQueueOffsetOf(Shadow);
    }
    // A value without a case above is logged and gets the offset of an opaque character.
    Debug::LogWarning("type (", type, ") is unknown SCN_TYPE.");
    return RenderQueueOffsetOf(Character);
}

void StageCharacter::SetScnType(SCN_TYPE type) {
    if (std::exchange(scn_type, type) != type) ChangeRenderQueue(type);
}

void StageCharacter::ChangeRenderQueue(int offset) {
    // Materials added since the last change are not noticed here; they need
    // ForceChangeRenderQueue.
    if (offset != render_queue_offset) ForceChangeRenderQueue(offset);
}

void StageCharacter::ForceChangeRenderQueue(int offset) {
    render_queue_offset = offset;
    // This walk also reaches the shadows, which hang under the same object, so their own offset
    // has to be put back afterwards.
    SetQueueOffset(&object(), offset);
    ChangeRenderQueueForShadow();
}

void StageCharacter::ChangeRenderQueueForShadow() {
    for (const Link<engine::Object>& shadow : shadowObjects)
        SetQueueOffset(shadow, RenderQueueOffsetOf(RenderQueueOffset::Shadow));
}

void StageCharacter::Draw(CCharacter& chara) {
    // Set even without a body; PostUpdate uses it up when it shows or hides the model.
    isDraw = true;
    if (const Ref<mgLightInfo>& lights = mglib::mgGetDrawManager().GetLightInfo())
        stageLightColor = lights->GetStageLightColor();
    if (!modelObject) return;

    // The two factors multiply, so 0.5 and 0.5 draw at 0.25.
    const float alpha = chara.GetCharaAlpha() * chara.GetFadeAlpha();
    if (std::exchange(backAlpha, alpha) != alpha) ApplyAlpha(alpha);
    static const engine::PropertyId kRimColor("_RimColor");
    ForEachMaterial(modelRenderers, [&](engine::Material& material) {
        if (material.HasProperty(kRimColor)) material.SetColor(kRimColor, rimColor);
        // White clears the light of the frame before; without it ApplyLightTint would multiply
        // light onto light, frame after frame.
        if (material.HasProperty(TintColor())) material.SetColor(TintColor(), engine::kWhite);
    });
    // The lights taken above replaced the whole colour set, so the alpha has to be put in after
    // them.
    stageLightColor.SetAlpha(alpha);
    tintPending = true;
}

void StageCharacter::RedrawAlpha(float alpha) {
    if (!modelObject) return;
    if (std::exchange(backAlpha, alpha) != alpha) ApplyAlpha(alpha);
    // This reaches the materials through ApplyLightTint, so it has to come between Draw and the
    // late update.
    stageLightColor.SetAlpha(alpha);
}

void StageCharacter::ApplyAlpha(float alpha) {
    const bool opaque = alpha >= kOpaqueAlpha;
    const FCS variant = opaque ? FCS::DEFAULT : FCS::TRANS;
    // A rim variant is kept whatever the alpha, though the queue still follows it. Otherwise 0.98
    // gives TRANS and 0.99 gives DEFAULT.
    if (nowFlagComShader != FCS::RIM && nowFlagComShader != variant) ChangeFlagCombShader(variant);
    ChangeRenderQueue(ScnTypeToRenderQueueOffset(scn_type, opaque));
}

// It multiplies, because a clip may have animated the tint since Draw.
void StageCharacter::ApplyLightTint() {
    // The order of the tests matters: a hidden model leaves tintPending set. Once taken, the flag
    // keeps a second late update without a Draw from multiplying the light in again.
    if (!modelActive || !std::exchange(tintPending, false)) return;
    for (const Link<engine::Renderer>& renderer : modelRenderers) {
        if (!renderer || !renderer->object().activeInScene()) continue;
        ForEachMaterial({&renderer, 1}, [&](engine::Material& material) {
            if (!material.HasProperty(TintColor())) return;
            // The first match wins, so a name holding both marks takes loff_col.
            const Color light = engine::Contains(material.name, "__c0")  ? stageLightColor.loff_col
                                : engine::Contains(material.name, "__t") ? stageLightColor.env_col
                                                                         : stageLightColor.ambient;
            material.SetColor(TintColor(), material.GetColor(TintColor()) * light);
        });
    }
}

Link<engine::Object> StageCharacter::FindTargetObject(std::string_view name) const {
    const Link<engine::Object> found = Utility::FindTransformStartsWith(&object(), name);
    // Falling back to this object gives each listed name a target, which keeps shadowNode in step
    // with shadowSize.
    return found ? found : Link(&object());
}

void StageCharacter::ShadowInstantiate() {
    // The last extension is swapped, so "a/b.x" looks up "a/b.chr"; a path without a dot just
    // gains ".chr".
    const std::string key = skinFilePath.substr(0, skinFilePath.rfind('.')) + ".chr";
    shadowNode.clear();
    shadowSize.clear();
    for (const std::string& name : AttributeList(key, CharacterAttribute::TYPE::SHADOW_NODE))
        shadowNode.push_back(FindTargetObject(name));
    // A size that cannot be parsed becomes 0 and still holds its place, because nodes and sizes
    // are paired by index.
    for (const std::string& size : AttributeList(key, CharacterAttribute::TYPE::SHADOW_SIZE))
        shadowSize.push_back(engine::ParseFloat(size).value_or(0.0f));

    for (const Link<engine::Object>& old : std::exchange(shadowObjects, {})) {
        if (!old) continue;
        // Detached first, so that walks over this object's children no longer meet the old shadow.
        old->SetParent(nullptr);
        old->Destroy();
    }
    const Link<engine::Object> blob = main_::instance ? main_::instance->shadowTemplate : nullptr;
    // Without a template no shadow is made, and entries beyond the shorter of the two lists are
    // ignored.
    for (std::size_t i = 0; blob && i < std::min(shadowNode.size(), shadowSize.size()); ++i) {
        engine::Object& copy = *shadowObjects.emplace_back(blob->Instantiate(&object()));
        Utility::SetParent(copy, &object());
        if (const auto shadow = copy.Get<CharacterShadow>()) {
            shadow->targetObj = shadowNode[i];
            shadow->radius = shadowSize[i] * 0.5f;
            shadow->height = std::min(shadow->radius * kShadowHeightShare, kHighestShadow);
        }
    }
    // A pack without shadow nodes also clears shadowFlg, which then stays off until
    // SetShadowObjActive is called with true.
    SetShadowObjActive(shadowFlg && !shadowNode.empty());
    ChangeRenderQueueForShadow();
}

void StageCharacter::SetShadowObjActive(bool flag) {
    shadowFlg = flag;
    ShowShadows();
}

void StageCharacter::ShowShadows() {
    for (const Link<engine::Object>& shadow : shadowObjects) {
        if (shadow) shadow->set_active(shadowFlg && modelActive);
    }
}

void StageCharacter::RefitShadows() {
    for (const Link<engine::Object>& object : shadowObjects) {
        if (const auto shadow = object ? object->Get<CharacterShadow>() : nullptr) shadow->CanUpdate();
    }
}

}  // namespace kx
