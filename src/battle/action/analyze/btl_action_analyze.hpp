#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "battle/action/analyze/kx_dat_def.hpp"
#include "battle/action/calc/bcalc_rand.hpp"
#include "battle/action/data/action_data.hpp"
#include "battle/action/result/brs_action.hpp"
#include "battle/action/script/execute_code.hpp"
#include "battle/ai/btl_ai_param.hpp"
#include "battle/core/chara/btl_target_info.hpp"
#include "port/cpp_class.hpp"

namespace kx {

class BTL_ORDER_INFO;
class CBattleCharaMan;
class CMonsterAI;

/// An item that an action consumes: its number, its holder and its place in the holder's list.
struct USE_ITEM {
    int32_t id = -1;
    int32_t who = 0;
    int32_t pos = 0;
};

/// An item stolen by an action, and from whom.
struct GET_ITEM {
    int32_t id = -1;
    int32_t target_unit_id = -1;

    void Clear() { *this = {}; }
};

/// What one analysed action reports to its caller besides its results.
struct ActionEtcResult : CppClass {
    static constexpr int USE_ITEM_MAX = 32;
    static constexpr int GET_ITEM_MAX = 16;

    float m_AddTensionChild = 0.0f;
    int32_t m_AddTensionMother = 0;
    int32_t m_HittedTameLevel = 0;
    /// A party member acted at tension level 4.
    bool m_SuperHighTension = false;
    int32_t m_EffectiveAction = 0;
    /// The actor passed its check and targets were sought.
    bool m_ActionFlag = false;
    BTL_CHECK_ACTSTS m_ActorStatus{};
    BTL_END_STAT m_ActorEndState = BTL_END_STAT::NONE;
    THREATEN m_OdokasuReaction = THREATEN::NONE;
    int32_t m_UseItemNum = 0;
    std::array<USE_ITEM, USE_ITEM_MAX> m_UseItem{};
    int32_t m_GetItemNum = 0;
    std::array<GET_ITEM, GET_ITEM_MAX> m_GetItem{};
    int32_t m_GetGold = 0;
    bool m_CallTeamSuccess = false;
    kx_dat_def::RESERVED_RESULT_E m_reserved_result = kx_dat_def::RESERVED_RESULT_E::RESERVED_RESULT_UNKNOWN;
    /// The members of a team technique being analysed and the one now analysed; 0 outside one.
    int32_t m_TeamTechNum = 0;
    int32_t m_TeamTechCnt = 0;

    /// Every number, flag and enumeration 0, every booked item -1.
    void Initialize() { *this = ActionEtcResult{}; }
    /// Books an item to consume; dropped once 32 are booked.
    void UseItem(int id, int who, int pos);
    /// Books a stolen item of number 1 or more; dropped once 16 are booked.
    void GetItem(int item_no, int target_unit_id);
    void GetGold(int gold) { m_GetGold += gold; }
};

/// What one hit reports back: a counter to run after it, a reflection, and the points it did.
class CounterActionInfo {
public:
    ACTION_LIST_E act_id = ACTION_LIST_E::NONE;
    bool reflect = false;    // the counter is the action itself, turned back on its actor
    int32_t dmg_pts = 0;     // HP the hit took from the target
    int32_t mpdmg_pts = 0;   // MP it took
    int32_t mpheal_pts = 0;  // MP it gave
    bool dmg_reflect = false;
};

/// Who acts on whom in one hit, with which counters and random source. In counter mode actor and target change
/// places and the hit counts on a counters record of its own.
///
/// The links are the analysis's own records, which live for the length of the action.
class ActCalcInfo {
public:
    enum class MODE : int32_t { NORMAL, COUNTER, SELF };

    void SetInfo(BTL_TARGET_INFO* actor, BTL_TARGET_INFO* target, BTL_EXTRA_INFO* extra) {
        p_actor = actor;
        p_target = target;
        p_extra = extra;
    }
    void SetActor(BTL_TARGET_INFO* actor) { p_actor = actor; }
    void SetTarget(BTL_TARGET_INFO* target) { p_target = target; }
    void SetExtra(BTL_EXTRA_INFO* extra) { p_extra = extra; }
    void SetGenRnd(bcalcRand* source) { p_gen_rnd = source; }

    BTL_TARGET_INFO* GetActor() const { return m_mode == MODE::COUNTER ? p_target : p_actor; }
    BTL_TARGET_INFO* GetTarget() const {
        if (m_mode == MODE::COUNTER) return p_actor;
        return m_mode == MODE::SELF ? p_actor : p_target;
    }
    BTL_EXTRA_INFO* GetExtra() { return m_mode == MODE::COUNTER ? &cnt_extra : p_extra; }
    BTL_EXTRA_INFO* GetBaseExtra() const { return p_extra; }
    CounterActionInfo& GetCounterInfo() { return cnt_info; }
    bcalcRand* GetGenRnd() const { return p_gen_rnd; }
    MODE GetMode() const { return m_mode; }

    /// On: counter mode with fresh counters of its own. Off: back from counter mode to normal; self mode stays.
    void SetCounterMode(bool on);
    void SelfMode() { m_mode = MODE::SELF; }
    void NormalMode() { m_mode = MODE::NORMAL; }
    /// Missing actor, target, counters or random source.
    bool IsNull() const { return !p_actor || !p_target || !p_extra || !p_gen_rnd; }

    BTL_TARGET_INFO* p_actor = nullptr;
    BTL_TARGET_INFO* p_target = nullptr;
    BTL_EXTRA_INFO* p_extra = nullptr;
    BTL_EXTRA_INFO cnt_extra;
    bcalcRand* p_gen_rnd = nullptr;
    MODE m_mode = MODE::NORMAL;
    CounterActionInfo cnt_info;
};

/// What every result record of a hit is made from: the action and the calculation, and the running serial number of
/// the records. Its links are the analysis's own records.
struct NEW_ACTION_INFO : CppClass {
    /// Raised by 1 before each record.
    int32_t call = 0;
    brsACTION_TYPE act_type = brsACT_NOT;
    ActCalcInfo* calc_info = nullptr;
    CActionData* act_dat = nullptr;

    void SetInfo(CActionData* action, ActCalcInfo* calc) {
        act_dat = action;
        calc_info = calc;
    }
    CActionData* ActionData() const { return act_dat; }
    ActCalcInfo* CalcInfo() const { return calc_info; }
};

/// A request to correct a damage: a critical mark, points to take off, and this target among how many.
struct DMG_HOSEI_INFO {
    int32_t kaishin = 0;
    int32_t sub_point = 0;
    int32_t target_num = 1;
    int32_t target_no = 0;
};

struct IF_ANALYZE_INFO {
    int16_t now_code = 0;
    int16_t actor_num = 0;
    int16_t target_num = 0;
};

/// What an action that does no damage answers for a kind of effect: a reaction and status bits.
struct NOTDMG_ACTION_RESULTINFO {
    ACTION_EFFECT_E act_type = ACTION_EFFECT_E::NULL_;
    int32_t react = 0;
    int64_t bit = 0;

    NOTDMG_ACTION_RESULTINFO() = default;
    NOTDMG_ACTION_RESULTINFO(ACTION_EFFECT_E type, int32_t reaction, int64_t bits)
        : act_type(type), react(reaction), bit(bits) {}
};

/// Turns an ordered action into the turn's result records and applies them. The actors come from an order source:
/// the Battle AI's order in battle, the combatant slots for item use in the field, or the full-heal planner.
class CBtlActionAnalyze : public CppClass {
public:
    static constexpr int NO_ERROR = 0;
    static constexpr int LOOP_BREAK = 1;
    static constexpr int NO_RESULT = 2;
    static constexpr int ERR_ILLEGAL_DATA = -1;
    static constexpr int ERR_MEMORY = -2;

    CBtlActionAnalyze() = default;

    // The sources stay the caller's and must outlive the analyser's use of them.
    void SetRand(bcalcRand& rand) { m_pGenRand = &rand; }
    void SetBattleCharaMan(CBattleCharaMan& chr_man) { m_pChrMan = &chr_man; }
    void SetActionParamMan(CMonsterAI& ai) { m_pActionParam = &ai; }

    /// Battle mode: the actors come from the Battle AI's order.
    void StartOrder(CMonsterAI& ai) { w_pAi = &ai; }
    bool IsBattleMode() const { return w_pAi != nullptr; }
    /// Item use in the field: the first combatant with an action left acts.
    void StartUseItem(CBattleCharaMan& chr_man) { w_pUseItem = &chr_man; }
    /// The full heal: the planner's next caster acts.
    void StartMantan(CBattleCharaMan& chr_man) { w_pMantan = &chr_man; }
    /// AI test mode: nothing in the battle changes.
    void StartAI() { m_AiTest = true; }
    /// Binds the order to the next actor; 0 when there is none.
    int GetOrder(BTL_ORDER_INFO& order, int for_team_tech);
    /// Binds the order to a combatant, for a test analysis.
    void GetOrderAI(BTL_ORDER_INFO& order, BTL_CHARA_INFO* chara);
    /// Each clears the three order sources and the AI test mode.
    void EndOrder();
    void EndAI() { EndOrder(); }
    void ClearResult(brsCActionResult& act_rslt);

    /// Analyses the order's action into `act_rslt` and applies it; 0, or a negative error.
    int ActionAnalyze(brsCActionResult& act_rslt, BTL_ORDER_INFO& order, ActionEtcResult& etc);
    /// One hit of the action by the actor on the target. `counter` is the hit's incoming counter record, null for a
    /// counter or a reflection; on return it and `counter_rslt` (each when given) hold what the hit reports back,
    /// except for a dead target in battle, which leaves them alone. Answers 1 when a script finished the action, 0,
    /// or a negative error.
    int ActionAnalyze(brsCActionResult& act_rslt, CActionData& act_dat, BTL_TARGET_INFO& actor, BTL_TARGET_INFO& target,
                      BTL_EXTRA_INFO& extra, CounterActionInfo* counter, CounterActionInfo* counter_rslt, int call);
    /// The paired monsters that turn into each other when a hit hurts them; 0 when nothing changes.
    int SpecialReaction(brsCActionResult& act_rslt, CActionData& act_dat, BTL_TARGET_INFO& actor,
                        BTL_TARGET_INFO& target, BTL_EXTRA_INFO& extra, const CounterActionInfo& counter);
    /// Whether the actor can make the action at its cost: MP, the hush and the dance seal.
    BTL_CHECK_ACTSTS ActorCheck(int use_mp, CActionData& act_dat, BTL_TARGET_INFO& actor);
    /// Fills the table with the action's targets in the order chosen; the number found, 0 for none.
    int GetActionTarget(CActionData& act_dat, BTL_ORDER_INFO& order, std::span<BTL_TARGET_INFO> table, int max_num);
    /// How many times the actor's weapon strikes for the action: 1, or the most of its equipment for a weapon action.
    int GetActionNumEquip(CActionData& act_dat, BTL_TARGET_INFO& actor);

    // Applying results.
    /// Applies a filled result to the combatants and completes it with what happened; in AI test mode to copies.
    void UpdateData(brsCAction& result, ActCalcInfo& calc);
    /// Applies a no-action or NG result of the actor on itself.
    void UpdateDataFailedAction(brsCAction& result, BTL_TARGET_INFO& actor);
    /// The MP that the actor check's outcome spends: `use_mp` from the actor, nothing in AI test mode (which still
    /// answers `use_mp`), 0 for a lack of MP or a refused team call.
    int UpdateDataUseMP(BTL_CHECK_ACTSTS actsts, int use_mp, BTL_TARGET_INFO& actor);
    /// A snapshot of the combatant's values.
    static void SetTargetInfo(brsCTargetInfo& snapshot, const BTL_TARGET_INFO& chara);

    /// Where an amount that a script gives enters the damage pipeline.
    enum DMG_START : int32_t { DMG_BASE, DMG_WEAPON, DMG_DEFENSE, DMG_FIX, DMG_DIRECT };
    /// Which armour scripts a hit runs.
    enum ARMOR_EFFECT : uint32_t { AE_MOD_DAMAGE = 1, AE_SPELL_DEF = 2, AE_COUNTER = 4, AE_ADD = 8 };

    /// The context of every action, weapon and armour script: the only thing a script receives. Made afresh for
    /// each target of an action.
    class ActScriptInfo : public EXT_CALL_PARAM {
    public:
        void SetAll(CBtlActionAnalyze* analyser, NEW_ACTION_INFO* info, brsCActionResult* results) {
            m_pActAna = analyser;
            m_pNewActInfo = info;
            m_pActRsult = results;
        }
        void SetActAna(CBtlActionAnalyze* analyser) { m_pActAna = analyser; }
        void SetNewActInfo(NEW_ACTION_INFO* info) { m_pNewActInfo = info; }
        void SetActRsult(brsCActionResult* results) { m_pActRsult = results; }
        CBtlActionAnalyze* GetActAna() const { return m_pActAna; }
        NEW_ACTION_INFO* GetNewActInfo() const { return m_pNewActInfo; }
        brsCActionResult* GetActRsult() const { return m_pActRsult; }
        /// Null without a result-creation record.
        ActCalcInfo* GetCalcInfo() const { return m_pNewActInfo ? m_pNewActInfo->CalcInfo() : nullptr; }
        CActionData* GetActData() const { return m_pNewActInfo ? m_pNewActInfo->ActionData() : nullptr; }

        void SetJudgProb(float p) { m_JudgProb = p; }
        float GetJudgProb() const { return m_JudgProb; }
        void SetJudgSuccess(bool ok) { m_JudgSuccess = ok; }
        bool GetJudgSuccess() const { return m_JudgSuccess; }

        void SetCurrentDmg(float value) {
            m_CurrentDmg = value;
            m_CurrentDmgEnable = true;
        }
        float GetCurrentDmg() const { return m_CurrentDmgEnable ? m_CurrentDmg : 0.0f; }
        bool CurrentDmgEnable() const { return m_CurrentDmgEnable; }
        void SetWeaponMod(float damage, CBtlActionAnalyze* analyser, NEW_ACTION_INFO* info) {
            m_pActAna = analyser;
            m_pNewActInfo = info;
            SetCurrentDmg(damage);
        }
        void SetCurrentSpellProb(float value) {
            m_CurrentSpellProb = value;
            m_CurrentSpellProbEnable = true;
        }
        float GetCurrentSpellProb() const { return m_CurrentSpellProbEnable ? m_CurrentSpellProb : 0.0f; }
        bool CurrentSpellProbEnable() const { return m_CurrentSpellProbEnable; }
        void SetSpellDefMod(float prob, CBtlActionAnalyze* analyser, NEW_ACTION_INFO* info) {
            m_pActAna = analyser;
            m_pNewActInfo = info;
            SetCurrentSpellProb(prob);
        }

        void ModKaishinProb(float p) { m_KaishinProb = p; }
        float GetModKaishinProb() const { return m_KaishinProb; }
        void ResetKaishinProb() { m_KaishinProb = -1.0f; }
        void FinishAction() { m_FinishFlag = true; }
        bool GetFinishActionFlag() const { return m_FinishFlag; }
        void SetDmgReflectFlag(bool flag) { m_DmgReflectFlag = flag; }
        bool GetDmgReflectFlag() const { return m_DmgReflectFlag; }
        void SetReserveDmgFlag(bool flag) { m_ReserveDmg = flag; }
        bool GetReserveDmgFlag() const { return m_ReserveDmg; }

        bool ModifyWeaponOK() const { return m_pActAna && m_pNewActInfo && m_CurrentDmgEnable; }
        bool ResultOK() const { return m_pActAna && m_pNewActInfo && m_pActRsult; }

        bool m_CurrentDmgEnable = false;
        /// The damage, or chance, that a modifier script works on.
        float m_CurrentDmg = 0.0f;
        /// Negative: none.
        float m_KaishinProb = -1.0f;
        bool m_FinishFlag = false;
        bool m_CurrentSpellProbEnable = false;
        float m_CurrentSpellProb = 0.0f;
        bool m_DmgReflectFlag = false;
        bool m_ReserveDmg = false;
        float m_JudgProb = 0.0f;
        bool m_JudgSuccess = false;
        CBtlActionAnalyze* m_pActAna = nullptr;
        NEW_ACTION_INFO* m_pNewActInfo = nullptr;
        brsCActionResult* m_pActRsult = nullptr;
    };

    // Making result records: each raises the record's serial number, sets its kind and heads a new record.
    /// Appends a record headed from the calculation: the action and serial number, the actor's and target's ids as
    /// the calculation's mode answers and, with a counters record, the hit's position and counter marks.
    static brsCAction& NewAction(brsCActionResult& list, NEW_ACTION_INFO& info);
    static brsCAction& NewResult(brsCActionResult& list, NEW_ACTION_INFO& info, brsACTION_TYPE type);
    static brsCAction& NewDamageResult(brsCActionResult& l, NEW_ACTION_INFO& i) {
        return NewResult(l, i, brsACT_DAMAGE);
    }
    static brsCAction& NewHealResult(brsCActionResult& l, NEW_ACTION_INFO& i) { return NewResult(l, i, brsACT_HEAL); }
    static brsCAction& NewMpDamageResult(brsCActionResult& l, NEW_ACTION_INFO& i) {
        return NewResult(l, i, brsACT_MP_DMG);
    }
    static brsCAction& NewMpHealResult(brsCActionResult& l, NEW_ACTION_INFO& i) {
        return NewResult(l, i, brsACT_MP_HEAL);
    }
    static brsCAction& NewTameResult(brsCActionResult& l, NEW_ACTION_INFO& i) { return NewResult(l, i, brsACT_TAME); }
    static brsCAction& NewStatusOnOffResult(brsCActionResult& l, NEW_ACTION_INFO& i) {
        return NewResult(l, i, brsACT_ST_ONOFF);
    }
    static brsCAction& NewDeathResult(brsCActionResult& l, NEW_ACTION_INFO& i) { return NewResult(l, i, brsACT_DEATH); }
    static brsCAction& NewRevivalResult(brsCActionResult& l, NEW_ACTION_INFO& i) {
        return NewResult(l, i, brsACT_REVIVAL);
    }
    static brsCAction& NewCallFamilyResult(brsCActionResult& l, NEW_ACTION_INFO& i) {
        return NewResult(l, i, brsACT_CALL_FAMILY);
    }
    static brsCAction& NewCallFriendResult(brsCActionResult& l, NEW_ACTION_INFO& i) {
        return NewResult(l, i, brsACT_CALL_FRIEND);
    }
    static brsCAction& NewMetamorphoseResult(brsCActionResult& l, NEW_ACTION_INFO& i) {
        return NewResult(l, i, brsACT_METAMORPHOSE);
    }
    static brsCAction& NewFailedResult(brsCActionResult& l, NEW_ACTION_INFO& i) {
        return NewResult(l, i, brsACT_FAILED);
    }
    static brsCAction& NewNoActionResult(brsCActionResult& l, NEW_ACTION_INFO& i) {
        return NewResult(l, i, brsACT_NOACTION);
    }
    static brsCAction& NewNGResult(brsCActionResult& l, NEW_ACTION_INFO& i) { return NewResult(l, i, brsACT_NG); }
    static brsCAction& NewEscapeResult(brsCActionResult& l, NEW_ACTION_INFO& i) {
        return NewResult(l, i, brsACT_ESCAPE);
    }
    static brsCAction& NewStealResult(brsCActionResult& l, NEW_ACTION_INFO& i) { return NewResult(l, i, brsACT_STEAL); }
    static brsCAction& NewParamUpResult(brsCActionResult& l, NEW_ACTION_INFO& i) {
        return NewResult(l, i, brsACT_PARAM_UP);
    }

    // The equipment scripts around a hit.
    /// Runs the scripts of the actor's weapons for the given effect bits; true when any of the five places holds a
    /// weapon with an effect record, whether or not a script ran.
    bool RunWeaponScript(ActScriptInfo& info, uint32_t bits, bool pre_action);
    /// Runs the scripts of the target's armour for the given kinds; answers the pieces with an effect record. Leaves
    /// the calculation in counter mode when a counter script was asked for.
    int RunArmorScript(ActScriptInfo& info, uint32_t kinds);

    // The action analysis: each answers 0, -2 without the result record, -1 without its part of the kind.
    int DamageAction(brsCAction& result, CActionData& act_dat, ActCalcInfo& calc, float cur_dmg, DMG_START start,
                     float mod_kaishin_prob, bool reserve_dmg);
    int HealAction(brsCAction& result, CActionData& act_dat, ActCalcInfo& calc, float cur_pts, DMG_START start,
                   bool full_heal);
    int MpDamageAction(brsCAction& result, CActionData& act_dat, ActCalcInfo& calc, float cur_pts, DMG_START start);
    int MpHealAction(brsCAction& result, CActionData& act_dat, ActCalcInfo& calc, float cur_pts, DMG_START start);
    int RevivalAction(brsCAction& result, float hp_rate, ActCalcInfo& calc);
    int RevivalAction(brsCAction& result, float prob, float hp_rate, ActCalcInfo& calc);
    int TameAction(brsCAction& result, CActionData& act_dat, ActCalcInfo& calc, int add, int max_mod);
    int TameResetAction(brsCAction& result, ActCalcInfo& calc);
    int StatusOnOffAction(brsCAction& result, ACTION_EFFECT_E effect, ACTION_DAMAGE_E damage,
                          ACTION_SUBEFFECT_E sub_effect, ActCalcInfo& calc, int tame_mark);
    int DeathAction(brsCAction& result, ActCalcInfo& calc, bool zibaku);
    int FailedAction(brsCAction& result, ActCalcInfo& calc, BTL_TARGET_STAT cause);
    int StealItemAction(brsCAction& result, ActCalcInfo& calc, float prob_rate);
    int StealGoldAction(brsCAction& result, ActCalcInfo& calc, float gold_rate, int max_gold);
    int StealGoldAction(brsCAction& result, ActCalcInfo& calc, int max_gold);
    int EscapeAction(brsCAction& result, ActCalcInfo& calc);
    int RevivalAction(brsCAction& result, CActionData& act_dat, ActCalcInfo& calc);
    int StatusOnOffAction(brsCAction& result, CActionData& act_dat, ActCalcInfo& calc);
    int CallFamilyAction(brsCAction& result, CActionData& act_dat, ActCalcInfo& calc);
    int CallFriendAction(brsCAction& result, CActionData& act_dat, ActCalcInfo& calc);
    int MetamorphoseAction(brsCAction& result, CActionData& act_dat, ActCalcInfo& calc);
    /// The parameter seeds; `NO_RESULT` with no record for any other item.
    int UseSpecialItem(brsCActionResult& act_rslt, CActionData& act_dat, ActCalcInfo& calc, NEW_ACTION_INFO& info);

    /// Whether the hit reaches its target: dead, dark barrier, reflected, dodged or missed.
    BTL_TARGET_STAT TargetCheck(CActionData& act_dat, ActCalcInfo& calc, BTL_EXTRA_INFO& extra);
    /// DEAD for a dead target of an action that does not work on the dead; otherwise OK.
    BTL_TARGET_STAT TargetCheckForRemove(CActionData& act_dat, BTL_TARGET_INFO& target);

    /// A result that only shows: applied as it is. No caller uses it.
    int EtcAction(brsCAction& result, ActCalcInfo& calc);
    /// The chance after the target's armour spell-defence scripts. Nothing calls it.
    float ModifySpellDefTargetEquip(float spell_prob, CActionData& act_dat, ActCalcInfo& calc);

    // The damage pipeline. Each modifier takes the damage so far and answers it changed, or unchanged when its
    // condition does not hold.
    float GetBaseDamage(CActionData& act_dat, ActCalcInfo& calc);
    float ModifyDamageActorEquip(float dmg, CActionData& act_dat, ActCalcInfo& calc);
    float ModifyDamageEmpower(float dmg, CActionData& act_dat, ActCalcInfo& calc);
    float ModifyDamageMulActorTame(float dmg, CActionData& act_dat, ActCalcInfo& calc);
    float ModifyDamageAddActorTame(float dmg, CActionData& act_dat, ActCalcInfo& calc);
    float ModifyDamageMetal(float dmg, CActionData& act_dat, ActCalcInfo& calc);
    /// A party member's critical hit; `mod_prob` 0 or more is a chance chosen by a script.
    float ModifyDamageKaishin(float dmg, CActionData& act_dat, ActCalcInfo& calc, float mod_prob);
    /// A monster's critical blow; `base_dmg` is the damage as the actor's stages found it.
    float ModifyDamageTukon(float dmg, float base_dmg, CActionData& act_dat, ActCalcInfo& calc);
    /// The target's armour scripts and item corrections; `reflect` says whether an armour script turned it back.
    float ModifyDamageTargetEquip(float dmg, CActionData& act_dat, ActCalcInfo& calc, bool& reflect);
    float ModifyDamageBreathwrd(float dmg, CActionData& act_dat, ActCalcInfo& calc);
    float ModifyDamageFIBarrier(float dmg, CActionData& act_dat, ActCalcInfo& calc);
    float ModifyDamageGuard(float dmg, CActionData& act_dat, ActCalcInfo& calc);
    float ModifyDamageSpellDef(float dmg, CActionData& act_dat, ActCalcInfo& calc);
    float ModifyDamageTargetPos(float dmg, CActionData& act_dat, ActCalcInfo& calc);
    float ModifyDamageFixActorEquip(float dmg, CActionData& act_dat, ActCalcInfo& calc);
    float ModifyDamageTargetTame(float dmg, CActionData& act_dat, ActCalcInfo& calc);
    /// The damage record's limit for the target's side, then 0-9999; a physical action is not limited.
    float DamageLimit(float dmg, CActionData& act_dat, ActCalcInfo& calc);
    /// The chance that the target does not dodge the action: 1 for an action that cannot be dodged or a target that
    /// cannot move.
    float GetMikawashiFailProb(CActionData& act_dat, BTL_TARGET_INFO& actor, BTL_TARGET_INFO& target);
    /// The chance that the actor does not miss.
    float GetActionProb(CActionData& act_dat, BTL_TARGET_INFO& actor);
    float GetStatusChangeProb(CActionData& act_dat, ActCalcInfo& calc);
    float GetStatusChangeProb(MAGIC_SORT magic_sort, MAGIC_TYPE magic_type, ACTION_TAME tame_eff, ActCalcInfo& calc);
    // The damage held back in this action (from the first to the last member of a team technique).
    void ResetReserveDmg() {
        m_ReserveDmgNum = 0;
        m_ReserveDmgTotal = 0.0f;
    }
    void AddReserveDmg(float damage) {
        ++m_ReserveDmgNum;
        m_ReserveDmgTotal += damage;
    }
    /// In all and per blow; 0.0 without any.
    float GetReserveDmgTotal() const { return m_ReserveDmgTotal; }
    float GetReserveDmgAve() const {
        return m_ReserveDmgNum == 0 ? 0.0f : m_ReserveDmgTotal / static_cast<float>(m_ReserveDmgNum);
    }

    CBattleCharaMan* m_pChrMan = nullptr;
    CMonsterAI* m_pActionParam = nullptr;
    bcalcRand* m_pGenRand = nullptr;
    /// A default averaged source that nothing fills.
    bcalcRandAvg* m_defAvgRand = nullptr;
    CMonsterAI* w_pAi = nullptr;
    CBattleCharaMan* w_pUseItem = nullptr;
    CBattleCharaMan* w_pMantan = nullptr;
    bool m_AiTest = false;
    int32_t m_ReserveDmgNum = 0;
    float m_ReserveDmgTotal = 0.0f;

private:
    // The steps of one hit on a target that it reaches: the scripts around it, and the action's built-in kind for an
    // action without an effect script. Each answers 0 or a negative error.
    int HitTarget(brsCActionResult& act_rslt, CActionData& act_dat, ActCalcInfo& calc, NEW_ACTION_INFO& made,
                  ActScriptInfo& script, bool countered, bool on_self);
    int BuiltInKind(brsCActionResult& act_rslt, CActionData& act_dat, ActCalcInfo& calc, NEW_ACTION_INFO& made);
    /// The action's tension and self-destruction after its hits, in battle.
    int AfterHits(brsCActionResult& act_rslt, CActionData& act_dat, BTL_ORDER_INFO& order, BTL_EXTRA_INFO& hits,
                  NEW_ACTION_INFO& made, ActCalcInfo& calc, int tension_hits, ActionEtcResult& etc);
};

}  // namespace kx
