#pragma once

#include <array>

#include "save/skill_divide_up_common.hpp"
#include "ui/framework/cursor_record.hpp"
#include "ui/framework/state_field_flow_base.hpp"
#include "ui/framework/tween_players.hpp"

namespace kx {

class StrategySkillDivideUpWindow;
class UIRadioButton;

enum class StrategySkillDivideUpStatus {
    None = 0,
    Idling = 1,
    Init = 2,
    Begin = 3,
    PreCommand = 4,
    WaitCommand = 5,
    DivideUpList = 6,
    DivideUp = 7,
    FinalConfirmation = 8,
    EndMessageSetting = 9,
    EndMessage = 10,
    AskContinue = 11,
    End = 12,
    Exit = 13,
};

/// The screen that hands out a member's unallotted skill points: the five lines, the setting window, the question
/// that confirms, the texts of what was learnt and the question whether to go on.
class StrategySkillDivideUp : public StateFieldFlowBase<StrategySkillDivideUp, StrategySkillDivideUpStatus> {
public:
    static constexpr int NUM_SET_MESSAGE = 10;
    static constexpr int kTitleMessage = 61023;
    /// In the extra battle texts.
    static constexpr int BTLMES_ID_DIVIDE_UP_COMPLETE = 247;
    /// In the menu's message set.
    static constexpr int kAskContinueMessage = 1125;
    static constexpr int kSkillUpLimit = 200;
    static constexpr std::string_view kContinueLock = "SkillDivideUpAskContinue:Yes";

    static void Describe(engine::Class<StrategySkillDivideUp>& c);

    void StartMenu() override;
    void Begin() override;
    void End() override;
    void BackButton() override;
    void CloseButton() override;
    void BringInBack(int type) override;

    void PressDivideUpButton();
    void PressSkillEndButton();
    void WhenCharacterTabChanged(UIRadioButton& button);
    void WhenCharacterTabPressTrue(UIRadioButton& button);
    void WhenClickCharacterTab(int partyOrder);

    /// Lets the window's blinking run again after a skill seed's explanation was read.
    void RestartAnimation();
    StrategySkillDivideUpStatus Status() const { return currentStatus; }
    int TargetPlayerIndex() const { return _targetPlayerIndex; }
    std::span<const SkillRecord> Records() const { return _skillRecords; }

    Link<StrategySkillDivideUpWindow> _windowControl;
    bool mIsFromStrength = false;
    bool mIsFromSkillSeed = false;

protected:
    void OnCreate() override;
    void UpdateStatus() override;
    void Quit() override;
    StrategySkillDivideUpStatus GetStatusReadyToUse() override { return StrategySkillDivideUpStatus::WaitCommand; }

private:
    void InitProc();
    void BeginProc();
    void FinalConfirmation();
    void Confirm();
    void EndMessageSetting();
    void AskContinue();
    void AskContinueQuestion();
    void ReturnFromMessageWindow();
    void ReturnFromSettingWindow();
    void EndDivideUp();
    void OnBack();
    void ClearTabCallbacks();
    void LeaveUnshown();
    Ref<CursorRecordData> Cursor(int partyOrder) const;
    SkillRecord& Record() { return _skillRecords[static_cast<size_t>(_targetPlayerIndex)]; }

    int _targetPlayerIndex = 0;
    std::array<SkillRecord, kCharaCount> _skillRecords;
    TweenPauser _tweenPauser;
    MessageBuffer _msgBuffSkillUp;
    int _holdSeIdOld = -1;
    std::array<Ref<CursorRecordData>, kCharaCount> _recordLastCursor;
    bool _bDecideCharacterTab = false;
};

}  // namespace kx
