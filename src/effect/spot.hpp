#pragma once

#include "port/types.hpp"

namespace kx {

/// The spotlight of event scenes: it blacks out all but a circle.
class Cspot {
public:
    void Initialize() { *this = {}; }
    /// A negative block is ignored.
    void SetWorkTexture(int tb);
    /// Stops it and frees the texture block, whose number is kept.
    void Clear();
    /// In pixels from the top left of the screen.
    void SetParam(float x, float y, float r) { mOrigin = {x, y}, mRadius = r; }
    void Start() { mFlag = true; }
    void Stop() { mFlag = false; }
    /// Once in each frame that is to show it.
    void Draw() const;

    bool mFlag = false;
    int mTexb = -1;
    Vec2 mOrigin;
    float mRadius = -1.0f;
};

}  // namespace kx
