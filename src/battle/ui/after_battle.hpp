#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "save/user_data.hpp"
#include "ui/message/message_buffer.hpp"

/// The screens after a battle. The battle fills them while it builds the victory narration.
namespace kx::AfterBattle {

/// The message group that comes last, which closes without a page cursor.
enum class MessagePhase : int {
    None = 0,
    GetExp = 1,
    ParamUp01 = 2,  // + party order
    LearnMagic01 = 6,
    GetSkillPoint01 = 10,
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

/// The most skill points a member may have in all.
inline constexpr int kSkillPointCap = 500;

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
State& state();

/// Forgets the last battle's results; the battle's screens call it when they are made.
void Init();
/// Tells the screens that the party ran away.
void SetEscapePlayer(bool escaped);
/// A gold or item line; `sound_change` means the line brings its own sound instead of the page feed's.
void AddMessageForAll(std::u16string_view text, bool sound_change);
/// The line of the experience won.
void AddMessageGetExp(std::u16string_view text);
/// One level that the member of a party order (0 to 3) gained, with what it gave; other orders are refused.
void AddLvUp(int order, const CUserData::LEVELUP_INFO& info);
/// Actions that the member of a party order learnt, in the order learnt.
void SetLearnList(int order, std::span<const int> actions);
/// The line of the vigour left.
void AddMessageGenkiRest(std::u16string_view text);
/// A defeated monster that offers to join the monster team.
void SetJoinMonster(int monster_id);
/// Works out which message group comes last. The battle forces the narration's page cursor itself.
void CheckLastMessagePhase(bool show_cursor);
MessagePhase GetLastMessagePhase();
/// The field's music has started again.
void SetStartBGM();
/// The skill points that the member of a party order gains from its levels, so that its total stays at or below
/// 500; 0 for a member at the cap or beyond it.
int NewSkillPoints(int order);

/// Opens the after-battle screens.
void StartMenu();
/// Closes them; every talk set goes back to none.
void End();
/// The after-battle screens have closed.
bool IsExit();
/// They show their close button, which the device's back key presses.
bool IsThereCloseButton();

}  // namespace kx::AfterBattle
