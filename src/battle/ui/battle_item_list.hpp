#pragma once

#include "engine/scene/component.hpp"

namespace kx {

/// The battle's list of the items a member carries, with equipping in the middle of the command input.
class BattleToolList : public engine::Component {
public:
    /// A curse message is pending.
    bool IsCurse() const;
    /// The curse holds the item: it cannot be taken off.
    bool IsNotRemove() const;
    /// Opens the pending curse message once the curse sound has ended; call once a frame while `IsCurse`.
    void DisplayCurseMessage();
};

}  // namespace kx
