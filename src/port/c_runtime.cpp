/*
 * Implements checked counterparts of C's text, memory and random functions. Text arrives as UTF-8
 * and is converted to UTF-16 wherever a position, a length or an order matters, then back for
 * results. The comparisons that ignore case lower A to Z and pass on to the exact ones. Bad ranges
 * and malformed numbers throw, while `vsprintf` answers a wrong number of texts with the format
 * itself.
 */
#include "port/c_runtime.hpp"

#include "engine/core/random.hpp"
#include "engine/core/text.hpp"

namespace kx {

int Utility::GetRandom(int min, int max) { return engine::Random::Shared().Range(min, max); }

void Utility::SetRandomSeed(int seed) {
    // A fixed seed of 1 or more overrides the caller's, so each call restarts the same sequence.
    if (DebugDefs::FIX_RANDOM_SEED >= 1) {
        seed = DebugDefs::FIX_RANDOM_SEED;
        Debug::Log("デバッグ処理で乱数値は {0} で固定しています。\n", seed);
    }
    engine::Random::Shared().Seed(static_cast<uint32_t>(seed));
}

namespace Conversion {
namespace {

constexpr size_t npos = std::string_view::npos;

std::u16string Prefix(std::string_view text, int length) {
    // Only a negative length is refused; one beyond the text's end selects the whole text, as
    // `substr` clamps it.
    if (length < 0) engine::ThrowOutOfRange(length, text.size());
    return engine::ToUtf16(text).substr(0, length);
}

template <class Number>
Number ParseRest(std::string_view s, int startIndex, auto parse) {
    // A start past the end makes `substr` throw `std::out_of_range`, as does a negative one, which
    // converts to a huge index.
    const std::optional<Number> value = parse(engine::ToUtf8(engine::ToUtf16(s).substr(startIndex)));
    if (!value) throw engine::Error(fmt::format("'{}' holds no number at {}", s, startIndex));
    return *value;
}

/// Just past the conversion that begins at `percent`, or `npos` when none does.
size_t ConversionEnd(std::string_view format, size_t percent) {
    // "%-08d" ends after its d. In "%.2f" the dot is neither skipped nor a known letter, so no
    // conversion is found. A space is skipped as a flag, so "100% done" does contain one, "% d".
    const size_t letter = format.find_first_not_of("-+ #0123456789", percent + 1);
    return letter != npos && std::string_view("odixXucsfeEgGpn").find(format[letter]) != npos ? letter + 1 : npos;
}

}  // namespace

void memcpy(std::span<uint8_t> dest, std::span<const uint8_t> src, int size) {
    const size_t room = std::min(dest.size(), src.size());
    // The sign is tested before the cast, which would turn -1 into a huge size.
    if (size < 0 || static_cast<size_t>(size) > room) engine::ThrowOutOfRange(size, room);
    if (size > 0) std::memmove(dest.data(), src.data(), size);
}

void strncpy(std::string& dest, std::string_view src, int startIndex, int length) {
    const std::u16string units = engine::ToUtf16(src);
    // Subtracting instead of adding keeps large arguments from overflowing. For "abcd" with start
    // 2 and length 3, 3 exceeds the 2 units left and the call throws.
    if (startIndex < 0 || length < 0 || length > engine::Count(units) - startIndex) {
        engine::ThrowOutOfRange(int64_t{startIndex} + length, units.size());
    }
    dest = engine::ToUtf8(units.substr(startIndex, length));
}

// Only the sign of the result has meaning. UTF-16 order differs from byte order: characters above
// U+FFFF sort before U+E000 to U+FFFF.
int strcmp(std::string_view a, std::string_view b) { return engine::ToUtf16(a).compare(engine::ToUtf16(b)); }

int strncmp(std::string_view a, std::string_view b, int length) { return Prefix(a, length).compare(Prefix(b, length)); }

int stricmp(std::string_view a, std::string_view b) { return strcmp(engine::ToLowerAscii(a), engine::ToLowerAscii(b)); }

int strncmpi(std::string_view a, std::string_view b, int length) {
    return strncmp(engine::ToLowerAscii(a), engine::ToLowerAscii(b), length);
}

int atoi(std::string_view s, int startIndex) {
    return ParseRest<int>(s, startIndex, [](std::string_view rest) { return engine::ParseInt(rest); });
}

float atof(std::string_view s, int startIndex) { return ParseRest<float>(s, startIndex, engine::ParseFloat); }

std::string vsprintf(std::string_view format, std::span<const std::string> texts) {
    std::string result;
    size_t copied = 0;
    size_t used = 0;
    for (size_t percent = format.find('%'); percent != npos; percent = format.find('%', percent + 1)) {
        const size_t end = ConversionEnd(format, percent);
        // `copied` stays put, so this percent sign goes out later as plain text.
        if (end == npos) continue;
        if (used == texts.size()) return std::string(format);
        result.append(format.substr(copied, percent - copied)).append(texts[used++]);
        copied = end;
    }
    // "%d/%s" with "3" and "x" gives "3/x"; with a third text left over, the partial result is
    // dropped.
    return used == texts.size() ? result.append(format.substr(copied)) : std::string(format);
}

}  // namespace Conversion
}  // namespace kx
