#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Two texts that the test screens use to check the text encodings.
namespace kx::ByteCodeConstants {

inline constexpr std::u16string_view str = u"文字列";
inline constexpr std::string_view RArrow = "\u3000\u25B6";
inline std::vector<uint8_t> byteArray;
inline std::string bytestr;

/// Fills `byteArray` with `str` in UTF-16LE, and logs each byte.
void ByteCode();
void ByteString();

}  // namespace kx::ByteCodeConstants
