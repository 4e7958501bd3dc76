#pragma once

#include <array>
#include <cstdint>

#include "port/byte_ptr.hpp"
#include "text/text_ops.hpp"

namespace kx {

struct BG_READ_INFO;
class mgCMemory;

enum eKX_LANG_CODE : std::int32_t {
    LANG_START = 0,
    LANG_JPN = 0,  // the Japanese of files without a language number
    LANG_USA = 1,
    LANG_EUROPE = 2,
    LANG_GER = 2,
    LANG_FRA = 3,
    LANG_ITA = 4,
    LANG_SPN = 5,
    LANG_NIPPON = 6,
    LANG_KAN = 7,  // simplified Chinese
    LANG_HAN = 8,  // traditional Chinese
    LANG_KOR = 9,
    LANG_NUM = 10,
};

namespace xglobal {
/// By language code.
inline constexpr std::array<std::string_view, LANG_NUM> LANG_TRIGRAPH = {"p2j", "eng", "ger", "fre", "ita",
                                                                         "spa", "jpn", "kan", "han", "kor"};
}  // namespace xglobal

struct WORD_INFO {
    /// 0 masculine, 1 feminine, 2 neuter.
    int bit_sexid() const { return bit_param1; }

    std::array<std::u16string, 2> m_word;  // singular (also the keyword) and plural
    // Entry numbers in the four article sections.
    std::uint8_t bit1_def = 0, bit1_defn = 0, bit2_def = 0, bit2_defn = 0;
    std::uint8_t bit_param1 = 0;
};

/// The language of the run, its copies of data files, and its words and articles.
namespace lang_func {

inline constexpr eKX_LANG_CODE DefaultKx3Lang = LANG_USA;

eKX_LANG_CODE GetLanguageCode();
/// A language that the game does not ship becomes English. Tables already read stay as they are.
void SetLanguageCode(int code, bool reloadSaveReminder);
/// The game language for the device's setting.
eKX_LANG_CODE GetConsoleSettingLanguage();
/// Three letters by which the platform's dialogs choose their wording.
std::string_view GetPermissionLanguageCode();
/// Prepares a name that the player gave for use in a text: French spaces its question and exclamation marks.
std::u16string ConvertNameLang(std::u16string_view name);

/// "a/b.mes" becomes "a/b_3.mes" for code 3. Code 0, or a path without a dot, changes nothing.
std::string ConvertLanguageFilePath(std::string_view path, int code = GetLanguageCode());
/// Reads the current language's copy of a file, or else the English one.
bool LoadFile2_Lang(std::string_view name, FileBytePtr& buffer, int* size = nullptr);
bool LoadFileBG_Lang(std::string_view name, FileBytePtr& buffer, int* size = nullptr);
/// These two do not fall back to English.
BG_READ_INFO* GetReadBGFile_Lang(std::string_view name);
FileBytePtr GetPackFile_Lang(const FileBytePtr& pack, std::string_view name, int* size = nullptr);

enum eWRD_OFFSET {
    WRD_OFFSET_NONE = -1,
    WRD_OFFSET_ITEM,
    WRD_OFFSET_MONS,
    WRD_OFFSET_ACTION,
    WRD_OFFSET_MISCS,
    WRD_OFFSET_MONS_PARTYMONS,
    WRD_OFFSET_MONS_SP,
    WRD_OFFSET_MONS_TRUENAME,
    WRD_OFFSET_ACTION_EX,
    WRD_OFFSET_NUM,
};
// Entries of the "Misc." category.
inline constexpr int WRD_OFS_MISC_PLAYER = 0;
inline constexpr int WRD_OFS_MISC_MONSTERS = 4;

enum eARTICLETYPE_ID {
    ARTICLETYPE_SINGULAR_DEF,
    ARTICLETYPE_SINGULAR_INDEF,
    ARTICLETYPE_PLURAL_DEF,
    ARTICLETYPE_PLURAL_INDEF,
    ARTICLETYPE_MAX,
};

/// A grammatical form.
struct WordForm {
    enum Article { kIndefinite, kDefinite, kNoArticle };

    int article = kNoArticle;
    int number = 1;     // above 1: plural
    int caseIndex = 0;  // nominative, genitive, dative, accusative
};

/// Replaces the words. Does nothing without a stack or without the file.
void LoadWordTable(mgCMemory* stack, const FileBytePtr& file, int size);
/// Replaces the articles; the null cursor leaves none.
void LoadWordArticle(const FileBytePtr& file, int size);

// A WORD_INFO lives until the next LoadWordTable.
/// The first word with this singular, or else with its lower-case form.
const WORD_INFO* SearchHashWordInfo(std::u16string_view keyword);
/// By position in the word file.
const WORD_INFO* GetSystemWordInfo(int wordId);
/// Empty when the word's article number is not in the article file.
std::u16string GetArticleWord(const WORD_INFO& word, int number, bool definite);

// Each of these gives nothing when there is no such word.
MaybeText GetSystemWord(std::u16string_view keyword, WordForm form);
MaybeText GetSystemWord(int wordId, WordForm form);
MaybeText GetSystemWordItem(int itemId);
MaybeText GetSystemWordItem(int itemId, WordForm form);
MaybeText GetSystemWordMonsterName(int monsterId);
MaybeText GetSystemWordMonsterName(int monsterId, WordForm form);
/// The name of a wandering monster.
MaybeText GetSystemHaikaiMonsName(int unitId);
MaybeText GetSystemWordPlayerName(int unit);
MaybeText GetSystemActionWord(int actionId);
MaybeText GetSystemActionExWord(int actionId);
/// One of the item: "the herb" of a party member or of a bag that holds no other, otherwise "a herb".
MaybeText MakeItemWordString_SGL(int itemId, int unit);

/// Resolves the noun-ending markers in place and returns the new length.
int StrCopy_NounConv(std::u16string& text, int number, int caseIndex, int column);

// Whether a Korean particle after this character takes its vowel form.
bool IsVowel(char16_t c);
/// For the particles that also take that form after a final rieul.
bool IsVowelIn(char16_t c);
/// For the letter that tells monsters of one kind apart.
bool IsVowelId(char16_t c);

}  // namespace lang_func
}  // namespace kx
