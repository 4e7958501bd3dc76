#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>

namespace kx {

/// Reads little-endian numbers and zero-ended texts from borrowed bytes. Whatever would leave them throws
/// ScriptAssertException.
class ByteScriptStream {
public:
    static constexpr int BASESIZE = 4;

    explicit ByteScriptStream(std::span<const uint8_t> buffer);

    int GetPos() const { return mPos; }
    /// From 0 to the length, both included.
    void SetPos(int64_t position);

    uint8_t ReadByte() { return Read<uint8_t>(); }
    int16_t ReadShort() { return Read<int16_t>(); }
    uint16_t ReadUShort() { return Read<uint16_t>(); }
    int32_t ReadInt() { return Read<int32_t>(); }
    uint32_t ReadUInt() { return Read<uint32_t>(); }
    float ReadFloat() { return Read<float>(); }

    /// The bytes from the position to the next zero byte or the end.
    int GetStringLength() const;
    /// Both give UTF-8 and leave the position on the terminating zero.
    std::string ReadStringSJIS();
    std::string ReadStringUTF8();

private:
    std::span<const uint8_t> Take(int size);

    template <class T>
    T Read() {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    std::span<const uint8_t> mBuffer;
    int mPos = 0;
};

}  // namespace kx
