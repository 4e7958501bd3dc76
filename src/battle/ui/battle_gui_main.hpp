#pragma once

namespace kx {

/// The battle's interface.
class BattleGUIMain {
public:
    /// The running interface, or null.
    static BattleGUIMain* Instance();
    /// The after-battle level-up flow has ended.
    bool IsLevelUpFlowEnd() const;
};

}  // namespace kx
