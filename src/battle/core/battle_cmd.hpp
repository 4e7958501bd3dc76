#pragma once

#include <array>
#include <cstdint>

#include "engine/core/ref.hpp"
#include "save/party_def.hpp"
#include "save/party_item_data.hpp"

namespace kx {

class CKXMes;
class CUserData;
struct BTL_CHARA_INFO;
struct BattlePlayerCommand;
struct VIS_COMMAND_OBJ;

/// What the battle's commands remember from one turn to the next: the turn count, the monster teams called in, and
/// where each party member's spell and skill lists were left.
class CKXCmdBattleDataMan {
public:
    static constexpr int kMembers = 4;
    static constexpr int kTeams = 2;
    static constexpr int kMostTurns = 10000;
    /// The columns of a member's row.
    enum { SPELL_PAGE, SPELL_CURSOR, SKILL_PAGE, SKILL_CURSOR, kColumns };

    std::array<std::array<int32_t, kColumns>, kMembers> btl_magic_pos_data{};
    int32_t m_battle_trun_num = 0;
    std::array<bool, kTeams> btl_team_call{};
    /// The team chosen to be called this turn, -1 none.
    int32_t btl_team_now_call = -1;
    /// A team call is chosen and waiting.
    bool now_monsteam_reserve = false;
    /// A team was called in this turn; the command turn sets and clears it.
    bool now_monsteam_called = false;
    /// The team called in, -1 none.
    int32_t now_monsteam_called_id = -1;

    /// No team chosen or called, the list positions back to their first page. The turn count stays.
    void Initialize();
    /// One more turn, up to 10000; the new count.
    int CountTurn();
    int GetNowTurn() const { return m_battle_trun_num; }
    /// Marks team 0 or 1 called, and records any value as the team called in.
    void CallTeam(int team);
    /// False outside 0 and 1.
    bool CheckCalledTeam(int team) const;
    void NowCallingTeam(int team);
    void CancelCallTeam();
    int NowCallTeam() const { return btl_team_now_call; }
    bool IsNowTeamCalled() const { return now_monsteam_called; }
    int IsNowTeamCallingID() const { return now_monsteam_called_id; }
    void CancelNowTeamCallingID() { now_monsteam_called_id = -1; }
    void InitBattleMagicPodData();
    /// A member outside 0-3 or a column outside 0-3 is ignored, and reads 0.
    void SetBatteMagicPosData(int member, int column, int value);
    int GetBatteMagicPosData(int member, int column) const;
};

/// The party's command turn of a battle round: it waits for the battle interface's decision, then writes each
/// member's command into its combatant's AI record; and the whole-party and item commands.
namespace battle_cmd {

inline constexpr int BATTLE_MAGIC_PAGE = 0, BATTLE_MAGIC_POS = 1, BATTLE_SKILL_PAGE = 2, BATTLE_SKILL_POS = 3;
/// The message of the first spell's description; an action's is this plus its id.
inline constexpr int KXMES_MAGIC_INFO = 21000;
/// Spells on a list page.
inline constexpr int BTL_MAGIC_LIST_NUM = 6;
inline constexpr int KX_BATTLE_ACT_MAGIC = 2, KX_BATTLE_ACT_SKILL = 6;

struct State {
    /// MP cost of the spell under the cursor.
    int16_t NowSelectEnableMagicPoint = 0;
    int32_t btl_cursor_pos_enemy = 0;
    int32_t btl_cursor_pos_magic = 0;
    /// The members' HP or MP texts of the party selection.
    std::array<std::u16string, 4> partybuf;
    BTL_CHARA_INFO* pSelectChr = nullptr;
    int8_t item_phase = 0;
    std::array<PICKUP_ITEMINFO, 13> pickup_item{};
    /// 1 while an empty spell or skill list is being reported.
    int8_t MagicPhase = 0;
    int8_t PartyPhase = 0;
    int32_t MagicListPage = 0;
    /// The party member (as the party order names members) who threatened last; kept across battles.
    int32_t threaten_id = -1;
    /// The weapon whose model is being loaded, for the curse check.
    int32_t load_wep_item = 0;
    // The redraws a step asked for.
    bool redraw_magic = false, describe_magic = false;
};
State& state();

inline CKXCmdBattleDataMan& KXCmdBattleMan() { return engine::Immortal<CKXCmdBattleDataMan>(); }

/// Starts a command turn: `turn_count` counts a turn, false resets the remembered list positions.
void KXCommandBattleTurnInit(bool turn_count);
/// One frame of the turn: 0 while it goes on, 2 once it has ended, 1 when a step went back to the main phase.
int KXCommandBattleKey(int selectkey, int pushkey);
int BtlCmdMain(CUserData& userData);
/// True when the selection changed, so that the enemy list is drawn again.
bool BtlCmdMonsterSelect();
int BtlCmdMagicOrSkillSelect();
int BtlCmdPartySelect(int pushkey);
int BtlCmdItemSelect();
inline void BtlCmdPerson() {}
inline void BtlCmdTeamSelect() {}
/// The first member in party order who can act; members who cannot are counted past.
int SelectAction(CUserData& userData);
/// Writes each party member's decided command.
void CommitCommand();
void CommitAttackCommand(int order, const BattlePlayerCommand& command);
void CommitAbilityCommand(int order, const BattlePlayerCommand& command);
void CommitSpellCommand(int order, const BattlePlayerCommand& command);
void CommitToolsCommand(int order, const BattlePlayerCommand& command);
void CommitGuardCommand(int order);
void CommigStoreCommand(int order);
/// Changes the member's tactics for good; its action is left to the Battle AI.
void CommitStrategyCommand(int order, const BattlePlayerCommand& command);
void CommitNoAction(int order);
/// An escape or threat chosen when nobody can act (`failed`) sets no action; the turn still ends.
void BtlCmdMain_Escape(int& result, bool failed);
/// The threat passes on from the last threatener, by party order, over members who cannot act.
void BtlCmdMain_Threaten(CUserData& userData, int& result, bool failed);
/// Nothing in an arena battle fought by the monster team.
void BtlCmdMain_Teamback(int& result);
void UseItem(int order, int item, int list_index);
/// Only the member at scene id 0 gives cheese, and only as often as the battle allows.
void UseCheese(int order, int item, int list_index);
/// The prayer staff in the barrier battle.
bool IsPrayActionCondition(int item);
bool CheckMalgrimBattleKekkai();
void BattleActItem(int order);
/// Fills `list` (at most `count`) with the member's usable items; the count.
int PickUpBtlItem(int unit, std::span<PICKUP_ITEMINFO> list, int count);
void BattleActMagicOrSkill(CUserData& userData, int flags, CKXMes* talk, int command);
void make_battle_magic_comment(int page, BTL_CHARA_INFO* chara);
void make_battle_analyze(bool visible, int message, int type, int add);
void make_battle_analyze_item(bool visible, int message, int type, int add);
void make_battle_analyze_magic(bool visible, int message, int type, int add);
/// Target selection by the action's direction and range: 1 when no choice is left to make.
int CheckBtlActionRange(BTL_CHARA_INFO& chara);
void FillPartyTexts(const BTL_CHARA_INFO& chara);
void next_step_battle_item_use();
void next_step_battle_item_use2();
void next_step_battle_monster_team_select();
BTL_CHARA_INFO* GetNowCmdBtlCharaInfo();
/// The slot of the enemy the target cursor shows: -1 without a selection or for another search type; of the group's
/// living monsters the first of one or two, else the middle one; 0 when none lives.
int GetNowSelectEnemy(int searchtype);
/// The next visual command of the round: 1 when there is none, 2 for the end mark, else 0.
int BattleActListSeqStep(engine::Ref<VIS_COMMAND_OBJ>& command);
/// Has the command manager carry out the round; its KX_CMDLOOP answer.
int BtlFinishCommand();
/// 1 when the team was called this battle, 0 when it can be called, else 2.
int _chk_call_team_state(int team);
/// -1 becomes the first monster group.
int ConvertValidTargetGroupId(int id);
/// -1, as a 16-bit number, becomes 0.
int ConvertValidTargetGroupListId(int id);
/// The field menu's tactics ids 0-5; others follow the player's command.
PLAYER_AI_TYPE _convert_tactics_from_id(int id);

}  // namespace battle_cmd

}  // namespace kx
