#pragma once

namespace kx {

class CMapSky {
public:
    /// Releases what it loaded.
    void Creenup();
};

}  // namespace kx
