/*
 * Finds the keys around a time and blends between them, starting from the key found last.
 */
#include "engine/anim/animation_clip.hpp"

namespace engine {

Vec4 AnimationTrack::Sample(float time, std::size_t& hint) const {
    // Written as a negation so that NaN also ends here.
    if (!(time > times.front())) return values.front();
    if (time >= times.back()) return values.back();
    // The search only goes forwards, so a time before the hinted key starts again from the first.
    if (hint + 1 >= times.size() || time < times[hint]) hint = 0;
    while (time >= times[hint + 1]) ++hint;

    const Vec4 from = values[hint];
    if (stepped) return from;
    Vec4 to = values[hint + 1];
    if (target == Target::Rotation && glm::dot(from, to) < 0.0f) to = -to;
    const float part = (time - times[hint]) / (times[hint + 1] - times[hint]);
    return from + (to - from) * part;
}

}  // namespace engine
