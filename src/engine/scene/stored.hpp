#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value of a JSON document from outside; it keeps the document alive. Reading it as what it is not throws Error.
class Stored {
public:
    /// Throws Error for a text that is not JSON or is nested too deeply.
    static Stored Parse(std::string_view text);
    /// A document made in memory, held as it is; throws Error for one nested too deeply, as Parse would for its text.
    static Stored Adopt(nlohmann::json document);

    bool isNull() const;
    bool isText() const;
    bool isList() const;
    bool isRecord() const;

    bool AsBool() const;
    std::int64_t AsInteger() const;
    /// Always finite.
    float AsFloat() const;
    const std::string& AsText() const;
    std::vector<Stored> Items() const;
    /// In the order of their names.
    std::vector<std::pair<std::string_view, Stored>> Members() const;

    std::optional<Stored> Find(std::string_view key) const;
    /// Throws if the key is missing.
    Stored operator[](std::string_view key) const;

private:
    explicit Stored(std::shared_ptr<const nlohmann::json> value) : m_value(std::move(value)) {}
    Stored Part(const nlohmann::json& part) const { return Stored({m_value, &part}); }
    void Expect(bool holds, std::string_view kind) const;

    std::shared_ptr<const nlohmann::json> m_value;
};

}  // namespace engine
