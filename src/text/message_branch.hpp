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

/// Rewrites every tag of a code to its canonical one, which it returns.
MaybeTextView StrConv_TagReplace(std::u16string& text, font::CONTROL code);
/// Resolves the first block of a family, or all of them. `codes` are its branch tags and then its end tag, and
/// `keptBranch` is an index into them. Returns the new length, or 0 when a code has no tag.
int StrConv_Common(std::u16string& text, std::span<const font::CONTROL> codes, int keptBranch, bool allBlocks);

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

}  // namespace kx::message
