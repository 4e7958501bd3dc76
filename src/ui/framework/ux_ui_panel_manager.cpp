/*
 * Switches the panels of the field and battle scenes by their place in panelList, and supplies the
 * names of the two index enums. An enumerator's value is used directly as that place, so the order
 * of each enum and of its scene's stored list have to agree. The first manager of each kind
 * becomes the shared instance, and another one made while it is there only logs an error. The
 * field manager sets the first state of its panels when it starts.
 */
#include "ui/framework/ux_ui_panel_manager.hpp"

#include "port/debug.hpp"

namespace kx {

// The argument only picks the overload by its type; its value is not used.
std::span<const engine::EnumName<FieldUIPanelManager::FieldPanelIndex>> EnumNames(
    FieldUIPanelManager::FieldPanelIndex) {
    using enum FieldUIPanelManager::FieldPanelIndex;
    // Static, because the returned span still refers to the array after the call.
    static constexpr engine::EnumName<FieldUIPanelManager::FieldPanelIndex> kNames[] = {
        {"Panel_None", Panel_None},
        {"PanelLayer_1", PanelLayer_1},
        {"Panel_FieldController", Panel_FieldController},
        {"Panel_CharTabStatus", Panel_CharTabStatus},
        {"Panel_CharTab", Panel_CharTab},
        {"Panel_TopMenu", Panel_TopMenu},
        {"Panel_Tool", Panel_Tool},
        {"Panel_StrategyTop", Panel_StrategyTop},
        {"Panel_StrategyChange", Panel_StrategyChange},
        {"Panel_StrategyRearrangement", Panel_StrategyRearrangement},
        {"Panel_StrategyEquip", Panel_StrategyEquip},
        {"Panel_StrategySkillDivideUp", Panel_StrategySkillDivideUp},
        {"Panel_Magic", Panel_Magic},
        {"Panel_Strength", Panel_Strength},
        {"Panel_BackClose", Panel_BackClose},
        {"Panel_MagicRecallSpell", Panel_MagicRecallSpell},
        {"Panel_ToolPass", Panel_ToolPass},
        {"Panel_CommonTitleBar", Panel_CommonTitleBar},
        {"Panel_CommonOther", Panel_CommonOther},
        {"Panel_PartySelecter", Panel_PartySelecter},
        {"Panel_BackGround", Panel_BackGround},
        {"Panel_StrategyTeamOrganization", Panel_StrategyTeamOrganization},
        {"Panel_AccompaniedNPC", Panel_AccompaniedNPC},
        {"Panel_FieldTalkBalloon", Panel_FieldTalkBalloon},
        {"Panel_SubMenu", Panel_SubMenu},
        {"Panel_TalkPartyMember", Panel_TalkPartyMember}};
    return kNames;
}

std::span<const engine::EnumName<BattleUIPanelManager::BattlePanelIndex>> EnumNames(
    BattleUIPanelManager::BattlePanelIndex) {
    using enum BattleUIPanelManager::BattlePanelIndex;
    // The same name can have another value here than in the field's enum: Panel_BackClose is 2
    // here and 14 there. An index is therefore good only for its own kind of manager.
    static constexpr engine::EnumName<BattleUIPanelManager::BattlePanelIndex> kNames[] = {
        {"Panel_Unused", Panel_Unused},       {"PanelLayer_1", PanelLayer_1},
        {"Panel_BackClose", Panel_BackClose}, {"Panel_CharTabStatus", Panel_CharTabStatus},
        {"Panel_None", Panel_None},           {"Panel_BattleMenu", Panel_BattleMenu}};
    return kNames;
}

void UxUIPanelManager::EnablePanel(int index, bool sw) {
    // Both tests are needed, as the list may be shorter than the enum and a slot in it may be
    // empty.
    if (engine::HasIndex(panelList, index) && panelList[index]) panelList[index]->object().set_active(sw);
}

void UxUIPanelManager::EnableAllPanel(bool sw) {
    for (int i = 0; i < engine::Count(panelList); ++i) EnablePanel(i, sw);
}

void FieldUIPanelManager::OnCreate() {
    if (instance) return Debug::LogError("FieldUIPanelManager is Exist.");
    instance = this;
}

void FieldUIPanelManager::InitPanelSetting() {
    using enum FieldPanelIndex;
    // The field controller's panel, the tools' two and those after the team organisation's are left as they are.
    struct Span {
        // Both ends belong to the span.
        FieldPanelIndex first, last;
    };
    // By value these are 3 to 5, 7 to 15 and 17 to 21, so 0, 2, 6, 16 and 22 to 25 keep their
    // stored state. An enumerator added within a span is switched off with it.
    constexpr Span kOffAtFirst[] = {{Panel_CharTabStatus, Panel_TopMenu},
                                    {Panel_StrategyTop, Panel_MagicRecallSpell},
                                    {Panel_CommonTitleBar, Panel_StrategyTeamOrganization}};
    EnableFieldPanel(PanelLayer_1, true);
    for (const Span& span : kOffAtFirst)
        for (int panel = static_cast<int>(span.first); panel <= static_cast<int>(span.last); ++panel)
            EnablePanel(panel, false);
}

void BattleUIPanelManager::OnCreate() {
    if (instance) return Debug::LogError("BattleUIPanelManager is Exist.");
    instance = this;
}

}  // namespace kx
