#pragma once

#include <utility>

#include "text/font/font.hpp"

namespace kx {

/// The state of the console-style font. It draws nothing: labels do. What is read back is the font mode, which picks
/// the table of item texts, the active mode and the speech flag.
class CFont {
public:
    void Init();
    void Copy(const CFont& other);

    /// Ignores an empty text and one of `CFONT_STR_NUM` characters or more.
    void SetStr(std::u16string_view text);
    void Draw(std::u16string_view text, int posX, int posY);

    void SetPos(int posX, int posY) { x = posX, y = posY; }
    void SetAlpha(int alpha) { Alpha = static_cast<std::uint8_t>(alpha); }
    int GetAlpha() const { return Alpha; }
    void SetClearance(int w, int h) { DrawClearanceW = w, DrawClearanceH = h; }
    std::pair<int, int> GetClearance() const { return {DrawClearanceW, DrawClearanceH}; }
    void SetFontMode(font::FONT_MODE mode) { FontMode = mode; }
    font::FONT_MODE GetFontMode() const { return FontMode; }
    void SetActiveMode(font::ACTIVE_MODE mode) { ActiveMode = mode; }
    font::ACTIVE_MODE GetActiveMode() const { return ActiveMode; }
    void SetKagikakkoFlg(bool on) { KagikakkoFlg = on; }
    bool GetKagikakkoFlg() const { return KagikakkoFlg; }

    // Glyph drawing, which has no effect here.
    std::pair<int, int> GetDrawSize() const { return {font::DST_FONT_W, font::DST_FONT_H}; }
    std::pair<int, int> CalcDrawWH(std::u16string_view /*text*/) const { return {0, 0}; }
    int GetWidth(std::u16string_view /*text*/) const { return 0; }
    int GetPropTblMode() const { return 0; }
    static std::uint32_t RgbqFromUint(std::uint32_t color) { return color; }
    void Draw() {}
    void DrawFontFuchi(font::FUCHI /*style*/) {}
    void DrawDigit(int /*value*/) {}
    void SetKanjiClearance(int /*clearance*/) {}
    void SetScissorArea(int /*left*/, int /*top*/, int /*right*/, int /*bottom*/) {}
    void ResetScissorArea() {}
    void SetPropTblMode(int /*mode*/) {}
    void SetKagikakkoGaijiDrawFlg(bool /*on*/) {}

    std::u16string strdata;
    std::uint8_t Alpha = 128;
    int x = 0, y = 0;
    int DrawClearanceW = font::FONT_HABA, DrawClearanceH = font::FONT_TAKASA;
    font::FONT_MODE FontMode = font::FONT_MODE::LARGE;
    std::uint8_t PropTblMode = 0, ScissorFlg = 0;
    int ScissorL = 0, ScissorR = 0, ScissorT = 0, ScissorB = 0;
    bool KagikakkoFlg = false;  // the text is speech
    font::ACTIVE_MODE ActiveMode = font::ACTIVE_MODE::NORMAL;
};

}  // namespace kx
