#pragma once

#include <span>
#include <vector>

#include "battle/ai/action_def.hpp"
#include "battle/ai/call_unit_info.hpp"
#include "battle/ai/kx_monster_ai.hpp"
#include "battle/core/encount_monsters.hpp"
#include "port/byte_ptr.hpp"

namespace kx {

class CMonsterParam;
struct BTL_MONSTER_PARAM;
struct ACTION_CHAR_LIST;
struct BATTLE_TABLE;
struct BTL_CHARA_INFO;

/// The battle AI. It also keeps the tables of the action data file, which every battle module reads through it.
class CMonsterAI {
public:
    static constexpr const char* kActionFileName = "btl_action_def_18.bin";

    // What the combatant records ask of the battle AI.

    /// The round number, 0 for a battle's first round; the current battle round is this plus 1.
    int getRoundCount() const { return m_cRound; }
    /// Frees the group-controlled action `action_no` (0-5) of the combatant's group again.
    void recoverGroupControl(BTL_CHARA_INFO* chara, int action_no);
    void resetActionRotateCounter(BTL_CHARA_INFO* chara);
    /// Chooses the combatant's actions of the round again.
    void reselectAction(BTL_CHARA_INFO* chara, bool deny);
    /// Gives the combatant now acting its last action once more.
    void onceMoreAction();

    int m_cRound = 0;

    /// Keeps the monster parameters and reads the action data file from the current folder into `buffer` (a new
    /// array when it is null). A file that does not load leaves the tables as they were.
    void Load(FileBytePtr buffer, CMonsterParam& monsterParam);
    /// Builds the seven tables from the bytes of a whole action data file, named `path` in what it refuses. Reads
    /// only inside the bytes: a table that runs past their end keeps the records that fit, a negative count is 0.
    /// False, and the tables empty, when the bytes cannot hold the header.
    bool BuildTables(const BytePtr& file, int size, std::string_view path);

    /// The record of an action; record 0 for an identifier without one (outside 0 to 700, or past a short table).
    /// Null while no table is loaded.
    const ACTION_DATA* getActionDataPtr(int id) const;
    int getActionDataCount() const { return static_cast<int>(m_pActionData.size()); }
    /// Record 0 for an index outside the table; null while the table is empty.
    const ACTION_DAMAGE* getDamageDataPtr(int index) const;
    int getDamageDataCount() const { return static_cast<int>(m_pDamageData.size()); }
    // The first record, in file order, that carries the identifier; null when none does.
    const ACTION_EFFECT* getActionEffectDataPtr(int id) const;
    int getActionEffectDataCount() const { return static_cast<int>(m_pActionEffectData.size()); }
    const ACTION_SUBEFFECT* getActionSubEffectDataPtr(int id) const;
    int getActionSubEffectDataCount() const { return static_cast<int>(m_pActionSubEffectData.size()); }
    const ACTION_STATUS* getActionStatusDataPtr(int id) const;
    int getActionStatusDataCount() const { return static_cast<int>(m_pActionStatusData.size()); }
    const ACTION_SUBSTATUS* getActionSubStatusDataPtr(int id) const;
    int getActionSubStatusDataCount() const { return static_cast<int>(m_pActionSubStatusData.size()); }
    /// The battle constant tables; everyone reads the first.
    std::span<const ACTION_TABLE> getActionTablePtr() const { return m_pActionTable; }
    /// Null for an index outside the table.
    const ACTION_TABLE* getActionTablePtr(int index) const;
    /// A monster unit's battle parameters; null for a unit without them.
    const BTL_MONSTER_PARAM* getMonsterDataPtr(int unit_id) const;
    int getMonsterDataCount() const;

    // ---- The round ----
    // These and the round's order below are virtual, so that a test can stand in for the round's AI.

    virtual ~CMonsterAI() = default;
    /// Decides the round from the 32 combatant records: actions, counts, end statuses, the acting order and the
    /// whole-party mark.
    virtual void decideMonsterAction(std::span<BTL_CHARA_INFO> chara_info);
    /// Whether a whole-party command (escape, threat, team call or return) was chosen this round.
    virtual bool GetExecWholeAction() const;
    /// The dark barrier of the barrier battle.
    virtual void SetSpecialCondtion();
    /// The combatant of the acting order's current entry, or null.
    virtual BTL_CHARA_INFO* getCurrentCharaInfo();
    /// Walks the acting order from its start.
    virtual void rewindActionChara();
    virtual BTL_CHARA_INFO* nextActionChara();
    /// Walks the side order, only combatants of the side (0 party, 1 monsters).
    virtual void rewindActionCharaQueue(int side);
    virtual BTL_CHARA_INFO* nextActionCharaQueue(int side);
    /// Puts the combatant directly behind the one now acting.
    virtual void insertActionCharacter(BTL_CHARA_INFO* chara, bool interrupt, bool select_action, bool force);
    /// Takes the combatant out of both orders; `cancel` also zeroes its action counts.
    virtual void deleteActionCharacter(BTL_CHARA_INFO* chara, bool cancel);
    /// The n-th (from 1; below 1 the first) combatant of the side in side order that is alive and can act as asked.
    virtual BTL_CHARA_INFO* getTopChara(int side, bool alive, bool can_action, bool confuse_can_action, int n);
    /// The combatant's node in the acting order, with its candidate mark; null when it has none.
    virtual ACTION_CHAR_LIST* GetCharListNode(BTL_CHARA_INFO* chara);
    /// Marks the candidate targets that suit the combatant's action; 1 accepts the action.
    virtual int SecondCheck(BTL_CHARA_INFO* chara, int intelligence);
    /// The status bits that ended: at the end of the current combatant's turn, the skip-turn status and glare,
    /// and the statuses bound to the round.
    virtual int64_t checkStatusRecovery_forTurnEnd();
    virtual int64_t checkStatusRecovery_forTurnEnd2();
    virtual int64_t checkStatusRecovery_forRoundEnd2();
    /// The first-strike mark returns to none.
    virtual void purge_round_info();

    /// The battle rate table of the monster parameters; null without them.
    const BATTLE_TABLE* getBattleTablePtr() const;

    // The battle's count of team techniques.
    void ResetTeamTechCount() { team_tech_count = 0; }
    int GetTeamTechCount() const { return team_tech_count; }
    int CountupTeamTechCount() { return ++team_tech_count; }

    /// Empties the tables.
    void ClearTables();
    /// Empties the tables, then resets the AI for a new battle (no first strike, tile level 0) and its first round.
    void Clear();
    /// A new battle: the round number, the rotation and group counters, the first strike, the tile level and the
    /// run-away count start again, and so does the party AI's memory.
    void beginBattle(FIRST_ATTACK first_atk, int tile_level);
    /// A new round of the AI's own counters.
    void _beginRound();
    /// A combatant's 2-bit resistance grade of a resistance sort.
    int getSpellDefence(const BTL_CHARA_INFO* pCharInfo, int sort) const;

    // Statuses. A combatant's statuses are bits of its AI record's status word, with one sub-status per kind, and a
    // timer, a cause and a causer per status. A status id outside 0 to 38 changes nothing and is refused.

    /// Whether an effect and its sub-effect work on the combatant (none: on anyone); gives the status record the
    /// effect sets and the sub-status record that applies, each null when there is none.
    bool judgeEffect(const BTL_CHARA_INFO* pCharInfo, ACTION_EFFECT_E action_effect_id,
                     ACTION_SUBEFFECT_E action_subeffect_id, const ACTION_STATUS*& ret_action_status,
                     const ACTION_SUBSTATUS*& ret_action_substatus) const;
    /// The same for an action's effect and sub-effect; true, the outputs untouched, when the action, its effect or its
    /// sub-effect has no record.
    bool judgeEffect(const BTL_CHARA_INFO* pCharInfo, int action_id, const ACTION_STATUS*& ret_action_status,
                     const ACTION_SUBSTATUS*& ret_action_substatus) const;
    /// Whether no status present blocks the status.
    bool judgeStatusOn(const BTL_CHARA_INFO* pCharInfo, int iStatus) const;
    /// Whether an effect can change a status of the combatant; both records must exist.
    bool statIsPossibleChg(const BTL_CHARA_INFO* pCharInfo, ACTION_EFFECT_E action_effect_id,
                           ACTION_SUBEFFECT_E action_subeffect_id, const ACTION_STATUS*& ret_action_status,
                           const ACTION_SUBSTATUS*& ret_action_substatus) const;
    /// Whether an action (any, for 0 or less) can change the status.
    bool statIsPossibleChg(const BTL_CHARA_INFO* pCharInfo, int iStatus, int actionID,
                           const ACTION_STATUS*& ret_action_status,
                           const ACTION_SUBSTATUS*& ret_action_substatus) const;

    /// Puts a status on, for a number of turns rolled from its record (or the sub-status record's), and gives the
    /// status word and sub-status that result. A test changes nothing. False only without a combatant.
    bool statTurnOn(BTL_CHARA_INFO* pCharInfo, int iStatus, int actionID, BTL_CHARA_INFO* actionChara,
                    STATUS_EFFECT_TYPE status_effect_type, const ACTION_STATUS* action_status,
                    const ACTION_SUBSTATUS* action_substatus, bool is_test, int64_t& result_status,
                    int& result_substatus);
    bool statTurnOn(BTL_CHARA_INFO* pCharInfo, int iStatus, int actionID, BTL_CHARA_INFO* actionChara,
                    STATUS_EFFECT_TYPE status_effect_type);
    /// Through the effect's possibility check; false when it fails or finds no status.
    bool statTurnOn(BTL_CHARA_INFO* pCharInfo, int actionID, ACTION_EFFECT_E action_effect_id,
                    ACTION_SUBEFFECT_E action_subeffect_id, BTL_CHARA_INFO* actionChara,
                    STATUS_EFFECT_TYPE status_effect_type, bool is_test, int64_t& result_status, int& result_substatus);
    bool statTurnOn(BTL_CHARA_INFO* pCharInfo, int actionID, ACTION_EFFECT_E action_effect_id,
                    ACTION_SUBEFFECT_E action_subeffect_id, BTL_CHARA_INFO* actionChara);
    bool statTurnOn(BTL_CHARA_INFO* pCharInfo, int actionID, ACTION_EFFECT_E action_effect_id,
                    ACTION_SUBEFFECT_E action_subeffect_id, BTL_CHARA_INFO* actionChara,
                    STATUS_EFFECT_TYPE status_effect_type);
    /// Through the status's possibility check for the action.
    bool statTurnOn(BTL_CHARA_INFO* pCharInfo, int iStatus, int actionID, BTL_CHARA_INFO* actionChara,
                    STATUS_EFFECT_TYPE status_effect_type, bool is_test, int64_t& result_status, int& result_substatus);
    bool statTurnOn(BTL_CHARA_INFO* pCharInfo, int iStatus, int actionID, BTL_CHARA_INFO* actionChara);
    /// Takes a status off; true when the status word or the sub-status changed.
    bool statTurnOff(BTL_CHARA_INFO* pCharInfo, int iStatus, bool is_test, int64_t& result_status,
                     int& result_substatus);
    bool statTurnOff(BTL_CHARA_INFO* pCharInfo, int iStatus);
    /// The sub-status kind of a status, from its record; 0 without one.
    int convStatusToSubStatusType(int iStatus) const;

    /// None for a status without a name.
    static std::optional<std::string> GetStatusName(int status_id);
    static std::optional<std::string> GetSubstatusName(int status_id, int substatus_id);
    /// The marks of the statuses in the word, from the last status back to the first.
    static std::string GetStatusMarkAll(int64_t status);

    /// The next combatant of the round's order, with its action prepared; null once the round is over.
    virtual BTL_CHARA_INFO* getActionCharacter(bool for_team_tech);
    /// Wakes a combatant that a hit struck: takes off sleep and confusion, and gives the bits that went off.
    int64_t sleepRecovery(BTL_CHARA_INFO* pCharInfo);
    /// The item a defeated monster drops, 0 for none. `adjust_rate` is a percentage, 100 the normal chance;
    /// `drop_item_config` 0 rolls, 1 gives any item, 2 the second and 3 the first.
    virtual uint16_t JudgeDropItem(int unit_id, int adjust_rate, int drop_item_config);
    /// How many monsters of the first `num_of_array` requests can be called in; writes each request's `result_num`.
    int CanCallMonsters(int action_id, int my_unit_id, GROUP_ID my_group_id, int my_group_list_id, int num_of_array,
                        std::span<CALL_UNIT_INFO> call_monster, bool memory_check_enabled, bool width_check_enabled);

    // The tables, by record index. The action table's index is the action identifier, the damage table's the
    // `ACTION_DAMAGE_E` value.
    std::vector<ACTION_DATA> m_pActionData;
    std::vector<ACTION_TABLE> m_pActionTable;
    std::vector<ACTION_DAMAGE> m_pDamageData;
    std::vector<ACTION_EFFECT> m_pActionEffectData;
    std::vector<ACTION_SUBEFFECT> m_pActionSubEffectData;
    std::vector<ACTION_STATUS> m_pActionStatusData;
    std::vector<ACTION_SUBSTATUS> m_pActionSubStatusData;
    /// The battle data's monster parameters, which live for the whole game.
    CMonsterParam* m_pMonsterParam = nullptr;
    int team_tech_count = 0;
};

}  // namespace kx
