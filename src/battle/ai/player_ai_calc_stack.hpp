#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "battle/ai/action_list.hpp"
#include "port/variant_data.hpp"

namespace kx {

class brsCAction;
class brsCDamage;
class brsCHeal;
class brsCMpDamage;
class brsCMpHeal;
class brsCTame;
class brsCStatusOnOff;
class brsCDeath;
class brsCRevival;
class brsCTargetInfo;
struct ACTION_CHAR_LIST;
struct BTL_CHARA_INFO;

/// The kind of an item of a party-AI expression; the numbers of `VARIANT_DATA::TYPE`.
using AI_DATA_TYPE = VARIANT_DATA::TYPE;

namespace ai_data_operator {
enum AI_DATA_OPERATOR : int32_t {
    NONE = 0,
    ADD,
    SUB,
    MUL,
    DIV,
    AND,
    OR,
    XOR,
    LESSEQ,
    LESS,
    MOREEQ,
    MORE,
    EQ,
    NOT,
    PERCENT,
    CAMMA = 17,  // named, and treated as no operator
};
}  // namespace ai_data_operator
using ai_data_operator::AI_DATA_OPERATOR;

/// A sentence brackets a part of an expression that is evaluated once per party member or enemy.
namespace ai_data_sentence {
enum AI_DATA_SENTENCE : int32_t { NONE, PARTY, ENEMY, ACTOR, TARGET };
}  // namespace ai_data_sentence
using ai_data_sentence::AI_DATA_SENTENCE;

/// The battle values that a function item of an expression reads.
namespace kx_playerai_value {
enum KX_PLAYERAI_VALUE : int32_t {
    NONE = 0,
    END = 1,
    SET_ACTOR = 2,
    SET_TARGET = 3,
    PLAYER_NUM_DEAD = 11,
    PLAYER_NUM_ALIVE = 12,
    PLAYER_NUM = 13,
    ENEMY_NUM_ALIVE = 14,
    RAND = 15,
    RAND_ACTION = 16,
    PLAYER_MAX_ATTACK = 17,
    ACTOR_ATTACK = 18,
    ENEMY_MAX_ATTACK = 19,
    ENEMY_MAX_DIFFENCE = 20,
    EVENT = 21,
    VAL_1 = 51,
    VAL_2 = 52,
    VAL_3 = 53,
    VAL_4 = 54,
    VAL_5 = 55,
    VAL_6 = 56,
    VAL_7 = 57,
    VAL_8 = 58,
    STAT_DEATH = 101,
    STAT_IRONHIDE = 102,
    STAT_PARALYSIS = 103,
    STAT_SLEEP = 104,
    STAT_SPIRITUALS = 105,
    STAT_MIRAGE = 106,
    STAT_CLOUD_DUST = 107,
    STAT_GLARE = 108,
    STAT_EMPOWR = 109,
    STAT_BREATHWARD = 110,
    STAT_SPELLMIRROR = 111,
    STAT_ACCUMULATE = 112,
    STAT_GUARD = 113,
    STAT_ODORIFUUJI = 114,
    STAT_HUSH = 115,
    STAT_DRAGORAM = 116,
    STAT_MIMICRY = 117,
    STAT_CONFUSE = 118,
    STAT_SKIPTURN = 119,
    STAT_MAGICBARRIER = 120,
    STAT_POISON_HIGH = 121,
    STAT_POISON = 122,
    STAT_CHG_DEFENCE = 123,
    STAT_CHG_AGILITY = 124,
    STAT_CURSE = 125,
    STAT_FIRESHIELD = 126,
    STAT_ICESHIELD = 127,
    STAT_BUKIMI_HIKARI = 128,
    STAT_KOORITSUKI = 129,
    STAT_HALFMIGHT = 130,
    STAT_MIGAWARI = 131,
    STAT_TENCHI_KAMAE = 132,
    STAT_CHG_FOOL = 133,
    STAT_TUMBLER = 134,
    STAT_TREMBLE = 135,
    STAT_DIVINE_SPELL = 136,
    STAT_MASK_DONTACT = 151,
    STAT_MASK_MIRAGE = 152,
    STAT_MASK_BAD = 153,
    STAT_MASK_GOOD = 154,
    HP = 201,
    MAXHP = 202,
    MP = 203,
    MAXMP = 204,
    ATTACK = 205,
    ATTACK_DEF = 206,
    DIFFENCE = 207,
    DIFFENCE_DEF = 208,
    STATE_LOW = 209,
    TAME = 210,
    UNITID = 211,
    KYOUHU = 212,
    STAT_REGIST_TENSYON_RATE = 213,
    STAT_REGIST_TENSYON = 214,
    STAT_REGIST_ACT = 215,
    STAT_REGIST_100 = 251,
    STAT_REGIST_CINDER = 252,
    STAT_REGIST_SEAR = 253,
    STAT_REGIST_BURST = 254,
    STAT_REGIST_GALE = 255,
    STAT_REGIST_BOLT = 256,
    STAT_REGIST_RIME = 257,
    STAT_REGIST_MIRAGE = 258,
    STAT_REGIST_LULL = 259,
    STAT_REGIST_DOOM = 260,
    STAT_REGIST_SIPHON = 261,
    STAT_REGIST_HUSH = 262,
    STAT_REGIST_ADDLE = 263,
    STAT_REGIST_SOFTEN = 264,
    STAT_REGIST_SLACKENING = 265,
    STAT_REGIST_POISON = 266,
    STAT_REGIST_YASUMI = 267,
    STAT_REGIST_ODORIFUUJI = 268,
    STAT_REGIST_HONOO = 269,
    STAT_REGIST_HUBUKI = 270,
    STAT_REGIST_TATAKI = 271,
    STAT_REGIST_MAHI = 272,
    STAT_REGIST_GUNTAI = 273,
    STAT_REGIST_MIMICRY = 274,
    STAT_REGIST_SELFBLAST = 275,
    MOUDOKU = 301,
    MAHI = 302,
    NEMURI = 303,
    KONRAN = 304,
    BREATHWARD = 305,
    HUSH = 306,
    MIRAGE = 307,
    PATH1 = 308,
    EMPOWER = 309,
    HARDEN = 310,
    SOFTEN = 311,
    USE_DANCE = 312,
    NOTDANCE = 313,
    USE_FIRE_S = 314,
    STATE_FIRE_S = 315,
    USE_ICE_S = 316,
    STATE_ICE_S = 317,
    NOT_MOVE = 320,
    USEFIRE = 321,
    USEMASIC = 322,
    USEATTACK = 323,
    USEHEAL = 324,
    USEREVIVE = 325,
    TENSION_MAX = 326,
    TENSION_HIGH_IPPO = 327,
    TENSION_SUPER = 328,
    TENSION_LEVEL = 329,
    POISON = 330,
    USE_ITETHUKUHADOU = 331,
    HITRATE = 501,
    RESULT_DMG = 502,
    RESULT_RMG_RATE = 503,
    RESULT_KILL = 504,
    RESULT_DEATH = 505,
    RESULT_HEAL = 506,
    RESULT_HEAL_RATE = 507,
    RESULT_REVIVE = 508,
    RESULT_REVIVE_HP_RATE = 509,
    ADDSTATE = 510,
    SUBSTATE = 511,
    RESULT_MP_DMG = 512,
    RESULT_MP_HEAL = 513,
    ACTIONMP = 514,
    ACTIONMP_S = 515,
    RESULT_DEF_HENKA = 516,
    RESULT_AGI_HENKA = 517,
    RESULT_DEF_HENKA_RATE = 518,
    RESULT_AGI_HENKA_RATE = 519,
    RESULT_TAME_HENKA = 520,
    RESULT_SUPERHIGHTENSION = 521,
    RESULT_HP = 522,
    RESULT_HP_RATE = 523,
    RESULT_MP = 524,
    RESULT_MP_RATE = 525,
    RESULT_STATE_LOW = 526,
    RESULT_STATE_HIGH = 527,
    RESULT_TAME = 528,
    RESULT_DEF = 529,
    RESULT_AGI = 530,
    RESULT_JIBAKU = 531,
    ACTION_NORMAL = 532,
    ACTION_ID = 533,
    ACTION_HISTORY = 534,
    RESULT_MAX_KILL = 535,
    MAX = 536,
};
}  // namespace kx_playerai_value
using kx_playerai_value::KX_PLAYERAI_VALUE;

/// Evaluates one postfix expression of the party AI against the battle: numbers are pushed on a 32-slot stack,
/// operators pop their operands and push the result, function items push a battle value of the subject or of the
/// trial result, and sentences repeat their inside for each party member or enemy until enough of them satisfy it.
///
/// Nothing fails loudly: a push onto a full stack is dropped, an operator short of operands pushes nothing, an unknown
/// item does nothing, a value that cannot be had is pushed as 0. The outcome is the bottom slot.
class CCalcStack {
public:
    static constexpr int CALC_STACK_SIZE = 32;
    static constexpr int AI_OPERATOR_NUM = 15;
    static constexpr int AI_INFO_VALUE_NUM = 11;
    static constexpr int AI_PARAM_VALUE_NUM = 15;
    static constexpr int AI_PARAM_STATE_NUM = 31;
    static constexpr int AI_RESULT_VALUE_NUM = 35;
    // The kinds of flow step that offer actions.
    static constexpr int KX_PLAYERAI_PROGRESS_ACTION = 1;
    static constexpr int KX_PLAYERAI_PROGRESS_ADDLIST = 2;
    static constexpr int KX_PLAYERAI_PROGRESS_SELECT = 3;

    /// A value function: a value, an error (not pushed) or none (pushed as 0).
    using getfunc = std::optional<VARIANT_DATA> (CCalcStack::*)();
    /// An operator body: leaves its result in `tmp`.
    using calcfunc = void (CCalcStack::*)();

    /// The acting member's plain attack and the MP the action on trial costs it: set by the decision before it
    /// evaluates anything for the member or the action.
    static inline ACTION_LIST_E normal_action_id = ACTION_LIST_E::ATTACK;
    static inline int32_t ai_used_mp = 0;

    CCalcStack() = default;

    /// Evaluates the first `size` items (at most all of them) for the actor on the target, with the trial result of
    /// the action (null for a condition). The outcome is the stack's own bottom slot, valid until the next
    /// evaluation.
    const VARIANT_DATA& Calc(std::span<const VARIANT_DATA> items, int size, ACTION_CHAR_LIST* head,
                             ACTION_CHAR_LIST* actor, ACTION_CHAR_LIST* target, const brsCAction* trial);
    void Init();
    /// 1 when stored, 0 when the stack was full.
    int Push(const VARIANT_DATA& value);
    /// The top value, or an error value on an empty stack.
    VARIANT_DATA Pop();
    /// 1 when the item had its effect.
    int CalcToken(const VARIANT_DATA& item);
    /// 1 when a result was pushed.
    int CalcOperator(int code);
    void CallCalcFunc(int code);
    int SentenceCheck(int kind);
    std::optional<VARIANT_DATA> GetFunctionData(int id);
    std::optional<VARIANT_DATA> GetValueInfo(int id);
    std::optional<VARIANT_DATA> GetValueInfoStateID(int id);
    std::optional<VARIANT_DATA> GetValueInfoParamater(int id);
    std::optional<VARIANT_DATA> GetValueInfoActionResult(int id);
    std::optional<VARIANT_DATA> CallInfoFunc(int index);
    std::optional<VARIANT_DATA> CallParamFunc(int index);
    std::optional<VARIANT_DATA> CallStateParamFunc(int index);
    std::optional<VARIANT_DATA> CallResultFunc(int index);

    void CalcADD();
    void CalcSUB();
    void CalcMUL();
    void CalcDIV();
    void CalcAND();
    void CalcOR();
    void CalcXOR();
    void CalcLESSEQ();
    void CalcLESS();
    void CalcMOREEQ();
    void CalcMORE();
    void CalcEQ();
    void CalcNOT();
    void CalcPERCENT();

    // The value functions, by the names of the values (the two spare state slots share STATE_DUMMY).
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_PLAYER_NUM_DEAD();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_PLAYER_NUM_ALIVE();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_PLAYER_NUM();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_ENEMY_NUM_ALIVE();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_RAND();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_RAND_ACTION();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_PLAYER_MAX_ATTACK();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_ACTOR_ATTACK();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_ENEMY_MAX_ATTACK();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_ENEMY_MAX_DEFFENCE();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_EVENT();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_HP();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_MAXHP();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_MP();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_MAXMP();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_ATTACK();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_ATTACK_DEF();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_DEFFENCE();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_DEFFENCE_DEF();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_STATE_LOW();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_TAME();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_UNITID();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_KYOUHU();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_STAT_REGIST_TENSYON_RATE();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_STAT_REGIST_TENSYON();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_STAT_REGIST_ACT();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_MOUDOKU();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_MAHI();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_NEMURI();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_KONRAN();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_BREATHWARD();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_HUSH();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_MIRAGE();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_PATH1();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_EMPOWER();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_HARDEN();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_SOFTEN();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_USE_DANCE();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_NOTDANCE();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_USE_FIRE_S();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_STATE_FIRE_S();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_USE_ICE_S();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_STATE_ICE_S();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_STATE_DUMMY();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_NOT_MOVE();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_USEFIRE();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_USEMASIC();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_USEATTACK();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_USEHEAL();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_USEREVIVE();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_TENSION_MAX();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_TENSION_HIGH_IPPO();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_TENSION_SUPER();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_TENSION_LEVEL();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_POISON();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_USE_ITETHUKUHADOU();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_HITRATE();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_RESULT_DMG();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_RESULT_RMG_RATE();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_RESULT_KILL();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_RESULT_DEATH();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_RESULT_HEAL();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_RESULT_HEAL_RATE();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_RESULT_REVIVE();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_RESULT_REVIVE_HP_RATE();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_ADDSTATE();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_SUBSTATE();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_RESULT_MP_DMG();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_RESULT_MP_HEAL();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_ACTIONMP();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_ACTIONMP_S();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_RESULT_DEF_HENKA();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_RESULT_AGI_HENKA();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_RESULT_DEF_HENKA_RATE();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_RESULT_AGI_HENKA_RATE();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_RESULT_TAME_HENKA();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_RESULT_SUPERHIGHTENSION();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_RESULT_HP();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_RESULT_HP_RATE();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_RESULT_MP();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_RESULT_MP_RATE();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_RESULT_STATE_LOW();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_RESULT_STATE_HIGH();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_RESULT_TAME();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_RESULT_DEF();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_RESULT_AGI();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_RESULT_JIBAKU();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_ACTION_NORMAL();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_ACTION_ID();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_ACTION_HISTORY();
    std::optional<VARIANT_DATA> _PLAYERAI_VALUE_RESULT_MAX_KILL();

    VARIANT_DATA val1{0.0f}, val2{0.0f}, tmp{0.0f};
    int32_t stack_num = 0;
    std::array<VARIANT_DATA, CALC_STACK_SIZE> stack = MakeStack();
    std::span<const VARIANT_DATA> calcdata;
    int32_t calcdata_size = 0;
    int32_t calcdata_read = 0;
    // The trial result and its one record of a kind, and the target before and after it; the analysis owns them.
    const brsCAction* result = nullptr;
    const brsCDamage* dmg_rslt = nullptr;
    const brsCHeal* heal_rslt = nullptr;
    const brsCMpDamage* mpdmg_rslt = nullptr;
    const brsCMpHeal* mpheal_rslt = nullptr;
    const brsCTame* tame_rslt = nullptr;
    const brsCStatusOnOff* stsonoff_rslt = nullptr;
    const brsCDeath* death_rslt = nullptr;
    const brsCRevival* rev_rslt = nullptr;
    const brsCTargetInfo* b_info = nullptr;
    const brsCTargetInfo* a_info = nullptr;
    // Nodes of the acting lists, which the Battle AI owns.
    ACTION_CHAR_LIST* m_action_char_list = nullptr;
    ACTION_CHAR_LIST* pActChar = nullptr;
    ACTION_CHAR_LIST* pTargetChar = nullptr;
    /// The subject whose values function items read: the target unless a sentence moves it.
    ACTION_CHAR_LIST* pGetValChar = nullptr;
    AI_DATA_SENTENCE sentence_mode = AI_DATA_SENTENCE::NONE;
    int32_t sentence_start = 0;
    int32_t sentence_count = 0;
    BTL_CHARA_INFO* m_pGetCharInfo = nullptr;
    int32_t m_ValueID = 0;

private:
    static std::array<VARIANT_DATA, CALC_STACK_SIZE> MakeStack() {
        std::array<VARIANT_DATA, CALC_STACK_SIZE> slots;
        slots.fill(VARIANT_DATA(0.0f));
        return slots;
    }
    BTL_CHARA_INFO* ActorInfo() const;
    /// The subject's node after `node` that a PARTY or ENEMY sentence visits next.
    ACTION_CHAR_LIST* NextSentenceSubject(ACTION_CHAR_LIST* node) const;
    void CloseSentence();
    // Helpers of the value functions.
    std::optional<VARIANT_DATA> AbilityByFlag(uint32_t effect_flags);
    std::optional<VARIANT_DATA> AbilityByType(int effect_type);
    int TrialDamage();
};

}  // namespace kx
