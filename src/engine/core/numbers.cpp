/*
 * Parses whole texts as numbers through one shared template, and holds the out-of-line throws
 * behind the header's checked indexing and division.
 */
#include "engine/core/numbers.hpp"

#include <charconv>

namespace engine {
namespace {

template <class Number, class... Options>
std::optional<Number> Parse(std::string_view text, Options... options) {
    text = Trim(text);
    // from_chars takes no leading plus, so one is dropped; "+-5" keeps its plus and thus fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, options...);
    // Stopping early is a failure too: "12x" stops at the x.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

void ThrowOutOfRange(std::int64_t index, std::size_t size) {
    throw RangeError(fmt::format("index {} is outside a length of {}", index, size));
}

void ThrowDivisionByZero() { throw Error("division by zero"); }

std::optional<int> ParseInt(std::string_view text, int base) { return Parse<int>(text, base); }

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

}  // namespace engine
