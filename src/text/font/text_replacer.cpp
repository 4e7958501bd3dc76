/*
 * Replaces the tags that stand for accented letters, quotation marks and symbols with the
 * characters themselves, using one table for every language except Japanese. Tags that the table
 * does not list stay in the text for other code to read.
 */
#include "text/font/text_replacer.hpp"

#include "text/lang/lang_func.hpp"
#include "text/text_ops.hpp"

namespace kx::TextReplacer {
namespace {

// clang-format off
constexpr std::pair<std::u16string_view, std::u16string_view> kCharacters[] = {
    {u"<:A>", u"Ä"}, {u"<:E>", u"Ë"}, {u"<:I>", u"Ï"}, {u"<:O>", u"Ö"}, {u"<:U>", u"Ü"}, {u"<:a>", u"ä"},
    {u"<:e>", u"ë"}, {u"<:i>", u"ï"}, {u"<:o>", u"ö"}, {u"<:u>", u"ü"}, {u"<`A>", u"À"}, {u"<'A>", u"Á"},
    {u"<^A>", u"Â"}, {u"<`E>", u"È"}, {u"<'E>", u"É"}, {u"<^E>", u"Ê"}, {u"<`I>", u"Ì"}, {u"<'I>", u"Í"},
    {u"<^I>", u"Î"}, {u"<`O>", u"Ò"}, {u"<'O>", u"Ó"}, {u"<^O>", u"Ô"}, {u"<`U>", u"Ù"}, {u"<'U>", u"Ú"},
    {u"<^U>", u"Û"}, {u"<`a>", u"à"}, {u"<'a>", u"á"}, {u"<^a>", u"â"}, {u"<`e>", u"è"}, {u"<'e>", u"é"},
    {u"<^e>", u"ê"}, {u"<`i>", u"ì"}, {u"<'i>", u"í"}, {u"<^i>", u"î"}, {u"<`o>", u"ò"}, {u"<'o>", u"ó"},
    {u"<^o>", u"ô"}, {u"<`u>", u"ù"}, {u"<'u>", u"ú"}, {u"<^u>", u"û"}, {u"<OE>", u"Œ"}, {u"<oe>", u"œ"},
    {u"<,C>", u"Ç"}, {u"<,c>", u"ç"}, {u"<~N>", u"Ñ"}, {u"<~n>", u"ñ"}, {u"<~O>", u"Õ"}, {u"<~o>", u"õ"},
    {u"<:>", u"¤"}, {u"<9>", u"’"}, {u"<6>", u"‘"}, {u"<99>", u"”"}, {u"<66>", u"“"}, {u"<!>", u"!"},
    {u"<?>", u"?"}, {u"<music>", u"♪"}, {u"<1>", u"'"}, {u"<plus>", u"＋"}, {u"<->", u"-"}, {u"<equal>", u"＝"},
    {u"<degree>", u"°"}, {u"<l_arrow>", u"←"}, {u"<r_arrow>", u"→"}, {u"<d_arrow>", u"↓"},
    {u"<blackstar>", u"★"}, {u"<tilde>", u"〜"}, {u"<.|>", u"♪"}, {u"<.|.|>", u"♬"}, {u"<blkcircle>", u"●"},
    {u"<invblktriangle>", u"▼"}, {u"<maru_R>", u"Ⓡ"}, {u"<endash>", u"–"},
};
// clang-format on

}  // namespace

// Works on a copy, so the caller's text keeps its tags.
std::u16string ReplaceGaiji(const std::u16string& source) {
    std::u16string text = source;
    // Japanese text returns as it came, tags included. A text without an opening bracket cannot
    // hold a tag, so it skips the whole series of searches.
    if (lang_func::GetLanguageCode() == LANG_NIPPON || !engine::Contains(text, u"<")) return text;
    // Every tag runs from its opening bracket to its only closing one, so none is contained in
    // another and the short forms cannot damage the long ones, such as the single and double
    // quotation marks.
    for (const auto& [tag, character] : kCharacters) text_ops::ReplaceInPlace(text, tag, character);
    return text;
}

}  // namespace kx::TextReplacer
