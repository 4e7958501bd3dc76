#pragma once

#include <array>

#include "menu/field/field_menu_flow.hpp"
#include "save/party_def.hpp"
#include "ui/framework/list_window_base.hpp"
#include "ui/framework/ui_common_specification03.hpp"

namespace kx {

/// The tactics of each member, with a button for each and one for all.
class StrategyChangeTopWindow : public GUIDelayWindow {
public:
    enum ListIndex {
        LabelTactics1 = 0,
        LabelTactics2 = 1,
        LabelTactics3 = 2,
        LabelTactics4 = 3,
        LabelBulkChange = 4,
        /// Each row's member, by party order, after the five above.
        LabelName1 = 5,
        MoveTween = 0,
        SPTweenNum1 = 0,
        SPTweenNum2 = 1,
        SPTweenNum3 = 2,
    };

    static void Describe(engine::Class<StrategyChangeTopWindow>& c) { c.Base<GUIDelayWindow>(); }

    void Init() override { SetPartyBattleTactics(); }
    /// Lays the window out for the party's size and names each member's tactics.
    void SetPartyBattleTactics();
};

/// The six tactics to choose from, with the description of the one touched and the members' small frames.
class StrategyChangeWindow : public ListWindowBase {
public:
    enum class Mode { None = 0, One = 1, All = 2 };
    enum ListIndex {
        MoveTween = 0,
        Action0 = 0,
        Action1 = 1,
        Action2 = 2,
        Action3 = 3,
        Name0 = 4,
        Name1 = 5,
        Name2 = 6,
        Name3 = 7,
        BtnInvoke0 = 0,
        AreaItemPanel = 0,
        ChildMemberAction = 0,
    };
    enum DescIndex { DescLabel = 0, ButtonLabel = 1, Win02Label = 2 };
    static constexpr int TYPE_CHANGE_STRATEGY = 2336;
    static constexpr int kAllIndex = 4;
    static constexpr int kRowsPerPage = 6;
    static constexpr int kDecideMessage = 60303;
    static constexpr std::string_view kDecideLock = "SetStrategy";

    static void Describe(engine::Class<StrategyChangeWindow>& c);

    void Init() override;
    void InitPartyMemberAction();
    void ChangeList(int index) override;
    void SetItemList(int index) override;
    void InitStrategyChangeOneMode();
    void InitStrategyChangeAllMode();
    void ResetDescriptionWindow();
    /// The first row that holds the tactics; -1 when none does.
    int SearchPlayerAITypeIndex(PLAYER_AI_TYPE tactics) const;
    void SetDescriptionText() override;
    void SetButtonStyle() override;
    void ActiveItemItem() override;
    void TwiceTapItem() override { DecideTactics(); }
    /// Takes the row's tactics and hands the decision to the flow.
    void DecideTactics();
    void StopAnimation(bool stopColorFrom) override;
    void SetPartyMemberActionWindow(int index, bool on);
    void SetFontColorByRate(float rate);
    void ResetFontColorByRate() { SetFontColorByRate(1.0f); }
    void InitFontColorByRate();
    PLAYER_AI_TYPE GetDecideTactics() const { return decideTactics; }
    int GetCharIndex() override { return targetPlayerIndex; }

    Mode changeMode = Mode::None;
    int targetPlayerIndex = 0;
    PLAYER_AI_TYPE decideTactics = PLAYER_AI_TYPE::NULL_;
    int disableBattleTacticsIndex = INVALID_INDEX;
    Link<PrefabChildTag> memberActionWindow;
    std::array<Ref<CursorRecordData>, 5> recordLastCursor;
    std::unique_ptr<UICommonSpecification03> commonSpec03;

private:
    /// The row's tactics, or none.
    std::optional<PLAYER_AI_TYPE> RowTactics(int row) const;
};

enum class StrategyChangeStatus {
    None = 0,
    Idling = 1,
    Init = 2,
    Begin = 3,
    WaitCommand = 4,
    BeginChangeOfOne = 5,
    ChangeOfOne = 6,
    EndChangeOfOne = 7,
    BeginChangeOfAll = 8,
    ChangeOfAll = 9,
    EndChangeOfAll = 10,
    End = 11,
    Finish = 12,
    Exit = 13,
};

/// The tactics change screen: a member's, or everyone's, battle tactics, written to the party at once.
class StrategyChange : public FieldMenuFlow<StrategyChange, StrategyChangeStatus> {
public:
    static constexpr int kTitleMessage = 61020;

    static void Describe(engine::Class<StrategyChange>& c);

    void StartMenu() override;
    void Begin() override;
    void End() override;
    void BackButton() override;
    void CloseButton() override { CallQuit(); }
    void BringInBack(int type) override;

    void PressChangeOfIndex(int index);
    void PressChangeOfAll();
    /// The tactics window's end call.
    void PressDecide();

    void SetCharacterTab(int index);
    void UnSetCharacterTab();
    void SetCharacterTabAll();
    void UnSetCharacterTabAll();

    Link<StrategyChangeTopWindow> windowControl;
    Link<StrategyChangeWindow> changeWindowControl;
    int targetPlayer = 0;

protected:
    void UpdateStatus() override;
    void Quit() override;

private:
    void BeginProc();
    void BeginChange(StrategyChangeWindow::Mode mode, int index);
    void EndChange();
};

}  // namespace kx
