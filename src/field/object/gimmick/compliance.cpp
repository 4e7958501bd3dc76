/*
 * Makes an object follow a target late in the frame, copying its rotation and position with
 * offsets and, if asked, its visibility. Both components read the target anew on each late update
 * and keep no state of their own between frames. Compliance2 can also copy the scale, and can
 * remove itself when the target is gone.
 */
#include "field/object/gimmick/compliance.hpp"

#include "engine/render/renderer.hpp"
#include "engine/scene/object.hpp"

namespace kx {
namespace {

void EnableRenderers(const engine::Object& root, bool enabled) {
    // Renderers on inactive children are switched too, so they are in the right state when those
    // children come back. The objects themselves stay as active as they were.
    for (const auto& renderer : root.GetAllInTree<engine::Renderer>(engine::Search::InactiveToo)) {
        renderer->set_enabled(enabled);
    }
}

}  // namespace

void Compliance::Describe(engine::Class<Compliance>& c) {
    c.Field("target", &Compliance::target);
    c.Field("offset_position", &Compliance::offset_position);
    c.Field("offset_rotation", &Compliance::offset_rotation);
    c.Field("affect_display", &Compliance::affect_display);
}

void Compliance::SetEnabledForAllRenderer(bool) {
    if (target) EnableRenderers(object(), target->activeInScene());
}

void Compliance::OnLateUpdate() {
    if (!target) return;
    object().set_rotation(target->rotation() * offset_rotation);
    // The offset is added after the rotation and is not turned by it, so a turning target does not
    // swing this object around.
    object().set_position(target->position() + offset_position);
    if (affect_display) SetEnabledForAllRenderer(target->activeInScene());
}

void Compliance2::Describe(engine::Class<Compliance2>& c) {
    c.Field("target", &Compliance2::target);
    c.Field("offsetPosition", &Compliance2::offsetPosition);
    c.Field("offsetRotation", &Compliance2::offsetRotation);
    c.Field("affectPosition", &Compliance2::affectPosition);
    c.Field("affectRotation", &Compliance2::affectRotation);
    c.Field("affectScale", &Compliance2::affectScale);
    c.Field("affectDisplay", &Compliance2::affectDisplay);
    c.Field("thisDestroyIfCutReference", &Compliance2::thisDestroyIfCutReference);
}

void Compliance2::SetEnabledForAllRenderer(bool enabled) { EnableRenderers(object(), enabled); }

void Compliance2::OnLateUpdate() {
    if (!target) {
        if (thisDestroyIfCutReference) Destroy();
        return;
    }
    // A switch that is off leaves that part of the transform untouched, free for other code to
    // set.
    if (affectRotation) object().set_rotation(target->rotation() * offsetRotation);
    if (affectPosition) object().set_position(target->position() + offsetPosition);
    if (affectScale) object().set_localScale(target->worldScale());
    if (affectDisplay) SetEnabledForAllRenderer(target->activeInScene());
}

}  // namespace kx
