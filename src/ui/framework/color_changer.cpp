/*
 * Changes the brightness of widgets and of renderer materials, and puts their colours back later.
 * Each colour goes from RGB to HSV, has only its value changed, and returns to RGB with its alpha
 * kept. The colour before a change is stored under its widget, tween or material, and the Revert
 * methods look it up there, so a revert has an effect only after a change made through the same
 * changer.
 */
#include "ui/framework/color_changer.hpp"

#include "engine/ui/tweens.hpp"
#include "port/debug.hpp"

namespace kx {

namespace ColorConvert {

constexpr float kSectorDegrees = 60.0f;

float GetMaxColorValue(float r, float g, float b) { return std::max({r, g, b}); }

float GetMinColorValue(float r, float g, float b) { return std::min({r, g, b}); }

// Hue comes out in degrees from 0 up to but not including 360, saturation as the spread's share of
// the largest channel. Orange (1, 0.5, 0) has distances (0, 0.5, 1), so the hue is (1 - 0.5) * 60
// = 30.
void RgbToHsv(float r, float g, float b, float& h, float& s, float& v) {
    const float max = GetMaxColorValue(r, g, b);
    const float spread = max - GetMinColorValue(r, g, b);
    // A grey has no spread to divide by; zero distances give it hue 0.
    const Vec3 distance = spread == 0.0f ? Vec3() : (max - Vec3(r, g, b)) / spread;
    v = max;
    s = max == 0.0f ? 0.0f : spread / max;
    // Exact comparison works because max is a copy of one of the channels; on a tie red goes
    // before green, and green before blue.
    if (r == max) {
        h = distance.b - distance.g;
    } else if (g == max) {
        h = 2.0f + distance.r - distance.b;
    } else {
        h = 4.0f + distance.g - distance.r;
    }
    h *= kSectorDegrees;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -30, which becomes 330.
    if (h < 0.0f) h += 360.0f;
    if (h >= 360.0f) h = 0.0f;  // a hair below 0 rounds up to a full turn, which would come back as black
}

void RgbToHsv(Color color, float& h, float& s, float& v) { RgbToHsv(color.r, color.g, color.b, h, s, v); }

// The sector picks which channels get the largest, smallest and in-between values, and f is the
// way through it. Hue 30 with s and v at 1 gives sector 0, f 0.5, p 0 and t 0.5, so (1, 0.5, 0).
Color HsvToRgb(float h, float s, float v) {
    const float sector = std::floor(h / kSectorDegrees);
    const float f = h / kSectorDegrees - sector;
    const float p = (1.0f - s) * v, q = (1.0f - f * s) * v, t = (1.0f - (1.0f - f) * s) * v;
    const Color sectors[] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    const int index = engine::ToInt(sector);
    // A hue outside 0 to 360, or 360 itself, has no sector and gives black.
    return engine::HasIndex(sectors, index) ? sectors[index] : engine::kBlack;
}

void HsvToRgb(float h, float s, float v, float& r, float& g, float& b) {
    const Color color = HsvToRgb(h, s, v);
    r = color.r;
    g = color.g;
    b = color.b;
}

}  // namespace ColorConvert

namespace ColorChangerSettings {
namespace {

float _defaultDarknessRate = 0.7f;

}  // namespace

float DEFAULT_DARKNESS_RATE() { return _defaultDarknessRate; }

void set_DEFAULT_DARKNESS_RATE(float rate) {
    Debug::AssertMsg(rate >= 0.0f && rate <= 1.0f, "invalid rate: {0}", rate);
    _defaultDarknessRate = rate;
}

}  // namespace ColorChangerSettings

Color ColorChanger::GetChangeBrightnessColor(Color color, float rate, bool multiply) {
    float hue, saturation, value;
    ColorConvert::RgbToHsv(color, hue, saturation, value);
    Color changed = ColorConvert::HsvToRgb(hue, saturation, multiply ? value * rate : rate);
    changed.a = color.a;
    return changed;
}

void ColorChanger::ChangeBrightness(engine::UIWidget* widget, float rate, bool multiply) {
    if (!widget) return;
    // Must come before the write below, or the changed colour would be stored as the original.
    _originalColorDic.Remember(*widget, widget->color);
    widget->color = GetChangeBrightnessColor(widget->color, rate, multiply);
    ChangeTweens(*widget, rate, multiply);
}

// A colour tween writes colours between its two ends, so both ends need the same change or it
// would bring the old brightness back.
void ColorChanger::ChangeTweens(const engine::UIWidget& widget, float rate, bool multiply) {
    for (engine::TweenColor* tween : widget.object().GetAll<engine::TweenColor>()) {
        if (!tween->enabled()) continue;
        _originalTweenDic.Remember(*tween, {tween->from, tween->to});
        tween->from = GetChangeBrightnessColor(tween->from, rate, multiply);
        tween->to = GetChangeBrightnessColor(tween->to, rate, multiply);
    }
}

void ColorChanger::RevertTweens(const engine::UIWidget& widget) {
    for (engine::TweenColor* tween : widget.object().GetAll<engine::TweenColor>()) {
        // Enabled or not, a tween with stored ends gets them back, so one that stopped since the
        // change is covered too.
        if (const auto ends = _originalTweenDic.Take(tween)) std::tie(tween->from, tween->to) = *ends;
    }
}

void ColorChanger::ChangeBrightness(Widgets widgets, float rate, bool multiply) {
    for (engine::UIWidget* widget : widgets) ChangeBrightness(widget, rate, multiply);
}

void ColorChanger::ChangeBrightnessAutoSearchExclude(Widgets excluded, float rate, bool multiply) {
    ChangeBrightness(FindAllExcept(excluded), rate, multiply);
}

void ColorChanger::Revert(engine::UIWidget* widget) {
    if (!widget) return;
    if (const auto original = _originalColorDic.Take(widget)) widget->color = *original;
    RevertTweens(*widget);
}

void ColorChanger::Revert(Widgets widgets) {
    for (engine::UIWidget* widget : widgets) Revert(widget);
}

// Walks the widgets found in the scene, not the stored entries; one with nothing stored keeps its
// colour.
void ColorChanger::Revert() { Revert(engine::scene::FindAll<engine::UIWidget>()); }

// Replaces only the stored original: the widget looks the same until Revert, which then gives it
// this colour. Without a stored entry nothing happens.
void ColorChanger::RewriteRegisteredWidgetColor(const engine::UIWidget* widget, Color color) {
    if (Color* original = _originalColorDic.Find(widget)) *original = color;
}

void ColorChanger3d::ChangeBrightness(engine::Renderer* renderer, float rate) {
    if (!renderer) return;
    for (const Ref<engine::Material>& material : renderer->materials()) {
        if (!material) continue;
        const Color tint = material->GetColor(COLOR_PROPATY_NAME);
        // Does nothing if the material already has an entry, so after repeated changes Revert
        // still returns to the first tint.
        _originalColorDic.try_emplace(material.shared(), tint);
        material->SetColor(COLOR_PROPATY_NAME, GetChangeBrightnessColor(tint, rate));
    }
}

void ColorChanger3d::ChangeBrightness(Renderers renderers, float rate) {
    for (engine::Renderer* renderer : renderers) ChangeBrightness(renderer, rate);
}

void ColorChanger3d::ChangeBrightnessAutoSearchExclude(Renderers excluded, float rate) {
    ChangeBrightness(FindAllExcept(excluded), rate);
}

void ColorChanger3d::Revert(engine::Renderer* renderer) {
    if (!renderer) return;
    for (const Ref<engine::Material>& material : renderer->materials()) {
        // Taking the entry out lets the next change store the tint of that time; a second revert
        // finds nothing and leaves the material alone.
        if (const auto original = _originalColorDic.extract(material.shared())) {
            material->SetColor(COLOR_PROPATY_NAME, original.mapped());
        }
    }
}

void ColorChanger3d::Revert(Renderers renderers) {
    for (engine::Renderer* renderer : renderers) Revert(renderer);
}

void ColorChanger3d::Revert() { Revert(engine::scene::FindAll<engine::Renderer>()); }

}  // namespace kx
