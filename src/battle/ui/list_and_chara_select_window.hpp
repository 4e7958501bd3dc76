#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "battle/ui/battle_list_result.hpp"
#include "engine/core/delegate.hpp"
#include "ui/framework/color_changer.hpp"
#include "ui/framework/gui_delay_window.hpp"

namespace kx {

class BattleListBase;
class BattleListButtons;
class BattleMagicList;
class BattleNullList;
class BattlePartySelect;
class BattleSkillList;
class BattleStrategyList;
class BattleToolList;
class PageCountManager;
class UIAreaItemPanelRadioButton;

/// The battle window that holds, for one member at a time, the list of the chosen command, its description, the
/// action buttons, the party selector for one-member targets and the two monster-team buttons. It is made once for the
/// command menu and never destroyed by sliding out. The one made last is the instance.
class ListAndCharaSelectWindow : public GUIDelayWindow {
public:
    enum ListIndex {
        // Child part lists.
        Child02ItemList = 0,
        Child03Desc = 1,
        Child04UseButton = 2,
        Child05CharSel = 3,
        Child06Desc2 = 4,
        // Item panels.
        AreaItem02ItemListP0 = 0,
        AreaItem02ItemListP1 = 1,
        AreaItem05CharPict = 2,
        // Paged lists and tweens.
        ItemCircularList = 0,
        TweenDelay = 0,
        // Special tween players.
        TweenSPDescAndButton = 0,
        TweenSPNoItem = 1,
        TweenSPPartySelect = 2,
        TweenSPMonsterTeamSelect2 = 3,
        TweenSPMonsterTeamSelect1 = 4,
    };
    enum Child02ItemListIndex {
        TextLabel = 0,
        TextTitle = 1,
        TextNoItem = 2,
        MoveTween = 0,
        Title01Tween = 1,
        NoneTween = 2,
        NoItemTween = 3,
        NextBackObj = 0,
    };
    enum Child04UseButtonIndex {
        TextLabel2L = 1,
        TextLabel2R = 2,
        Button1Tween = 2,
        Button2Tween = 3,
        BtnInvoke = 0,
        Btn2LInvoke = 1,
        Btn2RInvoke = 2,
    };
    /// The party selector's child. Its slide tween is `MoveTween` 0, as in the list's child.
    enum Child05CharSelIndex {
        // labels
        WhoLabel = 0,
        ActionNameLabel = 1,
        Hp1Label = 2,
        Hp4Label = 5,
        Name1Label = 6,
        Name4Label = 9,
        Point1Label = 10,
        Point4Label = 13,
        MonsterTeamName1Label = 14,
        MonsterTeamName2Label = 15,
        // sprites
        SpriteItemIcon = 0,
        // tweens
        CharacterPictTween = 1,
        TeamPictTween = 2,
        BtnTeam2Tween = 3,
        // child part lists
        BadStatus = 0,
        // positions, by party order
        PosFace1 = 0,
        PosFace4 = 3,
        // button invokes
        InvokeCorin = 0,
        InvokeBrumo = 1,
        InvokeTansy = 2,
        InvokeOrvel = 3,
        InvokeTeam1 = 4,
        InvokeTeam2 = 5,
        // other objects: the faces, which are found by their names
        BtnCorin = 0,
        BtnTansy = 1,
        BtnOrvel = 2,
        BtnBrumo = 3,
    };
    static constexpr int kTeams = 2;
    /// Called when the party selector decides on a member.
    using DecidePartyMember = engine::Delegate<void()>;

    static void Describe(engine::Class<ListAndCharaSelectWindow>& c);
    /// Null without one.
    static Link<ListAndCharaSelectWindow> Instance() { return instance; }
    /// The carry slot that the member at that party order will use an item from; -1 without a window.
    static int UseItemListIndexOf(int order);
    /// True when the action reaches one combatant.
    static bool IsTargetRangeOne(int actionId);

    // Opening a list for a party order.
    void InitCharacterToolSelect(int order);
    void InitCharacterMagicSelect(int order);
    void InitCharacterSkillSelect(int order);
    void InitStrategySelect(int order, BattleTactics nowTactics);
    /// The list of the open command, or the empty one.
    BattleListBase& GetCurrentList() const;
    BattleCommand currentBattleCmd() const { return _currentBattleCmd; }

    void MoveWindow(bool forward) override;
    void MoveWhatWindow(bool forward);
    void WhenListWindowMoveTrueFinished();
    void WhenListWindowMoveFalseFinished();
    /// Sliding out leaves the window as it is.
    void TweenFinished() override {}
    void ShowDescriptionWindow(bool forward);
    void MovePartySelecterWindow(bool forward);
    bool IsDispPartySelectWindow() const { return _isDispPartySelectWindow; }
    void MoveMonsterTeamSelecterWindow(bool forward);
    void SetEnableMonsterTeamButton(int index, bool enable);
    void ResetMonsterTeamSelect();
    bool IsDispMonsterTeamSelectWindow() const { return _isDispMonsterTeamSelectWindow; }
    /// -1 for none.
    int GetMonsterTeamButtonIndex() const;
    /// Dims the faces of those who cannot be the action's target: the fallen, unless it revives.
    void SetCharSelWindowIconEnabled(int actionId);
    void SetDecidePartyMemberMethod(DecidePartyMember d);

    // The choice.
    BattleTactics GetUseTactics() const { return _result->UseStrategyId(); }
    int GetUseMagic() const { return _result->UseMagicId(); }
    int GetUseSkill() const { return _result->UseSkillId(); }
    int16_t GetUseTool() const { return _result->UseItemId(); }
    void GetUseTargetPlayer(int& groupId, int& groupListId) const {
        groupId = _result->TargetGroupId();
        groupListId = _result->TargetGroupListId();
    }
    int GetUseItemListIndex(int order) const { return _result->GetUseItemListIndex(order); }
    const Ref<BattleListResult>& result() const { return _result; }
    /// Forgets the choice, so that the lists' rows react again.
    void ResetResult();

    // The label services of the lists and the party selector.
    void SetLabelTextListAndChara(engine::UILabel* label, int msgNo) { SetLabelText(label, msgNo); }
    void SetTagStringListAndChara(engine::UILabel* label, int no, MaybeTextView str, bool reCreate) {
        SetTagString(label, no, str, reCreate);
    }
    void SetTagValueListAndChara(engine::UILabel* label, int no, int val, bool reCreate) {
        SetTagValue(label, no, val, reCreate);
    }
    void SetTagItemListAndChara(engine::UILabel* label, int no, int itemNo, bool reCreate) {
        SetTagItem(label, no, itemNo, reCreate);
    }

    void SetUseButtonCollider(bool enable);
    /// Only rows that hold an item are switched.
    void SetItemListCollider(bool enable);
    void SetTweenInListWindowEnabled(bool enable);

    const std::vector<Link<PrefabChildTag>>& childTags() const { return _childTags; }
    /// The item list, for its curse messages; null before the window is set up.
    BattleToolList* ToolList() const { return _toolList.get(); }

    Link<BattleToolList> _toolList;
    Link<BattleMagicList> _magicList;
    Link<BattleSkillList> _skillList;
    Link<BattleStrategyList> _strategyList;
    Link<BattleNullList> _nullList;
    Link<BattleListButtons> _buttons;
    Link<BattlePartySelect> _partySelect;

private:
    void OnCreate() override;
    void PostCreate() override;
    void OnDestroyInner() override;

    /// Shows the list's object and opens it for the order.
    void OpenList(BattleListBase& list, BattleCommand command, int order);
    void PlaySpecial(int index, bool forward) const;

    std::vector<Link<PrefabChildTag>> _childTags;
    Ref<BattleListResult> _result = MakeRef<BattleListResult>();
    Link<PageCountManager> _pageCountMngr;
    BattleCommand _currentBattleCmd = BattleCommand::None;
    bool _isDispPartySelectWindow = false;
    bool _isDispMonsterTeamSelectWindow = false;
    Link<UIAreaItemPanelRadioButton> _areaItemPanelMonsterTeam;
    std::array<Link<engine::Object>, kTeams> _aMonsterTeamButton;
    std::array<ColorChanger, kTeams> _aColorChangerMonsterTeam;

    static inline Link<ListAndCharaSelectWindow> instance;
};

}  // namespace kx
