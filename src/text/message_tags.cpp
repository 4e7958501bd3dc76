/*
 * Rewrites the tags of message texts as plain string work and finds the numbered ones.
 * TagUnification has to come before the slot searches, because these know only the canonical
 * spelling, such as "<string_3>". Numbers in the text start at 1, whereas the slot in a TagMatch
 * starts at 0. The rest converts item slots, colours and control codes, and fetches the nicknames
 * and the king's name from the common messages.
 */
#include "text/message_tags.hpp"

#include "port/debug.hpp"
#include "text/desc/msg_utility.hpp"
#include "text/font/text_replacer.hpp"
#include "text/table/message_manager.hpp"

namespace kx::message {
namespace {

using namespace text_ops;

constexpr char16_t kIdeographicSpace = u'\u3000';
constexpr int kFirstNicknameMessage = 65400, kKingNameMessage = 65404;
constexpr int kNicknameCount = 4;

/// A family of tags that differ in a number from 1 to `count`, such as "<val_1>" to "<val_20>".
struct SlotTags {
    std::u16string_view prefix;
    char16_t closer;
    int count;
    char16_t zero = u'0';  // of the digits that the number is written in

    // Tries each occurrence of the prefix until one has a valid number and closer. "<string_3>"
    // gives length 10 and slot 2.
    TagMatch FindFirst(std::u16string_view text, int start) const {
        for (int pos = Find(text, prefix, start); pos >= 0; pos = Find(text, prefix, pos + 1)) {
            int end = pos + Length(prefix);
            // A leading zero is refused, so "<string_03>" is no tag and neither is "<string_0>".
            if (At(text, end) == zero) continue;
            int number = 0;
            // Stops as soon as the number is above the count, so a long run of digits cannot
            // overflow: with a count of 26, "<string_9999>" ends at 99 and is refused.
            for (; number <= count && At(text, end) >= zero && At(text, end) <= zero + 9; ++end)
                number = number * 10 + (At(text, end) - zero);
            if (number >= 1 && number <= count && At(text, end) == closer) return {pos, end + 1 - pos, number - 1};
        }
        return {};
    }
};

constexpr SlotTags ValCodeTbl{u"<val_", u'>', MES_VALUE2_NUM};
constexpr SlotTags ItemCodeTbl{u"<item_", u'>', MES_ITEMNO_NUM};
constexpr SlotTags StrCodeTbl{u"<string_", u'>', 26};

// The left side is what a text may hold, the right side what it becomes; the slot number is kept.
// A character tag turns into an item tag, so "<character_2>" is item slot 2.
constexpr std::pair<SlotTags, SlotTags> kSlotAliases[] = {
    {{u"[Number", u']', ValCodeTbl.count}, ValCodeTbl},
    {{u"[数値", u']', ValCodeTbl.count, u'０'}, ValCodeTbl},
    {{u"<character_", u'>', 3}, ItemCodeTbl},
    {{u"[アイテム", u']', ItemCodeTbl.count, u'０'}, ItemCodeTbl},
    {{u"[文字列", u']', StrCodeTbl.count, u'０'}, StrCodeTbl},
};

constexpr std::pair<std::u16string_view, std::u16string_view> kNameAliases[] = {
    {u"○強主○", TAG_HERO},
    {u"○先頭○", TAG_LEADER},
    {u"○優主○", TAG_MOSTHEROIC},
    {u"○ボーイ○", TAG_NICKNAME},
};

// By colour id, from WHITE.
constexpr std::uint32_t kColorValues[] = {
    font::FONT_WHITE,        font::FONT_BLACK,      font::FONT_RED,    font::FONT_BLUE,
    font::FONT_GREEN,        font::FONT_GRAY,       font::FONT_YELLOW, font::FONT_COLOR_PINCHI,
    font::FONT_COLOR_HINSHI, font::FONT_COLOR_DEAD, font::FONT_BROWN,
};

// Only ever sets the flag to true, so the caller must clear it first.
int CheckNameTag(std::u16string_view text, int pos, bool& capital, std::u16string_view capTag,
                 std::u16string_view tag) {
    const std::u16string_view rest = From(text, pos);
    if (!rest.starts_with(capTag)) return rest.starts_with(tag) ? Length(tag) : 0;
    capital = true;
    return Length(capTag);
}

}  // namespace

// Aliases may use full-width digits, but the canonical tag gets ordinary ones: "[文字列１２]" becomes
// "<string_12>".
std::u16string TagUnification(std::u16string_view source, int start, int end) {
    std::u16string text(Slice(source, start, end));
    for (const auto& [alias, tag] : kNameAliases) ReplaceInPlace(text, alias, tag);
    for (const auto& [aliases, tags] : kSlotAliases) {
        // The search may go on just behind the start of the new tag, since no canonical tag
        // contains the opening of an alias.
        for (TagMatch match = aliases.FindFirst(text, 0); match; match = aliases.FindFirst(text, match.pos + 1))
            text.replace(match.pos, match.length, std::u16string(tags.prefix) + Decimal(match.no + 1) + tags.closer);
    }
    return text;
}

std::u16string ReplaceSimpleTag(std::u16string text) {
    for (const auto& [tag, markup] : kColorTags) ReplaceInPlace(text, tag, markup);
    return text;
}

std::u16string ReplaceSpaceTag(std::u16string text) {
    constexpr std::u16string_view kOpening = u"<space";
    // Searching again from the same position is enough, as the tag found there is gone. "<space0>"
    // simply vanishes.
    for (int pos = Find(text, kOpening); pos >= 0; pos = Find(text, kOpening, pos)) {
        const int digitPos = pos + Length(kOpening);
        const char16_t digit = At(text, digitPos);
        if (!IsDigit(digit) || At(text, digitPos + 1) != u'>') break;
        // A copy and not a view, because the text it is cut from changes in the next step.
        const std::u16string tag(Slice(text, pos, digitPos + 2));
        ReplaceInPlace(text, tag, std::u16string(digit - u'0', kIdeographicSpace));
    }
    return text;
}

std::u16string ReplaceGaiji(std::u16string text) {
    ReplaceInPlace(text, u"[||>>]", MsgUtility::MarkRArrow);
    return TextReplacer::ReplaceGaiji(text);
}

std::u16string StrCopy(std::u16string_view source) {
    std::u16string copy;
    copy.reserve(source.size());
    for (int pos = 0; pos < Length(source);) {
        const char16_t c = source[pos];
        // Skips the comment with its line feed, so an "@" inside it does not end the text:
        // "ab//x@y\ncd@ef" gives "abcd@".
        if (c == u'/' && CMessage::IsCommentStr(source, pos)) {
            pos = CMessage::GetNextLinePos(source, pos);
            continue;
        }
        copy += c;
        if (c == u'@') break;
        ++pos;
    }
    return copy;
}

std::u16string WriteStr_ConvQuEx(std::u16string_view source) {
    std::u16string result;
    for (int pos = 0; pos < Length(source); ++pos) {
        const char16_t c = source[pos];
        if ((c == u'?' || c == u'!') && pos > 0 && source[pos - 1] != u'<')
            result += {u'<', c, u'>'};
        else
            result += c;
    }
    return result;
}

TagMatch CheckValCodeFirstPos(std::u16string_view text, int start) { return ValCodeTbl.FindFirst(text, start); }

TagMatch CheckItemCodeFirstPos(std::u16string_view text, int start) { return ItemCodeTbl.FindFirst(text, start); }

TagMatch GetStrCodePtr(std::u16string_view text, int start) { return StrCodeTbl.FindFirst(text, start); }

int GetStrPtr(std::u16string_view text, int start, font::CONTROL code) {
    const auto tags = font::GetStrControlCode(code);
    return tags.empty() ? -1 : Find(text, tags.front(), start);
}

// The offsets fall by one from slot to slot except from 251 to 242 between slots 4 and 5, so they
// are looked up and not computed. Slot 5 gives the base plus 242.
int GetFontNoFromItemN(int itemN) {
    const int index = itemN - 1;
    return engine::HasIndex(ControlItemOffsetTbl, index) ? font::CONTROL_ITEM_MIN + ControlItemOffsetTbl[index] : 0;
}

// The inverse search through the same table: offset 242 is found at index 4 and gives slot 5.
int GetItemNoFromFontNo(int code) {
    const auto* const entry = std::ranges::find(ControlItemOffsetTbl, code - font::CONTROL_ITEM_MIN);
    return entry == ControlItemOffsetTbl.end() ? 0 : static_cast<int>(entry - ControlItemOffsetTbl.begin()) + 1;
}

int CheckKyousyu(std::u16string_view text, int pos, bool& capital) {
    return CheckNameTag(text, pos, capital, TAG_CAPHERO, TAG_HERO);
}

int CheckSentou(std::u16string_view text, int pos, bool& capital) {
    return CheckNameTag(text, pos, capital, TAG_CAPLEADER, TAG_LEADER);
}

int CheckYuusyu(std::u16string_view text, int pos, bool& capital) {
    return CheckNameTag(text, pos, capital, TAG_CAPMOSTHEROIC, TAG_MOSTHEROIC);
}

int CheckBoy(std::u16string_view text, int pos, bool& capital) {
    return CheckNameTag(text, pos, capital, TAG_CAPNICKNAME, TAG_NICKNAME);
}

// Members 0 to 3 map to consecutive messages, so member 2 reads message 65402.
MaybeText GetNameCallVarro(int member) {
    if (member < 0 || member >= kNicknameCount) return std::nullopt;
    return MessageManager::GetCommonMsgBody(kFirstNicknameMessage + member);
}

MaybeText GetBarrowName() { return MessageManager::GetCommonMsgBody(kKingNameMessage); }

// Two characters of the source count as one full-width place. "1234" in a width of 5 takes two
// places and gets three ideographic spaces. The check on the width also keeps the padding from
// going negative.
void MakeStrAligned(std::u16string& text, std::u16string_view source, int direction, int width) {
    const int sourceWidth = Length(source) / 2;
    if (Length(source) % 2 != 0 || sourceWidth > width) return Debug::Log("ERR\tMakeStrAligned()\n");
    std::u16string field(width - sourceWidth, kIdeographicSpace);
    text += field.insert(direction == 0 ? 0 : field.size(), source);
}

CMessage::COLOR_ID ColorIdFromUint(std::uint32_t color) {
    // A value that is not found lands on NOTHING, the id after the last colour.
    return static_cast<CMessage::COLOR_ID>(std::ranges::find(kColorValues, color) - kColorValues + 1);
}

// The table starts at id 1. An id of 0 gives index -1 and the id after the last colour gives 11,
// both outside the 11 entries.
std::uint32_t UintFromColorId(CMessage::COLOR_ID id) {
    const int index = static_cast<int>(id) - 1;
    return engine::HasIndex(kColorValues, index) ? kColorValues[index] : 0;
}

// Each value is cut to its low byte, so 256 would be stored as 0; keep them between 0 and 255.
void SetRGBA(std::array<std::uint8_t, 4>& color, int r, int g, int b, int a) {
    std::ranges::copy(std::array{r, g, b, a}, color.begin());
}

}  // namespace kx::message
