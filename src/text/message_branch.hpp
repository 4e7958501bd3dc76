#pragma once

#include <span>

#include "text/font/font_control.hpp"
#include "text/text_ops.hpp"

/// Branch blocks, "<IF_SOLO>me<ELSE_NOT_SOLO>us<ENDIF_SOLO>", and the tests of grammar that choose their branch.
namespace kx::message {

/// The kind (1 to 69) of the first opening tag before any "@"; 0 when there is none.
int CheckBranchCommand(std::u16string_view text);
/// The code of member `member` (from 1) of the numbered family whose first member has `base`; `FONTNO_NOT_FOUND` when
/// there is no such member.
font::CONTROL GetControlNo(font::CONTROL base, int member);

/// The same over a text of codes, which ends at the first `font::CONTROL::END` or with the span.
int CheckBranchCommand(std::span<const font::CONTROL> codes);
/// Copies codes up to the first end code or the end of either span and, with `end`, the end code after them, if there
/// is room. Returns how many codes it wrote.
int BinCopy(std::span<const font::CONTROL> source, std::span<font::CONTROL> destination, bool end);

/// 1, and in French also 0.
bool CheckSingVal(int value);
/// Whether French elides before the word at `pos`.
bool CheckVowel(std::u16string_view text, int pos);
/// Whether the text before `pos` ends in an s sound, for the German genitive.
bool CheckLastLetterS(std::u16string_view text, int pos);
/// Whether a text ends in a vowel, in Korean. False for the empty text.
bool CheckRVowel(std::u16string_view text);
/// The same, also accepting a final rieul.
bool CheckRVowelIn(std::u16string_view text);

// The vowel tests and resolvers over a text of codes, which no message is: they find nothing and return 0.
int BinConv_IfVowel(std::span<font::CONTROL> codes, int start);
int BinConv_IfLastLetterS(std::span<font::CONTROL> codes, int start);
bool CheckVowelOne_bin(std::span<const font::CONTROL> codes, int pos);
bool CheckConsonantOne_bin(std::span<const font::CONTROL> codes, int pos);

}  // namespace kx::message
