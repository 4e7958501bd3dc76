#pragma once

namespace kx {

class CWindowManager {
public:
    /// Resets the clip state; the windows stay.
    void InitClipInfo();
};

}  // namespace kx
