/*
 * Works out where a widget's rectangle lies around its pivot, and keeps the widget in the shared
 * draw list for as long as it is enabled.
 */
#include "engine/ui/ui_widget.hpp"

#include "engine/ui/ui_draw_list.hpp"

namespace engine {

std::span<const EnumName<UIWidget::Pivot>> EnumNames(UIWidget::Pivot) {
    using enum UIWidget::Pivot;
    static constexpr EnumName<UIWidget::Pivot> kNames[] = {
        {"TopLeft", TopLeft},         {"Top", Top},     {"TopRight", TopRight},     {"Left", Left},
        {"Center", Center},           {"Right", Right}, {"BottomLeft", BottomLeft}, {"Bottom", Bottom},
        {"BottomRight", BottomRight},
    };
    return kNames;
}

void UIWidget::Describe(Class<UIWidget>& c) {
    c.Field("color", &UIWidget::color);
    c.Field("pivot", &UIWidget::pivot);
    c.Field("depth", &UIWidget::depth);
    c.Field("visible", &UIWidget::visible);
    c.Field("material", &UIWidget::material);
}

Vec2 UIWidget::pivotFraction() const {
    // Relies on the order of Pivot, three to a row from the top: BottomLeft is 6, so column 0, row
    // 2, and the fraction is (0, 1).
    const int index = static_cast<int>(pivot);
    return Vec2(index % 3, index / 3) * 0.5f;
}

Rect UIWidget::localRect() const {
    const Vec2 size = relativeSize(), fraction = pivotFraction();
    // The fraction runs downwards but local y runs upwards: a top pivot puts the lower edge at
    // -size.y, a bottom pivot at 0.
    return {-fraction.x * size.x, (fraction.y - 1.0f) * size.y, size.x, size.y};
}

void UIWidget::SetSize(Vec2 size) { object().set_localScale({size, object().localScale().z}); }

void UIWidget::OnEnable() { UIDrawList::Get().Add(*this); }

void UIWidget::OnDisable() { UIDrawList::Get().Remove(*this); }

}  // namespace engine
