#pragma once

#include "engine/core/delegate.hpp"
#include "engine/ui/ui_font.hpp"
#include "engine/ui/ui_widget.hpp"

namespace engine {

/// Text. The local scale is the character size, and the pivot also aligns the lines.
class UILabel : public UIWidget {
public:
    enum class Effect { None, Shadow, Outline };
    using ReplaceDelegate = Delegate<std::u16string(const std::u16string&)>;

    static constexpr float MIN_ADJUST_SCALE = 20.0f;

    static void Describe(Class<UILabel>& c);

    /// Every label's text passes through this before it is wrapped and drawn.
    static ReplaceDelegate& ReplaceFunc();

    Link<UIFont> font;
    bool supportEncoding = true;  ///< whether colour codes count (see text_layout.hpp)
    Effect effectStyle = Effect::None;
    int messageId = -1;  ///< the common message that the label shows; -1 for none
    /// In layout units; above 0, a text wider than this at the label's scale is drawn smaller, as one whole, until it
    /// fits, however small that is. The scale itself is left as it is. Where a name or a command must keep to one
    /// line of a card or a row, this is its room.
    float fitWidth = 0.0f;

    const std::u16string& text() const { return m_text; }
    void set_text(std::u16string_view text);
    void set_text(std::string_view utf8) { set_text(ToUtf16(utf8)); }

    /// In layout units; below 1 the text is not wrapped.
    int lineWidth() const { return m_lineWidth; }
    void set_lineWidth(int width);

    /// The text as it is drawn: backslash-n turned into line feeds, replaced, then wrapped.
    std::u16string processedText() const;

    /// The size of any text in this label's font at scale 1, as it stands: not replaced, not wrapped.
    /// (0, 0) without a font.
    Vec2 PrintedSize(std::u16string_view text) const;

    /// Shrinks the scale until the text fits the line width, but not below MIN_ADJUST_SCALE.
    void AdjustFontSize();

    /// Applies the current language's scale and line width from the nearest UILocalizeParams.
    void OnUpdateLocalizeParams();

    /// What the drawn text is multiplied by to keep within `fitWidth`: 1 when it fits or there is no such width.
    float FitFactor() const;

    Vec2 relativeSize() const override { return PrintedSize(processedText()) * FitFactor(); }
    Ref<Texture> mainTexture() const override;
    void OnFill(UIGeometry& geometry) const override;

private:
    void OnCreate() override;
    void OnStart() override { OnUpdateLocalizeParams(); }
    bool SourceChanged() override;

    std::u16string replacedText() const;
    void LocalizeScale();
    void LocalizeLineWidth();

    std::u16string m_text;
    int m_lineWidth = 0;
    std::optional<Vec2> m_initialScale;
    std::tuple<const UIFont*, char16_t, unsigned, bool, Effect> m_source;
};

std::span<const EnumName<UILabel::Effect>> EnumNames(UILabel::Effect);

}  // namespace engine
