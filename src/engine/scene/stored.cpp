/*
 * Gives checked, read-only access to a JSON document through shared handles. Parse and Adopt make
 * the handle for the whole document, and Items, Members and Find make handles for its parts. A
 * part shares ownership of the whole, so it outlives the handle it came from without copying the
 * value. Reads of the wrong kind end in Expect, which throws Error.
 */
#include "engine/scene/stored.hpp"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Counts lists and records only: 200 inside one another pass, and the 201st is refused, by both
// Parse and Adopt.
constexpr int kMaxDepth = 200;

/// Whether the lists and records inside `value`, itself `depth` deep, go deeper than a document may.
bool NestedTooDeeply(const nlohmann::json& value, int depth) {
    if (!value.is_structured()) return false;
    if (++depth > kMaxDepth) return true;
    return std::ranges::any_of(value, [depth](const nlohmann::json& each) { return NestedTooDeeply(each, depth); });
}

}  // namespace

Stored Stored::Parse(std::string_view text) {
    // The depth is counted on the raw text, so a document that is too deep is refused before
    // anything is built from it.
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Skips the escaped character, so the quote in "a\"[" does not end the text and the
        // bracket is not counted.
        if (c == '\\') ++i;
        if (c == '"') inText = !inText;
        if (inText) continue;
        // Adds 1 for an opening bracket and takes 1 for a closing one: [{}] runs 1, 2, 1, 0.
        // Mismatched brackets are left to the parser.
        depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        if (depth > kMaxDepth) throw Error("nested too deeply");
    }
    try {
        return Stored(std::make_shared<const nlohmann::json>(nlohmann::json::parse(text)));
    } catch (const nlohmann::json::exception& error) {
        throw Error(error.what());
    }
}

Stored Stored::Adopt(nlohmann::json document) {
    if (NestedTooDeeply(document, 0)) throw Error("nested too deeply");
    return Stored(std::make_shared<const nlohmann::json>(std::move(document)));
}

bool Stored::isNull() const { return m_value->is_null(); }
bool Stored::isText() const { return m_value->is_string(); }
bool Stored::isList() const { return m_value->is_array(); }
bool Stored::isRecord() const { return m_value->is_object(); }

void Stored::Expect(bool holds, std::string_view kind) const {
    if (!holds) throw Error(fmt::format("expected {}, found a {} value", kind, m_value->type_name()));
}

bool Stored::AsBool() const {
    Expect(m_value->is_boolean(), "true or false");
    return m_value->get<bool>();
}

std::int64_t Stored::AsInteger() const {
    // A number written as 3.0 is held as floating point and is refused here.
    Expect(m_value->is_number_integer(), "a whole number");
    return m_value->get<std::int64_t>();
}

float Stored::AsFloat() const {
    // The range is checked as a double, since 1e39 would not fit a float. NaN fails the comparison
    // too.
    Expect(m_value->is_number() && std::abs(m_value->get<double>()) <= std::numeric_limits<float>::max(), "a number");
    return m_value->get<float>();
}

const std::string& Stored::AsText() const {
    Expect(isText(), "a text");
    return m_value->get_ref<const std::string&>();
}

std::vector<Stored> Stored::Items() const {
    Expect(isList(), "a list");
    std::vector<Stored> items;
    items.reserve(m_value->size());
    for (const auto& item : *m_value) items.push_back(Part(item));
    return items;
}

std::vector<std::pair<std::string_view, Stored>> Stored::Members() const {
    Expect(isRecord(), "a record");
    std::vector<std::pair<std::string_view, Stored>> members;
    // The names are views into the document's own keys, so they last only while some handle keeps
    // the document alive.
    for (const auto& [key, value] : m_value->get_ref<const nlohmann::json::object_t&>()) {
        members.emplace_back(key, Part(value));
    }
    return members;
}

std::optional<Stored> Stored::Find(std::string_view key) const {
    Expect(isRecord(), "a record");
    const auto found = m_value->find(key);
    // A missing key gives nullopt; a key whose value is null gives a Stored for which isNull()
    // holds.
    if (found == m_value->end()) return std::nullopt;
    return Part(*found);
}

Stored Stored::operator[](std::string_view key) const {
    auto found = Find(key);
    if (!found) throw Error(fmt::format("\"{}\" is missing", key));
    return std::move(*found);
}

}  // namespace engine
