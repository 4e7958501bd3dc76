#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "text/font/font_control.hpp"
#include "text/text_ops.hpp"

/// The vocabulary of message texts: tags and their codes, colours and the metrics of the console-style font.
namespace kx::font {

// The inline colour markup of labels.
inline constexpr std::u16string_view UX_LABEL_COLOR_DEF = u"[=]";
inline constexpr std::u16string_view UX_LABEL_COLOR_RED = u"[ff4444]";
inline constexpr std::u16string_view UX_LABEL_COLOR_BLUE = u"[6060c0]";
inline constexpr std::u16string_view UX_LABEL_COLOR_GREEN = u"[90ff90]";
inline constexpr std::u16string_view UX_LABEL_COLOR_GRAY = u"[909090]";
inline constexpr std::u16string_view UX_LABEL_COLOR_YELLOW = u"[f0f040]";
inline constexpr std::u16string_view UX_LABEL_COLOR_BROWN = u"[b97a57]";
inline constexpr std::u16string_view UX_LABEL_COLOR_ORANGE = u"[ff7f27]";
inline constexpr std::u16string_view UX_LABEL_COLOR_LIGHTBLUE = u"[9dd9ea]";

enum class ColorChangeTag { Def, Red, Blue, Green, Gray, Yellow, Brown, Orange, Lightblue, Num };

// Console-style colours: 0xAABBGGRR, with 0x80 as full intensity.
inline constexpr std::uint32_t FONT_WHITE = 0x80585A5B;
inline constexpr std::uint32_t FONT_BLACK = 0x80202020;
inline constexpr std::uint32_t FONT_RED = 0x8022227F;
inline constexpr std::uint32_t FONT_BLUE = 0x80603030;
inline constexpr std::uint32_t FONT_GREEN = 0x80487848;
inline constexpr std::uint32_t FONT_GRAY = 0x80484848;
inline constexpr std::uint32_t FONT_YELLOW = 0x80208080;
inline constexpr std::uint32_t FONT_BROWN = 0x800F171F;
inline constexpr std::uint32_t FONT_COLOR_PINCHI = 0x80326480;  // low HP
inline constexpr std::uint32_t FONT_COLOR_HINSHI = 0x80324B73;  // critical HP
inline constexpr std::uint32_t FONT_COLOR_DEAD = 0x80333366;

inline constexpr int FONT_TEX_W = 512, FONT_TEX_H = 380;
inline constexpr int FONTTEX_YOKO_NUM = 23;             // glyph cells in a row of the texture
inline constexpr int DST_FONT_W = 22, DST_FONT_H = 26;  // a drawn glyph cell
inline constexpr int FONT_HABA = 17, FONT_TAKASA = 26;  // character advance and line distance
inline constexpr int FONT_SPACE_W = -1, FONT_SPACE_H = 4;
inline constexpr int DEF_KANJI_CLEARANCE = 0;
inline constexpr int CLUT_NUM = 2;
inline constexpr int CFONT_STR_NUM = 128;

enum class FONT_MODE { LARGE, SMALL };
enum class ACTIVE_MODE { NORMAL, INACTIVE };
enum class MESWIN { TALK = 0, DUNG = 1, HELP = 4, SYSMES = 5 };
/// Outline styles.
enum class FUCHI {
    NONE = 0,
    BLACK_TRANSLUCENT_SHADOW = 2,
    BLACK_OUTLINE = 3,
    BLACK_GRAY_SHADOW = 4,
    BLACK_SHADOW = 5,
    BLACK_TRANSLUCENT_OUTLINE = 6,
    BLACK_OUTLINE2 = 8,
    ANTIALIASING = 9,
    TOUCH_NORMAL = 10,
};

struct RECT {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const RECT&) const = default;
};

struct FoundCode {
    CONTROL code = FONTNO_NOT_FOUND;
    int length = 0;
    int pos = INT32_MAX;
};

/// The tag that begins first at or after `start`.
FoundCode GetCodeFromStr(std::u16string_view text, int start);
/// Every tag of a code, the canonical one first. Empty for `NUM_I_NAME_1_VAL_1` and for a code without tags.
std::vector<std::u16string_view> GetStrControlCode(CONTROL code);
/// Appends the code's canonical tag and returns its length; 0 when there is none. Does not know the soft hyphen.
int StrCatControlCode(std::u16string& text, CONTROL code);
/// The first glyph tag of the code in the low 16 bits; 0 and `out` unchanged when there is none.
int WriteMacroFromCode(CONTROL code, std::u16string& out);
/// The code's first index in `FontCodeTbl`, or 0xFFFF.
int GetFontCodeTblNo(CONTROL code);
/// The glyph of a Windows-1252 byte, or `FONTNO_NOT_FOUND`.
CONTROL GetLineNoFromByte(int byte);
inline CONTROL GetCodeFromByte(int value) { return GetLineNoFromByte(value & 0xFF); }
/// The glyph of a byte of `OujiConvTbl_ouji`, or `None`.
CONTROL GetFontNoFromOujiByte_ouji(int byte);
/// A line feed, an asterisk or a space, as a plain stand-in for the code.
std::uint8_t GetByteFromCode(CONTROL code);
int GetStrFromLineData(std::u16string_view line, std::u16string& out);
inline int BinConvFromStr() { return 0; }
inline int GetMacroFromByte(int /*byte*/, const std::u16string* out) { return out != nullptr; }

/// The texture file of font 0 (small) or 1 (large); empty for any other.
std::string_view GetFontTexturePack(int id);
/// Not 0, so every language shares one pack of font textures.
inline int GetFontId() { return 3; }
inline void SetFontId(int /*id*/) {}

/// A diagnostic line, logged only while the font's debug view is on.
void myprintf(std::string_view line);

}  // namespace kx::font
