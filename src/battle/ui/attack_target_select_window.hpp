#pragma once

#include <array>
#include <cstdint>

#include "battle/ai/action_def.hpp"
#include "battle/core/battle_def.hpp"
#include "battle/ui/battle_player_command.hpp"
#include "ui/framework/gui_delay_window.hpp"
#include "ui/framework/ux_circular_list_manager.hpp"

namespace kx {

class UxCircularListManager;

/// The buttons of the monster groups while a member aims at monsters: each names its group, or the monster in view,
/// with the count still fighting, and pages through the group's monsters for an action on one. A tap makes a group the
/// target, which the scene lights; a second tap decides. Group number g stands for group id g + 2.
class AttackTargetSelectWindow : public GUIDelayWindow {
public:
    enum ListIndex {
        // labels
        Text_Label = 0,
        // tweens
        Tween_Root = 0,
        Tween_LRButton01 = 1,
        Tween_LRButton02 = 2,
        Tween_LRButton03 = 3,
        Tween_LRButton04 = 4,
        // button invokes: the group buttons, then each group's left and right arrows
        Invoke_BtnMons01 = 0,
        Invoke_BtnMons02 = 1,
        Invoke_BtnMons03 = 2,
        Invoke_BtnMons04 = 3,
        Invoke_BtnL01 = 4,
        Invoke_BtnR01 = 5,
        Invoke_BtnL02 = 6,
        Invoke_BtnR02 = 7,
        Invoke_BtnL03 = 8,
        Invoke_BtnR03 = 9,
        Invoke_BtnL04 = 10,
        Invoke_BtnR04 = 11,
        // child part lists
        Child_MonsterName = 0,
        Child_Win03 = 1,
        Child_BtnMons01 = 2,
        Child_BtnMons02 = 3,
        Child_BtnMons03 = 4,
        Child_BtnMons04 = 5,
        // item panels
        AreaItemPanel_Mine = 0,
    };
    enum Win03Index { Text_NoItem = 0, Sprite_Icon = 0 };
    /// The labels of a group button's child: the name and the count of each of its two pages.
    enum BtnMonsIndex { Text_Name01 = 0, Text_Point01 = 1, Text_Name02 = 2, Text_Point02 = 3 };
    enum class BtnMonsLabel { Name = 0, Point = 1, Max = 2 };
    static constexpr int kGroups = 4;

    struct OneGroupInfo {
        Link<engine::Object> btnRootObject;
        Link<engine::Object> btnLRObject;
        Link<UxCircularListManager> circularListManager;
        int num = 0;
    };

    static void Describe(engine::Class<AttackTargetSelectWindow>& c);

    void MoveWindow(bool sw) override;
    void InitCircularList(int groupNo);
    /// The after-move callbacks of a group's paged list; a group outside 0 to 3 is ignored.
    void SetCircularListDelegate(int groupNo, WhenChangePage back, WhenChangePage forward);
    void SetFlickAreaEnable(bool enable);

    // Driven through the monster select window.
    void Clear();
    /// `text` is not read. A group without a member fighting stays hidden.
    void SetTargetGroup(int groupNo, std::u16string_view text, int num);
    void SetTargetRange(TARGET_RANGE range) { _targetRange = range; }
    void SetBattleCommand(BattleCommand cmd, int actionId);
    /// Selects the first group still fighting, and packs the shown buttons from the top.
    void Reset();

    // Touches.
    void WhenPressTrueGroupButton();
    void WhenClickGroupButton();
    void ChangePage(int groupNo, int physical, int logical);

    void SetSelectCursorIndex(int groupNo, int indexInGroup);
    void SetGroupName(int groupNo, int page, int indexInGroup);
    std::u16string GetGroupName(int groupNo, int indexInGroup) const;
    static int GetGroupAliveNum(int groupNo);
    void SetTargetName(int groupNo);

    TARGET_RANGE targetRange() const { return _targetRange; }
    /// The physical page of a group's list, and its logical page; 0 without one.
    int CurrentPanel(int groupNo) const;
    int CurrentPage(int groupNo) const;
    const OneGroupInfo& groupInfo(int groupNo) const { return engine::At(_groupInfo, groupNo); }

private:
    void OnCreate() override;
    void PostCreate() override;

    std::array<OneGroupInfo, kGroups> _groupInfo{};
    std::array<float, kGroups> _btnPosY{};
    TARGET_RANGE _targetRange = TARGET_RANGE::ONE;
};

/// A marker above a monster with the faces of the members who chose it this turn, in party order without gaps.
class AttackHistory : public engine::Component {
public:
    /// Icon slots in display order.
    enum ListIndex { Position_01 = 0, Position_02, Position_03, Position_04 };
    /// By unit id.
    enum OtherIndex { OtherGameObj_Corin = 0, OtherGameObj_Brumo, OtherGameObj_Tansy, OtherGameObj_Orvel };
    static constexpr int kFaces = 4;

    static void Describe(engine::Class<AttackHistory>& c);

    GROUP_ID groupId() const { return _groupId; }
    int groupListId() const { return _groupListId; }

    void Init(int groupId, int groupListId);
    void Exit();
    void StartDisp(int order);
    void SetIconsPos();
    void EndDisp(int order);
    /// Null beyond the party.
    Link<engine::Object> GetIconObject(int order) const;
    bool IsDisp(int order) const { return engine::HasIndex(_dispFlag, order) && _dispFlag[order]; }

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    /// Moves the marker over its monster's head as the camera shows it now; false, leaving it where it was, when the
    /// monster is not a living target or cannot be measured.
    bool FollowMonster();

    GROUP_ID _groupId = GROUP_ID::NONE;
    int16_t _groupListId = -1;
    Link<PrefabTag> _prefabTag;
    std::array<bool, kFaces> _dispFlag{};
};

}  // namespace kx
