/*
 * Shifts a position into a two-entry history once it lies over 40 units from the newest, so
 * standing still changes nothing.
 */
#include "field/chara/move_recorder.hpp"

namespace kx {

void CMoveRecorder::SetStackPos(float x, float y, float z) {
    const Vec3 pos(x, y, z);
    if (glm::distance(pos, rec[0]) <= kSpacing) return;
    rec[1] = rec[0];
    rec[0] = pos;
}

bool CMoveRecorder::GetStackPos(float& /*x*/, float& /*y*/, float& /*z*/) const {
    return glm::distance(rec[0], rec[1]) >= kApart;
}

}  // namespace kx
