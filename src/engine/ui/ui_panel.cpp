/*
 * Keeps the enabled panels in the shared draw list and works out the rectangle that they clip to.
 * ClipOf walks the same list, so a panel that is disabled stops clipping what is below it.
 */
#include "engine/ui/ui_panel.hpp"

#include "engine/ui/ui_draw_list.hpp"

namespace engine {
namespace {

Rect Intersection(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    // Rectangles that do not meet get a size of 0, not a negative one: spans 0 to 2 and 5 to 6
    // give 2 - 5 = -3, raised to 0.
    return {x, y, std::max(std::min(a.xMax(), b.xMax()) - x, 0.0f), std::max(std::min(a.yMax(), b.yMax()) - y, 0.0f)};
}

}  // namespace

std::span<const EnumName<UIPanel::Clipping>> EnumNames(UIPanel::Clipping) {
    using enum UIPanel::Clipping;
    static constexpr EnumName<UIPanel::Clipping> kNames[] = {{"None", None}, {"HardClip", HardClip}};
    return kNames;
}

void UIPanel::Describe(Class<UIPanel>& c) {
    c.Field("clipping", &UIPanel::clipping);
    c.Field("clipRange", &UIPanel::clipRange);
}

std::optional<Rect> UIPanel::worldClip() const {
    if (clipping == Clipping::None) return std::nullopt;
    const Bounds local{{clipRange.x, clipRange.y, 0.0f}, {clipRange.z, clipRange.w, 0.0f}};
    const Bounds world = local.Transformed(object().worldMatrix());
    return Rect{world.min().x, world.min().y, world.size.x, world.size.y};
}

std::optional<Rect> UIPanel::ClipOf(const Object& object) {
    std::optional<Rect> clip;
    for (const UIPanel* panel : UIDrawList::Get().panels()) {
        const auto own = panel->worldClip();
        // Panels without clipping are passed over, so no value means uncut, while an empty
        // rectangle means that nothing is left to see.
        if (own && object.IsWithin(&panel->object())) clip = clip ? Intersection(*clip, *own) : *own;
    }
    return clip;
}

void UIPanel::OnEnable() { UIDrawList::Get().Add(*this); }

void UIPanel::OnDisable() { UIDrawList::Get().Remove(*this); }

}  // namespace engine
