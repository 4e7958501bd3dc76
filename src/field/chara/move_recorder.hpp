#pragma once

#include "port/types.hpp"

namespace kx {

/// The last two places where the player stood on the ground, far enough apart to tell a direction.
class CMoveRecorder {
public:
    /// Records closer than this to the newest are dropped.
    static constexpr float kSpacing = 40.0f;
    /// GetStackPos needs the two this far apart.
    static constexpr float kApart = 4.0f;

    void Initialize() { ResetRec(); }
    void ResetRec() { rec = {}; }
    void SetStackPos(float x, float y, float z);
    /// Whether the two records are far enough apart to mean something. The arguments are not written.
    bool GetStackPos(float& x, float& y, float& z) const;

    /// 0 the newest, 1 the one before.
    std::array<Vec3, 2> rec{};
};

}  // namespace kx
