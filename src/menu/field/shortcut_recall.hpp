#pragma once

#include "port/types.hpp"

namespace kx {

/// Runs the Recall shortcut of the field's display inside the field menu.
class ShortcutRecall {
public:
    /// Whether the hero, or Orvel, can cast Recall now.
    static bool CanUseRecallPlayer();
    static bool CanUseRecallOrvel();

    void StartShortcutRecall();
    /// One step; true when the shortcut is over.
    bool CheckRecallWindowStatus();
};

}  // namespace kx
