#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "battle/ui/after_battle_message_window.hpp"
#include "save/skill_divide_up_common.hpp"
#include "save/user_data.hpp"
#include "ui/framework/state_battle_flow_base.hpp"
#include "ui/message/message_buffer.hpp"

namespace kx {

class AfterBattleLevelUpWindow;
class BattleBackButtonWindow;
class BattleBackCloseButtonWindow;
class BattleCloseButtonWindow;
class CCharacter2;
class SingleStatusWindow;
class StrategySkillDivideUpWindow;
class TeamMonsterWindow;
class TeamInfomation;

enum class AfterBattleStatus : int {
    None = 0,
    Load,
    Create,
    Idling,
    Victory,
    GetExp,
    LevelUpInit,
    LevelUpBegin,
    CheckLevelUp,
    LevelUpMePlayBegin,
    LevelUpMePlay,
    MessageLevelUp,
    DispUpParam,
    MessageLearn,
    MessageGetSP,
    SkillDivideUpInit,
    SkillDivideUpBegin,
    MessageDivideUp,
    WaitMessageDivideUp,
    PreCommand,
    WaitCommand,
    DivideUpList,
    DivideUp,
    FinalConfirmation,
    EndMessageSetting,
    EndMessage,
    End,
    GetGoldAndItemBegin,
    GetGoldAndItem,
    MessageStandUpMonster,
    JoinMonsterInit,
    JoinMonsterBegin,
    MessageJoinMonster,
    WaitMessageJoinMonster,
    SuspendedScout,
    MessageSelectMonster,
    SelectMonster,
    EndMessageJoinMonster,
    EndJoinMonster,
    GenkiRestInit,
    GenkiRest,
    Finish,
    Exit,
};

/// The screens after a battle that the party did not lose: the experience, each member's level-ups with what they
/// brought and the offer to allot the new skill points, the gold and items, a defeated monster's offer to join the
/// monster team and the genki item's uses left. After an escape only the last. The battle fills the results in while it
/// builds the victory narration, starts the flow through the interface's request box and waits for IsExit.
class AfterBattle : public StateBattleFlowBase<AfterBattle, AfterBattleStatus> {
public:
    /// The message group that comes last, which closes without a page cursor.
    enum class MessagePhase : int {
        None = 0,
        GetExp = 1,
        ParamUp01 = 2,  // by party order
        ParamUp02,
        ParamUp03,
        ParamUp04,
        LearnMagic01 = 6,
        LearnMagic02,
        LearnMagic03,
        LearnMagic04,
        GetSkillPoint01 = 10,
        GetSkillPoint02,
        GetSkillPoint03,
        GetSkillPoint04,
        GetGoldAndItem = 14,
        JoinMonster = 15,
        GenkiRest = 16,
    };

    /// What one member gained in the battle.
    struct LvUpData {
        /// Levels gained.
        int count = 0;
        /// One record a level, in order.
        std::vector<CUserData::LEVELUP_INFO> infoList;
        /// Actions learnt, in the order handed in.
        std::vector<int> learnList;
    };

    /// The battle's results, kept apart from the flow so that the narration can fill them before the screens run.
    struct State {
        std::array<LvUpData, 4> _lvUpData;
        MessageBuffer _msgBufGetExp, _msgBufForAll, _msgBufGenkiRest;
        /// One flag per gold-and-items text: it brings its own sound.
        std::vector<bool> m_bChangeSeMsgForAll;
        bool _bEscapePlayer = false;
        bool _bJoinMonster = false;
        int _monsterID = 0;
        bool _isStartBGM = false;
        MessagePhase _lastMessagePhase = MessagePhase::None;
    };

    /// The most skill points a member may have in all.
    static constexpr int kSkillPointCap = 500;
    /// The level-up jingle is cut off after this many seconds.
    static constexpr float LVUP_ME_WAIT = 2.8f;
    /// Skill-up texts moved into the window at a time.
    static constexpr int NUM_SET_MESSAGE = 10;
    static constexpr int kLevelUpJingle = 51;
    static constexpr int kTreasureSound = 39;  // SY_OPEN_TREASURE2
    /// The joining monster's two leaving motions, run and walk.
    static constexpr std::array<std::u16string_view, 2> mot_table = {u"走り", u"歩き"};

    static void Describe(engine::Class<AfterBattle>& c);

    // What the battle hands in.

    static State& state();
    /// Forgets the last battle's results; the battle's screens call it when they are made.
    static void Init();
    /// Tells the screens that the party ran away.
    static void SetEscapePlayer(bool escaped);
    /// A gold or item line; `sound_change` means the line brings its own sound instead of the page feed's.
    static void AddMessageForAll(std::u16string_view text, bool sound_change);
    /// The line of the experience won.
    static void AddMessageGetExp(std::u16string_view text);
    /// One level that the member of a party order (0 to 3) gained, with what it gave; other orders are refused.
    static void AddLvUp(int order, const CUserData::LEVELUP_INFO& info);
    /// Actions that the member of a party order learnt, in the order learnt.
    static void SetLearnList(int order, std::span<const int> actions);
    /// The line of the vigour left.
    static void AddMessageGenkiRest(std::u16string_view text);
    /// A defeated monster that offers to join the monster team.
    static void SetJoinMonster(int monster_id);
    /// Works out which message group comes last. The battle forces the narration's page cursor itself.
    static void CheckLastMessagePhase(bool show_cursor);
    static MessagePhase GetLastMessagePhase();
    /// The field's music has started again.
    static void SetStartBGM();
    /// The skill points that the member of a party order gains from its levels, so that its total stays at or below
    /// 500; 0 for a member at the cap or beyond it.
    static int NewSkillPoints(int order);

    /// The screens have closed; also true when the battle has no after-battle screens at all.
    static bool IsExit();
    /// They show their close button fully, which the device's back key presses.
    static bool IsThereCloseButton();
    /// A monster offers to join while its sub-flow runs; the monster team's drawing reads it.
    static bool JoinMonster();

    /// Registers with the battle menu host and begins.
    void StartMenu() override;
    void Begin() override;
    /// Closes; the talk set goes back to none.
    void End() override;
    void BackButton() override;
    void CloseButton() override;
    void BringInBack(int type) override;
    void MoveWindowAndDisablePanelFinish() override { EnableUIPanel(false); }

    /// The setting window's decide button.
    void PressSkillEndButton();
    /// A tapped entry of the monster-team list: the monster to let go and its place on the page (0 to 3).
    void PressStockMonsterList(int monster_id, int index);
    /// The monster-team list's sort window was shown (true) or hidden.
    void SwitchedSortWindow(bool shown);

    AfterBattleStatus Status() const { return currentStatus; }
    int TargetPlayerIndex() const { return _targetPlayerIndex; }
    int NewGetSkillPoint() const { return _newGetSkillPoint; }
    const SkillRecord& Record(int order) const { return engine::At(_skillRecords, order); }

    Link<AfterBattleLevelUpWindow> _levelUpWindow;
    Link<StrategySkillDivideUpWindow> _skillDivideUpWindow;
    Link<TeamMonsterWindow> _teamMonsterWindow;
    Link<SingleStatusWindow> _singleStatusWindow;
    Link<BattleCloseButtonWindow> _closeButtonWindow;

    /// The command menu's back buttons, taken when the allotment first needs them.
    Link<BattleBackButtonWindow> _backButtonWindow;
    Link<BattleBackCloseButtonWindow> _backCloseButtonWindow;

    /// The joining monster's field model, null without one.
    Ref<CCharacter2> m_MonsChara;

protected:
    void OnCreate() override;
    void UpdateStatus() override;

private:
    // The states of the level-ups and the allotment.
    void LoadWindows();
    bool WindowsLoaded() const;
    void Victory();
    void CheckLevelUp();
    void LevelUpMePlayBegin();
    void LevelUpMePlay();
    void MessageLevelUp();
    bool LevelUpWindowSliding();  // the level-up window is on its way in
    void MessageLearn();
    void SkillDivideUpInit();
    void SkillDivideUpBegin();
    void MessageDivideUp();
    void WaitMessageDivideUp();
    void FinalConfirmation();
    void EndMessageSetting();
    void EndMessage();
    void EndDivideUp();
    void GetGoldAndItem();
    void GenkiRestInit();
    void Finish();
    void OnReturnFromMessageWindow();
    void OnReturnFromSettingWindow();
    /// Slides the command menu's back button in over the setting window, or out; the device's back key goes to the
    /// screen while it is in.
    void ShowBackButton(bool show);
    /// Applies the skill levels that the record's points reach and stores it; true when a line reached a new level.
    bool CommitSkillPoint(int order);
    bool CursorUnlessLast(MessagePhase phase) const { return state()._lastMessagePhase != phase; }
    static MessagePhase Phase(MessagePhase first, int order) {
        return static_cast<MessagePhase>(static_cast<int>(first) + order);
    }

    // Message makers.
    void DispLvUpMessage(int order);
    void DispParamUpMessage(int order);
    void DispLearnSpellMessage(int order, int actionId);
    void DispGetSkillPointMessage(int order, int getPoint);
    void DispDivideUpMessage(int order);
    void DispDivideUpEndMessage(int order);

    // The monster's offer to join.
    void MessageStandUpMonster();
    void JoinMonsterInit();
    void JoinMonsterBegin();
    void MessageJoinMonster();
    void WaitMessageJoinMonster();
    void MessageSelectMonster();
    void SelectMonster();
    void SuspendedScout();
    void EndMessageJoinMonster();
    void MonsterJoinInit();
    void MonsterAnimationInit(int monster_id);
    /// One step of the joining or refused monster's leaving; true once it is over.
    bool MonsterAnimation();
    void DispStandUpMonsterMessage(int monster_id);
    void DispJoinMonsterMessage(int monster_id);
    void DispCapacityOverMonsterMessage();
    void DispSuspendedScoutMessage(int monster_id);
    void DispFareWellMonsterMessage(int monster_id);
    void DispMonsterScoutResultMessage(int monster_id, bool scout_result);
    bool ListWindowsReady() const;

    int _checkPlayerIndex = 0;
    int _targetPlayerIndex = 0;
    std::array<SkillRecord, 4> _skillRecords{};
    int _newGetSkillPoint = 0;
    int _learnDispIndex = 0;
    AfterBattleMessageWindow _msgWinWrapper;
    int m_nNowDispMsgPageForAll = -1;
    bool _isRunWindowDestroy = false;
    bool _isRunFadeOutBGM = false;
    MessageBuffer _msgBuffSkillUp;
    std::shared_ptr<TeamInfomation> _teamInfo;
    int progress = 0;
    int mons_cnt = 0;
    bool join_in = false;
    bool isFaded = false;
};

}  // namespace kx
