#pragma once

#include <memory>

#include "battle/ui/battle_menu_process.hpp"
#include "ui/framework/state_menu.hpp"

namespace kx {

class EnemySelectManager;

/// The battle menu's host: it owns the command input of the battle, carries the commands over from one round to the
/// next and routes the device's back key to the battle's screens.
class BattleGUIMenu : public StateMenu {
public:
    static void Describe(engine::Class<BattleGUIMenu>& c);

    /// The first host made; null without one.
    static Link<BattleGUIMenu> Get() { return instance; }
    /// The running battle's command input; null without a host.
    static BattleMenuProcess* Process();
    /// The running battle's target choice; null without a host or one.
    static Link<EnemySelectManager> EnemySelectMngr() { return instance ? instance->enemySelectManager : nullptr; }
    /// Puts the host on the device back key's stack, once.
    static void InitPhysicalButtonManager();
    static void TermPhysicalButtonManager();

    /// The last round's decided commands become the next round's proposals.
    void SetNextTurn();
    void InitPlayerPartyInput();
    void EnableUpdateGUI(bool enable) { enableUpdateGUI = enable; }
    bool GetEnableUpdateGUI() const { return enableUpdateGUI; }

    void OnClickPhysicalBackButton() override;
    bool CanOpenQuitDialog() override;

    bool enableDebugSkillPointDebug = false;
    bool enableUpdateGUI = false;
    bool setPhysicalButtonManager = false;
    Link<EnemySelectManager> enemySelectManager;

private:
    void OnCreate() override;
    /// Carries out a monster decision that a tap made due, after the tap's own handling.
    void OnUpdate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Whether the back key would go to the command menu (1) or to the after-battle screens (2); 0 neither.
    int BackKeyTarget() const;

    std::unique_ptr<BattleMenuProcess> m_process;
    static inline Link<BattleGUIMenu> instance;
};

}  // namespace kx
