/*
 * Gives named access to bit ranges of three 64-bit words. A macro writes a getter and a setter for
 * each field, both working directly on the word, so the word is the only state and there is no
 * unpacked copy to keep in step.
 */
#pragma once

#include <cstdint>

#include "port/bit_field.hpp"

// The register words that describe a texture.
namespace kx {

/// A field of a register word, with a getter `name()` and a setter `set_name(value)`.
#define KX_REGISTER_FIELD(word, name, first, width)                              \
    int name() const { return static_cast<int>(bitf::get(word, first, width)); } \
    void set_##name(unsigned value) { bitf::set(word, first, width, value); }

struct sceGsTex0 {
    uint64_t tex0 = 0;

    // The numbers are the first bit and the width. Here each field starts where the one before
    // ends, up to 61 + 3 = 64. TH covers bits 30 to 33 and so crosses the middle of the word.
    KX_REGISTER_FIELD(tex0, TBP0, 0, 14)
    KX_REGISTER_FIELD(tex0, TBW, 14, 6)
    KX_REGISTER_FIELD(tex0, PSM, 20, 6)
    KX_REGISTER_FIELD(tex0, TW, 26, 4)
    KX_REGISTER_FIELD(tex0, TH, 30, 4)
    KX_REGISTER_FIELD(tex0, TCC, 34, 1)
    KX_REGISTER_FIELD(tex0, TFX, 35, 2)
    KX_REGISTER_FIELD(tex0, CBP, 37, 14)
    KX_REGISTER_FIELD(tex0, CPSM, 51, 4)
    KX_REGISTER_FIELD(tex0, CSM, 55, 1)
    KX_REGISTER_FIELD(tex0, CSA, 56, 5)
    KX_REGISTER_FIELD(tex0, CLD, 61, 3)
};

struct sceGsTex1 {
    uint64_t tex1 = 0;

    KX_REGISTER_FIELD(tex1, LCM, 0, 1)
    KX_REGISTER_FIELD(tex1, MXL, 2, 3)
    KX_REGISTER_FIELD(tex1, MMAG, 5, 1)
    KX_REGISTER_FIELD(tex1, MMIN, 6, 3)
    KX_REGISTER_FIELD(tex1, MTBA, 9, 1)
    KX_REGISTER_FIELD(tex1, L, 19, 2)
    KX_REGISTER_FIELD(tex1, K, 32, 12)
};

struct sceGsClamp {
    uint64_t clamp = 0;

    KX_REGISTER_FIELD(clamp, WMS, 0, 2)
    KX_REGISTER_FIELD(clamp, WMTl, 2, 2)
    KX_REGISTER_FIELD(clamp, MINU, 4, 10)
    KX_REGISTER_FIELD(clamp, MAXU, 14, 10)
    KX_REGISTER_FIELD(clamp, MINV, 24, 10)
    KX_REGISTER_FIELD(clamp, MAXV, 34, 10)
};

#undef KX_REGISTER_FIELD

}  // namespace kx
