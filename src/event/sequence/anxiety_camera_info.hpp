#pragma once

#include "port/cpp_class.hpp"
#include "port/types.hpp"

namespace kx {

class CCamera;

/// Sways and rolls a camera as if it were held in the hand.
class CAnxietyCameraInfo : public CppClass {
public:
    /// Four waves: x and y move the view sideways, z and w up and down. Lengths are fractions of the camera's distance.
    Vec4 shake_length{}, shake_step{}, shake_value{};
    /// Four waves whose mean gives the roll.
    Vec4 roll_step{}, roll_value{};
    float roll_length = 0.0f;
    /// The frames that are left.
    int count = 0;

    void Initialize() { *this = {}; }
    void Reset() { shake_value = roll_value = Vec4(0.0f); }
    void SetCounter(int frames) { count = frames; }
    /// One frame of sway while the counter lasts; nothing for a null camera.
    void Step(CCamera* camera);
};

}  // namespace kx
