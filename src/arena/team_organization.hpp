#pragma once

#include <memory>

#include "engine/core/delegate.hpp"
#include "ui/framework/gui_delay_window.hpp"
#include "ui/framework/state_field_flow_base.hpp"

namespace kx {

class TeamDetailsWindow;
class TeamInfomation;
class TeamMonsterWindow;

/// The organisation screen's first window: a button to the teams and one to letting a monster go.
class TeamOrganize_TopWindow : public GUIDelayWindow {
public:
    using TopButtonDelegate = engine::Delegate<void()>;
    using BottomButtonDelegate = engine::Delegate<void()>;
    static constexpr int kTeamsMessage = 64000, kFareWellMessage = 64001;
    static constexpr int kFirstTeamMessage = 64010, kSecondTeamMessage = 64011;
    enum ListIndex { Label01 = 0, Label02 = 1, Button01 = 0, Button02 = 1 };

    static void Describe(engine::Class<TeamOrganize_TopWindow>& c);

    void Dispose() override;
    void MoveWindow(bool sw) override;

    void SetTeamInfomation(std::shared_ptr<TeamInfomation> info) { _teamInfo = std::move(info); }
    void BeginSetting();
    void SetTopButtonDelegate(TopButtonDelegate method) { _topButtonMethod = method; }
    void SetBottomButtonDelegate(BottomButtonDelegate method) { _bottomButtonMethod = method; }
    void PressTopButton() {
        if (_topButtonMethod) _topButtonMethod();
    }
    void PressBottomButton() {
        if (_bottomButtonMethod) _bottomButtonMethod();
    }
    void SetTopLabel();
    /// The two teams' names on the buttons.
    void SetTeamSelectLabel();
    UIButtonInvoke* GetButton(int index) const;
    engine::UILabel* GetLabel(int index) const;
    void MoveFinishCallback() { IsMove = false; }

    bool IsMove = false;

private:
    TopButtonDelegate _topButtonMethod;
    BottomButtonDelegate _bottomButtonMethod;
    std::shared_ptr<TeamInfomation> _teamInfo;
};

enum class TeamOrganizationStatus {
    None = 0,
    Idling = 1,
    Init = 2,
    Begin = 3,
    WaitCommand = 4,
    WaitSyncFlow = 5,
    Top = 6,
    Detail = 7,
    Organize = 8,
    FareWell = 9,
    End = 10,
    Finish = 11,
    Exit = 12,
};

/// The field menu's organisation of the monster team, opened from the strategy page: choose a team and edit its three
/// members from the stock, or let a stocked monster go. The saved team changes only when an edit is ended with its
/// button or a farewell is confirmed.
class TeamOrganization : public StateFieldFlowBase<TeamOrganization, TeamOrganizationStatus> {
public:
    static constexpr int TEAM_ORGANIZATION_BG_OUTER_SIZE = 256;
    static constexpr int kTitleMessage = 61024;
    static constexpr int kFareWellNotice = 64140, kFareWellQuestion = 64142;
    static constexpr std::string_view kChineseListWindow = "BattleCommon/TeamMonster_china";

    static void Describe(engine::Class<TeamOrganization>& c);
    /// Null while it is not in the interface.
    static TeamOrganization* Get() { return StateFlowBaseTemplate::Get().get(); }

    void StartMenu() override;
    void Begin() override;
    void End() override;
    void BackButton() override;
    void CloseButton() override { SetNextStatus(TeamOrganizationStatus::End); }

    void PressTeamOrganize();
    void PressFareWell();
    void PressTeamEditStart();
    void PressTeamEditEnd();
    void PressTeamMemberButton(int monsterId);
    void PressStockMonsterListOrganize(int monsterId, int index);
    void PressStockMonsterListFareWell(int monsterId, int index);

    TeamOrganizationStatus Status() const { return currentStatus; }
    TeamOrganizationStatus CurrentScreen() const { return _currentScreen; }

    Link<TeamOrganize_TopWindow> _topWindow;
    Link<TeamDetailsWindow> _detailsWindow;
    Link<TeamMonsterWindow> _monsterWindow;

protected:
    void OnCreate() override;
    void UpdateStatus() override;
    void Quit() override;
    void OnDestroyInner() override;
    void LockInputFieldFlow() override;
    void UnlockInputFieldFlow() override;

private:
    void SetNextScreen(TeamOrganizationStatus screen);
    bool Waiting(TeamOrganizationStatus screen) const;
    void UpdateScreen();
    void HideAllWindows();
    void BGSyncSetting();
    void BGSyncRelease();
    void Exit(bool isClose);
    bool WindowsLoaded() const;
    bool WindowsCreated() const;
    void SetUpWindows();
    void OpenNotice(int message, bool question);
    void FareWellNoticeClosed();
    void FareWellQuestionClosed();

    TeamOrganizationStatus _currentScreen = TeamOrganizationStatus::None;
    std::shared_ptr<TeamInfomation> _teamInfo;
    int fareWellMonsterId = 0;
    bool flowLocked = false;
};

}  // namespace kx
