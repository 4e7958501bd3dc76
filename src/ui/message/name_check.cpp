#include "ui/message/name_check.hpp"

#include "text/lang/lang_func.hpp"
#include "text/table/message_manager.hpp"
#include "ui/message/name_tables.hpp"

namespace kx::name_check {
namespace {

using namespace name_tables;

constexpr int kFirstWord = 50000;
constexpr int kFirstPattern = 50010;  // the words before it refuse only a name that equals them
constexpr int kLastJapaneseWord = 50395;
constexpr int kLastWord = 51224;
constexpr char16_t kWideSpace = u'\u3000';

bool SameLetter(char16_t a, char16_t b) { return text_ops::ToUpper(a) == text_ops::ToUpper(b); }

/// Without the marks and spaces that could be put into a word to disguise it.
std::u16string SearchForm(std::u16string name, bool kana) {
    std::erase_if(name, [kana](char16_t c) {
        if (c == kWideSpace) return true;
        if (kana) return KATA_TABLE.find(c, KATA_TBL_MARK_START) != Table::npos;
        return ALP_MARK_TABLE.find(c) != Table::npos || ALP_NUM_TABLE.find(c, ALP_NUM_TBL_MARK_START) != Table::npos;
    });
    return name;
}

int LastWord() {
    const eKX_LANG_CODE language = lang_func::GetLanguageCode();
    return language == LANG_JPN || language == LANG_NIPPON ? kLastJapaneseWord : kLastWord;
}

}  // namespace

bool IsBlank(const CSTR_NAMEREGIST_& name) {
    return std::ranges::all_of(name.GetStr(), [](char16_t c) { return c == u' ' || c == kWideSpace; });
}

bool ContainsPattern(std::u16string_view text, std::u16string_view pattern) {
    // Neither end is anchored, so the earliest match of each piece between the stars leaves the most room for the rest.
    for (const std::u16string_view piece : engine::Split(pattern, u'*')) {
        if (piece.empty()) continue;
        const auto match = std::ranges::search(
            text, piece, [](char16_t c, char16_t wanted) { return wanted == u'?' || SameLetter(c, wanted); });
        if (match.empty()) return false;
        text.remove_prefix(match.end() - text.begin());
    }
    return true;
}

bool IsProhibited(const CSTR_NAMEREGIST_& name, CSTR_NAMEREGIST_::eInputLangMode keyboard) {
    const bool kana = keyboard == CSTR_NAMEREGIST_::eInputLangMode::JAPANESE;
    const std::u16string compared = kana ? name.GetKatakanaStr() : name.GetStr();
    const std::u16string searched = SearchForm(compared, kana);
    for (int number = kFirstWord, last = LastWord(); number <= last; ++number) {
        const MaybeText word = MessageManager::GetCommonMsgBody(number);
        if (!word || word->empty()) continue;  // an empty pattern would refuse every name
        if (kana ? compared == *word : std::ranges::equal(compared, *word, SameLetter)) return true;
        if (number >= kFirstPattern && ContainsPattern(searched, *word)) return true;
    }
    return false;
}

}  // namespace kx::name_check
