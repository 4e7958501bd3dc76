#pragma once

#include <bit>
#include <compare>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "port/types.hpp"

namespace kx {

static_assert(std::endian::native == std::endian::little, "cursors copy little-endian file data as it stands");

using ByteArray = std::vector<uint8_t>;

/// A cursor into a shared byte array; it moves like a C pointer and its copies share the bytes.
///
/// The position may lie anywhere, but every access is checked: through the null cursor or outside the array it throws
/// `engine::RangeError` and leaves the cursor and the bytes as they were. `Peek` reads, `Get` reads and advances.
class BytePtr {
public:
    Ref<ByteArray> bytes;
    int pos = 0;

    static const BytePtr Null;

    constexpr BytePtr() = default;
    explicit BytePtr(Ref<ByteArray> array, int position = 0) : bytes(std::move(array)), pos(position) {}
    /// A cursor at the start of a new array that takes over `data`.
    explicit BytePtr(ByteArray data);
    /// A cursor at the start of a new array of `size` zero bytes. Throws for a negative size.
    static BytePtr New(int size);
    /// A cursor at the start of a new array that holds the bytes of `data`.
    static BytePtr FromText(std::string_view data);

    bool isNull() const { return !bytes; }
    explicit operator bool() const { return !isNull(); }
    /// The bytes from the position to the array's end; negative past the end, 0 for the null cursor.
    int remain() const { return bytes ? static_cast<int>(bytes->size()) - pos : 0; }
    /// Whether the next `size` bytes may be accessed.
    bool Has(int size) const { return bytes && pos >= 0 && size >= 0 && size <= remain(); }
    /// The next `size` bytes, in place.
    std::span<uint8_t> Span(int size) const {
        if (!Has(size)) ThrowBadAccess(size);
        return {bytes->data() + pos, static_cast<size_t>(size)};
    }
    /// The next `size` bytes, or as many as the array still has.
    std::span<uint8_t> SpanUpTo(int size) const;
    uint8_t& operator[](int offset) const { return (*this + offset).Span(1)[0]; }

    /// Any number or enumeration, by its width.
    template <class T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    T Peek() const {
        static_assert(!std::is_same_v<T, bool>, "read a byte and compare it with 0");
        T value;
        std::memcpy(&value, Span(sizeof value).data(), sizeof value);
        return value;
    }
    template <class T>
    T Get() {
        const T value = Peek<T>();
        pos += sizeof value;
        return value;
    }

    uint32_t PeekUInt32() const { return Peek<uint32_t>(); }
    int32_t PeekInt32() const { return Peek<int32_t>(); }
    uint16_t PeekUInt16() const { return Peek<uint16_t>(); }
    int16_t PeekInt16() const { return Peek<int16_t>(); }
    float PeekFloat() const { return Peek<float>(); }
    int8_t PeekSByte() const { return Peek<int8_t>(); }
    uint8_t PeekByte() const { return Peek<uint8_t>(); }

    uint32_t GetUInt32() { return Get<uint32_t>(); }
    int32_t GetInt32() { return Get<int32_t>(); }
    uint16_t GetUInt16() { return Get<uint16_t>(); }
    int16_t GetInt16() { return Get<int16_t>(); }
    float GetFloat() { return Get<float>(); }
    int8_t GetSByte() { return Get<int8_t>(); }
    int8_t GetInt8() { return Get<int8_t>(); }
    uint8_t GetByte() { return Get<uint8_t>(); }
    uint8_t GetUInt8() { return Get<uint8_t>(); }

    Vec3 GetVector3();
    Vec4 GetVector4();
    /// Sixteen floats, column by column.
    Mat4 GetMatrixKX3();

    // Each fills the whole array that it is given.
    void GetInt32Array(std::span<int32_t> out) { Read(std::as_writable_bytes(out)); }
    void GetInt16Array(std::span<int16_t> out) { Read(std::as_writable_bytes(out)); }
    void GetSByteArray(std::span<int8_t> out) { Read(std::as_writable_bytes(out)); }
    void GetUInt32Array(std::span<uint32_t> out) { Read(std::as_writable_bytes(out)); }
    void GetUInt16Array(std::span<uint16_t> out) { Read(std::as_writable_bytes(out)); }
    void GetByteArray(std::span<uint8_t> out) { Read(std::as_writable_bytes(out)); }
    void GetFloatArray(std::span<float> out) { Read(std::as_writable_bytes(out)); }

    /// A cursor over a copy of the next `byteSize` bytes.
    BytePtr PeekBytePtr(int byteSize) const;
    BytePtr GetBytePtr(int byteSize);

    /// A text field of `bytesize` bytes, Shift-JIS unless `utf8`, returned as UTF-8. The text ends at the first zero
    /// byte, the field's end or the array's end; `GetString` always advances by the whole field.
    std::string PeekString(int bytesize, bool utf8 = false) const;
    std::string GetString(int bytesize, bool utf8 = false);
    /// Shift-JIS text up to the first zero byte or the array's end.
    std::string PeekStringAll() const;
    /// A whole text file: UTF-8 after a byte-order mark, otherwise Shift-JIS.
    std::string GetFileString(int bytesize);

    /// Writes a number by the width of its type and advances: `p.Set<int16_t>(n)`.
    template <class T>
        requires std::is_arithmetic_v<T> && (sizeof(T) <= 4)
    void Set(T value) {
        std::memcpy(Span(sizeof value).data(), &value, sizeof value);
        pos += sizeof value;
    }
    /// Writes the UTF-16 code units of `val` into a field of `length` bytes, only their low bytes when `ascii`, and
    /// advances by `length`. No terminator is written: the rest of the field keeps its bytes.
    void Set(std::u16string_view val, int length, bool ascii);
    void Set(std::string_view val, int length, bool ascii);
    /// Copies `data` to the position, without advancing.
    void Write(std::span<const uint8_t> data) const;

    BytePtr& operator+=(int n) { return pos += n, *this; }
    BytePtr& operator-=(int n) { return pos -= n, *this; }
    BytePtr& operator++() { return *this += 1; }
    BytePtr operator++(int) { return BytePtr(bytes, pos++); }
    BytePtr operator+(int n) const { return BytePtr(bytes, pos + n); }
    BytePtr operator-(int n) const { return BytePtr(bytes, pos - n); }
    /// Distance and order throw `engine::Error` for cursors on different arrays.
    int operator-(const BytePtr& other) const;
    std::strong_ordering operator<=>(const BytePtr& other) const;
    /// The same array, not equal contents, and the same position.
    bool operator==(const BytePtr& other) const { return bytes == other.bytes && pos == other.pos; }
    bool Equals(const BytePtr* other) const { return other ? *this == *other : isNull(); }
    size_t GetHashCode() const;
    std::string ToString() const;

    void CheckEOF() const {}
    void Dump() const {}
    bool CanAlloc(int /*size*/ = 0) const { return true; }

private:
    void Read(std::span<std::byte> out);
    [[noreturn]] void ThrowBadAccess(int size) const;
};

/// A cursor with the resolved path and the size of the file or pack member that it was loaded from.
class FileBytePtr : public BytePtr {
public:
    std::string filepath;
    int filesize = 0;

    static const FileBytePtr Null;

    FileBytePtr() = default;
    FileBytePtr(BytePtr ptr, std::string path = {}, int size = 0)
        : BytePtr(std::move(ptr)), filepath(std::move(path)), filesize(size) {}
    explicit FileBytePtr(ByteArray data) : BytePtr(std::move(data)) {}

    BytePtr& byteptr() { return *this; }
    const BytePtr& byteptr() const { return *this; }
    void SetPtr(BytePtr ptr, std::string path, int size) { *this = {std::move(ptr), std::move(path), size}; }
};

inline const BytePtr BytePtr::Null;
inline const FileBytePtr FileBytePtr::Null;

}  // namespace kx
