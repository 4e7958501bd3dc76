#pragma once

#include <memory>
#include <vector>

#include "engine/core/delegate.hpp"
#include "ui/framework/list_window_base.hpp"

namespace kx {

class TeamInfomation;

/// One monster team a page: its name and title, rank, technique, turn and call counts and a panel for each member;
/// and the organise part, whose three mini panels hold the edit while the stock list under it offers the monsters.
/// The edit is a list of three ids of its own, written to the saved team only by the edit-end button.
class TeamDetailsWindow : public ListWindowBase {
public:
    using TeamEditStartButtonDelegate = engine::Delegate<void()>;
    using TeamEditEndButtonDelegate = engine::Delegate<void()>;
    using TeamMemberButtonDelegate = engine::Delegate<void(int)>;

    static constexpr int _notExistMember = 0;
    static constexpr int kTitledTeamMessage = 64094, kTeamMessage = 64070, kEmptySlotMessage = 64081;
    static constexpr int kShowsCountsSpell = 512;
    static constexpr int kTeamPages = 2;  // a page for each team
    static constexpr std::string_view kMiniFrame = "_windowMini", kMiniFrameNext = "_windowMini_a";

    enum ListIndex {
        LabelTeamEdit = 0,
        TweenTeamName = 0,
        TweenBG = 1,
        TweenBtnNextBack = 2,
        TweenBGPos = 3,
        ButtonTeamEditStart = 0,
        ChildMemberDetail01 = 0,
        ChildOrganize = 1,
        ChildTeamInfo = 2,
        ChildMemberDetail02 = 3,
        ChildMemberDetail03 = 4,
        ChildBG = 5,
        ChildMemberDetail04 = 6,
        ChildMemberDetail05 = 7,
        ChildMemberDetail06 = 8,
        CircularList = 0,
        SpecialDetail01Start = 0,
        SpecialDetail01ToOrganize = 1,
        SpecialDetail01End = 2,
        SpecialOrganizeEnd = 3,
        SpecialDetail02ToOrganize = 4,
        SpecialDetail02End = 5,
        SpecialDetail02Start = 6,
    };
    enum MemberDetailIndex {
        LabelName = 0,
        LabelPopularName = 1,
        LabelTribeName = 2,
        LabelGroupName = 3,
        LabelHp = 5,
        LabelMp = 7,
        LabelAttack = 9,
        LabelDefence = 11,
        LabelSpeed = 13,
        LabelNoMonster = 14,
        SpriteFace = 0,
        TweenMonsterExist = 1,
        TweenMonsterNotExist = 2,
    };
    enum OrganizeIndex {
        LabelTeamName = 0,
        LabelButtonName = 1,
        TweenAfterSelection = 0,
        TweenTeamEditEnd = 1,
        TweenTeamMonsterPos = 2,
        ChildMiniPanel01 = 0,
        ChildMiniPanel02 = 1,
        ChildMiniPanel03 = 2,
        ButtonTeamEditEnd = 0,
    };
    enum TeamInfoIndex { LabelRank = 0, LabelSpecialWeapon = 1, LabelNumOfTurn = 2, LabelNumOfCall = 3 };

    static void Describe(engine::Class<TeamDetailsWindow>& c);

    void Dispose() override;
    void SetPageOne(int current, int num, int setPhysicalPageIndex, int currentLogicalPageIndex) override;

    void SetTeamInfomation(std::shared_ptr<TeamInfomation> info) { _teamInfo = std::move(info); }
    void BeginSetting();
    void SetTeamEditStartButtonDelegate(TeamEditStartButtonDelegate method) { _teamEditStartButtonMethod = method; }
    void SetTeamEditEndButtonDelegate(TeamEditEndButtonDelegate method) { _teamEditEndButtonMethod = method; }
    void SetTeamMemberButtonDelegate(TeamMemberButtonDelegate method) { _teamMemberButtonMethod = method; }

    void ShowDetailScreen();
    void HideDetailScreen();
    void ShowOrganizeScreen();
    void HideOrganizeScreen();
    /// Slides out whichever part is shown; IsMove holds until it has.
    void HideShowingAll();
    /// With one team the list keeps to the first page: a flick turns to no page that the screen does not fill.
    void SetEnablePageChange(bool sw);

    void PressTeamEditStartButton();
    void PressTeamEditEndButton();
    void PressMiniPanel(int slot);
    void PressMiniPanel0() { PressMiniPanel(0); }
    void PressMiniPanel1() { PressMiniPanel(1); }
    void PressMiniPanel2() { PressMiniPanel(2); }
    /// Adds the monster to the edit, or takes it out again when it is in; true when added.
    bool PressStockMonsterList(int monsterId);
    bool AddTeamMember(int monsterId);
    void RemoveTeamMember(int monsterId);
    /// The edit starts from the team as saved.
    void UpdateTeamMember();
    /// Packs the edit and writes it to the saved team.
    void CommitTeamMember();

    // Each is true when the slide will report its end to MoveFinishCallback.
    bool PlayTweenDetail(bool isStart, bool reverse);
    bool PlayTweenOrganize(bool isStart, bool reverse);
    bool PlayTweenSpecial(int index, bool isStart, bool reverse);
    void MoveFinishCallback();

    engine::Object* GetTeamMonsterTransForm() const;
    Link<engine::UIAtlas> GetBGAtlas() const;
    engine::Object* GetBGSyncTransform() const;
    PrefabChildTag* GetChild(int index) const;

    int teamId() const { return _teamId; }
    int SelectMemberNum() const { return selectMemberNum; }
    const std::vector<int>& TeamMember() const { return _teamMember; }
    int SelectTeamFrameIndex() const { return _selectTeamFrameIndex; }
    bool IsShowDetail() const { return isShowDetail; }
    bool IsShowOrganize() const { return isShowOrganize; }

    bool enablePageChange = false;
    bool IsMove = false;

protected:
    void PostCreate() override;

private:
    void SetTeamNameAndTitleLabel();
    void SetTeamProfileLabel();
    void SetTeamMemberLabel();
    void SetMonsterProfileLabel(int monsterId, PrefabChildTag* panel);
    void SetTeamMemberToScreen();
    void SetMonsterFaceAndName(int slot, int monsterId, bool shown, PrefabChildTag* panel);
    void SetSelectTeamFrameIndex();
    void MarkListed(int monsterId, bool member);
    PrefabChildTag* MiniPanel(int slot) const;
    /// Whether a flick over the teams' pages turns them.
    void TakeFlicks(bool sw);

    std::shared_ptr<TeamInfomation> _teamInfo;
    int _teamId = 0;
    int _stockNum = 0;
    TeamEditStartButtonDelegate _teamEditStartButtonMethod;
    TeamEditEndButtonDelegate _teamEditEndButtonMethod;
    TeamMemberButtonDelegate _teamMemberButtonMethod;
    bool isShowDetail = false;
    bool isShowOrganize = false;
    std::vector<int> _teamMember;
    int _selectTeamFrameIndex = -1;
    int selectMemberNum = 0;
    /// The turn and call labels' own texts, kept while the labels stand empty so that the counts can come back.
    int turnsMessage = -1, callsMessage = -1;
};

}  // namespace kx
