/*
 * Splits flat key-value text by searching for its separators, and keeps the pairs in two parallel
 * vectors that GetValue scans in order.
 */
#include "online/present/fake_json.hpp"

namespace kx {
namespace {

std::string Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

}  // namespace

FakeJSON FakeJSON::Parse(std::string_view json) {
    const auto open = json.find('{');
    if (open == std::string_view::npos) throw FormatError("Token { not found");
    FakeJSON parsed;
    std::size_t at = open + 1;
    // An empty object has to return here, since the loop demands a colon for each pair.
    if (Trimmed(json.substr(at)).starts_with('}')) return parsed;
    for (;;) {
        const auto colon = json.find(':', at);
        if (colon == std::string_view::npos) throw FormatError("Token : not found");
        const auto comma = json.find(',', colon + 1);
        // The brace ends a value only when no comma is left. In "{item:5,num:2}" the comma at 7
        // ends "5", then the brace at 13 ends "2".
        const auto end = comma != std::string_view::npos ? comma : json.find('}', colon + 1);
        if (end == std::string_view::npos) throw FormatError("Token , not found");
        parsed.Key.push_back(Trimmed(json.substr(at, colon - at)));
        parsed.Value.push_back(Trimmed(json.substr(colon + 1, end - colon - 1)));
        if (comma == std::string_view::npos) return parsed;
        at = comma + 1;
    }
}

std::string FakeJSON::GetValue(std::string_view key) const {
    for (std::size_t i = 0; i < Key.size(); ++i) {
        if (Key[i] == key) return Value[i];
    }
    // A missing key and a key with an empty value give the same result.
    return {};
}

}  // namespace kx
