#pragma once

#include <string>
#include <string_view>

#include "port/types.hpp"

namespace kx {

/// A `Vec4`, with all its operators, that converts from and to `Vec2`, `Vec3` and `Color`.
/// Made from three numbers it has w = 1; converted from a `Vec3` it has w = 0.
struct sceVu0FVECTOR : Vec4 {
    sceVu0FVECTOR() = default;
    sceVu0FVECTOR(float vx, float vy, float vz, float vw = 1.0f) : Vec4(vx, vy, vz, vw) {}
    sceVu0FVECTOR(const Vec2& v) : Vec4(v, 0.0f, 0.0f) {}
    sceVu0FVECTOR(const Vec3& v) : Vec4(v, 0.0f) {}
    sceVu0FVECTOR(const Vec4& v) : Vec4(v) {}
    sceVu0FVECTOR(const Color& c) : Vec4(c.vector()) {}

    operator Color() const { return Color::FromVector(*this); }
    Vec3 xyz() const { return {x, y, z}; }
    /// Throws for an index outside 0..3.
    float& operator[](int index) { return Vec4::operator[](CheckedIndex(index)); }
    float operator[](int index) const { return Vec4::operator[](CheckedIndex(index)); }

    void ZeroClear() { *this = {}; }
    int GetHashCode() const;
    /// `format` is a {fmt} specification for each component.
    std::string ToString(std::string_view format = ".1f") const;

private:
    static int CheckedIndex(int index);
};

struct sceVu0IVECTOR {
    int x = 0, y = 0, z = 0, w = 0;

    /// Throws for an index outside 0..3.
    int& operator[](int index);
    int operator[](int index) const { return sceVu0IVECTOR(*this)[index]; }
    bool operator==(const sceVu0IVECTOR&) const = default;

    int GetHashCode() const { return x ^ (y << 2) ^ (z >> 2) ^ (w >> 1); }
    std::string ToString(std::string_view format = "") const;
};

/// A box along the axes. Mind the order: the maximum comes first, here and in every function on boxes.
struct mgVu0FBOX {
    Vec3 max;
    Vec3 min;

    mgVu0FBOX() = default;
    mgVu0FBOX(Vec3 maxCorner, Vec3 minCorner) : max(maxCorner), min(minCorner) {}
    mgVu0FBOX(float maxX, float maxY, float maxZ, float minX, float minY, float minZ)
        : max(maxX, maxY, maxZ), min(minX, minY, minZ) {}
    mgVu0FBOX(const Bounds& bounds) : max(bounds.max()), min(bounds.min()) {}

    operator Bounds() const { return Bounds::FromMinMax(min, max); }
    bool operator==(const mgVu0FBOX&) const = default;

    void Set(float maxX, float maxY, float maxZ, float minX, float minY, float minZ) {
        *this = {maxX, maxY, maxZ, minX, minY, minZ};
    }
    void SetZero() { *this = {}; }
};

}  // namespace kx
