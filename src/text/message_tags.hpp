#pragma once

#include <array>

#include "text/message.hpp"

/// The tag language, as far as it needs no engine: aliases, colours, spaces, comments and the search for slot tags.
namespace kx::message {

inline constexpr std::u16string_view TAG_HERO = u"<hero>", TAG_CAPHERO = u"<Cap><hero>";
inline constexpr std::u16string_view TAG_LEADER = u"<leader>", TAG_CAPLEADER = u"<Cap><leader>";
inline constexpr std::u16string_view TAG_MOSTHEROIC = u"<most_heroic>", TAG_CAPMOSTHEROIC = u"<Cap><most_heroic>";
inline constexpr std::u16string_view TAG_NICKNAME = u"<nickname>", TAG_CAPNICKNAME = u"<Cap><nickname>";
inline constexpr std::u16string_view kTagCap = u"<Cap>", kTagPage = u"<page>";

struct ColorTag {
    std::u16string_view tag, markup;
};
inline constexpr ColorTag kColorTags[] = {
    {u"<def>", font::UX_LABEL_COLOR_DEF},
    {u"<red>", font::UX_LABEL_COLOR_RED},
    {u"<blue>", font::UX_LABEL_COLOR_BLUE},
    {u"<green>", font::UX_LABEL_COLOR_GREEN},
    {u"<gray>", font::UX_LABEL_COLOR_GRAY},
    {u"<yellow>", font::UX_LABEL_COLOR_YELLOW},
    {u"<brown>", font::UX_LABEL_COLOR_BROWN},
    {u"<orange>", font::UX_LABEL_COLOR_ORANGE},
    {u"<lightblue>", font::UX_LABEL_COLOR_LIGHTBLUE},
};
inline constexpr std::u16string_view kSoundLevelTags[] = {u"<se_low>", u"<se_def>", u"<se_high>"};

/// The low byte of the control code of item slots 1 to 16.
inline constexpr std::array<std::uint16_t, MES_ITEMNO_NUM> ControlItemOffsetTbl = {
    254, 253, 252, 251, 242, 241, 240, 239, 238, 237, 236, 235, 234, 233, 232, 231};

/// The text from `start` to `end`, with every alias rewritten to its canonical tag.
std::u16string TagUnification(std::u16string_view text, int start = 0, int end = INT32_MAX);
/// Colour tags become label markup.
std::u16string ReplaceSimpleTag(std::u16string text);
/// "<space3>" becomes three ideographic spaces. Stops at the first "<space" that is not such a tag.
std::u16string ReplaceSpaceTag(std::u16string text);
/// The arrow mark and the accent tags become characters.
std::u16string ReplaceGaiji(std::u16string text);
/// The text up to and including the first "@", without its comments.
std::u16string StrCopy(std::u16string_view source);
inline bool IsSeStr(std::u16string_view text) { return text.starts_with(u"<se_"); }
/// "?" and "!" become the spaced marks "<?>" and "<!>", except at the start and after "<".
std::u16string WriteStr_ConvQuEx(std::u16string_view source);

// The first value, item or string tag at or after `start`; `TagMatch::no` is its slot, from 0.
TagMatch CheckValCodeFirstPos(std::u16string_view text, int start);
TagMatch CheckItemCodeFirstPos(std::u16string_view text, int start);
TagMatch GetStrCodePtr(std::u16string_view text, int start);

/// The position of a code's canonical tag, or of a tag, at or after `start`; -1 if it is not there.
int GetStrPtr(std::u16string_view text, int start, font::CONTROL code);
inline int GetStrPtr(std::u16string_view text, int start, std::u16string_view tag) {
    return text_ops::Find(text, tag, start);
}

// Between item slots 1 to 16 and their control codes; 0 for anything else.
int GetFontNoFromItemN(int itemN);
int GetItemNoFromFontNo(int code);

// The length of the name tag at `pos`, or 0. `capital` is set when "<Cap>" comes before it.
int CheckKyousyu(std::u16string_view text, int pos, bool& capital);  // the hero
int CheckSentou(std::u16string_view text, int pos, bool& capital);   // the leader
int CheckYuusyu(std::u16string_view text, int pos, bool& capital);   // the most heroic
int CheckBoy(std::u16string_view text, int pos, bool& capital);      // the nickname

/// What the arena master calls a party member; nothing for anyone else.
MaybeText GetNameCallVarro(int member);
/// The king's name.
MaybeText GetBarrowName();

inline std::u16string IntTo1ByteStr(int value) { return text_ops::Decimal(value); }
/// Appends `source`, padded to `width` full-width characters: after it for direction 0, otherwise before it.
/// Appends nothing when its length is odd or it does not fit.
void MakeStrAligned(std::u16string& text, std::u16string_view source, int direction, int width);

/// `NOTHING` for a value that is not one of the font's colours.
CMessage::COLOR_ID ColorIdFromUint(std::uint32_t color);
/// 0 for `DEF` and `NOTHING`.
std::uint32_t UintFromColorId(CMessage::COLOR_ID id);
void SetRGBA(std::array<std::uint8_t, 4>& color, int r, int g, int b, int a);

}  // namespace kx::message
