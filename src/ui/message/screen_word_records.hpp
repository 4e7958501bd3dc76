#pragma once

namespace kx {

/// A rectangle of the battle's screen-word effect, with its offset in the texture.
struct SW_RECT {
    void Copy(const SW_RECT& other) { *this = other; }

    int x = 0, y = 0, w = 0, h = 0;
    int u = 0, v = 0;
};

/// A colour of that effect.
struct SW_RGBA {
    void Set(int red, int green, int blue, int alpha) { *this = {red, green, blue, alpha}; }
    void Copy(const SW_RGBA& other) { *this = other; }

    int r = 0, g = 0, b = 0, a = 0;
};

}  // namespace kx
