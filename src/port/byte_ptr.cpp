/*
 * Implements the cursor's checked access to its shared array. Binary reads and the writes take
 * their memory from `Span`, which throws when the range does not fit, while text fields use
 * `SpanUpTo`, which stops at the array's end. The position moves only after the bytes have been
 * obtained, so a refused access leaves the cursor where it was.
 */
#include "port/byte_ptr.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/text.hpp"
#include "port/sjis2utf8.hpp"

namespace kx {
namespace {

constexpr uint8_t kUtf8Mark[] = {0xEF, 0xBB, 0xBF};
constexpr int kUtf8MarkSize = std::size(kUtf8Mark);

}  // namespace

BytePtr::BytePtr(ByteArray data) : bytes(MakeRef<ByteArray>(std::move(data))) {}

BytePtr BytePtr::New(int size) {
    // Tested first, because a negative `int` would turn into a huge unsigned size for the vector.
    if (size < 0) throw engine::RangeError(fmt::format("a byte array of {} bytes", size));
    return BytePtr(ByteArray(size));
}

BytePtr BytePtr::FromText(std::string_view data) { return BytePtr(ByteArray(data.begin(), data.end())); }

void BytePtr::ThrowBadAccess(int size) const {
    if (!bytes) throw engine::RangeError("access through the null byte cursor");
    throw engine::RangeError(fmt::format("access to {} bytes at {} of an array of {}", size, pos, bytes->size()));
}

std::span<uint8_t> BytePtr::SpanUpTo(int size) const {
    if (!bytes || pos < 0 || size < 0) ThrowBadAccess(size);
    // In an array of 10 bytes, asking for 4 at position 8 gives 2, and at position 12 none. Only a
    // negative position or size, or the null cursor, throws.
    return remain() > 0 ? Span(std::min(size, remain())) : std::span<uint8_t>();
}

void BytePtr::Read(std::span<std::byte> out) {
    // An empty request succeeds even through the null cursor, since it returns before `Span`
    // checks anything.
    if (out.empty()) return;
    const int size = static_cast<int>(out.size());
    std::memcpy(out.data(), Span(size).data(), out.size());
    pos += size;
}

void BytePtr::Write(std::span<const uint8_t> data) const {
    const std::span<uint8_t> target = Span(static_cast<int>(data.size()));
    // The source may be part of the same array, so the ranges can overlap. `Span` has already run,
    // so even an empty write through the null cursor throws.
    if (!data.empty()) std::memmove(target.data(), data.data(), data.size());
}

Vec3 BytePtr::GetVector3() {
    float f[3];
    GetFloatArray(f);
    return {f[0], f[1], f[2]};
}

Vec4 BytePtr::GetVector4() {
    float f[4];
    GetFloatArray(f);
    return {f[0], f[1], f[2], f[3]};
}

Mat4 BytePtr::GetMatrixKX3() {
    float f[16];
    GetFloatArray(f);
    Mat4 matrix;
    // Values 0 to 3 fill `matrix[0]`, 4 to 7 `matrix[1]`, and so on; value 6 lands in
    // `matrix[1][2]`.
    for (int k = 0; k < 16; ++k) matrix[k / 4][k % 4] = f[k];
    return matrix;
}

BytePtr BytePtr::PeekBytePtr(int byteSize) const {
    const std::span<uint8_t> source = Span(byteSize);
    return BytePtr(ByteArray(source.begin(), source.end()));
}

BytePtr BytePtr::GetBytePtr(int byteSize) {
    BytePtr copy = PeekBytePtr(byteSize);
    pos += byteSize;
    return copy;
}

std::string BytePtr::PeekString(int bytesize, bool utf8) const {
    const std::span<uint8_t> field = SpanUpTo(bytesize);
    const auto end = std::ranges::find(field, 0);
    return utf8 ? std::string(field.begin(), end) : Sjis2Utf8::Conv(field.first(end - field.begin()));
}

std::string BytePtr::GetString(int bytesize, bool utf8) {
    std::string text = PeekString(bytesize, utf8);
    // Moves by the full field even if the array ended sooner: with 5 bytes left and a field of 8,
    // the position ends 3 past the array and `remain` gives -3.
    pos += bytesize;
    return text;
}

std::string BytePtr::PeekStringAll() const { return Sjis2Utf8::ConvNull(*this); }

std::string BytePtr::GetFileString(int bytesize) {
    // With fewer than 3 bytes the span is shorter than the mark and cannot equal it, so the
    // subtraction below never goes negative.
    if (!std::ranges::equal(SpanUpTo(std::min(bytesize, kUtf8MarkSize)), kUtf8Mark)) return GetString(bytesize);
    pos += kUtf8MarkSize;
    return GetString(bytesize - kUtf8MarkSize, true);
}

void BytePtr::Set(std::u16string_view val, int length, bool ascii) {
    const std::span<uint8_t> field = Span(length);
    size_t at = 0;
    // Text that is too long is cut to whole units: a field of 5 bytes takes 2 units of two bytes,
    // low byte first, and its fifth byte stays as it was.
    for (const char16_t unit : val.substr(0, field.size() / (ascii ? 1 : 2))) {
        field[at++] = static_cast<uint8_t>(unit);
        if (!ascii) field[at++] = static_cast<uint8_t>(unit >> 8);
    }
    pos += length;
}

void BytePtr::Set(std::string_view val, int length, bool ascii) { Set(engine::ToUtf16(val), length, ascii); }

int BytePtr::operator-(const BytePtr& other) const {
    if (bytes != other.bytes) throw engine::Error("bytes が違うのでこの計算はできません");
    return pos - other.pos;
}

std::strong_ordering BytePtr::operator<=>(const BytePtr& other) const {
    if (bytes != other.bytes) throw engine::Error("bytes が違うのでこの比較はできません");
    return pos <=> other.pos;
}

// Agrees with `==`: the array's identity and the position count, not the contents. Moving a cursor
// changes its hash.
size_t BytePtr::GetHashCode() const { return std::hash<const void*>()(bytes.get()) ^ static_cast<size_t>(pos); }

std::string BytePtr::ToString() const { return fmt::format("[pos:{}]ByteArray", pos); }

}  // namespace kx
