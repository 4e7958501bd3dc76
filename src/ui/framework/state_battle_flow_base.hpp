/*
 * Gives a battle screen a list of panel indices and switches all of them together through the
 * battle panel manager when EnableUIPanel is called, which the base does with false once the
 * window move finishes.
 */
#pragma once

#include "ui/framework/state_flow_base.hpp"
#include "ui/framework/ux_ui_panel_manager.hpp"

namespace kx {

/// The base of the battle's screens. A screen's Describe begins with `c.Base<StateBattleFlowBase>()`.
template <class TClass, class TStatus>
class StateBattleFlowBase : public StateFlowBaseTemplate<TClass, TStatus> {
public:
    static void Describe(engine::Class<StateBattleFlowBase>& c) {
        c.template Base<StateFlowBase>();
        c.Field("targetPanelIndex", &StateBattleFlowBase::targetPanelIndex);
    }

    std::vector<BattleUIPanelManager::BattlePanelIndex> targetPanelIndex;

protected:
    void EnableUIPanel(bool sw) override {
        const auto manager = BattleUIPanelManager::Get();
        // Without a manager the request is dropped; nothing keeps it for later.
        if (!manager) return;
        for (const auto panel : targetPanelIndex) manager->EnableBattlePanel(panel, sw);
    }

    void OnDestroyInner() override {
        if (UIDebug::IsMeasuresMemoryLeak()) targetPanelIndex.clear();
    }
};

}  // namespace kx
