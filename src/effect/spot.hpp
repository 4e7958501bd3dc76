#pragma once

namespace kx {

/// The spotlight of event scenes.
class Cspot {
public:
    void Initialize();
    void Draw();
};

}  // namespace kx
