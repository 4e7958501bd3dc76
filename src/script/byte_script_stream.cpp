/*
 * Hands out the bytes of a script buffer in order. The buffer is only viewed, so its owner must
 * keep it alive while the stream is used. The string readers measure with GetStringLength, then
 * Take checks the size and moves the position on.
 */
#include "script/byte_script_stream.hpp"

#include "port/sjis2utf8.hpp"
#include "script/script_assert_exception.hpp"

namespace kx {

ByteScriptStream::ByteScriptStream(std::span<const uint8_t> buffer) : mBuffer(buffer) {
    if (!buffer.data()) ScriptFail("ByteScriptStream::ByteScriptStream - buffer null");
}

void ByteScriptStream::SetPos(int64_t position) {
    // The end itself is a valid position, with nothing left to read.
    if (position < 0 || position > engine::Count(mBuffer)) ScriptFail("ByteScriptStream::SetPos - Index overflow");
    mPos = static_cast<int>(position);
}

std::span<const uint8_t> ByteScriptStream::Take(int size) {
    if (size > engine::Count(mBuffer) - mPos) ScriptFail("ByteScriptStream - Read buffer overflow");
    return mBuffer.subspan(std::exchange(mPos, mPos + size), size);
}

// The closing zero is not counted, so the string readers stop on it, not past it. Without one the
// string runs to the end of the buffer.
int ByteScriptStream::GetStringLength() const {
    const auto start = mBuffer.begin() + mPos;
    return static_cast<int>(std::find(start, mBuffer.end(), 0) - start);
}

std::string ByteScriptStream::ReadStringSJIS() { return Sjis2Utf8::Conv(Take(GetStringLength())); }

std::string ByteScriptStream::ReadStringUTF8() {
    const auto bytes = Take(GetStringLength());
    return {bytes.begin(), bytes.end()};
}

}  // namespace kx
