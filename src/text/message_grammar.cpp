/*
 * Reads word-command and item tags out of message text, and gives words their German articles,
 * case endings and leading capitals. Both item tag readers return position, length, slot and form;
 * CheckItem2Code builds on WordCommandAnalysis, while GetKOKOKO matches fixed prefixes by itself.
 * StrCopy_ArtConv resolves the articles through ResolveMarkers and hands the result to
 * StrCopy_NounConv for the endings. The rules stand in constant tables and no state is kept
 * between calls. The two capital functions change the caller's string in place; the other writers
 * return a new one.
 */
#include "text/message_grammar.hpp"

namespace kx::message {
namespace {

using namespace text_ops;
using enum WordCommand::Article;
using enum WordCommand::Number;
using enum WordCommand::Case;
using enum WordCommand::Target;

struct CommandPart {
    std::u16string_view text;
    // The member that the row sets, so that one loop can fill article, number, case and target
    // alike.
    int WordCommand::*field;
    int value;
};

// A later row overrides an earlier one: "INDEF_ART_" also holds the three texts before it.
constexpr CommandPart kCommandParts[] = {
    {u"DEF_", &WordCommand::article, _DEF},          {u"DEF_ART_", &WordCommand::article, _DEF_ART},
    {u"INDEF_", &WordCommand::article, _INDEF},      {u"INDEF_ART_", &WordCommand::article, _INDEF_ART},
    {u"SGL_", &WordCommand::number, _SGL},           {u"PLR_", &WordCommand::number, _PLR},
    {u"NOM_", &WordCommand::grammarCase, _NOM},      {u"GEN_", &WordCommand::grammarCase, _GEN},
    {u"DAT_", &WordCommand::grammarCase, _DAT},      {u"ACC_", &WordCommand::grammarCase, _ACC},
    {u"ACTOR>", &WordCommand::target, _ACTOR},       {u"TARGET>", &WordCommand::target, _TARGET},
    {u"TARGET_1>", &WordCommand::target, _TARGET_1}, {u"TARGET_2>", &WordCommand::target, _TARGET_2},
    {u"ACTION>", &WordCommand::target, _ACTION},     {u"I_NAME>", &WordCommand::target, _I_NAME},
    {u"I_NAME_1>", &WordCommand::target, _I_NAME_1}, {u"I_NAME_2>", &WordCommand::target, _I_NAME_2},
    {u"I_NAME_3>", &WordCommand::target, _I_NAME_3}, {u"I_NAME_4>", &WordCommand::target, _I_NAME_4},
    {u"I_NAME_5>", &WordCommand::target, _I_NAME_5},
};

// Each is followed by a slot from 1 to 5 and ">".
constexpr std::pair<std::u16string_view, MODE> GetKOKOKO_DATA[] = {
    {u"<INDEF_ART_SGL_I_NAME_", MODE::INDEF_ART_SGL},
    {u"<DEF_ART_SGL_I_NAME_", MODE::DEF_ART_SGL},
    {u"<SGL_I_NAME_", MODE::SGL},
    {u"<PLR_I_NAME_", MODE::PLR},
};

template <std::size_t Forms>
struct Marker {
    TagFinder finder;
    // Indexed by the form number given to ResolveMarkers: the case alone for articles, the column
    // plus twice the case for noun endings.
    std::array<std::u16string_view, Forms> forms;
};

// clang-format off
// Two columns for each case: after a definite and after an indefinite article.
constexpr Marker<8> nounTbl[] = {
    //                nominative  genitive      dative        accusative
    {u"[g']",        {u"",  u"",  u"'",  u"'",  u"",   u"",   u"",   u""}},
    {u"[gen]",       {u"",  u"",  u"en", u"en", u"",   u"",   u"",   u""}},
    {u"[ges]",       {u"",  u"",  u"es", u"es", u"",   u"",   u"",   u""}},
    {u"[gs]",        {u"",  u"",  u"s",  u"s",  u"",   u"",   u"",   u""}},
    {u"[sgl_inf_1]", {u"",  u"",  u"n",  u"n",  u"n",  u"n",  u"n",  u"n"}},
    {u"[sgl_inf_2]", {u"",  u"",  u"en", u"en", u"en", u"en", u"en", u"en"}},
    {u"[sgl_inf_3]", {u"",  u"",  u"s",  u"s",  u"en", u"en", u"en", u"en"}},
    {u"[adjm]",      {u"",  u"r", u"n",  u"n",  u"n",  u"n",  u"n",  u"n"}},
    {u"[adjn]",      {u"",  u"s", u"n",  u"n",  u"n",  u"n",  u"",   u"s"}},
    {u"[adjf]",      {u"",  u"",  u"n",  u"n",  u"n",  u"n",  u"",   u""}},
    {u"[adjp]",      {u"n", u"",  u"n",  u"r",  u"n",  u"n",  u"n",  u""}},
    {u"[plr_inf_1]", {u"",  u"",  u"",   u"n",  u"n",  u"n",  u"",   u""}},
    {u"[dn]",        {u"",  u"",  u"",   u"",   u"n",  u"n",  u"",   u""}},
};

// Each text ends in a blank, so the noun must follow the marker directly: "[defn]Buch" becomes
// "das Buch" in the nominative.
constexpr Marker<4> artTbl[] = {
    {u"[defm]",   {u"der ",  u"des ",   u"dem ",   u"den "}},
    {u"[deff]",   {u"die ",  u"der ",   u"der ",   u"die "}},
    {u"[defn]",   {u"das ",  u"des ",   u"dem ",   u"das "}},
    {u"[defplr]", {u"die ",  u"der ",   u"den ",   u"die "}},
    {u"[indefm]", {u"ein ",  u"eines ", u"einem ", u"einen "}},
    {u"[indeff]", {u"eine ", u"einer ", u"einer ", u"eine "}},
    {u"[indefn]", {u"ein ",  u"eines ", u"einem ", u"ein "}},
};

struct captbl {
    std::u16string_view b_str, s_str;
};
constexpr captbl CapTbl[] = {
    {u"<OE>", u"<oe>"}, {u"<,C>", u"<,c>"}, {u"<~N>", u"<~n>"}, {u"<~O>", u"<~o>"},
    {u"<`A>", u"<`a>"}, {u"<'A>", u"<'a>"}, {u"<^A>", u"<^a>"}, {u"<:A>", u"<:a>"},
    {u"<`E>", u"<`e>"}, {u"<'E>", u"<'e>"}, {u"<^E>", u"<^e>"}, {u"<:E>", u"<:e>"},
    {u"<`I>", u"<`i>"}, {u"<'I>", u"<'i>"}, {u"<^I>", u"<^i>"}, {u"<:I>", u"<:i>"},
    {u"<`O>", u"<`o>"}, {u"<'O>", u"<'o>"}, {u"<^O>", u"<^o>"}, {u"<:O>", u"<:o>"},
    {u"<`U>", u"<`u>"}, {u"<'U>", u"<'u>"}, {u"<^U>", u"<^u>"}, {u"<:U>", u"<:u>"},
};
// clang-format on

std::u16string ResolveMarkers(std::u16string_view source, const auto& markers, int form) {
    std::u16string result;
    TagScanner scanner(source, markers);
    for (int pos = 0; pos < Length(source);) {
        const auto hit = scanner.GetFirstPos(pos);
        result += Slice(source, pos, hit.pos);
        // With form -1, or another index that the row lacks, nothing is added and the marker just
        // disappears.
        if (hit.row && engine::HasIndex(hit.row->forms, form)) result += hit.row->forms[form];
        pos = hit.end();
    }
    return result;
}

// At most one row takes effect: the tag just written comes from the other column, which no later
// row looks for.
void SwapLeadingTag(std::u16string& text, std::u16string_view captbl::*from, std::u16string_view captbl::*to) {
    for (const captbl& letter : CapTbl) {
        if (text.starts_with(letter.*from)) text.replace(0, (letter.*from).size(), letter.*to);
    }
}

}  // namespace

WordCommand WordCommandAnalysis(std::u16string_view text, int start) {
    const int pos = Find(text, u"<", start);
    const int closer = Find(text, u">", pos);
    if (closer < 0) return {};
    const std::u16string_view tag = Slice(text, pos, closer + 1);
    // "INDEF_" contains "DEF_" as well, so this one test admits both articles.
    if (!engine::Contains(tag, u"DEF_")) return {};

    WordCommand command{{pos, Length(tag)}};
    // The target texts end in ">", so "TARGET>" is not found in a tag that ends in "TARGET_1>",
    // and the order of the target rows does not matter.
    for (const CommandPart& part : kCommandParts) {
        if (engine::Contains(tag, part.text)) command.*part.field = part.value;
    }
    return command.target != 0 ? command : WordCommand{};
}

ItemWordTag CheckItem2Code(std::u16string_view text, int pos) {
    // WordCommandAnalysis searches forward for "<", so without this check it could report a tag
    // that begins after `pos`.
    const WordCommand command = At(text, pos) == u'<' ? WordCommandAnalysis(text, pos) : WordCommand{};
    const bool definite = command.article == _DEF_ART && command.number == _SGL && command.grammarCase == 0;
    // _I_NAME is 6 and _I_NAME_1 is 7, which gives slot 1. _ACTOR gives 1 - 6 = -5, raised to 0:
    // no numbered slot.
    const int slot = std::max(command.target - _I_NAME, 0);
    if (slot == 0 && !definite) return {};
    // A numbered slot whose tag is not the caseless definite singular, for example one with a
    // plural part, comes back as INDEF_ART_SGL.
    return {{command.pos, command.length, slot}, definite ? MODE::DEF_ART_SGL : MODE::INDEF_ART_SGL};
}

ItemWordTag GetKOKOKO(std::u16string_view text, int start) {
    ItemWordTag found;
    // The lambda returns a plain TagMatch, which drops the form, so the full match is kept in
    // `found`.
    FindTag(text, start, [&](int pos) -> TagMatch {
        for (const auto& [prefix, form] : GetKOKOKO_DATA) {
            // In "<PLR_I_NAME_2>" the prefix has 12 characters: the digit is at pos + 12, the slot
            // is 2 and the match is 14 long.
            const int digitPos = pos + Length(prefix);
            const int slot = At(text, digitPos) - u'0';
            if (From(text, pos).starts_with(prefix) && slot >= 1 && slot <= 5 && At(text, digitPos + 1) == u'>')
                found = {{pos, Length(prefix) + 2, slot}, form};
        }
        return found;
    });
    return found;
}

std::u16string StrCopy_NounConv(std::u16string_view source, int caseIndex, int column) {
    // The genitive after an indefinite article is 1 + 2 * 1 = 3, where "[ges]" holds "es". Another
    // column gives -1, which matches no form.
    return ResolveMarkers(source, nounTbl, column == 0 || column == 1 ? column + 2 * caseIndex : -1);
}

std::u16string StrCopy_ArtConv(std::u16string_view source, int caseIndex, int column) {
    // With case 1 and column 0, "[defn]Buch[ges]" first becomes "des Buch[ges]"; then form 0 + 2 *
    // 1 = 2 makes it "des Buches".
    return StrCopy_NounConv(ResolveMarkers(source, artTbl, caseIndex), caseIndex, column);
}

std::u16string StrConv_macro2byte(std::u16string_view source) { return engine::ReplaceAll(source, u"<1>", u"'"); }

void CapSyori(std::u16string& text) {
    // An empty text has no first letter to write to.
    if (text.empty()) return;
    text[0] = ToUpper(text[0]);
    // A leading accent tag begins with "<", so the line above does not reach its letter; the table
    // turns "<'e>" into "<'E>".
    SwapLeadingTag(text, &captbl::s_str, &captbl::b_str);
}

// Only accent tags change here; a plain capital letter stays as it is.
void InvCapSyori(std::u16string& text) { SwapLeadingTag(text, &captbl::b_str, &captbl::s_str); }

}  // namespace kx::message
