#pragma once

#include <array>
#include <optional>
#include <string>

namespace kx {

/// The present codes that this installation has received, kept in the system save data. A code never changes its
/// index: each adventure marks by index the ones it has redeemed.
struct CPresentCode {
    static constexpr int kCapacity = 500;
    using Text = std::optional<std::string>;

    std::array<Text, kCapacity> Code;  // filled from the front
    std::array<Text, kCapacity> Id;    // the item data that came with each code

    void Initialize() { *this = {}; }
    void CopyTo(CPresentCode& other) const { other = *this; }

    /// Records a code and returns its index, or -1 when full. A known code keeps its item data.
    int Set(const Text& code, const Text& id);

    static void Stored(auto& c) {
        c.Name("CPresentCode");
        c.Field("m_code", &CPresentCode::Code);
        c.Field("m_id", &CPresentCode::Id);
    }
};

}  // namespace kx
