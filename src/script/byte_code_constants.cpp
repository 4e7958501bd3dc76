/*
 * Logs two fixed texts, the first byte by byte, the second whole.
 */
#include "script/byte_code_constants.hpp"

#include "port/debug.hpp"

namespace kx::ByteCodeConstants {

void ByteCode() {
    // Without this a second call would append the text again.
    byteArray.clear();
    for (const char16_t unit : str) {
        byteArray.push_back(static_cast<uint8_t>(unit));
        byteArray.push_back(static_cast<uint8_t>(unit >> 8));
    }
    for (const int byte : byteArray) Debug::Log(byte);
}

void ByteString() { Debug::Log(RArrow); }

}  // namespace kx::ByteCodeConstants
