/*
 * Evaluates the party AI's formulas, which are token lists in postfix order, on a small value
 * stack. `Calc` resets all state and feeds the tokens to `CalcToken`, which pushes constants,
 * applies operators to the topmost values, or reads a figure about a character or a trial result.
 * Sentence tokens change whose figures are read and can send the reading position back, so that
 * one stretch of tokens runs once for each party member or monster. The character being read, the
 * open sentence and the reading position are members that persist between tokens.
 */
#include "battle/ai/player_ai_calc_stack.hpp"

#include "battle/action/result/brs_action.hpp"
#include "battle/ai/kx_player_ai.hpp"
#include "battle/core/kx_battle.hpp"
#include "engine/core/numbers.hpp"

namespace kx {
namespace {

using SENTENCE = AI_DATA_SENTENCE;

constexpr int kMonsterSide = 1;

// Marks a missing operand or character. It differs from an unknown id, which is read as `kZero`.
const VARIANT_DATA kError{};
const VARIANT_DATA kZero{0};

bool IsNumber(const VARIANT_DATA& v) { return v.isValue(); }
// Truth values are the integers 1 and 0, so a formula can go on calculating with them.
VARIANT_DATA Truth(bool value) { return VARIANT_DATA(value ? 1 : 0); }
const char* Kind(const VARIANT_DATA& v) { return v.isInt() ? "I" : "F"; }

// The operator bodies by code; entry 0 is no operator.
constexpr std::array<CCalcStack::calcfunc, CCalcStack::AI_OPERATOR_NUM> kOperators = {
    nullptr,
    &CCalcStack::CalcADD,
    &CCalcStack::CalcSUB,
    &CCalcStack::CalcMUL,
    &CCalcStack::CalcDIV,
    &CCalcStack::CalcAND,
    &CCalcStack::CalcOR,
    &CCalcStack::CalcXOR,
    &CCalcStack::CalcLESSEQ,
    &CCalcStack::CalcLESS,
    &CCalcStack::CalcMOREEQ,
    &CCalcStack::CalcMORE,
    &CCalcStack::CalcEQ,
    &CCalcStack::CalcNOT,
    &CCalcStack::CalcPERCENT,
};

/// Living, present members of a side (0 the party, 1 the monsters), or of the heroes' group alone.
int CountLiving(bool heroes_group_only) {
    // Supplies the divisor for thresholds given as a share. The party is counted by the heroes'
    // group, the monsters by their side.
    CBattleCharaMan& slots = kx_battle::btlChrMan();
    return heroes_group_only
               ? slots.ChooseGroup(static_cast<int>(GROUP_ID::HEROES), {}, CBattleCharaMan::CBATTLE_CHARA_MAN, true,
                                   false, false, -1, false)
               : slots.ChooseSide(kMonsterSide, {}, CBattleCharaMan::CBATTLE_CHARA_MAN, true, false, false, -1, false);
}

}  // namespace

// Returns a reference into this object's stack, so the value has to be read before the next
// evaluation. Without a trial the result pointers stay null and result figures read as 0.
const VARIANT_DATA& CCalcStack::Calc(std::span<const VARIANT_DATA> items, int size, ACTION_CHAR_LIST* head,
                                     ACTION_CHAR_LIST* actor, ACTION_CHAR_LIST* target, const brsCAction* trial) {
    Init();
    calcdata = items;
    calcdata_size = std::clamp(size, 0, static_cast<int>(items.size()));
    m_action_char_list = head;
    pActChar = actor;
    pTargetChar = target;
    pGetValChar = target;
    if (trial) {
        result = trial;
        b_info = &trial->GetBeforeInfo();
        a_info = &trial->GetAfterInfo();
        dmg_rslt = trial->GetDamageResult();
        heal_rslt = trial->GetHealResult();
        mpdmg_rslt = trial->GetMpDamageResult();
        mpheal_rslt = trial->GetMpHealResult();
        tame_rslt = trial->GetTameResult();
        stsonoff_rslt = trial->GetStatusOnOffResult();
        death_rslt = trial->GetDeathResult();
        rev_rslt = trial->GetRevivalResult();
    }
    // The position is a member because `SentenceCheck` moves it back to repeat a sentence. The
    // status returned by a token is ignored, so a failing token does not stop the formula.
    for (calcdata_read = 0; calcdata_read < calcdata_size; ++calcdata_read) {
        CalcToken(calcdata[static_cast<size_t>(calcdata_read)]);
    }
    // The bottom slot holds the answer of a formula that reduces to one value; an empty formula
    // gives the 0 that `Init` put there.
    return stack[0];
}

void CCalcStack::Init() {
    val1 = val2 = tmp = VARIANT_DATA(0.0f);
    stack.fill(VARIANT_DATA(0.0f));
    stack_num = 0;
    calcdata = {};
    calcdata_size = calcdata_read = 0;
    result = nullptr;
    dmg_rslt = nullptr;
    heal_rslt = nullptr;
    mpdmg_rslt = nullptr;
    mpheal_rslt = nullptr;
    tame_rslt = nullptr;
    stsonoff_rslt = nullptr;
    death_rslt = nullptr;
    rev_rslt = nullptr;
    b_info = a_info = nullptr;
    m_action_char_list = pActChar = pTargetChar = pGetValChar = nullptr;
    sentence_mode = SENTENCE::NONE;
    sentence_start = sentence_count = 0;
    m_pGetCharInfo = nullptr;
    m_ValueID = 0;
}

// A full stack drops the value and returns 0.
int CCalcStack::Push(const VARIANT_DATA& value) {
    if (stack_num >= CALC_STACK_SIZE) return 0;
    stack[static_cast<size_t>(stack_num++)] = value;
    return 1;
}

// Clears the slot it takes from, so that a stack emptied again reads as 0 at the bottom and not as
// an old operand.
VARIANT_DATA CCalcStack::Pop() {
    if (stack_num <= 0) return kError;
    VARIANT_DATA& slot = stack[static_cast<size_t>(--stack_num)];
    const VARIANT_DATA top = slot;
    slot = VARIANT_DATA(0.0f);
    return top;
}

int CCalcStack::CalcToken(const VARIANT_DATA& item) {
    m_ValueID = item.GetID();
    switch (item.GetType()) {
        case AI_DATA_TYPE::INT:
        case AI_DATA_TYPE::FLOAT: return Push(item);
        case AI_DATA_TYPE::OPERATOR: return CalcOperator(m_ValueID);
        case AI_DATA_TYPE::FUNCTION: {
            // Three outcomes: an error pushes nothing, an empty optional pushes 0, and a value is
            // pushed as it is.
            const std::optional<VARIANT_DATA> value = GetFunctionData(m_ValueID);
            if (value && value->isError()) return 0;
            return Push(value.value_or(kZero));
        }
        case AI_DATA_TYPE::SENTENCE: return SentenceCheck(m_ValueID);
        default: return 0;
    }
}

int CCalcStack::CalcOperator(int code) {
    if (code < AI_DATA_OPERATOR::ADD || code > AI_DATA_OPERATOR::PERCENT) return 0;
    // The right operand lies on top: the tokens 7, 2, SUB give `val2` 2 and `val1` 7, hence 5. If
    // it is no number, the left operand is not popped.
    val2 = Pop();
    if (!IsNumber(val2)) return 0;
    // NOT and PERCENT take one operand and leave the value beneath it for a later operator.
    if (code != AI_DATA_OPERATOR::NOT && code != AI_DATA_OPERATOR::PERCENT) {
        val1 = Pop();
        if (!IsNumber(val1)) return 0;
    }
    CallCalcFunc(code);
    // Pushes before testing, so an error result also takes up a slot, and the 0 returned reports
    // it.
    return Push(tmp) && !tmp.isError() ? 1 : 0;
}

void CCalcStack::CallCalcFunc(int code) {
    if (code > 0 && engine::HasIndex(kOperators, code)) (this->*kOperators[static_cast<size_t>(code)])();
}

namespace {
void Trace(const char* sign, const VARIANT_DATA& r, const VARIANT_DATA& a, const VARIANT_DATA& b) {
    kx_player_ai::AI_PRINTF("AI: CALC (", Kind(r), ")", r.GetFloat(), " = (", Kind(a), ")", a.GetFloat(), " ", sign,
                            " (", Kind(b), ")", b.GetFloat());
}
}  // namespace

// The calculation is the assignment inside the argument, here and in the operators below. It runs
// before `Trace` is entered, so taking out the trace call would take the result with it.
void CCalcStack::CalcADD() { Trace("+", tmp = val1 + val2, val1, val2); }
void CCalcStack::CalcSUB() { Trace("-", tmp = val1 - val2, val1, val2); }
void CCalcStack::CalcMUL() { Trace("*", tmp = val1 * val2, val1, val2); }
void CCalcStack::CalcDIV() { Trace("/", tmp = val1 / val2, val1, val2); }
// Both operands were evaluated and popped beforehand, so nothing is short-circuited.
void CCalcStack::CalcAND() { Trace("&&", tmp = Truth(val1.GetFloat() != 0.0f && val2.GetFloat() != 0.0f), val1, val2); }
void CCalcStack::CalcOR() { Trace("||", tmp = Truth(val1.GetFloat() != 0.0f || val2.GetFloat() != 0.0f), val1, val2); }
// Compares truth and not bits: 2 XOR 3 is 0, because both count as true.
void CCalcStack::CalcXOR() {
    Trace("XOR", tmp = Truth((val1.GetFloat() != 0.0f) != (val2.GetFloat() != 0.0f)), val1, val2);
}
void CCalcStack::CalcLESSEQ() { Trace("<=", tmp = Truth(val1 <= val2), val1, val2); }
void CCalcStack::CalcLESS() { Trace("<", tmp = Truth(val1 < val2), val1, val2); }
void CCalcStack::CalcMOREEQ() { Trace(">=", tmp = Truth(val1 >= val2), val1, val2); }
void CCalcStack::CalcMORE() { Trace(">", tmp = Truth(val1 > val2), val1, val2); }
void CCalcStack::CalcEQ() { Trace("==", tmp = Truth(val1 == val2), val1, val2); }

void CCalcStack::CalcNOT() {
    tmp = Truth(val2.GetFloat() == 0.0f);
    kx_player_ai::AI_PRINTF("AI: CALC (", Kind(tmp), ")", tmp.GetFloat(), " = !(", Kind(val2), ")", val2.GetFloat());
}

// 50 becomes -0.5, which `SentenceCheck` reads as at least half of the living.
void CCalcStack::CalcPERCENT() {
    // A negative share: the sign tells a sentence's threshold that it is a share and not a count.
    tmp = VARIANT_DATA(val2.GetFloat() / -100.0f);
    kx_player_ai::AI_PRINTF("AI: CALC (", Kind(tmp), ")", tmp.GetFloat(), " = (", Kind(val2), ")", val2.GetFloat(),
                            " / 100");
}

BTL_CHARA_INFO* CCalcStack::ActorInfo() const { return pActChar ? pActChar->pCharInfo : nullptr; }

// Given the list head it finds the first subject, given the current subject the one that follows.
// The party search is for living members. Other kinds of sentence have no successor.
ACTION_CHAR_LIST* CCalcStack::NextSentenceSubject(ACTION_CHAR_LIST* node) const {
    if (sentence_mode == SENTENCE::PARTY) return kx_player_ai::SearchAlivePlayerCharacter(node);
    if (sentence_mode == SENTENCE::ENEMY) return kx_player_ai::SearchEnemyCharacter(node);
    return nullptr;
}

void CCalcStack::CloseSentence() {
    pGetValChar = pTargetChar;
    sentence_mode = SENTENCE::NONE;
}

// The same kind of token opens and closes a sentence: while one is open, the next sentence token
// closes it whatever its kind, so sentences cannot be nested. For PARTY and ENEMY the tokens
// between must leave a threshold and then a condition on the stack in each pass, since both are
// popped every time.
int CCalcStack::SentenceCheck(int kind) {
    if (sentence_mode <= SENTENCE::NONE) {
        // Kinds beyond the enumeration open nothing: their closing could never move on and would loop for ever.
        if (kind <= SENTENCE::NONE || kind > SENTENCE::TARGET) return 1;
        sentence_count = 0;
        sentence_mode = static_cast<SENTENCE>(kind);
        // Remembers the opening token itself. After a jump back, the loop in `Calc` steps past it,
        // so the body repeats without resetting the count.
        sentence_start = calcdata_read;
        switch (sentence_mode) {
            case SENTENCE::PARTY:
            case SENTENCE::ENEMY: pGetValChar = NextSentenceSubject(m_action_char_list); break;
            case SENTENCE::ACTOR: pGetValChar = pActChar; break;
            case SENTENCE::TARGET: pGetValChar = pTargetChar; break;
            default: break;
        }
        return 1;
    }
    // These run once and push no verdict; whatever the body calculated stays on the stack.
    if (sentence_mode == SENTENCE::ACTOR || sentence_mode == SENTENCE::TARGET) {
        CloseSentence();
        return 1;
    }
    ACTION_CHAR_LIST* next = pGetValChar ? NextSentenceSubject(pGetValChar) : nullptr;
    const int living = CountLiving(sentence_mode == SENTENCE::PARTY);
    const VARIANT_DATA condition = Pop();
    const VARIANT_DATA threshold = Pop();
    // Counts the subjects for whom the condition held, across the repeated passes.
    if (condition.GetFloat() != 0.0f) ++sentence_count;
    // A threshold of 0 or more is a head count: with 2, the second match settles it. A negative
    // one is a share: -0.5 with four living needs two matches, as 2 / 4 reaches 0.5.
    const float need = threshold.GetFloat();
    const bool met = need >= 0.0f ? sentence_count >= threshold.GetInt()
                                  : static_cast<float>(sentence_count) / static_cast<float>(living) >= -need;
    // Ends as soon as the threshold is reached, without visiting the remaining subjects. The 0 is
    // pushed after the last subject has failed to reach it.
    if (met) {
        Push(VARIANT_DATA(1));
        CloseSentence();
    } else if (next) {
        pGetValChar = next;
        calcdata_read = sentence_start;
    } else {
        Push(VARIANT_DATA(0));
        CloseSentence();
    }
    return 1;
}

// The id's range selects the family: up to 99 general figures, up to 199 status bits, up to 399
// character parameters, and above that trial results. With no current subject, the actor is read.
std::optional<VARIANT_DATA> CCalcStack::GetFunctionData(int id) {
    ACTION_CHAR_LIST* subject = pGetValChar ? pGetValChar : pActChar;
    m_pGetCharInfo = subject ? subject->pCharInfo : nullptr;
    if (id <= 99) return GetValueInfo(id);
    if (id <= 199) return GetValueInfoStateID(id);
    if (id <= 399) return GetValueInfoParamater(id);
    return GetValueInfoActionResult(id);
}

// A missing character is an error here, so nothing is pushed, whereas an id outside the table
// reads as 0.
std::optional<VARIANT_DATA> CCalcStack::GetValueInfo(int id) {
    if (!m_pGetCharInfo || !ActorInfo()) return kError;
    if (id < KX_PLAYERAI_VALUE::PLAYER_NUM_DEAD || id >= KX_PLAYERAI_VALUE::PLAYER_NUM_DEAD + AI_INFO_VALUE_NUM) {
        return std::nullopt;
    }
    return CallInfoFunc(id - KX_PLAYERAI_VALUE::PLAYER_NUM_DEAD);
}

std::optional<VARIANT_DATA> CCalcStack::GetValueInfoStateID(int id) {
    // A status id becomes the value of its bit: 103 gives 2 to the power 3, which is 8. Ids from
    // 132 start again at bit 0, so 134 gives 4 and the number alone does not tell the two ranges
    // apart. Powers of two are exact in a float.
    if (id >= KX_PLAYERAI_VALUE::STAT_DEATH && id <= 131) return VARIANT_DATA(std::ldexp(1.0f, id - 100));
    if (id >= 132 && id <= KX_PLAYERAI_VALUE::STAT_DIVINE_SPELL) return VARIANT_DATA(std::ldexp(1.0f, id - 132));
    if (id >= KX_PLAYERAI_VALUE::STAT_MASK_DONTACT && id <= KX_PLAYERAI_VALUE::STAT_MASK_GOOD)
        return VARIANT_DATA(2.0f);
    return std::nullopt;
}

// Each of the three ranges is turned into an offset from its first id, so the order of the ids has
// to match the order of the tables and resistances behind them.
std::optional<VARIANT_DATA> CCalcStack::GetValueInfoParamater(int id) {
    if (!m_pGetCharInfo) return std::nullopt;
    if (id >= KX_PLAYERAI_VALUE::HP && id < KX_PLAYERAI_VALUE::HP + AI_PARAM_VALUE_NUM) {
        return CallParamFunc(id - KX_PLAYERAI_VALUE::HP);
    }
    if (id >= KX_PLAYERAI_VALUE::STAT_REGIST_100 && id <= KX_PLAYERAI_VALUE::STAT_REGIST_SELFBLAST) {
        return VARIANT_DATA(m_pGetCharInfo->GetSpellDefence(id - KX_PLAYERAI_VALUE::STAT_REGIST_100));
    }
    if (id >= KX_PLAYERAI_VALUE::MOUDOKU && id < KX_PLAYERAI_VALUE::MOUDOKU + AI_PARAM_STATE_NUM) {
        return CallStateParamFunc(id - KX_PLAYERAI_VALUE::MOUDOKU);
    }
    return std::nullopt;
}

std::optional<VARIANT_DATA> CCalcStack::GetValueInfoActionResult(int id) {
    // Condition formulas run by `CPlayerAI2::Judge` have no trial, so these figures read as 0
    // there.
    if (!result) return std::nullopt;
    if (id < KX_PLAYERAI_VALUE::HITRATE || id >= KX_PLAYERAI_VALUE::HITRATE + AI_RESULT_VALUE_NUM) return std::nullopt;
    return CallResultFunc(id - KX_PLAYERAI_VALUE::HITRATE);
}

}  // namespace kx
