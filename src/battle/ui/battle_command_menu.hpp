#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "menu/field/field_character_tab.hpp"
#include "ui/framework/color_changer.hpp"
#include "ui/framework/gui_delay_window.hpp"
#include "ui/framework/state_battle_flow_base.hpp"

namespace kx {

class BattleCommandMenuAttackRoutine;
class BattleCommandMenuMagic;
class BattleCommandMenuSkill;
class BattleCommandMenuStrategy;
class BattleCommandMenuTool;
class BattleMenuProcess;
class CommonTitleScreen;
class ListAndCharaSelectWindow;
class MonsterSelectWindow;
class PrefabChildTag;
class TweenPlayGroup;

enum class BattleCommandMenu_V2Status {
    None,
    Idling,
    Init,
    Init2,
    Begin,
    WindowClose,
    WindowOpen,
    WaitWindow,
    ForAttack,
    ForListSel,
    WaitCommand,
    SetNext,
    Attack,
    Defence,
    Tool,
    Magic,
    Strategy,
    Skill,
    End,
    Finish,
    Exit,
};

/// The command window: the member strip with its symbol and current command, and the eight command buttons.
class BattleCommandMenu_V2_Window : public GUIDelayWindow {
public:
    enum ListIndex {
        // tweens
        MoveTween = 0,
        ArrowTween = 1,
        MoveTweenReset = 2,
        // child tags
        ChildButtons = 0,
        ChildStrategy = 1,
        // special tweens
        DelayPlay = 0,
    };
    enum ChildButtonsIndex {
        Text_Item,
        Text_Attack,
        Text_Magic,
        Text_Defence,
        Text_Special,
        Text_Charge,
        Text_Strategy,
        Text_Keep,
        Invoke_Item = 0,
        Invoke_Attack,
        Invoke_Magic,
        Invoke_Defence,
        Invoke_Special,
        Invoke_Charge,
        Invoke_Strategy,
        Invoke_Keep,
    };
    /// The member strip.
    enum ChildStrategyIndex {
        ActionText = 0,
        KeepText = 1,
        TweenSlideOut = 0,
        TweenSlideIn = 1,
        TweenSlideReset = 2,
        SymbolSprite = 0,
    };
    /// The tween groups of the window's change to the next member.
    enum GroupIndex { StartCommandMenu = 0, CloseAction = 3, OpenAction = 4 };
    enum TweenPlayer { P0 = 0, P1 = 1 };
    static constexpr int kKeepCaption = 62100;
    static constexpr int kCurrentActionMessage = 62000;

    static void Describe(engine::Class<BattleCommandMenu_V2_Window>& c);

    void SetCharacterSymbolColor(int order);
    void SetCharacterCurrentActionText(std::u16string_view text);
    /// Dims the command buttons by the rate and switches their touch areas off.
    void SetCommandMenuBrightness(float rate);
    void ResetCommandMenuBrightness();
    void MoveDelayPlayWindow(bool forward);
    void MoveDelayPlayWindow(bool forward, engine::Object* receiver, std::string_view method);
    /// At once: the strip back and the window in (flag clear) or out.
    void MoveWindowFTL(bool forward);
    void MovePanelStrategy(bool forward);
    void MoveArrow(bool forward);
    /// Plays a tween group of the window, telling the command menu's method when it ends.
    void PlayGroup(bool forward, GroupIndex group, std::string_view method);
    void Dispose() override;

    std::vector<Link<TweenPlayGroup>> tweenPlayGroup;
    ButtonInvokeInf keepBtnInf;
    Link<engine::UISprite> symbolSprite;
    Link<engine::UILabel> currentActionText;
    std::unique_ptr<ColorChanger> colorChanger = std::make_unique<ColorChanger>();
    std::vector<Link<engine::UIWidget>> widgetsInTarget;
    std::vector<Link<engine::BoxCollider>> colliderInTarget;

protected:
    void PostCreate() override;

private:
    PrefabChildTag* Child(int index) const;
    void PlayStripTween(int index, bool forward, engine::Object* receiver = nullptr, std::string_view method = {});
};

/// The back button of the command menu.
class BattleBackButtonWindow : public GUIDelayWindow {
public:
    static void Describe(engine::Class<BattleBackButtonWindow>& c) { c.Base<GUIDelayWindow>(); }
};

/// The back button with the close button beside it.
class BattleBackCloseButtonWindow : public GUIDelayWindow {
public:
    static void Describe(engine::Class<BattleBackCloseButtonWindow>& c) { c.Base<GUIDelayWindow>(); }
};

/// The close button of the screens after a battle.
class BattleCloseButtonWindow : public GUIDelayWindow {
public:
    enum ListIndex { MoveTween = 0 };
    static void Describe(engine::Class<BattleCloseButtonWindow>& c) { c.Base<GUIDelayWindow>(); }
};

/// The status rows over the top menu's character tab: each member's death or first ailment.
class BattleCharacterTabPlayerStatusWindow : public CharacterTabPlayerStatusWindow {
public:
    static void Describe(engine::Class<BattleCharacterTabPlayerStatusWindow>& c);

    bool GetDispStatusInfo(int charaId, MaybeText& text, std::string& spriteName) override;

protected:
    void PostCreate() override;
    void LateUpdateInner() override;
};

/// The command menu of a range of members: it walks through them one by one, decides defend, charge and keep at once
/// and hands attack, items, spells, skills and tactics to their routines. At the end of the range, or on close, the
/// members' inputs are decided and the top menu comes back.
class BattleCommandMenu_V2 : public StateBattleFlowBase<BattleCommandMenu_V2, BattleCommandMenu_V2Status> {
public:
    enum class V2AnimType { Normal, ForAttack, ForListSel };
    static constexpr std::string_view LOCK_INPUT_FOR_TAP_COMMAND_BUTTON_KEYWORD = "PressCommand";

    static void Describe(engine::Class<BattleCommandMenu_V2>& c);
    BattleCommandMenu_V2();
    ~BattleCommandMenu_V2() override;

    void SetPlayerIndex(int first, int count);
    void StartMenu() override;
    void Begin() override;
    void End() override;
    void PreLoad();
    void UnloadForPreLoad();

    void PressAttack();
    void PressTool();
    void PressMagic();
    void PressSkill();
    void PressStrategy();
    void PressDefense();
    void PressCharge();
    void PressKeep();
    void BackButton() override;
    void CloseButton() override;
    void BringInBack(int type) override;

    void WhenEndSetAction() { IsActionSetting = false; }
    void WhenFinishSetTitleBar();
    void WhenFinishMonsterSelect() { WhenFinishSetTitleBar(); }
    void FinishPlayMove() { isEndPlayMove = true; }
    /// Active: the back-and-close window in; inactive: the back window in.
    void SetCancelAreaActive(bool active);
    /// A list command's windows: the command window out (forward) or in, the list the other way.
    void MoveWindowCommonForProcess(bool forward);
    void StartMonsterSelect();
    void EndMonsterSelect(bool decide);
    void ClearAttackHistory();
    void RestoreAttackHistory(int order);
    void RestoreAttackHistory() { RestoreAttackHistory(targetPlayerOrder); }
    /// The inputs become decisions and every present member's text is refreshed.
    void PlayerCommandSelectEnd();
    void EndProcess();
    /// The back or the back-and-close window is made and fully in.
    bool IsThereBackOrBackClose() const;
    void LockInputForTapCommandButton();
    void UnlockInputForTapCommandButton();
    static BattleMenuProcess* GetProcess();
    MonsterSelectWindow* GetMonsterSelectWindow() const { return monsterSelectWindow.get(); }
    CommonTitleScreen* GetTitleScreen() const { return screenTitleWindow.get(); }
    ListAndCharaSelectWindow* GetListWindow() const { return listAndCharWindow.get(); }
    BattleCommandMenu_V2_Window* GetWindow() const { return windowControl.get(); }
    BattleCommandMenuAttackRoutine& AttackRoutine() { return *attackRoutine; }
    void MoveWindowAndDestroyFinish() { EnableUIPanel(false); }

    BattleCommandMenu_V2Status Status() const { return currentStatus; }
    /// Whether a member after the current one in the range can act.
    bool IsThereLaterActor() const;

    Link<BattleCommandMenu_V2_Window> windowControl;
    Link<BattleCommandMenuTool> toolCommandMenu;
    Link<BattleCommandMenuMagic> magicCommandMenu;
    Link<BattleCommandMenuSkill> skillCommandMenu;
    Link<BattleCommandMenuStrategy> strategyCommandMenu;
    std::unique_ptr<BattleCommandMenuAttackRoutine> attackRoutine;
    Link<BattleBackButtonWindow> backButtonWindow;
    Link<BattleBackCloseButtonWindow> backCloseButtonWindow;
    Link<MonsterSelectWindow> monsterSelectWindow;
    Link<ListAndCharaSelectWindow> listAndCharWindow;
    Link<CommonTitleScreen> screenTitleWindow;
    int targetPlayerOrder = 0;
    int beginPlayerOrder = 0;
    int endPlayerOrder = 4;
    V2AnimType v2CommandAnimeType = V2AnimType::Normal;
    bool isEndPlayMove = false;
    bool _lockInputForTapCommandButton = false;
    bool IsActionSetting = false;

protected:
    void OnCreate() override;
    void UpdateStatus() override;
    void OnDestroyInner() override;

private:
    /// The six windows: loaded, or missing or broken, which was reported.
    bool WindowsSettled() const;
    void ShowCurrentMember();
    void StartListCommand(BattleCommandMenu_V2Status next);
    /// The member strip and tab of the new current member, after a list or an attack.
    void ReturnToCommand();
    void SetNextStep();
    void EndRange();
    CharacterTabWindow* TopMenuCharacterTab() const;
};

}  // namespace kx
