#pragma once

#include <string>
#include <vector>

namespace kx {

/// A request to load a character pack.
struct LoadChrInfo {
    /// What the engine-side model is built from.
    struct Stage {
        enum Flag { None = 0, Model = 1, Motion = 2 };

        int flags = None;
        std::string model_fname;
        std::vector<std::string> motions;

        bool IsFlag(Flag flag) const { return (flags & flag) != 0; }
        int GetMotionCount() const { return static_cast<int>(motions.size()); }
    };

    Stage stage;
};

struct LoadChrSndInfo : LoadChrInfo {
    int load_effect = 0;
    int auto_load_effect = 0;
};

}  // namespace kx
