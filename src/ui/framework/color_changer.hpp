#pragma once

#include "engine/render/renderer.hpp"
#include "engine/ui/ui_widget.hpp"
#include "ui/framework/original_values.hpp"

namespace engine {
class TweenColor;
}

namespace kx {

/// Hue is in degrees, from 0 to below 360; saturation and value run from 0 to 1.
namespace ColorConvert {

float GetMaxColorValue(float r, float g, float b);
float GetMinColorValue(float r, float g, float b);
void RgbToHsv(float r, float g, float b, float& h, float& s, float& v);
void RgbToHsv(Color color, float& h, float& s, float& v);
/// Black for a hue out of range.
Color HsvToRgb(float h, float s, float v);
void HsvToRgb(float h, float s, float v, float& r, float& g, float& b);

}  // namespace ColorConvert

namespace ColorChangerSettings {

/// The brightness of what is dimmed.
float DEFAULT_DARKNESS_RATE();
void set_DEFAULT_DARKNESS_RATE(float rate);

}  // namespace ColorChangerSettings

/// Dims widgets by the HSV value of their colours, and remembers each one's colour from before its first change.
/// `rate` is the new value, or with `multiply` a factor on the present one. Null widgets are skipped. A colour tween
/// that plays on a widget's object (a badge that pulses) would write the widget's colour over in its next step, so
/// its two ends are changed and given back with the widget.
class ColorChanger {
public:
    using Widgets = std::span<const Link<engine::UIWidget>>;

    static Color GetChangeBrightnessColor(Color color, float rate, bool multiply);
    static Color CalChangeBrightnessColor(Color color, float rate, bool multiply) {
        return GetChangeBrightnessColor(color, rate, multiply);
    }

    void ChangeBrightness(engine::UIWidget* widget, float rate, bool multiply);
    void ChangeBrightness(Widgets widgets, float rate, bool multiply);
    /// Every active widget of the scene.
    void ChangeBrightnessAutoSearch(float rate, bool multiply) {
        ChangeBrightnessAutoSearchExclude({}, rate, multiply);
    }
    void ChangeBrightnessAutoSearchExclude(Widgets excluded, float rate, bool multiply);

    void Revert(engine::UIWidget* widget);
    void Revert(Widgets widgets);
    /// Every active widget of the scene; a hidden one stays changed until a later call.
    void Revert();

    /// Changes what Revert will restore. Nothing for a widget that is not changed.
    void RewriteRegisteredWidgetColor(const engine::UIWidget* widget, Color color);
    /// The colour the widget had before its first change; null when it is not changed.
    const Color* RegisteredWidgetColor(const engine::UIWidget* widget) { return _originalColorDic.Find(widget); }

private:
    void ChangeTweens(const engine::UIWidget& widget, float rate, bool multiply);
    void RevertTweens(const engine::UIWidget& widget);

    OriginalValues<engine::UIWidget, Color> _originalColorDic;
    /// The ends of each tween, from and to.
    OriginalValues<engine::TweenColor, std::pair<Color, Color>> _originalTweenDic;
};

/// The same for the tint of the models shown in menus.
class ColorChanger3d {
public:
    using Renderers = std::span<const Link<engine::Renderer>>;

    static constexpr const char* COLOR_PROPATY_NAME = "_TintColor";

    static Color GetChangeBrightnessColor(Color color, float rate) {
        return ColorChanger::GetChangeBrightnessColor(color, rate, false);
    }
    static Color CalChangeBrightnessColor(Color color, float rate) { return GetChangeBrightnessColor(color, rate); }

    void ChangeBrightness(engine::Renderer* renderer, float rate);
    void ChangeBrightness(Renderers renderers, float rate);
    void ChangeBrightnessAutoSearch(float rate) { ChangeBrightnessAutoSearchExclude({}, rate); }
    void ChangeBrightnessAutoSearchExclude(Renderers excluded, float rate);

    void Revert(engine::Renderer* renderer);
    void Revert(Renderers renderers);
    void Revert();

private:
    std::map<std::shared_ptr<engine::Material>, Color> _originalColorDic;
};

}  // namespace kx
