/*
 * Answers the questions on which message branches turn: whether a count is singular, what sound a
 * word begins or ends with, who leads the party and what sex a word has. The tests on text look
 * only at the characters at a position or just before it, and keep no state. The methods of
 * CMessage take their facts from the party, or pass an item's or a string slot's text to the word
 * dictionary.
 */
#include "text/lang/lang_func.hpp"
#include "text/message_branch.hpp"
#include "text/message_grammar.hpp"
#include "text/message_tags.hpp"
#include "text/party_facts.hpp"

namespace kx {

using namespace text_ops;

namespace message {
namespace {

constexpr std::u16string_view kVowels = u"AEIOUaeiou";
// An accent tag is one of these marks and a plain vowel between angle brackets, such as "<'e>".
constexpr std::u16string_view kAccentMarks = u"':^`";
constexpr std::u16string_view kOtherVowelTags[] = {u"<OE>", u"<oe>", u"<~O>", u"<~o>"};
constexpr std::u16string_view kMuteHWords[] = {u"herbe", u"hippovol", u"Vidededad", u"Vuzor", u"Dez", u"Raze"};

bool IsOneOf(char16_t c, std::u16string_view set) { return set.find(c) != set.npos; }

// Only plain ASCII letters count, so a digit, an accented letter or the "<" of a tag is no
// consonant. "y" is one here.
bool CheckConsonantOne_str(std::u16string_view word) {
    const char16_t c = At(word, 0);
    return ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) && !IsOneOf(c, kVowels);
}

/// A vowel, plain or accented.
bool CheckVowelOne_str(std::u16string_view word) {
    if (IsOneOf(At(word, 0), kVowels)) return true;
    if (At(word, 0) == u'<' && IsOneOf(At(word, 1), kAccentMarks) && IsOneOf(At(word, 2), kVowels) &&
        At(word, 3) == u'>')
        return true;
    if (std::ranges::any_of(kOtherVowelTags, [&](auto tag) { return word.starts_with(tag); })) return true;
    // By the time that branches are resolved, a message's own accent tags have already become letters.
    return IsOneOf(ToLower(At(word, 0)), u"àáâäèéêëìíîïòóôõöùúûüœ");
}

/// A "y" that sounds as a vowel.
bool CheckVowelTwo_str(std::u16string_view word) {
    // "Yvon" passes because "v" is a consonant; "yeux" fails because "e" is not.
    return IsOneOf(At(word, 0), u"Yy") && CheckConsonantOne_str(From(word, 1));
}

/// A mute "h". The names that the player gave count as such.
bool CheckVowelThree_str(std::u16string_view word) {
    if (!IsOneOf(At(word, 0), u"Hh")) return false;
    // Every word starts with the empty text, so without the test for empty an unset name would
    // make every "h" mute.
    const auto begins = [&](std::u16string_view name) { return !name.empty() && word.starts_with(name); };
    return std::ranges::any_of(kMuteHWords, begins) || begins(party_facts::HeroName()) ||
           std::ranges::any_of(party_facts::MonsterTeamNames(), begins);
}

// 0 also stands for a word that the dictionary does not hold.
int SexOf(std::u16string_view word) {
    const WORD_INFO* const info = lang_func::SearchHashWordInfo(word);
    return info ? info->bit_sexid() : 0;
}

}  // namespace

bool CheckSingVal(int value) { return value == 1 || (value == 0 && lang_func::GetLanguageCode() == LANG_FRA); }

bool CheckVowel(std::u16string_view text, int pos) {
    const std::u16string_view word = From(text, pos);
    // The three tests start from different characters, "h", "y" and the vowels or "<", so at most
    // one of them can hold.
    return CheckVowelThree_str(word) || CheckVowelTwo_str(word) || CheckVowelOne_str(word);
}

bool CheckLastLetterS(std::u16string_view text, int pos) {
    const std::u16string_view before = Slice(text, 0, pos);
    // The two tags need tests of their own, since the character just before `pos` is then their
    // ">".
    return IsOneOf(At(text, pos - 1), u"sxzSXZ") || before.ends_with(u"<ss>") || before.ends_with(u"<SCHARFEN_S>");
}

bool CheckRVowel(std::u16string_view text) { return !text.empty() && lang_func::IsVowel(text.back()); }

bool CheckRVowelIn(std::u16string_view text) { return !text.empty() && lang_func::IsVowelIn(text.back()); }

}  // namespace message

bool CMessage::CheckSolo() { return party_facts::IsSolo(); }

bool CMessage::CheckMale() { return party_facts::IsKingControlled() || party_facts::IsLeaderMale(); }

int CMessage::GetItemSex(int itemN) const {
    const CMsgString* const entry = GetTextLineDataTop_system(GetSysMesNoFromItemN(itemN));
    bool capital = false;
    // Without an entry, or when CheckKyousyu accepts the text, the dictionary is not asked.
    if (!entry || message::CheckKyousyu(entry->str, 0, capital)) return 0;
    return message::SexOf(message::StrConv_macro2byte(entry->str));
}

int CMessage::GetStrSex(int index) const {
    // The index is checked before the slot is read; a slot that holds no text gives 0.
    return engine::HasIndex(mStr, index) && mStr[index] ? message::SexOf(*mStr[index]) : 0;
}

}  // namespace kx
