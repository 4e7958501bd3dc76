/*
 * Turns two data files into tables of game words and of articles, and answers lookups by word, by
 * number or by entry within a category. The words stand in one flat vector in file order; each
 * category is a start and a count in it, and a hash over the singular finds a word by its text.
 * Lookups by item, monster or action id first become a category entry, which gives the singular. A
 * grammatical form is then made by searching that singular again and joining article and noun.
 * Until the loaders have filled the shared tables, lookups find nothing.
 */
#include "port/debug.hpp"
#include "port/script_interpreter.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message_grammar.hpp"

namespace kx::lang_func {
namespace {

using namespace text_ops;

// The position of a name is the index of its category, so the order has to follow eWRD_OFFSET:
// "Actions" stands third and fills categories[2].
constexpr std::array<std::string_view, WRD_OFFSET_NUM> category_str = {
    "Items", "Monsters", "Actions", "Misc.", "Monsters(P)", "Monsters(Sp)", "Infamous Monsters", "Actions_Ex"};
constexpr int WORD_HASH_NUM = 32;
// Articles are picked by the 8-bit numbers of a word, so a section keeps at most entries 0 to 254
// and drops further lines.
constexpr std::size_t kMostArticles = 255;

/// The arguments of a word's line.
enum LNG_TXT_ARG { SINGLE, PLURAL, ARTICLE_1, ARTICLE_2, ARTICLE_3, ARTICLE_4, ARTICLE_SEXID };

// Both ends of the range are inclusive. An id becomes the entry id - firstId + firstEntry of the
// category.
struct MonsterRange {
    int firstId, lastId;
    eWRD_OFFSET category;
    int firstEntry;
};
// Id 100 is entry 1 of its category, while 500 and 801 are entry 0 of theirs. An id in a gap, such
// as 700, has no name.
constexpr MonsterRange kMonsterRanges[] = {
    {100, 499, WRD_OFFSET_MONS, 1},
    {500, 600, WRD_OFFSET_MONS_PARTYMONS, 0},
    {801, 999, WRD_OFFSET_MONS_SP, 0},
};
constexpr int kFirstWanderingUnit = 500;
constexpr int kFirstExtraAction = 2000;

// A category is kept only as a start and a count, so its words have to stand in one unbroken run
// of the file.
struct Category {
    int offset = -1;  // of its first word; -1 when the file does not have it
    int count = 0;
};

// The buckets hold indices rather than pointers, so they stay right while pWordTable grows and
// when the whole struct is moved.
struct Words {
    std::vector<WORD_INFO> pWordTable;
    std::array<Category, WRD_OFFSET_NUM> categories;
    std::array<std::vector<int>, WORD_HASH_NUM> WordHashTable;  // word numbers, in file order
};

struct Articles {
    std::array<std::vector<std::u16string>, ARTICLETYPE_MAX> pWordArticleTable;
};

Words& words() { return engine::Immortal<Words>(); }
Articles& articles() { return engine::Immortal<Articles>(); }

// Adds up the UTF-16 units, so the order of letters does not count: "ab" and "ba" both give 195 %
// 32 = 3. Whoever uses a bucket must still compare the text.
int get_hash_id(std::u16string_view text) { return std::accumulate(text.begin(), text.end(), 0u) % WORD_HASH_NUM; }

// Trailing arguments may be left out of a line: a missing text becomes empty and a missing article
// number 0.
WORD_INFO ReadWord(const SPI_STACK& stack, int argc) {
    const auto text = [&](LNG_TXT_ARG arg) { return arg < argc ? engine::ToUtf16((stack + arg).s()) : u""; };
    const auto number = [&](LNG_TXT_ARG arg) -> std::uint8_t {
        return arg < argc ? strinput::spiGetStackInt(stack + arg) : 0;
    };
    return {{text(SINGLE), text(PLURAL)}, number(ARTICLE_1), number(ARTICLE_2), number(ARTICLE_3), number(ARTICLE_4),
            number(ARTICLE_SEXID)};
}

// "WJ" lines choose the category and "W" lines add a word to it. Words before the first known
// category can be found by text but not by entry, because the offset is still -1.
Words baseSystemWordScript(const FileBytePtr& file, int size) {
    Words read;
    Category* current = &read.categories[WRD_OFFSET_ITEM];
    const auto _baseword_Category = [&](SPI_STACK stack) {
        const auto* const name = std::ranges::find(category_str, stack.s());
        if (name == category_str.end()) return;
        current = &read.categories[name - category_str.begin()];
        // The size of the table so far is the number the next word will get. After three items the
        // following category starts at 3.
        current->offset = engine::Count(read.pWordTable);
    };
    const auto _baseword_Keyword = [&](SPI_STACK stack, int argc) {
        WORD_INFO word = ReadWord(stack, argc);
        // The index is taken before the word is appended, and the hash before the word is moved
        // from.
        read.WordHashTable[get_hash_id(word.m_word[0])].push_back(engine::Count(read.pWordTable));
        read.pWordTable.push_back(std::move(word));
        ++current->count;
    };
    CScriptInterpreter::Analysis(file, size, {{"WJ", _baseword_Category}, {"W", _baseword_Keyword}});
    return read;
}

// Only singulars are compared. When two words share one, the bucket's file order makes the first
// win.
const WORD_INFO* FindExactly(std::u16string_view keyword) {
    for (const int wordId : words().WordHashTable[get_hash_id(keyword)]) {
        if (words().pWordTable[wordId].m_word[0] == keyword) return &words().pWordTable[wordId];
    }
    return nullptr;
}

/// An entry outside its category would be some other category's word, so it gives none.
MaybeText Singular(eWRD_OFFSET categoryId, int entry) {
    const Category& category = words().categories[categoryId];
    if (category.offset < 0 || entry < 0 || entry >= category.count) return std::nullopt;
    const WORD_INFO* const word = GetSystemWordInfo(category.offset + entry);
    return word ? MaybeText(word->m_word[0]) : std::nullopt;
}

// Goes back through the singular's text instead of its number, so words with the same singular all
// take the forms of the first one.
MaybeText InForm(const MaybeText& singular, WordForm form) {
    return singular ? GetSystemWord(*singular, form) : std::nullopt;
}

}  // namespace

// `stack` is only tested for null. Loading replaces the whole table, so WORD_INFO pointers handed
// out earlier must not be kept across it; without a file the old table stays.
void LoadWordTable(mgCMemory* stack, const FileBytePtr& file, int size) {
    if (stack && file) words() = baseSystemWordScript(file, size);
}

// Unlike the word table, the articles are emptied before the file is tested, so a null file leaves
// none.
void LoadWordArticle(const FileBytePtr& file, int size) {
    auto& sections = articles().pWordArticleTable = {};
    if (!file) return;
    std::vector<std::u16string> lines = SplitLines(DecodeUtf8(file, size));
    // A line break at the end of the file would otherwise count as one more, blank article.
    if (lines.back().empty()) lines.pop_back();
    int section = -1;
    for (const std::u16string& line : lines) {
        // A heading moves on to the next section, so headings must come in the order
        // GetArticleWord indexes. Lines above the first heading are dropped, since the section is
        // still -1.
        if (line.starts_with(u"[["))
            ++section;
        else if (engine::HasIndex(sections, section) && sections[section].size() < kMostArticles)
            sections[section].emplace_back(Before(line, u"\t"));
    }
}

// Only the keyword is lowered, not the table: "Herb" finds the word "herb", but "herb" does not
// find "Herb".
const WORD_INFO* SearchHashWordInfo(std::u16string_view keyword) {
    if (const WORD_INFO* const word = FindExactly(keyword)) return word;
    std::u16string lower(keyword);
    std::ranges::transform(lower, lower.begin(), ToLower);
    return FindExactly(lower);
}

const WORD_INFO* GetSystemWordInfo(int wordId) {
    return engine::HasIndex(words().pWordTable, wordId) ? &words().pWordTable[wordId] : nullptr;
}

// 0 and 1 count as singular. The indefinite section follows the definite one, so three of
// something, indefinite, reads section 2 + 1 = 3 and takes its entry from bit2_defn.
std::u16string GetArticleWord(const WORD_INFO& word, int number, bool definite) {
    const int section = (number >= 2 ? ARTICLETYPE_PLURAL_DEF : ARTICLETYPE_SINGULAR_DEF) + (definite ? 0 : 1);
    const int entry = std::array{word.bit1_def, word.bit1_defn, word.bit2_def, word.bit2_defn}[section];
    const auto& entries = articles().pWordArticleTable[section];
    // Entry 0 is a real entry, so a word whose line names no article gets the first one of the
    // section.
    return engine::HasIndex(entries, entry) ? entries[entry] : u"";
}

MaybeText GetSystemWord(std::u16string_view keyword, WordForm form) {
    const WORD_INFO* const word = SearchHashWordInfo(keyword);
    if (!word) {
        Debug::LogError("WORD_INFO*  GetSystemWord is ERROR!!!! : ", keyword);
        return std::nullopt;
    }
    const bool definite = form.article == WordForm::kDefinite;
    // A form without any article uses the indefinite column for its noun.
    const int column = definite ? 0 : 1;
    std::u16string text;
    if (definite || form.article == WordForm::kIndefinite)
        text = message::StrCopy_ArtConv(GetArticleWord(*word, form.number, definite), form.caseIndex, column);
    // No space is put between article and noun here.
    return text + message::StrCopy_NounConv(word->m_word[form.number > 1 ? 1 : 0], form.caseIndex, column);
}

MaybeText GetSystemWord(int wordId, WordForm form) {
    const WORD_INFO* const word = GetSystemWordInfo(wordId);
    return word ? GetSystemWord(word->m_word[0], form) : std::nullopt;
}

MaybeText GetSystemWordItem(int itemId) { return Singular(WRD_OFFSET_ITEM, itemId); }

MaybeText GetSystemWordItem(int itemId, WordForm form) { return InForm(GetSystemWordItem(itemId), form); }

// Id 120 lies in the first range and gives entry 120 - 100 + 1 = 21.
MaybeText GetSystemWordMonsterName(int monsterId) {
    for (const auto& [firstId, lastId, category, firstEntry] : kMonsterRanges) {
        if (monsterId >= firstId && monsterId <= lastId) return Singular(category, monsterId - firstId + firstEntry);
    }
    return std::nullopt;
}

MaybeText GetSystemWordMonsterName(int monsterId, WordForm form) {
    return InForm(GetSystemWordMonsterName(monsterId), form);
}

// An id below 500 gives a negative entry, which Singular refuses; GetSystemActionExWord relies on
// the same check below 2000.
MaybeText GetSystemHaikaiMonsName(int unitId) {
    return Singular(WRD_OFFSET_MONS_TRUENAME, unitId - kFirstWanderingUnit);
}

MaybeText GetSystemWordPlayerName(int unit) { return Singular(WRD_OFFSET_MISCS, WRD_OFS_MISC_PLAYER + unit); }

MaybeText GetSystemActionWord(int actionId) { return Singular(WRD_OFFSET_ACTION, actionId); }

MaybeText GetSystemActionExWord(int actionId) { return Singular(WRD_OFFSET_ACTION_EX, actionId - kFirstExtraAction); }

// Changes `text` in place and returns its new length; the number has no effect.
int StrCopy_NounConv(std::u16string& text, int /*number*/, int caseIndex, int column) {
    text = message::StrCopy_NounConv(text, caseIndex, column);
    return Length(text);
}

}  // namespace kx::lang_func
