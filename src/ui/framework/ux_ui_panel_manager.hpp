#pragma once

#include "engine/ui/ui_panel.hpp"
#include "port/types.hpp"

namespace kx {

/// The panels of a UI scene, which the screens switch by index.
class UxUIPanelManager : public engine::Component {
public:
    static void Describe(engine::Class<UxUIPanelManager>& c) { c.Field("panelList", &UxUIPanelManager::panelList); }

    /// Nothing for an index without a panel.
    void EnablePanel(int index, bool sw);
    void EnableAllPanel(bool sw);

    std::vector<Link<engine::UIPanel>> panelList;
};

class FieldUIPanelManager : public UxUIPanelManager {
public:
    enum class FieldPanelIndex {
        Panel_None,
        PanelLayer_1,
        Panel_FieldController,
        Panel_CharTabStatus,
        Panel_CharTab,
        Panel_TopMenu,
        Panel_Tool,
        Panel_StrategyTop,
        Panel_StrategyChange,
        Panel_StrategyRearrangement,
        Panel_StrategyEquip,
        Panel_StrategySkillDivideUp,
        Panel_Magic,
        Panel_Strength,
        Panel_BackClose,
        Panel_MagicRecallSpell,
        Panel_ToolPass,
        Panel_CommonTitleBar,
        Panel_CommonOther,
        Panel_PartySelecter,
        Panel_BackGround,
        Panel_StrategyTeamOrganization,
        Panel_AccompaniedNPC,
        Panel_FieldTalkBalloon,
        Panel_SubMenu,
        Panel_TalkPartyMember,
    };

    /// The first one made, while it lives.
    static Link<FieldUIPanelManager> Get() { return instance; }

    void EnableFieldPanel(FieldPanelIndex index, bool sw) { EnablePanel(static_cast<int>(index), sw); }
    /// Switches the menus' panels off. They are stored active, so that their flows have registered by then.
    void InitPanelSetting();

private:
    void OnCreate() override;
    void OnStart() override { InitPanelSetting(); }

    static inline Link<FieldUIPanelManager> instance;
};

class BattleUIPanelManager : public UxUIPanelManager {
public:
    enum class BattlePanelIndex {
        Panel_Unused,
        PanelLayer_1,
        Panel_BackClose,
        Panel_CharTabStatus,
        Panel_None,
        Panel_BattleMenu,
    };

    /// The first one made, while it lives.
    static Link<BattleUIPanelManager> Get() { return instance; }

    void EnableBattlePanel(BattlePanelIndex index, bool sw) { EnablePanel(static_cast<int>(index), sw); }
    void EnableAllBattlePanel(bool sw) { EnableAllPanel(sw); }
    void InitPanelSetting() {}

private:
    void OnCreate() override;

    static inline Link<BattleUIPanelManager> instance;
};

std::span<const engine::EnumName<FieldUIPanelManager::FieldPanelIndex>> EnumNames(FieldUIPanelManager::FieldPanelIndex);
std::span<const engine::EnumName<BattleUIPanelManager::BattlePanelIndex>> EnumNames(
    BattleUIPanelManager::BattlePanelIndex);

}  // namespace kx
