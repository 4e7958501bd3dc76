#pragma once

#include <array>

#include "port/types.hpp"

namespace kx {

struct PinchPointData {
    int uniqueID = 0;
    Vec2 pos, delta;
};

struct PinchProcessData {
    float distance = 0.0f;
    Vec2 middlePoint, pinchVector;
    /// Degrees turned since the last update, either way.
    float rotation = 0.0f;

    void CopyTo(PinchProcessData& other) const { other = *this; }
    void Reset() { *this = {}; }
};

/// Measures a two-finger gesture from the points that its owner fills in.
struct PinchProcess {
    std::array<PinchPointData, 2> touchPoint;
    PinchProcessData currentData, oldData;

    void Init() {}
    void CalcMatrix() {}

    void Update() {
        currentData.CopyTo(oldData);
        const Vec2 now = touchPoint[1].pos - touchPoint[0].pos, before = oldData.pinchVector;
        // Adding zero keeps a first update, which has nothing before it, from reading -0 as half a turn.
        const float turn = std::atan2(std::abs(before.x * now.y - before.y * now.x), glm::dot(before, now) + 0.0f);
        currentData = {glm::length(now), (touchPoint[0].pos + touchPoint[1].pos) * 0.5f, now, glm::degrees(turn)};
    }
};

}  // namespace kx
