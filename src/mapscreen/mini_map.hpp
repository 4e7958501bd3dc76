#pragma once

#include "port/types.hpp"

namespace kx {

class PrefabChildTag;

/// The small map in the corner of the field's display.
class MiniMap {
public:
    /// Starts the map in the direct-map part of the button panel.
    void Init(PrefabChildTag& directMap);
    /// One step; true when done.
    bool Update();
    /// Gives back its atlas and marks the mini map closed.
    void Close();
    /// Destroys it and unloads its texture.
    void Destroy();
    /// Holds an input lock while the map button is pressed.
    void LockInputOnPressMap();
    void UnLockInputOnPressMap();
    bool IsLockInputOnPressMap() const;
};

}  // namespace kx
