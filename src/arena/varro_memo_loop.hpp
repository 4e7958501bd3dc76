#pragma once

namespace kx {

/// The screen of the arena master's memo, opened from the field menu's item use.
class VarroMemoLoop {
public:
    VarroMemoLoop() = default;
    /// Opens the screen.
    void Begin();
    /// Once a frame: 0 while the screen runs, not 0 once it has closed.
    int Update();
};

}  // namespace kx
