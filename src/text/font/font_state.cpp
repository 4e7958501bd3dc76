/*
 * Resets, copies and updates the state of the font.
 */
#include "text/font/font_state.hpp"

namespace kx {

void CFont::Init() { Copy(CFont{}); }

// Leaves the scissor fields and PropTblMode as they are, and so does Init, which copies from a
// default object.
void CFont::Copy(const CFont& other) {
    strdata = other.strdata;
    Alpha = other.Alpha;
    SetPos(other.x, other.y);
    SetClearance(other.DrawClearanceW, other.DrawClearanceH);
    FontMode = other.FontMode;
    KagikakkoFlg = other.KagikakkoFlg;
    ActiveMode = other.ActiveMode;
}

void CFont::SetStr(std::u16string_view text) {
    // The longest accepted text has 127 characters. A refused one leaves the earlier text in
    // place, though Draw still moves the position.
    if (text.size() >= font::CFONT_STR_NUM)
        font::myprintf("ERR:文字数が多すぎます。\n");
    else if (!text.empty())
        strdata = text;
}

void CFont::Draw(std::u16string_view text, int posX, int posY) {
    SetStr(text);
    SetPos(posX, posY);
}

}  // namespace kx
