#pragma once

#include <type_traits>

/// Lets the values of an `enum class` be combined as bits. Use it in the enumeration's own namespace.
#define KX_ENUM_FLAGS(Enum)                                                                         \
    constexpr std::underlying_type_t<Enum> Bits(Enum a) { return std::underlying_type_t<Enum>(a); } \
    constexpr Enum operator|(Enum a, Enum b) { return Enum(Bits(a) | Bits(b)); }                    \
    constexpr Enum operator&(Enum a, Enum b) { return Enum(Bits(a) & Bits(b)); }                    \
    constexpr Enum operator~(Enum a) { return Enum(~Bits(a)); }                                     \
    constexpr Enum& operator|=(Enum& a, Enum b) { return a = a | b; }                               \
    constexpr Enum& operator&=(Enum& a, Enum b) { return a = a & b; }                               \
    constexpr bool HasAny(Enum a, Enum bits) { return Bits(a & bits) != 0; }                        \
    constexpr bool HasAll(Enum a, Enum bits) { return (a & bits) == bits; }
