#pragma once

#include <string>
#include <vector>

#include "engine/asset/asset.hpp"
#include "engine/core/math.hpp"

namespace engine {

/// What happens at the end of a clip.
enum class WrapMode {
    Default,  // as the Animation says, else the clip, else Once
    Once,     // the last pose is shown, then the clip stops and rewinds
    Loop,
    PingPong,
    Hold,  // it keeps playing, at the last pose
};

/// The keys of one value of one node.
struct AnimationTrack {
    enum class Target { Position, Rotation, Scale, MaterialVector };

    /// The value at a time, which may lie outside the keys. A rotation is (x, y, z, w) and not quite of length 1.
    /// `hint` is the key that the last call found; it makes playing forwards cheap.
    Vec4 Sample(float time, std::size_t& hint) const;

    std::string node;  // by name, at or below the Animation's object; empty for that object itself
    Target target = Target::Position;
    std::string property;      // of the node's materials, for MaterialVector
    bool stepped = false;      // each key holds until the next
    std::vector<float> times;  // ascending, in seconds; at least one
    std::vector<Vec4> values;  // one for each time
};

/// A motion. It names the nodes that it moves, so one clip serves every model that has those names.
/// It must not change once an Animation has it.
class AnimationClip : public Asset {
public:
    float length = 0.0f;  // seconds
    WrapMode wrapMode = WrapMode::Default;
    std::vector<AnimationTrack> tracks;
};

}  // namespace engine
