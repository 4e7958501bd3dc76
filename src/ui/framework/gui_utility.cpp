/*
 * Switches engine objects between usable and greyed out, and makes UI objects from templates that
 * are already loaded. EnableObject runs the brightness, collider and tween steps over one object
 * tree, inactive objects included, and each step can also be called alone. The functions that take
 * a list skip its null entries. Nothing is remembered here between calls.
 */
#include "ui/framework/gui_utility.hpp"

#include "engine/ui/tweens.hpp"
#include "engine/ui/ui_tools.hpp"
#include "port/debug.hpp"
#include "ui/framework/color_changer.hpp"
#include "ui/framework/gui_delay_window.hpp"

namespace kx::GUIUtility {

// The result tells whether a collider was found, not whether it is now enabled.
bool SetEnableCollider(engine::Object* object, bool sw) {
    const auto collider = object ? object->Get<engine::BoxCollider>() : nullptr;
    if (collider) collider->set_enabled(sw);
    return collider;
}

void ChangeColliderEnable(std::span<const Link<engine::BoxCollider>> colliders, bool enable) {
    for (engine::BoxCollider* collider : colliders) {
        if (collider) collider->set_enabled(enable);
    }
}

// The tween step comes last, so the resting colour it sets is not darkened afterwards.
void EnableObject(engine::Object& object, bool enb) {
    EnableObjectColor(object, enb);
    EnableObjectCollider(object, enb);
    EnableObjectTweenColor(object, enb);
}

void EnableObjectColor(engine::Object& object, bool enb) {
    const float rate = enb ? 1.0f : ColorChangerSettings::DEFAULT_DARKNESS_RATE();
    ColorChanger().ChangeBrightness(object.GetAllInTree<engine::UIWidget>(engine::Search::InactiveToo), rate, false);
}

void EnableObjectCollider(engine::Object& object, bool enb) {
    ChangeColliderEnable(object.GetAllInTree<engine::BoxCollider>(engine::Search::InactiveToo), enb);
}

void EnableObjectTweenColor(engine::Object& object, bool enb) {
    for (const auto& tween : object.GetAllInTree<engine::TweenColor>(engine::Search::InactiveToo)) {
        tween->SetEnable(enb);
        // With alpha 0.2 in `from` and 1.0 in `to`, the tween rests at `from`; equal alphas choose
        // `to`.
        if (!enb) tween->set_color(tween->from.a < tween->to.a ? tween->from : tween->to);
    }
}

void SetUIWidgetColor(std::span<const Link<engine::UIWidget>> widgets, float r, float g, float b, float a) {
    for (engine::UIWidget* widget : widgets) {
        if (widget) widget->color = {r, g, b, a};
    }
}

void SetTweenParams(engine::UITweener* tween, engine::Object* receiver, std::string_view method) {
    GUIWindow::SetTweenFinished(tween, receiver, method);
}

Link<engine::Object> CreatePrefabUI(engine::Object* root, std::string_view path, std::string_view layerName,
                                    bool ignoreTrs) {
    const auto prefab = UxResource::Instance->GetPrefabResource(UxResource::ReplacePath(path));
    Debug::Assert(prefab);
    const auto instance = engine::ui_tools::AddChild(root, prefab, ignoreTrs);
    // A layer name that gives a negative number leaves the copy on the layer it got from AddChild.
    if (const int layer = engine::LayerByName(layerName); instance && layer >= 0) instance->SetLayerOfTree(layer);
    return instance;
}

void SafeCreateWindow(GUIDelayWindow* window) {
    if (window && !window->IsCreateWindow) window->CreateStart();
}

}  // namespace kx::GUIUtility
