#pragma once

#include "engine/core/ref.hpp"
#include "port/mg_memory.hpp"

namespace kx {

class mgCFrame;
struct mgCTexture;

/// The trail of a blade: records the blade between two of its frames over a few frames and draws the fading band.
class CSWordAfterEffect {
public:
    void Initialize(mgCStack& stack, int points, int inter_points);
    void SetTexture(Ref<mgCTexture> tex, int u, int v, int w, int h);
    /// Starts recording between the two frames; `len` the trail's length, `frm_time` its fade, `delay` the wait.
    void StartEffect(Ref<mgCFrame> frame1, Ref<mgCFrame> frame2, int len, int frm_time, int delay);
    void Step();
    /// There is something to draw.
    bool IsDraw() const;
    void CreatPointList();
    void Draw();
};

}  // namespace kx
