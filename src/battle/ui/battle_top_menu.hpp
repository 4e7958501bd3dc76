#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "battle/ui/battle_player_command.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "ui/framework/color_changer.hpp"
#include "ui/framework/gui_delay_window.hpp"
#include "ui/framework/state_battle_flow_base.hpp"

namespace kx {

class BattleCharacterTabPlayerStatusWindow;
class BattleLoadWindow;
class CharacterTabWindow;
class PrefabChildTag;
class TweenDelayPlay;

enum class BattleTopMenu_V2Status {
    None,
    Idling,
    Init,
    Begin,
    WaitCommand,
    BattleCommandMenu,
    WaitingTopMenu1,
    WaitingTopMenu2,
    WaitingStartBattle,
    InBattle,
    WaitingStartRun,
    Run,
    WaitingStartThreaten,
    Threaten,
    AfterBattle,
    End,
    Finish,
    Exit,
};

/// The top menu's screen: a panel for each member with its symbol and command, the fight, run and threaten buttons,
/// the help line and the panel that holds the character tab.
class BattleTopMenu_V2_Window : public GUIDelayWindow {
public:
    /// Places in the stored object's lists.
    enum ListIndex {
        // child tags
        ChildPanelMove = 0,
        ChildBlowBtn1 = 1,
        ChildBlowBtn4 = 4,
        // labels
        Text_RunAway = 0,
        Text_Btn061 = 1,
        Text_Desc = 2,
        Text_Surprise = 3,
        // tweens
        btn_061InTween = 0,
        RunBtnTween = 1,
        ExLabelTween = 2,
        btn_061OutTween = 3,
        SurpriseBtnTween = 4,
        // position markers
        Pos_CharacterTab = 0,
        Pos_DescLabel01 = 1,
        Pos_DescLabel04 = 4,
        // buttons
        Invoke_Btn061 = 0,
        Invoke_RunAway = 1,
        Invoke_Surprise = 2,
        // special tweens
        TopInDelayPlay = 0,
        TopOutDelayPlay = 1,
        DelayPlayNum = 2,
    };
    /// The character tab's panel.
    enum PanelChild { MoveTween = 0, PosStatus = 0, PosCharTab = 1 };
    /// A member's panel.
    enum BlowChildIndex { ActionLabel = 0, SymbolSprite = 0, BtnInvoke = 0 };

    static constexpr int kMembers = 4;
    static constexpr std::array<std::string_view, kMembers> invokeMethodList{
        "PressChangeActionP1", "PressChangeActionP2", "PressChangeActionP3", "PressChangeActionP4"};
    /// By character id.
    static constexpr std::array<std::string_view, kMembers> symbolName{"_charaSymbol_Corin", "_charaSymbol_Brumo",
                                                                       "_charaSymbol_Tansy", "_charaSymbol_Orvel"};
    /// The run button's caption: running away, or calling the monster team back.
    static constexpr int kRunCaption = 62060;
    static constexpr int kTeamBackCaption = 62064;

    static void Describe(engine::Class<BattleTopMenu_V2_Window>& c);

    void ChangeLabelRunButton(bool escape);
    void MoveRunWindow(bool forward);
    void MoveSurpriseWindow(bool forward);
    void DispHelpMessage(bool forward);
    void MoveCharacterTab(bool forward);
    /// Slides the member panels one after another; asking the same way twice plays it again.
    void MoveWindowDelay(bool forward);
    /// Slides the member panels out, telling the receiver's method when the last has gone.
    void MoveOutWindowDelay(engine::Object* receiver, std::string_view method);
    /// The symbol of the member at that party order; empty for an empty place.
    static std::string_view GetCharacterSymbolSpriteName(int order);
    /// Each present member's panel by whether it can act; the run and threaten buttons while anyone can.
    void UpdateDisp();
    void SetDispByCanAction(int order);
    void SetEnableRunButton(bool enable);
    void SetEnableSurpriseButton(bool enable);
    void Dispose() override;

    /// The labels of the members' commands, by party order; null for an empty place.
    const std::array<Link<engine::UILabel>, kMembers>& ActionTexts() const { return actionText; }
    engine::Object* CharacterTabLink() const { return charcterTabLink.get(); }

protected:
    void PostCreate() override;

private:
    static void SetButtonEnabled(engine::Object* button, engine::BoxCollider* collider, ColorChanger& changer,
                                 bool enable);

    std::array<Link<PrefabChildTag>, kMembers> characterChild;
    std::array<Link<engine::UILabel>, kMembers> actionText;
    std::array<Link<engine::UISprite>, kMembers> symbolSprite;
    std::array<Link<TweenDelayPlay>, DelayPlayNum> delayPlayer;
    Link<PrefabChildTag> panelChild;
    Link<engine::UITweener> panelMoveTween;
    std::vector<ColorChanger> colorChangerForCantAction;
    std::array<Link<engine::BoxCollider>, kMembers> actionButtonCollider;
    Link<engine::Object> charcterTabLink;
    Link<engine::Object> m_runButton;
    ColorChanger m_colorChangerRunButton;
    Link<engine::BoxCollider> m_colliderRunButton;
    Link<engine::Object> m_surpriseButton;
    ColorChanger m_colorChangerSurpriseButton;
    Link<engine::BoxCollider> m_colliderSurpriseButton;
    bool lastDir0 = true;
};

/// The first screen of every round: each member's panel shows what it will do; a tap on one opens the command menu
/// from that member on, and fight, run or threaten end the round's input. The battle polls `IsDecideCommand` and then
/// reads `DecideMenu`.
class BattleTopMenu_V2 : public StateBattleFlowBase<BattleTopMenu_V2, BattleTopMenu_V2Status> {
public:
    enum class RequestShow { None, On, Off };

    static void Describe(engine::Class<BattleTopMenu_V2>& c);

    void StartMenu() override;
    void Begin() override;
    void End() override;

    /// What was decided.
    BattleMenu DecideMenu() const;

    void PressStartBattle();
    void PressRun();
    void PressThreaten();
    void PressStartMonsterTeamBattle();
    void PressChangeActionP1() { PressChangeActionCommon(0); }
    void PressChangeActionP2() { PressChangeActionCommon(1); }
    void PressChangeActionP3() { PressChangeActionCommon(2); }
    void PressChangeActionP4() { PressChangeActionCommon(3); }
    /// Opens the command menu from that member to the last.
    void PressChangeActionCommon(int order);
    /// The members after that party order.
    static int BackwardCharacterCount(int order);
    /// The command menu has slid out.
    void EndPlayerBattleCommand();
    void FinishPlayMove() { isEndPlayMove = true; }
    void InitMonsterNameWindow();
    void MoveWindowAndDestroyFinish() { EnableUIPanel(false); }

    // The battle's interface host uses these.
    /// Loads the windows of this menu and of the command menu, and the monster team's in arena battles.
    void PreLoad();
    void UnloadForPreLoad();
    /// Clears the decision for the next round.
    void SetNextTurn() { IsDecideCommand = false; }

    BattleTopMenu_V2Status Status() const { return currentStatus; }

    Link<BattleTopMenu_V2_Window> windowControl;
    Link<BattleCharacterTabPlayerStatusWindow> characterTabStatus;
    Link<CharacterTabWindow> characterTab;
    Link<BattleLoadWindow> battleLoadWindow;
    int beginPlayer = 0;
    int playerNum = 0;
    /// Real seconds in `WaitCommand` before the help line shows.
    float waitingTime = 3.0f;
    float startWaiting = 0.0f;
    bool showMessage = false;
    RequestShow reqShow = RequestShow::None;
    char16_t _debugSemiautoCommand = 0;
    bool IsDecideCommand = false;
    bool isEndPlayMove = false;

protected:
    void OnCreate() override;
    void UpdateStatus() override;
    void OnDestroyInner() override;

private:
    void InitStep();
    void BeginStep();
    /// Every window that can still come has come; a missing or broken one counts as absent.
    bool WindowsReady() const;
    /// The main window cannot be shown: the members act by their tactics.
    void DecideWithoutScreen();
    void SlideOutForEnd();
    void UpdateHelpMessage();
};

}  // namespace kx
