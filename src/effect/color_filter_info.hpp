#pragma once

#include "port/types.hpp"

namespace kx {

/// A colour filter as event scripts set and read it. No drawing applies it.
struct ColorFilterInfo {
    Vec3 MulCol{1.0f}, AddCol{0.0f}, LimitMin{0.0f}, LimitMax{1.0f};

    void DefaultParam() { *this = {}; }
    void CopyFrom(const ColorFilterInfo& other) { *this = other; }
};

}  // namespace kx
