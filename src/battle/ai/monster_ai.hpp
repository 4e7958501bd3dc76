#pragma once

#include <array>
#include <span>
#include <vector>

#include "battle/ai/action_def.hpp"
#include "battle/ai/call_unit_info.hpp"
#include "battle/ai/kx_monster_ai.hpp"
#include "battle/core/encount_monsters.hpp"
#include "battle/core/monster_param.hpp"
#include "port/byte_ptr.hpp"

namespace kx {

class CMonsterParam;
struct BTL_MONSTER_PARAM;
struct BATTLE_TABLE;
struct BTL_CHARA_INFO;
enum class BTL_END_STAT : int32_t;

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

    /// Empty tables, and a new battle (no first strike, tile level 0) in its first round.
    CMonsterAI();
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

    // ---- The round, its acting order and the monsters' choices ----

    static constexpr int _playerSide = 0;
    static constexpr int _monsterSide = 1;
    static constexpr int kCharListNum = 32;
    static constexpr int kGroupNum = 6;
    /// What `m_cChar`, `m_cCharExist` and `m_cCharAlive` count per group.
    enum CHAR_E : int32_t { MARK, EXIST, ALIVE };
    /// The acting-order key of the dead and of those standing by, behind every speed.
    static constexpr uint16_t kPriorityBehind = 65000;

    /// The side-order key: the heroes, then the allies, then the monster groups, each by place.
    static constexpr uint16_t MAKE_PRIORITY(int group_id, int group_list_id) {
        return static_cast<uint16_t>(((group_id * 256) & 0xFFFF) + (group_list_id & 0xFF));
    }

    /// Ends a battle: every node of the orders is emptied.
    void endBattle();
    /// Sets how many actions the combatant takes this round.
    void _checkTripleAction(BTL_CHARA_INFO* chara);
    /// Takes the turns from the side that is struck first.
    void _firstAttack();
    /// Confused heroes stand bewildered before anything else is decided.
    void _adjustConfusedPlayers();
    /// A party member under tactics books an action that must be chosen at round start.
    void _execPlayerAIReserve(BTL_CHARA_INFO* chara);
    /// A party member under tactics chooses its action at its turn.
    void _execPlayerAI(BTL_CHARA_INFO* chara);
    /// Living combatants of each side, counted afresh over the acting order.
    int getMonsterCount();
    int getPlayerCount();
    void _countAliveChar();

    // Node tests. A usable node is alive, without a kill request or first-priority mark; none is usable for null.
    static bool _isAliveNPC(const ACTION_CHAR_LIST* node);
    static bool _isAliveMonsterSide(const ACTION_CHAR_LIST* node);
    static bool _isAlivePlayer(const ACTION_CHAR_LIST* node);
    static bool _isAlivePlayerSide(const ACTION_CHAR_LIST* node);
    static bool _isDeadMonsterSide(const ACTION_CHAR_LIST* node);
    static bool _isDeadPlayerSide(const ACTION_CHAR_LIST* node);
    static bool _isMonsterNPC(const BTL_CHARA_INFO* chara);

    /// Fills the first free node and links it into both orders; null when all 32 are taken.
    ACTION_CHAR_LIST* _makeChara(BTL_CHARA_INFO* chara, uint16_t speed_priority);
    /// Ties of speed in random order, the living before the dead.
    void _shuffleActionList();
    /// The acting order by the chosen actions' priority classes, then speed.
    void _sortActionPriority();
    /// Takes the combatant out of the acting order at the next hand-out.
    void killMonster(BTL_CHARA_INFO* chara);
    /// Unlinks and empties every node with a kill request.
    void _killList();
    /// The current node takes part, has actions left, and (for `_isAliveChar`) HP.
    bool _isAliveChar() const;
    bool _isActiveChar() const;
    BTL_CHARA_INFO* getCurrentActionChara() { return getCurrentCharaInfo(); }
    /// The last pool node holding the combatant: its index 0 to 31, or -1.
    int GetCharListIndex(const BTL_CHARA_INFO* chara) const;
    /// The head node of both orders.
    ACTION_CHAR_LIST* getList() { return &m_head; }

    /// Chooses the monster's action number `action_no` (1 to 3) and stores it among the round's planned actions.
    void _execMonsterAI(BTL_CHARA_INFO* chara, int action_no, bool deny_metamorphose);
    /// A slot by the chances of pattern table `table` (0 to 3).
    void _patternTable(int table, BTL_CHARA_INFO* chara, bool deny_metamorphose);
    /// Slots in turn, by the combatant's own rotation counter (A, B, C) or its group's (G).
    void _patternRotationA(BTL_CHARA_INFO* chara, bool deny_metamorphose);
    void _patternRotationB(BTL_CHARA_INFO* chara, bool deny_metamorphose);
    void _patternRotationC(BTL_CHARA_INFO* chara, bool deny_metamorphose);
    void _patternRotationG(BTL_CHARA_INFO* chara, bool deny_metamorphose);
    /// True when the action of slot 0 to 5 is taken, with its targets and group mark.
    bool _checkAction(int slot, BTL_CHARA_INFO* chara, bool deny_metamorphose);
    /// The monsters' normal attack on a random target.
    void _decideNormalAttack2(BTL_CHARA_INFO* chara);
    /// Puts the status that the chosen action keeps for the whole round on its actor; the new `while_round_action`.
    bool adjustActionStatus(BTL_CHARA_INFO* chara);
    /// Chooses the combatant's actions of the round again (after it changed form).
    void reselectAction(BTL_CHARA_INFO* chara, bool deny);
    /// Gives the combatant now acting its last action once more.
    void onceMoreAction();

    // The party's whole-party commands, decided at round start.
    void _checkPlayerRunaway();
    void _checkPlayerThreaten();
    void _checkPlayerTeamcall();
    void _checkPlayerTeamback();
    // Decisions at a combatant's turn that replace its planned action; true when one was taken.
    bool _decideAlreadyAction(BTL_CHARA_INFO* chara);
    bool _decideThreatenAction(BTL_CHARA_INFO* chara);
    bool _decideConfusedAction(BTL_CHARA_INFO* chara);
    bool _decideMitoreruAction(BTL_CHARA_INFO* chara);
    bool _decideNoroiAction(BTL_CHARA_INFO* chara);
    bool _decideConcentratedAction(BTL_CHARA_INFO* chara);
    bool _decideSpecialAction(BTL_CHARA_INFO* chara);
    bool _decideSeireinouta(BTL_CHARA_INFO* chara);
    /// The decisions at the combatant's turn, then a fallen target replaced by its nearest neighbour.
    void _decideTurnAction(BTL_CHARA_INFO* chara);
    /// The combatant's action becomes `action_id` on itself.
    void _useOnSelf(BTL_CHARA_INFO* chara, int action_id);
    /// The living combatant nearest in formation to the given place, on that place's side; null when none.
    BTL_CHARA_INFO* _getNearestChar(GROUP_ID group_id, int group_list_id, bool confused);

    /// One recovery roll of a status; true when the status ended now.
    bool statRecover(BTL_CHARA_INFO* pCharInfo, int iStatus, bool another_recovered);
    /// The status bits that went off at the start of the current combatant's turn.
    int64_t checkStatusRecovery_forTurnStart();
    FIRST_ATTACK result1stAtk() const { return m_firstAtk; }

    void ResetCallMonsters() { m_cCallMonsters = 0; }
    void ResetAllowCallMonsters() { m_cAllowCallMonsters = 0; }
    int GetCallMonsters() const { return m_cCallMonsters; }
    int GetAllowCallMonsters() const { return m_cAllowCallMonsters; }
    // Listings of the combatants for the battle log, which prints nothing while its switch is off.
    void printCharacterList();
    void printCharacterList2();
    void printCharacterList3();

    bool m_ExecWholeAction = false;
    FIRST_ATTACK m_firstAtk = FIRST_ATTACK::NG;
    int32_t m_cRunaway = 0;
    /// The level of the encounter ground, against which the party's level counts.
    int32_t m_tileLevel = 0;
    std::array<ACTION_CHAR_LIST, kCharListNum> m_aCharList{};
    ACTION_CHAR_LIST m_head, m_tail;
    ACTION_CHAR_LIST* m_pCurrent = &m_head;
    int32_t m_cRound = 0;
    /// Rotation counters: per node slot, and per group id.
    std::array<int32_t, kCharListNum> m_aActionCounter{};
    std::array<int32_t, kGroupNum> m_aGroupActionCounter{};
    /// Per group id and action slot: the slot's group action is still free this round.
    std::array<std::array<bool, BTL_ACTION_PATTERN_COUNT_C>, kGroupNum> m_aGroup{};
    /// Per side row (0 the monsters', 1 the party's) and aim kind: the remembered target's scene id and
    /// identification, -1 for none.
    std::array<std::array<int32_t, 4>, 2> m_ca_target_scene_id{};
    std::array<std::array<int32_t, 4>, 2> m_ca_target_identification{};
    /// The combatant whose targets the checks are choosing.
    BTL_CHARA_INFO* m_pOwn = nullptr;
    std::array<int32_t, kGroupNum> m_cChar{}, m_cCharExist{}, m_cCharAlive{};
    int32_t m_cCallMonsters = 0;
    int32_t m_cAllowCallMonsters = 0;

    /// The turn-end recovery order: a status bit and its id.
    struct ai_prm_pair_for_checkStatusRecovery_forTurnEnd {
        int64_t bs;
        int32_t si;
    };
    static const std::array<ai_prm_pair_for_checkStatusRecovery_forTurnEnd, 17> ai_prm_pair_tbl;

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

    // ---- Second checks ----
    // A second check decides whether a chosen action is worth using now and where it goes. It works on the
    // candidate marks of the side order: every present combatant starts marked, filters take marks away, and a
    // chooser writes the actor's target. A check returns 1 to accept and 0 to reject; after it returns, the marks,
    // the counters, `m_pOwn` and the actor's target stay as it left them, for callers that read them.

    /// A check of the table: it works on `m_pOwn`.
    using AIfunc = int (CMonsterAI::*)();
    static constexpr int SECOND_CHECK_COUNT = 118;
    /// Second-check numbers of the action records index this table directly; it is filled once.
    std::array<AIfunc, SECOND_CHECK_COUNT> afnSecondChk = MakeSecondCheckTable();

    /// The first check of each intelligence: MP and seals. A `MAN` monster only heeds what it has learned in battle.
    int _1stchk_man(BTL_CHARA_INFO* chara);
    int _1stchk_god(BTL_CHARA_INFO* chara);

    static std::array<AIfunc, SECOND_CHECK_COUNT> MakeSecondCheckTable();

    // Marks.
    void _2ndchk_Init(BTL_CHARA_INFO* chara);
    void _markAllChar();
    void _undoMarks();
    /// 0 for the party's side, 1 for the monsters': the actor's own side, or the other for an `ENEMY` action.
    int _getSide() const;
    int _getTargetCharCount(CHAR_E kind) const;
    int _getTargetGroupCount(CHAR_E kind) const;
    int _isFoundChar(GROUP_ID group_id, int group_list_id) const;
    /// The hero's level while the hero is alive, else the highest level in the heroes' group, at least 1.
    int _getPlayerSideLevel() const;
    int _getLimitDefence(const BTL_CHARA_INFO* chara) const;
    int _getLimitAgility(const BTL_CHARA_INFO* chara) const;

    // Filters: each takes marks away and recounts `m_cChar`.
    void _eraseDeadTargetSide();
    void _eraseAliveTargetSide();
    void _eraseTargetSide();
    void _eraseMyself();
    void _eraseGroup(int iGroup);
    /// The actor keeps its mark when the mask is exactly the spell-mirror bit.
    void _eraseStatusOn(int64_t status);
    void _eraseStatusOff(int64_t status);
    void _eraseSubstatusOn(int status_id, int substatus_id);
    void _eraseSubstatusOff(int status_id, int substatus_id);
    void _eraseEndStatusOn(BTL_END_STAT end_status);
    void _eraseEndStatusOff(BTL_END_STAT end_status);
    void _eraseMPZero();
    void _eraseDefenceZero();
    void _eraseAgilityZero();
    void _eraseDefenceMax();
    void _eraseAgilityMax();
    void _eraseDefenceHigh();
    void _eraseDefenceNoUped();
    void _eraseAgilityNoUped();
    void _eraseSoftenMax();
    void _eraseStillMimicry();
    /// Erases those with m × HP at least n × maximum HP.
    void _eraseHP_GE_percent_of_max(int n, int m);
    void _eraseHP_GE_Half();
    /// Keeps only the marked with the fewest HP above 0.
    void _eraseHPFine();
    /// Keeps only the marked with the fewest HP left after `damage_sp`.
    void _eraseHP_GT_Min();
    void _eraseTameLevelZero();
    void _eraseTameLevelMax();
    void _eraseTameLevelNearMax();
    void _eraseTameLevel_GE_N(int n);
    /// Writes on every marked combatant the damage that a plain attack of the actor would do.
    void _calcDamage();

    // Choosers of the actor's target.
    void _chooseSide();
    void _chooseRandomGroup();
    void _chooseRandomChar();
    int _2ndchk_jibun_1();

    // The checks of the table, by slot.
    int _2ndchk_nocheck();
    int _2ndchk_life_mikata_1_tanin_yuusen();
    int _2ndchk_spellmirrorkei_1();
    int _2ndchk_spellmirrorkei_group();
    int _2ndchk_spellmirrorkei_zentai();
    int _2ndchk_selfblast_forN();
    int _2ndchk_selfblast_forK();
    int _2ndchk_lull_forN();
    int _2ndchk_lull_forK();
    int _2ndchk_mirage_forNK();
    int _2ndchk_hush_forN();
    int _2ndchk_hush_forK();
    int _2ndchk_addle_forP_forN();
    int _2ndchk_addle_forP_forK();
    int _2ndchk_addle_forM_forN();
    int _2ndchk_addle_forM_forK();
    int _2ndchk_siphon_forN();
    int _2ndchk_siphon_forK();
    int _2ndchk_spellmirror_forN();
    int _2ndchk_spellmirror_forK();
    int _2ndchk_soften_forN();
    int _2ndchk_soften_forK();
    int _2ndchk_softenall_forN();
    int _2ndchk_softenall_forK();
    int _2ndchk_harden_forN();
    int _2ndchk_harden_forK();
    int _2ndchk_selfharden_forNK();
    int _2ndchk_tasukara_forN();
    int _2ndchk_tasukara_forK();
    int _2ndchk_hardenall_forNK();
    int _2ndchk_hastening_forNK();
    int _2ndchk_slacken_forN();
    int _2ndchk_slacken_forK();
    int _2ndchk_breathward_forNK();
    int _2ndchk_empowr_forN();
    int _2ndchk_empowr_forK();
    int _2ndchk_mimicry_forN();
    int _2ndchk_mimicry_forK();
    int _2ndchk_mend_forNK();
    int _2ndchk_selfmend_forNK();
    int _2ndchk_othermend_forNK();
    int _2ndchk_mendall_forNK();
    int _2ndchk_relife_forNK();
    int _2ndchk_martyr_forNK();
    int _2ndchk_detox_forNK();
    int _2ndchk_unnumb_forNK();
    int _2ndchk_wildmagic_forN();
    int _2ndchk_wildmagic_forK();
    int _2ndchk_attack_forK();
    int _2ndchk_meisou_forNK();
    int _2ndchk_magicbarrier_forN();
    int _2ndchk_magicbarrier_forK();
    int _2ndchk_hustledance_forNK();
    int _2ndchk_odorifuuji_forNK();
    int _2ndchk_dokunoiki_forNK();
    int _2ndchk_yaketsukuiki_forNK();
    int _2ndchk_sunakemuri_forNK();
    int _2ndchk_itetsukuhadou_forNK();
    int _2ndchk_jelm_gattai_forK();
    int _2ndchk_syoubakuhatu_forNK();
    int _2ndchk_nigeru_forNK();
    int _2ndchk_yobi_doushu_A_forNK();
    int _2ndchk_yobi_ishu_A_forNK();
    int _2ndchk_yobi_oogoe_A_forNK();
    int _2ndchk_100sleep_forNK();
    int _2ndchk_mpfull_forNK();
    int _2ndchk_tame_A_forNK();
    int _2ndchk_konran_forP();
    int _2ndchk_konran_forM();
    int _2ndchk_migawari_forN();
    int _2ndchk_migawari_forK();
    int _2ndchk_shukufuku_forNK();
    int _2ndchk_iceshield_forNK();
    int _2ndchk_fireshield_forNK();
    int _2ndchk_miwaku_eye_forNK();
    int _2ndchk_call_team_forNK();
    int _2ndchk_extinct_team_forNK();
    int _2ndchk_hiniku_warai_forNK();
    int _2ndchk_miburui_forNK();
    int _2ndchk_hitsuji_uta_forNK();
    int _2ndchk_bukimi_hikari_forNK();
    int _2ndchk_tensi_utagoe_forNK();
    int _2ndchk_tp_sage_pose_forNK();
    int _2ndchk_tp_sage_dance_forNK();
    int _2ndchk_moeru_story_forNK();
    int _2ndchk_kubiwa_forNK();
    int _2ndchk_noroi_forNK();
    int _2ndchk_ibara_sibari_forNK();
    int _2ndchk_sp_param_henka_forNK();
    int _2ndchk_zenmetsu_kyoku_forNK();
    int _2ndchk_yobi_doushu_B_forNK();
    int _2ndchk_yobi_ishu_B_forNK();
    int _2ndchk_yobi_ishu_C_forNK();
    int _2ndchk_yobi_ishu_D_forNK();
    int _2ndchk_yobi_ishu_E_forNK();
    int _2ndchk_param_henka_B_forNK();
    int _2ndchk_param_henka_C_forNK();
    int _2ndchk_param_henka_D_forNK();
    int _2ndchk_tame_B_forNK();
    int _2ndchk_relife_forB();
    int _2ndchk_wildmagic_no_side();
    int _2ndchk_wildmagic_both_side();
    int _2ndchk_wildmagic_my_side();
    int _2ndchk_wildmagic_enemy_side();
    int _2ndchk_nakama();
    int _2ndchk_ta_yakusou_forNK();
    int _2ndchk_yobi_doushu_C_forNK();
    int _2ndchk_maxaddle_forN();
    int _2ndchk_maxaddle_forK();
    int _2ndchk_mpgift_forNK();
    int _2ndchk_tremble_forNK();
    int _2ndchk_cold_smile_forNK();
    int _2ndchk_tumbler_forNK();
    int _2ndchk_devine_spell_forNK();
    int _2ndchk_4tai_gattai_forNK();
    int _2ndchk_not_select();

    // Checks that no slot holds: the rest of the family, and those of the turn-time decisions.
    int _2ndchk_null();
    int _2ndchk_zentai();
    int _2ndchk_teki_or_mikata_zentai();
    int _2ndchk_seireinouta();
    int _2ndchk_life_teki_or_mikata_group();
    int _2ndchk_life_teki_or_mikata_1();
    int _2ndchk_life_mikata_1_confused();
    /// A concentrated attack that stays on the remembered aim while it lives.
    int _2ndchk_life_teki_1_until_die();
    int _2ndchk_life_teki_1_HP_min();
    /// The last living member of the actor's current target group.
    int _2ndchk_life_teki_1_bottom();
    /// A special attack of a monster: the row of chances for the number of living targets picks the position hit.
    int _2ndchk_special_against_player();
    int _2ndchk_special_against_monster();

private:
    // Parts shared by several checks of the table.
    template <class Erases>
    void EraseMarks(Erases erases);
    int RejectOr(int accept, void (CMonsterAI::*chooser)());
    int MarkedOne();
    int MarkedGroup();
    int MarkedSide();
    void LivingOnOwnSide();
    bool AloneOnOwnSide();
    int CallOwnKind(int wanted, bool wanted_is_total, bool count_fallen, GROUP_ID group, bool deny_free);
    int CallOtherKinds(bool deny_used);
    std::vector<CALL_UNIT_INFO> OtherKindRequests() const;
    bool CallMemoryCheck() const;
    bool EveryCallPlaced() const { return m_cCallMonsters >= 1 && m_cAllowCallMonsters == m_cCallMonsters; }
    /// One rotation over the six slots from the counter's, which is left after the slot last tried.
    void RotateSlots(int32_t& counter, BTL_CHARA_INFO* chara, bool deny_metamorphose);

public:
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
