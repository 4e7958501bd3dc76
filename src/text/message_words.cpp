/*
 * Replaces name tags, word commands and item tags with names and inflected words.
 * StrCopy_ConvCommandAnalysis drives the conversion: it scans the text up to the first "@",
 * handles names and commands in order, and then resolves the simple item tags in the result. An
 * item slot, counted from 1, leads through ItemNo to a message number, which is looked up among
 * the system messages and, in GetItemStr, then among the game's items. Missing words are passed
 * along as empty optionals, and the callers decide what to write instead.
 */
#include "port/debug.hpp"
#include "save/itemdata.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message.hpp"
#include "text/message_grammar.hpp"
#include "text/message_tags.hpp"
#include "text/party_facts.hpp"

namespace kx {
namespace {

using namespace message;
using namespace text_ops;
using lang_func::WordForm;

// In GetStrItemN an item slot with this number means the hero, whose name comes from the party and
// not from the message table.
constexpr int kHeroNameMessage = 60;

struct NameTag {
    int (*check)(std::u16string_view text, int pos, bool& capital);
    MaybeText (*name)(const CMessage& mes);
};
// GetPartyMemberName and GetPartyMemberNamePos both walk this table, so a tag added here is found
// and replaced alike. The names are fetched at each call and follow the state of the party.
constexpr NameTag kNameTags[] = {
    {CheckKyousyu, [](const CMessage&) -> MaybeText { return party_facts::HeroName(); }},
    {CheckSentou, [](const CMessage& mes) { return mes.GetSentouName(); }},
    {CheckYuusyu, [](const CMessage& mes) { return mes.GetYuusyuName(); }},
    {CheckBoy, [](const CMessage&) { return GetNameCallVarro(party_facts::Leader()); }},
};

// By message::MODE. A form beyond these shows the text as it is.
constexpr WordForm kWordForms[] = {
    {WordForm::kIndefinite, 1}, {WordForm::kDefinite, 1}, {WordForm::kNoArticle, 1},
    {WordForm::kNoArticle, 2},  {WordForm::kDefinite, 2},
};

TagMatch FindWordCommand(std::u16string_view text, int start) {
    return FindTag(text, start, [&](int pos) -> TagMatch { return WordCommandAnalysis(text, pos); });
}

struct ConvertedTag {
    TagFinder finder;
    bool isName;
};
// The flag tells the conversion loop whether a hit is a name tag or a word command to analyse.
constexpr ConvertedTag kConvertedTags[] = {{CMessage::GetPartyMemberNamePos, true}, {FindWordCommand, false}};

/// Nothing when the command wants the article of a word that the word table lacks.
MaybeText Inflect(const std::u16string& word, const WordCommand& command) {
    const bool definite = command.article == WordCommand::_DEF || command.article == WordCommand::_DEF_ART;
    const int column = definite ? 0 : 1;
    // Relies on the order of the article values: those below _DEF_ART only inflect the noun, the
    // others also need an article and thus the word's table entry.
    if (command.article < WordCommand::_DEF_ART) return StrCopy_NounConv(word, command.caseIndex(), column);

    const WORD_INFO* const info = lang_func::SearchHashWordInfo(word);
    if (!info) {
        Debug::Log("WORD_INFO*  GetSystemWord is ERROR!!!! : %s\n", word);
        return std::nullopt;
    }
    const std::u16string article = lang_func::GetArticleWord(*info, command.number, definite);
    // The article is joined to the word before the conversion, which therefore sees both together.
    return StrCopy_ArtConv(article + word, command.caseIndex(), column);
}

// Copies the text between the tags as it is. A tag whose word is not found leaves nothing behind.
std::u16string ConvertSimpleItemTags(const CMessage& mes, std::u16string_view text) {
    std::u16string result;
    int pos = 0;
    for (ItemWordTag tag; (tag = GetKOKOKO(text, pos)); pos = tag.end()) {
        result += Slice(text, pos, tag.pos);
        result += mes.WriteStrFromItemN(tag.no, tag.form).value_or(u"");
    }
    return result += From(text, pos);
}

}  // namespace

// Item numbers lie above a base in the message numbers: the base plus 5 is item 5, and the base
// itself or less is no item. Forms that set no bit here get the name without that conversion.
MaybeText message::GameItemName(int number, bool capital, MODE form) {
    if (number <= itemdata::GetItemNameSystemNo(0)) return std::nullopt;
    int bits = capital ? itemdata::GETITEMNAME_BIT_CAP : 0;
    if (form == MODE::INDEF_ART_SGL || form == MODE::INDEF_SGL) bits |= itemdata::GETITEMNAME_BIT_CONV_SGL_INDEF;
    if (form == MODE::DEF_ART_SGL) bits |= itemdata::GETITEMNAME_BIT_DEFCONV;
    std::u16string name;
    if (!itemdata::GetItemNameString(number - itemdata::GetItemNameSystemNo(0), name, bits)) return std::nullopt;
    return name;
}

// The length is returned even when the name is missing, so that the caller can still step over the
// tag. AUTO capitalises only after "<Cap>", TRUE_ in either case.
int CMessage::GetPartyMemberName(std::u16string_view text, int pos, MaybeText& name, CAP_FLAG cap) const {
    name.reset();
    for (const NameTag& tag : kNameTags) {
        bool capital = false;
        const int length = tag.check(text, pos, capital);
        if (length == 0) continue;
        name = tag.name(*this);
        if (name && (cap == CAP_FLAG::TRUE_ || (cap == CAP_FLAG::AUTO && capital))) CapSyori(*name);
        return length;
    }
    return 0;
}

// Takes the party word at the end of the text into the name, unless the name already ends with it.
// For the name "Ann" and the word " party", "<hero> party" gives "Ann party" and the length 12.
// The length covers tag and word, so the two should be adjacent.
int CMessage::GetPartyMemberNameEndWithPartyWord(std::u16string_view partyWord, std::u16string_view text, int pos,
                                                 MaybeText& name, CAP_FLAG cap) const {
    const int length = GetPartyMemberName(text, pos, name, cap);
    if (!name || name->empty() || !text.ends_with(partyWord) || name->ends_with(partyWord)) return length;
    *name += partyWord;
    return length + Length(partyWord);
}

// Only locates a tag and fetches no name, so it needs no message object and also finds tags whose
// name is missing.
TagMatch CMessage::GetPartyMemberNamePos(std::u16string_view text, int start) {
    return FindTag(text, start, [&](int pos) -> TagMatch {
        bool capital = false;
        for (const NameTag& tag : kNameTags) {
            if (const int length = tag.check(text, pos, capital)) return {pos, length};
        }
        return {};
    });
}

// The king replaces the leader only if this message asks for it and the player controls him at
// that moment.
MaybeText CMessage::GetSentouName() const {
    if (mSentouBarrowFlag && party_facts::IsKingControlled()) return GetBarrowName();
    return party_facts::Name(party_facts::Leader());
}

// While the hero is down this falls back on the leader, including the king's special case.
MaybeText CMessage::GetYuusyuName() const {
    return party_facts::IsHeroDown() ? GetSentouName() : party_facts::HeroName();
}

int CMessage::GetSysMesNoFromItemN(int itemN) const {
    return engine::HasIndex(ItemNo, itemN - 1) ? ItemNo[itemN - 1] : 0;
}

// An entry that starts with the hero's tag stands for the hero, and the whole entry is replaced
// with the name.
MaybeText CMessage::WriteItemN(int itemN) const {
    const CMsgString* const entry = GetTextLineDataTop_system(GetSysMesNoFromItemN(itemN));
    if (!entry) return std::nullopt;
    bool capital = false;
    return CheckKyousyu(entry->str, 0, capital) ? party_facts::HeroName() : entry->str;
}

// Tries the hero's number, then the system messages, then the game's items. An item name returns
// at once, since GameItemName has already applied the form and the capital.
MaybeText CMessage::GetItemStr(int itemN, bool capital, MODE form, GETITEMSTR lookup) const {
    const int number = GetSysMesNoFromItemN(itemN);
    std::u16string text;
    if (lookup == GETITEMSTR::GETSTRITEMN && number == kHeroNameMessage)
        text = party_facts::HeroName();
    else if (const CMsgString* const entry = GetTextLineDataTop_system(number))
        text = entry->str;
    else
        return GameItemName(number, capital, form);
    if (text.empty()) return std::nullopt;

    if (engine::HasIndex(kWordForms, form))
        text = lang_func::GetSystemWord(StrConv_macro2byte(text), engine::At(kWordForms, form)).value_or(text);
    // Comes last because the word form chosen above can change how the text begins.
    if (capital) CapSyori(text);
    return text;
}

MaybeText CMessage::GetStrItemN(int itemN, bool capital, MODE form) const {
    return GetItemStr(itemN, capital, form, GETITEMSTR::GETSTRITEMN);
}

MaybeText CMessage::WriteStrFromItemN(int itemN, MODE form) const {
    MaybeText word = GetItemStr(itemN, false, form, GETITEMSTR::NORMAL);
    // Length is only reported; the word is still returned in full.
    if (word && word->size() >= ITEM_NAME_LEN)
        Debug::Log("MakeMesWinTbl_item2でメモリリークが発生した可能性があります！！！\n");
    return word;
}

// A count of 1 gives the singular without a number. Any other count, 0 included, gives the number,
// a space and the plural, such as "3 " and the word.
MaybeText CMessage::GetStr_NUM_I_NAME(int itemN, int valueN) const {
    if (!engine::HasIndex(Value2, valueN - 1) || !engine::HasIndex(ItemNo, itemN - 1)) return std::nullopt;
    const int count = Value2[valueN - 1];
    const MaybeText word = GetStrItemN(itemN, false, count == 1 ? MODE::SGL : MODE::PLR);
    if (!word) return std::nullopt;
    return StrCopy_NounConv(count == 1 ? *word : Decimal(count) + u' ' + *word, 0, 1);
}

std::u16string CMessage::StrCopy_ConvCommandAnalysis(std::u16string_view source) const {
    // Keeps the "@" itself, so the result still carries its end mark.
    const std::u16string_view text = source.substr(0, Before(source, u"@").size() + 1);
    std::u16string result;
    TagScanner scanner(text, kConvertedTags);
    for (int pos = 0; pos < Length(text);) {
        const auto hit = scanner.GetFirstPos(pos);
        result += Slice(text, pos, hit.pos);
        pos = hit.end();
        if (!hit.row) break;
        if (hit.row->isName) {
            MaybeText name;
            GetPartyMemberName(text, hit.pos, name);
            result += name.value_or(u"");
            continue;
        }

        const WordCommand command = WordCommandAnalysis(text, hit.pos);
        // Commands on something other than an item name are copied unchanged.
        if (command.target < WordCommand::_I_NAME) {
            result += Slice(text, hit.pos, pos);
            continue;
        }
        // The plain item target and the one after it both mean slot 1; the next means slot 2.
        const MaybeText word = WriteItemN(std::max(command.target - WordCommand::_I_NAME, 1));
        // Without a word only the "<" is written and the scan resumes right behind it. The rest of
        // the command then stays as text, tags inside it can still be found, and the same command
        // is not matched again.
        if (!word || word->empty()) {
            result += u'<';
            pos = hit.pos + 1;
            continue;
        }
        const MaybeText inflected = Inflect(StrConv_macro2byte(*word), command);
        // A missing article gives up the whole text, not just this word.
        if (!inflected) return {};
        result += *inflected;
    }
    // Runs on the finished result, so item tags that came in with a name or word are resolved too.
    return ConvertSimpleItemTags(*this, result);
}

}  // namespace kx
