#pragma once

#include <span>
#include <string>

#include "port/byte_ptr.hpp"

/// Shift-JIS to UTF-8: JIS X 0208 as code page 932 maps it, the NEC special characters and half-width katakana.
/// No text is refused: a code without a character, or a lead byte that ends the range, becomes one space.
namespace kx::Sjis2Utf8 {

/// The whole range; a zero byte in it becomes U+0000.
std::string Conv(std::span<const uint8_t> bytes);
/// `length` bytes, or as many as the array still has.
std::string Conv(std::span<const uint8_t> bytes, int start, int length);
std::string Conv(const BytePtr& ptr, int length);
/// Up to the first zero byte or the array's end.
std::string ConvNull(std::span<const uint8_t> bytes, int start = 0);
std::string ConvNull(const BytePtr& ptr);
/// Up to the array's end.
std::string ConvArrayLen(std::span<const uint8_t> bytes, int start = 0);
std::string ConvArrayLen(const BytePtr& ptr);
/// The character of one two-byte code.
char16_t ConvWord(uint8_t lead, uint8_t trail);

}  // namespace kx::Sjis2Utf8
