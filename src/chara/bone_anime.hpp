#pragma once

namespace kx {

/// Swings some bones of one character during an event.
class CBoneAnime {
public:
    void Initialize();
    /// `level` is the loudness of the voice, 0 to 1.
    void Step(float level);
};

}  // namespace kx
