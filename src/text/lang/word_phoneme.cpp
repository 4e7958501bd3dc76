#include "text/lang/lang_func.hpp"

namespace kx::lang_func {
namespace {

// Hangul syllables are laid out in runs of 28 that differ only in the final consonant.
constexpr char16_t kFirstSyllable = 0xAC00, kLastSyllable = 0xD7A3;
constexpr int kFinalCount = 28;
constexpr int kNoFinal = 0, kFinalRieul = 8;

// Characters outside Hangul whose Korean reading ends in a vowel.
constexpr std::u16string_view _korea_vowel =
    u"2459ⅡⅣⅤⅨADEFHIJOQRSUVWXYZabcdefghijklmnopqrstuvwxyzÀÁÂÄÇÈÉÊËÌÎÏÑÒÓÔÖŒÙÚÛÜàáâäçèéêëìíîïñòóôöœßùúûü";
constexpr std::u16string_view _korea_vowel_monster_identifier = u"ABCDEFGHIJKOPQSTUVWXYZ";

bool HasFinal(char16_t c, int finalIndex) {
    return c >= kFirstSyllable && c <= kLastSyllable && (c - kFirstSyllable) % kFinalCount == finalIndex;
}

}  // namespace

bool IsVowel(char16_t c) { return HasFinal(c, kNoFinal) || _korea_vowel.find(c) != _korea_vowel.npos; }

bool IsVowelIn(char16_t c) { return IsVowel(c) || HasFinal(c, kFinalRieul); }

bool IsVowelId(char16_t c) { return _korea_vowel_monster_identifier.find(c) != std::u16string_view::npos; }

}  // namespace kx::lang_func
