#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>

#include "save/skill_divide_up_common.hpp"
#include "ui/framework/color_changer.hpp"
#include "ui/framework/gui_delay_window.hpp"
#include "ui/framework/tab_control.hpp"

namespace kx {

class ButtonUtility;
class FlickArea;
class StrategySkillDivideUpWindow;
class UIAreaItemPanelRadioButton;
class DescriptionTag;

/// The five tabs of the setting window, one per skill line.
class StrategySkillDivideUpSettingTabCtrl : public TabControl {
public:
    static constexpr int TAB_NUM = 5, SkillTabNum = 5;
    enum PrefabChildIndex {
        PrefabChild_None0 = 0,
        PrefabChild_None2 = 2,
        PrefabChild_Skill01 = 3,
        PrefabChild_Num = 8
    };
    enum TabLabel { Text_SkillName = 0, Text_Value = 1 };
    enum TagIndex { Tween_Tab01 = 0, Invoke_DeActive01 = 0, Invoke_Num = 5, OtherTabButon1 = 1 };

    static void Describe(engine::Class<StrategySkillDivideUpSettingTabCtrl>& c);

    void Init() override;
    /// Only the first call counts.
    void SetPrefabChildTag(PrefabChildTag* tag) override;
    void ChangePrebTag(bool loop) override;
    void ChangeNextTag(bool loop) override;
    void OnChangeSelectIndex() override;
    void PressDeActiveCommon(int index);
    void SetSkillNameText(int tab, MaybeTextView text);
    void SetSkillKindPointText(int tab, MaybeTextView text);
    int GetPlayerIndex() const { return _playerIndex; }
    void ChangeTargetPlayer(int partyOrder) { _playerIndex = partyOrder; }

    std::array<Link<PrefabChildTag>, PrefabChild_Num> _tabsetPrefabChildTag;
    std::array<Link<engine::Object>, TAB_NUM> _tabPosObjs;
    int _playerIndex = 0;
    Link<StrategySkillDivideUpWindow> owner;  ///< whose label services write the texts

private:
    engine::UILabel* TabLabelAt(int tab, int label) const;
    bool tagTaken = false;
};

/// Where the player moves a member's unallotted skill points into one line: tabs, the level table, the arrows and
/// the decide button. It edits a record that only its owner stores.
class StrategySkillDivideUpSettingWindow : public engine::Component {
public:
    static constexpr int SKILL_LIST_ITEM_NUM = 10;
    enum PrefabTagIndex {
        Text_Lavel = 0,
        Text_LavelValue = 1,
        Text_Decide = 2,
        Text_ArrowBack = 3,
        Text_ArrowForward = 4,
        Text_LavelEx = 5,
        Sprite_WindowEx = 0,
        Tween_Move = 0,
        Tween_Scale_MassageWindow = 1,
        Invoke_Btn03Red = 0,
        Invoke_BtnArrowBack = 1,
        Invoke_BtnArrowForward = 2,
        OtherGameObj_ArrowForward = 0,
        OtherGameObj_ArrowBack = 1,
        PrefabChild_LabelSet_Name = 0,
        PrefabChild_LabelSet_Num = 1,
        PrefabChild_LabelSet_Point = 2,
    };
    static constexpr float kRepeatSec = 0.08f;
    static constexpr Color kAddedColor{51.0f / 255.0f, 204.0f / 255.0f, 1.0f, 1.0f};
    static constexpr Color kAboveColor{0.5f, 0.5f, 0.5f, 1.0f};

    static void Describe(engine::Class<StrategySkillDivideUpSettingWindow>& c);

    StrategySkillDivideUpSettingWindow();
    ~StrategySkillDivideUpSettingWindow() override;

    void InitObject(engine::Object& layout);
    void InitTab(engine::Object& layout);
    void InitNextBackButton(engine::Object& layout);
    void InitTabSet();

    void SetSkillRecord(SkillRecord& record) { _skillRecord = &record; }
    int TargetPlayerIndex() const { return _targetPlayerIndex; }
    void set_TargetPlayerIndex(int partyOrder);
    /// The selected skill line, -1 for none.
    int SelectTabIndex() const { return _selectTabIndex; }
    void set_SelectTabIndex(int line);
    /// Selects a line through the tabs.
    void SetSelectTabIndex(int line);
    void MoveWindow(bool sw);
    void MoveWindowAndDestroy();
    /// Makes the edited points the confirmed ones.
    void OnDecide();
    /// Puts the edited points back to the last confirmation.
    void OnCancel();
    void SetDecideBtnInvoke(engine::Component* target, std::string_view method);
    void SetFlickArea(FlickArea* area);

    void PressArrowBackButton() { AddDivideUpPoint(-1); }
    void LongPressCountUpArrowBackButton() { AddDivideUpPoint(-1); }
    void PressArrowForwardButton() { AddDivideUpPoint(1); }
    void LongPressCountUpArrowForwardButton() { AddDivideUpPoint(1); }
    void WhenBackButton();
    void WhenNextButton();

    /// Moves points between the unallotted ones and the selected line, within the line's stored points and limit.
    void AddDivideUpPoint(int step);
    /// 62330, 62331 or 62332; 21 more for the form with the point mark.
    MaybeText GetPointText(const SkillKindRecord& record, bool pointMark);
    void SetSkillList(int partyOrder, int line);
    void SetSkillKindForNextText(int line, bool sound);
    void SetTabLabel(int partyOrder);
    void UpdateButtons();

    void OnChangeSelectTabIndex(int index) { set_SelectTabIndex(index); }

    std::unique_ptr<ButtonUtility> _arrowForwardBtn, _arrowBackBtn, _decideBtn;
    SkillRecord* _skillRecord = nullptr;  ///< the owner's, which outlives this window's use of it
    std::unique_ptr<ColorChanger> _colorChanger;
    Link<PrefabChildTag> _childTag;
    Link<StrategySkillDivideUpSettingTabCtrl> _tabCtrl;
    Link<StrategySkillDivideUpWindow> _skillDivideUpWindow;
    int _targetPlayerIndex = 0;
    int _selectTabIndex = -1;

private:
    engine::UILabel* Label(int index) const;
    SkillKindRecord* Line(int line) const;
    void RefreshLine(bool sound);
};

/// The skill point screen's window of a member's five skill lines, also shown after a battle.
class StrategySkillDivideUpWindow : public GUIDelayWindow {
public:
    static constexpr int INVALID_SELECT_BTN_INDEX = -1;
    enum ListIndex {
        Text_NameLabel = 0,
        Text_PointLabel = 1,
        Text_End = 2,
        Tween_Move = 0,
        Position_List01 = 0,
        Position_ItemWindow = 5,
        Position_win_01 = 6,
        Invoke_SkillEndBtn = 0,
        OtherGameObj_ItemWindow = 0,
        OtherGameObj_win_01 = 1,
        PrefabChild_TabSet = 0,
        PrefabChild_IncDec = 1,
        AreaItemPanel = 0,
    };
    enum ListItemListIndex { Icon = 0, None0 = 0, None1 = 1, Name = 2, StarPoint = 3 };
    enum DescIndex { HowLabel = 0, DivideUpBtnLabel = 1, Label03 = 2, OtherGameObj_EndBtn = 0, Invoke_DivideUpBtn = 0 };
    static constexpr int kDivideUpButtonMessage = 60313;
    static constexpr int kPointsMessage = 62310, kFullMessage = 62312;

    static void Describe(engine::Class<StrategySkillDivideUpWindow>& c);

    void Init() override;
    void SetSkillInfomation();
    MaybeText GetSkillPointValueText(const SkillKindRecord& record);
    void MoveWindow(bool sw) override;
    void MoveWindowAndDestroy() override;

    int TargetPlayerIndex() const { return _targetPlayerIndex; }
    void set_TargetPlayerIndex(int partyOrder) { _targetPlayerIndex = partyOrder; }
    void SetSkillRecords(std::span<SkillRecord> records) { _skillRecords = records; }
    int SelectBtnIndex() const;
    void set_SelectBtnIndex(int row);
    void ResetSelectBtnDisp();
    void DisableRadioButton();
    void ResetDisableRadioButton();
    void SetEndUIAreaItemPanel() { DisableRadioButton(); }
    void ResetEndUIAreaItemPanel() { ResetDisableRadioButton(); }
    void ResetUIAreaItemPanelSetting() {}
    void SetUIAreaItemSelectEnable(bool enable);
    /// Holds the selected row at its "on" look and stops the allot button's blinking; `RestartAnim` lets both run.
    void PauseAnim();
    void RestartAnim();
    void MoveDescriptionWindow(bool show);
    void OnTwiceTapListItem();
    void SetDivideUpBtnInvoke(engine::Component* target, std::string_view method);
    void SetDecideBtnInvoke(engine::Object* target, std::string_view method);
    void SetSkillEndBtnInvoke(engine::Component* target, std::string_view method);
    void SetDivideUpBtnText(int labelIndex, int msgId);
    /// Moves the lists to where the after-battle screens want them.
    void SetMoveEndPositionForBattleUI();
    /// Puts the Yes and No of the question now open over the setting window's arrows and decide button, which wait
    /// while it is asked, so that its level table and next-level line stay in view. Nothing without the setting window.
    void PlaceAnswersOverButtons() const;

    Link<engine::Object> GetSkillListWindowObj() const { return _skillListWindowObj; }
    Link<engine::Object> GetDescriptionWindowObj() const { return _descriptionWindowObj; }
    Link<engine::Object> GetSettingWindowObj() const { return _settingWindowObj; }
    Link<engine::Object> GetWin01Obj() const { return _win01Obj; }
    /// The setting window of the layout; null without one.
    StrategySkillDivideUpSettingWindow* SettingWindow() { return _settingWindow.get(); }
    SkillRecord* Record() const;

    void SetPlayerName(MaybeTextView name);
    void SetSkillPointInfo(int points);

    Link<StrategySkillDivideUpSettingWindow> _settingWindow;
    std::span<SkillRecord> _skillRecords;
    int _targetPlayerIndex = 0;
    Link<engine::Object> _skillListWindowObj, _descriptionWindowObj, _settingWindowObj, _endBtnObj, _win01Obj;
    std::array<Link<engine::Object>, kSkillLineCount> _skillListObj;
    Link<UIAreaItemPanelRadioButton> _areaItemPanel;
    Link<DescriptionTag> _descTag;
    int _disableRadioButtonInEnd = INVALID_SELECT_BTN_INDEX;

protected:
    void PostCreate() override;
    void OnDestroyInner() override;

private:
    void MoveDescriptionTween(bool show);
    void SetBlinking(bool running);
};

}  // namespace kx
