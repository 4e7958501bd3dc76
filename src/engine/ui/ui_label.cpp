#include "engine/ui/ui_label.hpp"

#include "engine/ui/glyph_sheet.hpp"
#include "engine/ui/text_layout.hpp"
#include "engine/ui/ui_localize_params.hpp"

namespace engine {
namespace {

// The dark copies behind the text, offset in units of the character size.
constexpr float kEffectAlpha = 0.75f;
// The copies overlap under the face of the text, so that a label faded to half its opacity would show them through
// its face, grey, on a pale backdrop. They fade by this power of the label's opacity instead: as dark as ever once the
// label is whole, and soon gone from under a face that fades.
constexpr int kEffectFadePower = 4;

float EffectAlpha(float opacity) {
    float alpha = kEffectAlpha;
    for (int i = 0; i < kEffectFadePower; ++i) alpha *= opacity;
    return alpha;
}
constexpr Vec2 kShadowOffsets[] = {{0.04f, -0.07f}};
constexpr Vec2 kOutlineOffsets[] = {{0.055f, 0.055f}, {-0.055f, 0.055f}, {0.055f, -0.055f}, {-0.055f, -0.055f}};

std::span<const Vec2> OffsetsOf(UILabel::Effect effect) {
    if (effect == UILabel::Effect::Shadow) return kShadowOffsets;
    if (effect == UILabel::Effect::Outline) return kOutlineOffsets;
    return {};
}

/// The current record of the nearest parameters that do not pass the question up; null if there is none.
template <class PassesUp>
const UILocalizeParams::Param* FindParam(const Object* from, PassesUp passesUp) {
    while (from) {
        const auto params = from->GetInParents<UILocalizeParams>();
        const UILocalizeParams::Param* param = params ? params->currentParam() : nullptr;
        if (!param || !passesUp(*param)) return param;
        from = params->object().parent();
    }
    return nullptr;
}

}  // namespace

std::span<const EnumName<UILabel::Effect>> EnumNames(UILabel::Effect) {
    using enum UILabel::Effect;
    static constexpr EnumName<UILabel::Effect> kNames[] = {{"None", None}, {"Shadow", Shadow}, {"Outline", Outline}};
    return kNames;
}

void UILabel::Describe(Class<UILabel>& c) {
    c.Base<UIWidget>();
    c.Field("font", &UILabel::font);
    c.Field("text", &UILabel::m_text);
    c.Field("lineWidth", &UILabel::m_lineWidth);
    c.Field("supportEncoding", &UILabel::supportEncoding);
    c.Field("effectStyle", &UILabel::effectStyle);
    c.Field("messageId", &UILabel::messageId);
    c.Field("fitWidth", &UILabel::fitWidth);
    c.Operation("OnUpdateLocalizeParams", &UILabel::OnUpdateLocalizeParams);
}

UILabel::ReplaceDelegate& UILabel::ReplaceFunc() { return Immortal<ReplaceDelegate, UILabel>(); }

void UILabel::OnCreate() {
    if (!m_initialScale) m_initialScale = object().localScale();
}

void UILabel::set_text(std::u16string_view text) {
    if (text == m_text) return;
    m_text = text;
    MarkAsChanged();
    if (!m_text.empty()) LocalizeScale();
}

void UILabel::set_lineWidth(int width) {
    if (width == m_lineWidth) return;
    m_lineWidth = width;
    LocalizeLineWidth();
}

std::u16string UILabel::replacedText() const {
    const std::u16string text = ReplaceAll(m_text, u"\\n", u"\n");
    return ReplaceFunc() ? ReplaceFunc()(text) : text;
}

std::u16string UILabel::processedText() const {
    std::u16string text = replacedText();
    if (supportEncoding) text.resize(text_layout::WithoutCutCode(text).size());
    const float size = std::abs(object().localScale().x);
    if (!font || m_lineWidth < 1 || size == 0.0f) return text;
    return font->WrapText(text, static_cast<float>(m_lineWidth) / size, supportEncoding);
}

Vec2 UILabel::PrintedSize(std::u16string_view text) const {
    return font ? font->CalculatePrintedSize(text, supportEncoding) : Vec2();
}

float UILabel::FitFactor() const {
    if (!(fitWidth > 0.0f)) return 1.0f;
    const float drawn = PrintedSize(processedText()).x * std::abs(object().localScale().x);
    return drawn > fitWidth ? fitWidth / drawn : 1.0f;
}

void UILabel::AdjustFontSize() {
    if (m_text.empty() || m_lineWidth < 1) return;
    const float width = PrintedSize(replacedText()).x;
    float scale = object().localScale().x;
    while (scale > MIN_ADJUST_SCALE && width * scale > static_cast<float>(m_lineWidth) && scale - 1.0f < scale) {
        scale -= 1.0f;
    }
    SetSize(Vec2(scale));
}

void UILabel::OnUpdateLocalizeParams() {
    LocalizeLineWidth();
    LocalizeScale();
}

void UILabel::LocalizeScale() {
    using enum UILocalizeParams::LabelScaleSetting;
    const auto* param = FindParam(&object(), [](const auto& each) { return each.labelScaleSetting == TakeOver; });
    if (!param) return;
    OnCreate();  // a label may be given its text before it is first shown
    if (param->labelScaleSetting == AutoAdjust) {
        SetSize(*m_initialScale);
        AdjustFontSize();
    } else if (param->labelScaleSetting == Manual) {
        SetSize(Vec2(param->labelScale));
    } else if (param->labelScaleSetting != NoChange) {
        ReportError(object().path(), "Invalid labelScaleSetting");
    }
}

void UILabel::LocalizeLineWidth() {
    using enum UILocalizeParams::LineWidthSetting;
    MarkAsChanged();
    const auto* param = FindParam(&object(), [](const auto& each) { return each.lineWidthSetting == NoChange; });
    if (!param) return;
    if (param->lineWidthSetting == Manual) {
        m_lineWidth = param->lineWidth;
    } else {
        ReportError(object().path(), "Invalid lineWidthSetting");
    }
}

Ref<Texture> UILabel::mainTexture() const { return GlyphSheet::Shared().texture(); }

bool UILabel::SourceChanged() {
    const UIFont* used = font ? &font->resolved() : nullptr;
    const decltype(m_source) source(used, used ? used->substitution : u'\0', GlyphSheet::Generation(), supportEncoding,
                                    effectStyle);
    return std::exchange(m_source, source) != source;
}

void UILabel::OnFill(UIGeometry& geometry) const {
    if (!font) return;
    const std::u16string text = processedText();
    UIFont::PrintStyle style{{0.0f, 0.0f, 0.0f, EffectAlpha(color.a)}, pivotFraction().x, supportEncoding};
    for (const Vec2 offset : OffsetsOf(effectStyle)) {
        const size_t first = geometry.verts.size();
        font->Print(text, style, geometry);
        for (Vec3& vert : std::span(geometry.verts).subspan(first)) vert += Vec3(offset, 0.0f);
    }
    style.color = color;
    font->Print(text, style, geometry);
    // The text starts at the top left of its box, so a smaller copy keeps that corner and the box is placed by its
    // smaller size.
    if (const float factor = FitFactor(); factor < 1.0f) {
        for (Vec3& vert : geometry.verts) vert *= Vec3(factor, factor, 1.0f);
    }
}

}  // namespace engine
