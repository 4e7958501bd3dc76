#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

/// The flat key-value text in which a present describes its items: "{item:5,num:2}". A key runs from the brace or a
/// comma to the next colon, a value from the colon to the next comma or, when none follows, the closing brace. Both
/// are trimmed; quotes stay. There is no nesting, and a value holds no comma.
class FakeJSON {
public:
    /// A malformed text: "Token { not found", "Token : not found" or "Token , not found".
    struct FormatError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Throws FormatError.
    static FakeJSON Parse(std::string_view json);

    /// The value of the first pair with exactly this key, or the empty text.
    std::string GetValue(std::string_view key) const;

    std::vector<std::string> Key;
    std::vector<std::string> Value;
};

}  // namespace kx
