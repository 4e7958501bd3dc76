#pragma once

#include <cstdint>
#include <string>

namespace kx {

/// A number that tells one record from every other, the same in every run. A copy of the record gets its own.
class Identity {
public:
    Identity() = default;
    Identity(const Identity&) {}
    Identity& operator=(const Identity&) { return *this; }
    uint32_t serial() const { return m_serial; }

private:
    // Far from the small numbers that scripts and loaders use as keys.
    static inline uint32_t s_next = 0x4000'0000;
    uint32_t m_serial = s_next++;
};

/// Marks list nodes that are removed together: a number, or the `identity` member of their owner (a memory stack, say).
struct DELETE_KEY {
    uint32_t val = 0;

    constexpr DELETE_KEY() = default;
    constexpr DELETE_KEY(uint32_t value) : val(value) {}
    template <class Owner>
        requires requires(const Owner& owner) { owner.identity.serial(); }
    explicit DELETE_KEY(const Owner& owner) : val(owner.identity.serial()) {}

    constexpr operator uint32_t() const { return val; }
    std::string ToString() const { return std::to_string(val); }
};

}  // namespace kx
