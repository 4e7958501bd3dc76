#pragma once

namespace kx {

/// A rectangle by its edges, which are never put in order: a width may be negative.
template <class T>
struct mgRect {
    T top{}, left{}, bottom{}, right{};

    mgRect() = default;
    mgRect(T l, T t, T r, T b) : top(t), left(l), bottom(b), right(r) {}

    void Set(T l, T t, T r, T b) { *this = {l, t, r, b}; }
    T GetWidth() const { return right - left; }
    T GetHeight() const { return bottom - top; }
    T W() const { return GetWidth(); }
    T H() const { return GetHeight(); }
    bool operator==(const mgRect&) const = default;
};

using mgIRECT = mgRect<int>;

}  // namespace kx
