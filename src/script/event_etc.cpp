/*
 * Works out points along a jump: even motion across, and a height that gravity changes frame by
 * frame.
 */
#include "script/event_etc.hpp"

namespace kx::EventETC {

float ParabolicInitialVectorY(float h0, float h1, float gravity, float time) {
    return (2.0f * (h1 - h0) - gravity * time * time) / (2.0f * time);
}

Vec3 CalcPosParabolicJump(Vec3 p0, Vec3 p1, float gravity, float total, float now) {
    if (total == 0.0f) return p1;
    Vec3 point = p0 + (p1 - p0) * now / total;
    point.y = p0.y;
    float speed = ParabolicInitialVectorY(p0.y, p1.y, gravity, total + 1.0f);
    // Gravity cancels out at the end: from height 0 to 10 in 9 frames, frame 9 stands at 9 with
    // any gravity.
    for (int frame = engine::ToInt(now); frame > 0; --frame) {
        speed += gravity;
        point.y += speed;
    }
    return point;
}

}  // namespace kx::EventETC
