#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "text/font/font_control.hpp"

namespace kx::font {

struct fontcodetbl {
    std::u16string_view str;
    CONTROL code;
};

struct fconvcodetbl {
    std::u16string_view cp;
    CONTROL code;
};

struct oujiconvtbl {
    CONTROL code;
    std::uint8_t _byte;  // Windows-1252
};

struct proportionaltbl {
    std::uint16_t b;  // Windows-1252; 0 for a glyph that has no byte
    std::array<std::int8_t, 3> offset_w{};
};

// Several tags may share a code. The first one met, in the order symbols, controls, glyphs, is its canonical form.
extern const std::span<const fconvcodetbl> FconvCodeTbl_visible;  // symbol tags
extern const std::span<const fconvcodetbl> FconvCodeTbl_invisi;   // control and branch tags
extern const std::span<const fontcodetbl> FontCodeTbl;            // glyph tags

/// The letters beyond ASCII that a name may hold.
extern const std::span<const oujiconvtbl> OujiConvTbl_ouji;
/// Indexed by glyph code.
extern const std::span<const proportionaltbl> ProportionalTbl;

}  // namespace kx::font
