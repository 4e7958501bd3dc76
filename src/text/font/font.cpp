/*
 * Translates between the tags in message texts, their control codes and the glyphs of the font, by
 * linear search through the font tables. AnyTag fixes one order over the three tag tables, and
 * both the search in a text and the listing of a code's tags rely on it. The remaining lookups
 * each search a single table and answer with a fallback value when nothing matches.
 */
#include "text/font/font.hpp"

#include <algorithm>

#include "app/mloop.hpp"
#include "port/debug.hpp"
#include "text/font/font_tables.hpp"

namespace kx::font {
namespace {

using namespace text_ops;

constexpr std::u16string_view kSoftHyphen = u"[-]";
constexpr std::u16string_view kTagOpeners = u"<[(";

/// Visits the tags in search order until `visit(tag, code)` answers true.
bool AnyTag(auto visit) {
    const auto visitRecord = [&](const auto& record) {
        // Unpacks by position, so both record types must keep the tag first and the code second.
        const auto& [tag, code] = record;
        return visit(tag, code);
    };
    // This order decides which tag is canonical, and which one wins when two match at the same
    // place.
    return std::ranges::any_of(FconvCodeTbl_visible, visitRecord) ||
           std::ranges::any_of(FconvCodeTbl_invisi, visitRecord) || std::ranges::any_of(FontCodeTbl, visitRecord);
}

CONTROL Low16(CONTROL code) { return static_cast<CONTROL>(static_cast<int>(code) & 0xFFFF); }

}  // namespace

FoundCode GetCodeFromStr(std::u16string_view text, int start) {
    FoundCode found;
    // Stops only at an opening bracket, so a tag must begin with one to be found. When nothing
    // matches there, the search resumes one character later. Without any tag the result keeps its
    // defaults, whose position of INT32_MAX compares as later than any real one.
    for (auto pos = text.find_first_of(kTagOpeners, start); pos != text.npos;
         pos = text.find_first_of(kTagOpeners, pos + 1)) {
        const auto take = [&, rest = text.substr(pos)](std::u16string_view tag, CONTROL code) {
            if (!rest.starts_with(tag)) return false;
            found = {code, Length(tag), static_cast<int>(pos)};
            return true;
        };
        if (take(kSoftHyphen, CONTROL::KAKUSHI_KAIGYOU) || AnyTag(take)) break;
    }
    return found;
}

std::vector<std::u16string_view> GetStrControlCode(CONTROL code) {
    if (code == CONTROL::NUM_I_NAME_1_VAL_1) return {};
    if (code == CONTROL::KAKUSHI_KAIGYOU) return {kSoftHyphen};
    std::vector<std::u16string_view> tags;
    AnyTag([&](std::u16string_view tag, CONTROL tagCode) {
        if (tagCode == code) tags.push_back(tag);
        // Never ends the walk, so that later tags of the same code are collected too.
        return false;
    });
    return tags;
}

int StrCatControlCode(std::u16string& text, CONTROL code) {
    const auto tags = GetStrControlCode(code);
    // The soft hyphen needs its own test because GetStrControlCode does return a tag for it.
    if (tags.empty() || code == CONTROL::KAKUSHI_KAIGYOU) return 0;
    text += tags.front();
    return Length(tags.front());
}

int WriteMacroFromCode(CONTROL code, std::u16string& out) {
    // Flags above the low 16 bits are dropped before the search; GetFontCodeTblNo compares the
    // whole code instead.
    const auto record = std::ranges::find(FontCodeTbl, Low16(code), &fontcodetbl::code);
    return record == FontCodeTbl.end() ? 0 : GetStrFromLineData(record->str, out);
}

int GetFontCodeTblNo(CONTROL code) {
    const auto record = std::ranges::find(FontCodeTbl, code, &fontcodetbl::code);
    return record == FontCodeTbl.end() ? static_cast<int>(FONTNO_NOT_FOUND)
                                       : static_cast<int>(record - FontCodeTbl.begin());
}

CONTROL GetLineNoFromByte(int byte) {
    const auto record = std::ranges::find(ProportionalTbl, byte, &proportionaltbl::b);
    // The record's index is itself the glyph code, so the order of the table matters.
    return record == ProportionalTbl.end() ? FONTNO_NOT_FOUND : static_cast<CONTROL>(record - ProportionalTbl.begin());
}

CONTROL GetFontNoFromOujiByte_ouji(int byte) {
    const auto record = std::ranges::find(OujiConvTbl_ouji, byte, &oujiconvtbl::_byte);
    return record == OujiConvTbl_ouji.end() ? CONTROL::None : record->code;
}

std::uint8_t GetByteFromCode(CONTROL code) {
    if (Low16(code) == CONTROL::KAIGYOU) return '\n';
    return Low16(code) == CONTROL::GAIJI35 ? '*' : ' ';
}

int GetStrFromLineData(std::u16string_view line, std::u16string& out) {
    // Replaces what `out` held, whereas StrCatControlCode appends.
    out = line;
    return Length(out);
}

std::string_view GetFontTexturePack(int id) {
    if (id == 0) return "FontTex_s3_europe_Challenge_0.tm2";
    return id == 1 ? "FontTex_l3_europe_Challenge_0.tm2" : "";
}

void myprintf(std::string_view line) {
    if (mloop::DebugInfo().CheckAlwaysFlag(eDBG_VIEW_AL::DBGPRINT_FONT)) Debug::Log(line);
}

}  // namespace kx::font
