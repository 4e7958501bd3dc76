#pragma once

#include "text/message_defs.hpp"
#include "text/tag_scanner.hpp"

/// Word commands, the case markers of German words, and capitals.
namespace kx::message {

/// A game item's name for an item tag's name number (item number + 10000), which the system tables do not list: the
/// item table's name, with the article that the form asks for. None for another number or an unknown item.
MaybeText GameItemName(int number, bool capital, MODE form);

/// A tag such as "<INDEF_ART_SGL_I_NAME_1>". A part that the tag leaves out is 0.
struct WordCommand : TagMatch {
    enum Article { _DEF = 1, _INDEF, _DEF_ART, _INDEF_ART };
    enum Number { _SGL = 1, _PLR };
    enum Case { _NOM = 1, _GEN, _DAT, _ACC };
    enum Target {
        // These five belong to the battle's narration.
        _ACTOR = 1,
        _TARGET,
        _TARGET_1,
        _TARGET_2,
        _ACTION,
        _I_NAME,
        _I_NAME_1,
        _I_NAME_2,
        _I_NAME_3,
        _I_NAME_4,
        _I_NAME_5,
    };

    int caseIndex() const { return grammarCase == 0 ? 0 : grammarCase - _NOM; }

    int article = 0, number = 0, grammarCase = 0, target = 0;
};

/// A tag that asks for a form of an item slot's word; `no` is the slot, from 1.
struct ItemWordTag : TagMatch {
    MODE form{};
};

/// Examines only the first "<" at or after `start`. No match unless that tag has an article part and a target.
WordCommand WordCommandAnalysis(std::u16string_view text, int start);
/// The word command at `pos`, as far as tag expansion can show it.
ItemWordTag CheckItem2Code(std::u16string_view text, int pos);
/// The first of the simple item tags, such as "<PLR_I_NAME_2>", at or after `start`.
ItemWordTag GetKOKOKO(std::u16string_view text, int start);

// `caseIndex` is 0 to 3: nominative, genitive, dative, accusative. `column` is 0 after a definite article and 1 after
// an indefinite one. With any other value the markers are only removed.

/// Resolves noun-ending markers such as "[ges]".
std::u16string StrCopy_NounConv(std::u16string_view source, int caseIndex, int column);
/// Resolves article markers such as "[defm]", then the noun endings.
std::u16string StrCopy_ArtConv(std::u16string_view source, int caseIndex, int column);

/// "<1>" becomes an apostrophe, as the word table writes it.
std::u16string StrConv_macro2byte(std::u16string_view source);
/// Capitalises the first letter, also when it is written as an accent tag.
void CapSyori(std::u16string& text);
/// Turns a leading accent tag of a capital into its small form.
void InvCapSyori(std::u16string& text);

}  // namespace kx::message
