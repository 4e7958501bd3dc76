/*
 * Narrows the entries of the side order to the combatants an action may be aimed at, then writes a
 * combatant, a group or a side into the actor's target fields. SecondCheck stores the actor, marks
 * the entries afresh and jumps through a member table to the check the action names for that
 * intelligence. Filters clear marks and choosers draw from what is left. They share m_pOwn, the
 * marks on the list nodes and the counts per group, which must agree with the marks because the
 * draws are sized by them. Each filter overwrites the saved marks, so only the last one can be
 * undone.
 */
#include "battle/ai/second_check.hpp"

#include "battle/ai/monster_ai.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/monster_param.hpp"
#include "port/c_runtime.hpp"

// The second-check dispatch, the first checks, the candidate marks with their filters and counts, and the choosers
// of a target. The checks themselves live in second_check_status.cpp and second_check_call.cpp.

namespace kx {

using namespace ai_param;
using namespace kx_monster_ai;

namespace {

constexpr int kGroups = 6;
/// The side order's tail key; a walk stops there.
constexpr uint16_t kTailKey = 0xFFFF;
/// The lowest-HP searches start above every HP they may find.
constexpr int kHpSearchStart = 65536;
/// Spell defence of Soften at which the spell no longer works.
constexpr int kSoftenUseless = 2;
/// Tension levels: 4 is the highest.
constexpr int kTensionTop = 3, kTensionNearTop = 2;

// The upper byte of the key is the group: 0x0203 gives group 2.
int GroupOfKey(uint16_t key) { return key >> 8; }

// Guards the count arrays. An entry outside the range can still carry a mark, but it is never
// counted.
bool InGroups(int group) { return group >= 0 && group < kGroups; }

bool OnPlayerSide(const BTL_CHARA_INFO& chara) {
    return chara.group_id == GROUP_ID::HEROES || chara.group_id == GROUP_ID::NPC;
}

// False for an entry without a combatant, so a filter that must erase such entries needs a further
// test.
bool Vanished(const ACTION_CHAR_LIST& node) { return node.pCharInfo && node.pCharInfo->extinction; }

}  // namespace

namespace kx_second_check {

// Works in 1/256 steps and rounds at the end. Power 100 against defence 40 gives a spread of 20480
// and a half of 10240, which is above 1600, so the result is 40. Against defence 190 the half is
// only 640, so 800 is used and the result is 3. From defence 200, twice the power, the result is
// 1.
int EstimateAttackDamage(int power, int defence) {
    const int32_t spread = 256 * power - ((256 * defence) >> 1);
    if (spread <= 0) return 1;
    const int32_t half = spread >> 1;
    const int32_t estimate = half > 16 * power ? half : 8 * power;
    return (estimate + 128) >> 8;
}

int WildmagicRow(float draw, int target_side) {
    // The monster side draws from a shorter range: a draw of 0.8 scales to 7.2 there and to 9.6
    // for the other side.
    const float rows = target_side == CMonsterAI::_monsterSide ? 9.0f : 12.0f;
    return engine::ToInt(draw * rows);
}

std::optional<WildmagicEffect> WildmagicRowEffect(int row) {
    using D = TARGET_DIR;
    // The row number is the index, so the order counts: the last three entries are those beyond
    // the nine rows of the monster side. Inserting or moving a row changes what both sides can
    // draw.
    static constexpr std::array<WildmagicEffect, 12> kRows{{
        {ACTION_LIST_E::WILDMAGIC_ALLFULLMEND, D::BOTH},
        {ACTION_LIST_E::WILDMAGIC_BIG_LULL, D::BOTH},
        {ACTION_LIST_E::WILDMAGIC_MP_0, D::BOTH},
        {ACTION_LIST_E::WILDMAGIC_YAMABIKO, D::NONE},
        {ACTION_LIST_E::WILDMAGIC_BACK_TO_BEGIN, D::BOTH},
        {ACTION_LIST_E::WILDMAGIC_ALL_FULLMEND_RELIFE, D::SIDE},
        {ACTION_LIST_E::WILDMAGIC_ALL_RELIFE, D::BOTH},
        {ACTION_LIST_E::WILDMAGIC_MP_KAIFUKU, D::BOTH},
        {ACTION_LIST_E::WILDMAGIC_RYUSEI, D::BOTH},
        {ACTION_LIST_E::WILDMAGIC_KUDAKECHIRU, D::ENEMY},
        {ACTION_LIST_E::WILDMAGIC_ALL_TENSHION_MAX, D::SIDE},
        {ACTION_LIST_E::WILDMAGIC_TEAM_YOBI, D::SIDE},
    }};
    if (!engine::HasIndex(kRows, row)) return std::nullopt;
    return kRows[static_cast<size_t>(row)];
}

// Subtracts the chances in turn until the draw is used up. With chances 40, 30, 20, 10, 0 and a
// draw of 75, the remainders are 35, 5 and -15, which gives position 2.
int SpecialTargetPosition(std::span<const uint8_t, 5> chances, int draw, int candidates) {
    int position = 0;
    for (; position < static_cast<int>(chances.size()); ++position) {
        draw -= chances[static_cast<size_t>(position)];
        if (draw <= 0) break;
    }
    // The loop can end at 5, one past the last chance, or beyond the candidates, so the position
    // is cut to the last candidate. With no candidates the result is -1.
    return std::min(position, candidates - 1);
}

}  // namespace kx_second_check

// ---- Dispatch and first checks ----

int CMonsterAI::SecondCheck(BTL_CHARA_INFO* chara, int intelligence) {
    // Runs before the null test, so a call without an actor also clears the previous actor and
    // rebuilds the marks.
    _2ndchk_Init(chara);
    if (!chara) return 0;
    // The record has one number per intelligence 0 to 2; any other value, as a monster record may carry, is FOOL.
    if (intelligence < INTELLIGENCE::FOOL || intelligence > INTELLIGENCE::GOD) intelligence = INTELLIGENCE::FOOL;
    const ACTION_DATA* action = chara->ai_params.p_action_data;
    // The number indexes the table of member functions. A missing action, or a number past the
    // table's end, leads to entry 0.
    int slot = action ? action->secondChk[static_cast<size_t>(intelligence)] : 0;
    if (slot >= SECOND_CHECK_COUNT) slot = 0;
    return (this->*afnSecondChk[static_cast<size_t>(slot)])();
}

// Judges by the actor's real state: 0 when the MP, the silencing status or the dance-related
// statuses rule the action out, otherwise 1. With no actor or action there is nothing to rule out,
// and the answer is 1.
int CMonsterAI::_1stchk_god(BTL_CHARA_INFO* chara) {
    if (!chara || !chara->ai_params.p_action_data) return 1;
    const ACTION_DATA& action = *chara->ai_params.p_action_data;
    // MP equal to the cost is enough; only a higher cost refuses.
    if (_g_getUseMP(chara, action.usedMP) > _g_getCurrentMP(chara)) return 0;
    const int64_t status = _g_getCurrentStatus(chara);
    if ((action.effect_flags & kx_action_data::EFFECT_ACTION_HUSH) && (status & BTL_STATUS_HUSH)) return 0;
    if ((action.effect_flags & kx_action_data::EFFECT_ACTION_ODORIFUUJI) &&
        (status & (BTL_STATUS_ODORIFUUJI | BTL_STATUS_TREMBLE)))
        return 0;
    return 1;
}

// Consults _1stchk_god only if a battle flag for an obstacle that concerns this action is set.
// Without such a flag the answer is 1, even when the real state would forbid the action.
int CMonsterAI::_1stchk_man(BTL_CHARA_INFO* chara) {
    if (!chara || !chara->ai_params.p_action_data) return 1;
    const uint32_t effects = chara->ai_params.p_action_data->effect_flags;
    const uint32_t learned = chara->ai_params.battleFlags;
    if ((effects & kx_action_data::EFFECT_ACTION_HUSH) &&
        (learned & (BATTLE_FLAGS_NG_HUSH | BATTLE_FLAGS_NG_FIZZLEZONE | BATTLE_FLAGS_NG_MP)))
        return _1stchk_god(chara);
    if ((effects & kx_action_data::EFFECT_ACTION_ODORIFUUJI) &&
        (learned & (BATTLE_FLAGS_NG_ODORIFUUJI | BATTLE_FLAGS_NG_MP)))
        return _1stchk_god(chara);
    if (learned & BATTLE_FLAGS_NG_MP) return _1stchk_god(chara);
    return 1;
}

// ---- Marks and counts ----

namespace {

/// Calls `visit` on every entry of the side order, from the first after the head to the last before the tail.
template <class Visit>
void WalkSideOrder(const ACTION_CHAR_LIST& head, Visit visit) {
    // The next pointer is read after the visit, so `visit` may change marks but must not unlink or
    // relink the node it is given.
    for (ACTION_CHAR_LIST* node = head.nextQueue; node && node->priorityQueue != kTailKey; node = node->nextQueue)
        visit(*node);
}

}  // namespace

template <class Erases>
void CMonsterAI::EraseMarks(Erases erases) {
    // The counts are rebuilt from zero on each pass, which keeps them in step with the marks
    // whatever the filter does.
    m_cChar.fill(0);
    WalkSideOrder(m_head, [&](ACTION_CHAR_LIST& node) {
        // Saved for unmarked entries too. Otherwise an entry erased by an earlier filter would
        // return when a later one is undone.
        node.mark_prev = node.mark;
        if (node.mark && erases(node)) node.mark = false;
        const int group = GroupOfKey(node.priorityQueue);
        if (node.mark && InGroups(group)) ++m_cChar[static_cast<size_t>(group)];
    });
}

void CMonsterAI::_2ndchk_Init(BTL_CHARA_INFO* chara) {
    m_pOwn = chara;
    _markAllChar();
}

void CMonsterAI::_markAllChar() {
    m_cChar.fill(0);
    m_cCharExist.fill(0);
    m_cCharAlive.fill(0);
    const ACTION_DATA* action = m_pOwn ? m_pOwn->ai_params.p_action_data : nullptr;
    // ALLOW_STANDBY is tested as a bit, so it also works when specialSelect carries other bits.
    // Without an actor or action, standby combatants stay out.
    const bool standby_allowed =
        action && (static_cast<uint8_t>(action->specialSelect) & static_cast<uint8_t>(TARGET_SP_SELECT::ALLOW_STANDBY));
    WalkSideOrder(m_head, [&](ACTION_CHAR_LIST& node) {
        const bool standby = node.pCharInfo && node.pCharInfo->is_standby;
        if (node.killRequest || node.firstPriority || Vanished(node) || (standby && !standby_allowed)) {
            // Clearing both flags keeps an excluded entry out of reach of _undoMarks as well.
            node.mark = node.mark_prev = false;
            return;
        }
        node.mark = node.mark_prev = true;
        const int group = GroupOfKey(node.priorityQueue);
        if (!InGroups(group)) return;
        ++m_cChar[static_cast<size_t>(group)];
        ++m_cCharExist[static_cast<size_t>(group)];
        // The alive and existing counts are set only here. Filters do not touch them, so they
        // describe the field as it was at the start of the check.
        if (_isAlivePlayerSide(&node) || _isAliveMonsterSide(&node)) ++m_cCharAlive[static_cast<size_t>(group)];
    });
}

void CMonsterAI::_undoMarks() {
    m_cChar.fill(0);
    WalkSideOrder(m_head, [&](ACTION_CHAR_LIST& node) {
        // mark_prev is left alone, so a second call gives the same marks and does not go back a
        // further step. A combatant that has vanished since the save is not marked again.
        node.mark = !Vanished(node) && node.mark_prev;
        const int group = GroupOfKey(node.priorityQueue);
        if (node.mark && InGroups(group)) ++m_cChar[static_cast<size_t>(group)];
    });
}

int CMonsterAI::_getSide() const {
    if (!m_pOwn) return _playerSide;
    // ENEMY means the side opposite the actor: a hero then gets the monster side and a monster the
    // player side. With another direction each gets its own side.
    const bool enemy = m_pOwn->ai_params.direction == TARGET_DIR::ENEMY;
    const bool monster = !OnPlayerSide(*m_pOwn);
    return enemy != monster ? _monsterSide : _playerSide;
}

namespace {

struct GroupRange {
    int first, last;
};

// Groups 0 and 1 form the player side and 2 to 5 the monster side. Both bounds are inclusive, as
// the loops with `<=` expect.
GroupRange SideGroups(int side) { return side == CMonsterAI::_monsterSide ? GroupRange{2, 5} : GroupRange{0, 1}; }

}  // namespace

int CMonsterAI::_getTargetCharCount(CHAR_E kind) const {
    // MARK ends up at m_cChar, the one set of counts that follows the filters.
    const auto& counts = kind == EXIST ? m_cCharExist : kind == ALIVE ? m_cCharAlive : m_cChar;
    const GroupRange groups = SideGroups(_getSide());
    int total = 0;
    for (int group = groups.first; group <= groups.last; ++group) total += counts[static_cast<size_t>(group)];
    return total;
}

int CMonsterAI::_getTargetGroupCount(CHAR_E kind) const {
    const auto& counts = kind == EXIST ? m_cCharExist : kind == ALIVE ? m_cCharAlive : m_cChar;
    const GroupRange groups = SideGroups(_getSide());
    int total = 0;
    // Adds the comparison itself, so a group with three marked members counts as 1.
    for (int group = groups.first; group <= groups.last; ++group) total += counts[static_cast<size_t>(group)] > 0;
    return total;
}

int CMonsterAI::_isFoundChar(GROUP_ID group_id, int group_list_id) const {
    for (const ACTION_CHAR_LIST* node = m_head.nextQueue; node && node->priorityQueue != kTailKey;
         node = node->nextQueue) {
        // An entry erased by a filter is not found, even if its combatant is still in the battle.
        if (node->mark && node->pCharInfo && node->pCharInfo->group_id == group_id &&
            node->pCharInfo->group_list_id == group_list_id)
            return 1;
    }
    return 0;
}

int CMonsterAI::_getPlayerSideLevel() const {
    constexpr int kHeroUnit = 1000;
    int level = 1;
    for (const ACTION_CHAR_LIST* node = m_head.nextQueue; node && node->priorityQueue != kTailKey;
         node = node->nextQueue) {
        if (!node->alive || !node->pCharInfo || node->pCharInfo->group_id != GROUP_ID::HEROES) continue;
        // A living unit 1000 settles the level at once, even if a higher one was seen earlier in
        // the walk. Without it the highest living member of HEROES counts, and with nobody the
        // result is 1.
        if (node->pCharInfo->unit_id == kHeroUnit) return _g_getLevel(node->pCharInfo);
        level = std::max(level, _g_getLevel(node->pCharInfo));
    }
    return level;
}

int CMonsterAI::_getLimitDefence(const BTL_CHARA_INFO* chara) const { return chara->GetDefenceLimit(); }
int CMonsterAI::_getLimitAgility(const BTL_CHARA_INFO* chara) const { return chara->GetAgilityLimit(); }

// ---- Filters ----
// Each erases a marked entry when its test holds; most also erase a vanished combatant. An entry without a
// combatant reads as erased by every test that needs one.

void CMonsterAI::_eraseDeadTargetSide() {
    const bool monsters = _getSide() == _monsterSide;
    EraseMarks([&](const ACTION_CHAR_LIST& node) {
        // Only the target side's own test is asked, so an entry it does not accept loses its mark,
        // whichever group it is in.
        return Vanished(node) || !(monsters ? _isAliveMonsterSide(&node) : _isAlivePlayerSide(&node));
    });
}

void CMonsterAI::_eraseAliveTargetSide() {
    const bool monsters = _getSide() == _monsterSide;
    EraseMarks([&](const ACTION_CHAR_LIST& node) {
        return Vanished(node) || !(monsters ? _isDeadMonsterSide(&node) : _isDeadPlayerSide(&node));
    });
}

void CMonsterAI::_eraseTargetSide() {
    const bool monsters = _getSide() == _monsterSide;
    EraseMarks([&](const ACTION_CHAR_LIST& node) {
        const bool present = monsters ? _isAliveMonsterSide(&node) || _isDeadMonsterSide(&node)
                                      : _isAlivePlayerSide(&node) || _isDeadPlayerSide(&node);
        return Vanished(node) || !present;
    });
}

void CMonsterAI::_eraseMyself() {
    // Compares pointers. With no actor set, m_pOwn is null and the entries without a combatant are
    // the ones that match.
    EraseMarks([&](const ACTION_CHAR_LIST& node) { return node.pCharInfo == m_pOwn; });
}

void CMonsterAI::_eraseGroup(int iGroup) {
    EraseMarks(
        [&](const ACTION_CHAR_LIST& node) { return Vanished(node) || GroupOfKey(node.priorityQueue) == iGroup; });
}

namespace {

/// A filter over one combatant's values: erases an entry without a combatant, and, with `vanished_too`, a
/// vanished one.
template <class Test>
auto ByChara(bool vanished_too, Test test) {
    // Captures by value, since the returned filter outlives this call. What `test` itself holds by
    // reference must last until EraseMarks returns.
    return [=](const ACTION_CHAR_LIST& node) {
        if (!node.pCharInfo) return true;
        return (vanished_too && node.pCharInfo->extinction) || test(*node.pCharInfo);
    };
}

}  // namespace

void CMonsterAI::_eraseStatusOn(int64_t status) {
    // The actor keeps its mark when the status is SPELLMIRROR, even if it has that status itself.
    const bool spare_actor = status == BTL_STATUS_SPELLMIRROR;
    EraseMarks(ByChara(true, [&](const BTL_CHARA_INFO& chara) {
        if (spare_actor && &chara == m_pOwn) return false;
        return (_g_getCurrentStatus(&chara) & status) != 0;
    }));
}

void CMonsterAI::_eraseStatusOff(int64_t status) {
    EraseMarks(ByChara(true, [&](const BTL_CHARA_INFO& chara) { return (_g_getCurrentStatus(&chara) & status) == 0; }));
}

namespace {

bool HasSubstatus(const BTL_CHARA_INFO& chara, int status_id, int substatus_id) {
    // The substatus is compared only while the status bit is set, so a value stored for an
    // inactive status does not count.
    return (_g_getCurrentStatus(&chara) & StatusBit(status_id)) != 0 &&
           _g_getCurrentSubstatus(&chara, status_id) == substatus_id;
}

}  // namespace

void CMonsterAI::_eraseSubstatusOn(int status_id, int substatus_id) {
    EraseMarks(ByChara(true, [&](const BTL_CHARA_INFO& c) { return HasSubstatus(c, status_id, substatus_id); }));
}

void CMonsterAI::_eraseSubstatusOff(int status_id, int substatus_id) {
    // Erases a combatant without the status as well as one with another substatus.
    EraseMarks(ByChara(true, [&](const BTL_CHARA_INFO& c) { return !HasSubstatus(c, status_id, substatus_id); }));
}

void CMonsterAI::_eraseEndStatusOn(BTL_END_STAT end_status) {
    EraseMarks(ByChara(true, [&](const BTL_CHARA_INFO& c) { return c.ai_params.end_status == end_status; }));
}

void CMonsterAI::_eraseEndStatusOff(BTL_END_STAT end_status) {
    EraseMarks(ByChara(false, [&](const BTL_CHARA_INFO& c) { return c.ai_params.end_status != end_status; }));
}

void CMonsterAI::_eraseMPZero() {
    EraseMarks(ByChara(true, [](const BTL_CHARA_INFO& c) { return _g_getCurrentMP(&c) < 1; }));
}

void CMonsterAI::_eraseDefenceZero() {
    EraseMarks(ByChara(true, [](const BTL_CHARA_INFO& c) { return _g_getCurrentDefence(&c) < 1; }));
}

void CMonsterAI::_eraseAgilityZero() {
    EraseMarks(ByChara(true, [](const BTL_CHARA_INFO& c) { return _g_getCurrentAgility(&c) < 1; }));
}

void CMonsterAI::_eraseDefenceMax() {
    EraseMarks(ByChara(true, [](const BTL_CHARA_INFO& c) { return _g_getCurrentDefence(&c) >= c.GetDefenceLimit(); }));
}

void CMonsterAI::_eraseAgilityMax() {
    EraseMarks(ByChara(true, [](const BTL_CHARA_INFO& c) { return _g_getCurrentAgility(&c) >= c.GetAgilityLimit(); }));
}

void CMonsterAI::_eraseDefenceHigh() {
    const int64_t power = m_pOwn ? _g_getCurrentPower(m_pOwn) : 0;
    // At twice the actor's power EstimateAttackDamage falls to its minimum of 1. With power 50,
    // defence 100 is erased and 99 stays. With no actor the power is 0, so any defence of 0 or
    // more is erased.
    EraseMarks(ByChara(true, [&](const BTL_CHARA_INFO& c) { return _g_getCurrentDefence(&c) >= 2 * power; }));
}

void CMonsterAI::_eraseDefenceNoUped() {
    EraseMarks(ByChara(true, [](const BTL_CHARA_INFO& c) {
        // Both conditions are needed to stay: the change must be active, and defence[1] must be
        // above defence[0]. A lowered defence also sets no claim to stay, as its value is not
        // higher.
        return !(_g_getCurrentStatus(&c) & BTL_STATUS_CHG_DEFENCE) || c.sts_param.defence[1] <= c.sts_param.defence[0];
    }));
}

void CMonsterAI::_eraseAgilityNoUped() {
    EraseMarks(ByChara(true, [](const BTL_CHARA_INFO& c) {
        return !(_g_getCurrentStatus(&c) & BTL_STATUS_CHG_AGILITY) || c.sts_param.agility[1] <= c.sts_param.agility[0];
    }));
}

void CMonsterAI::_eraseSoftenMax() {
    EraseMarks(ByChara(
        true, [](const BTL_CHARA_INFO& c) { return c.GetSpellDefence(SPELL_DEFENCE::SOFTEN) > kSoftenUseless; }));
}

void CMonsterAI::_eraseStillMimicry() {
    EraseMarks(ByChara(false, [&](const BTL_CHARA_INFO& c) {
        bool copied = false;
        // Walks the whole order for each marked entry and ignores marks, so a copy by an already
        // erased combatant counts too.
        WalkSideOrder(m_head, [&](const ACTION_CHAR_LIST& other) {
            copied = copied || (other.pCharInfo && other.pCharInfo->IsMimicry() == c.unit_id);
        });
        return copied;
    }));
}

void CMonsterAI::_eraseHP_GE_percent_of_max(int n, int m) {
    EraseMarks(ByChara(true, [=](const BTL_CHARA_INFO& c) {
        // Cross-multiplied in 64 bits, which avoids both the rounding of a division and an
        // overflow. With n = 1 and m = 2, 50 of 100 HP is erased and 49 stays.
        return int64_t{m} * _g_getCurrentHP(&c) >= int64_t{n} * _g_getMaxHP(&c);
    }));
}

void CMonsterAI::_eraseHP_GE_Half() { _eraseHP_GE_percent_of_max(1, 2); }

void CMonsterAI::_eraseHPFine() {
    int lowest = kHpSearchStart;
    WalkSideOrder(m_head, [&](ACTION_CHAR_LIST& node) {
        if (!node.mark) return;
        if (Vanished(node)) {
            // Cleared before EraseMarks saves the marks, so this removal becomes part of the saved
            // state.
            node.mark = false;
            return;
        }
        const int hp = node.pCharInfo ? _g_getCurrentHP(node.pCharInfo) : 0;
        // Zero HP is passed over; otherwise a fallen combatant would always be the lowest and the
        // living ones would be erased. If nobody has HP, the start value remains and matches none
        // of them.
        if (hp > 0 && hp < lowest) lowest = hp;
    });
    EraseMarks(ByChara(false, [&](const BTL_CHARA_INFO& c) { return _g_getCurrentHP(&c) != lowest; }));
}

void CMonsterAI::_eraseHP_GT_Min() {
    // Reads the damage_sp that _calcDamage stores, so that call must come first, while the entries
    // wanted here are still marked. HP 50 with damage 30 leaves 20 and beats HP 40 with damage 5,
    // which leaves 35.
    const auto left = [](const BTL_CHARA_INFO& c) { return _g_getCurrentHP(&c) - c.ai_params.damage_sp; };
    int lowest = kHpSearchStart;
    WalkSideOrder(m_head, [&](const ACTION_CHAR_LIST& node) {
        if (node.mark && node.pCharInfo) lowest = std::min(lowest, left(*node.pCharInfo));
    });
    // Ties all keep their marks, which leaves the choice among them to a chooser.
    EraseMarks(ByChara(false, [&](const BTL_CHARA_INFO& c) { return left(c) != lowest; }));
}

void CMonsterAI::_eraseTameLevelZero() {
    EraseMarks(ByChara(false, [](const BTL_CHARA_INFO& c) { return _g_getTameLevel(&c) == 0; }));
}

void CMonsterAI::_eraseTameLevelMax() {
    // Despite the constant's name, level 3 itself stays; erasing starts at 4. The near-top filter
    // below starts at 3 in the same way.
    EraseMarks(ByChara(false, [](const BTL_CHARA_INFO& c) { return _g_getTameLevel(&c) > kTensionTop; }));
}

void CMonsterAI::_eraseTameLevelNearMax() {
    EraseMarks(ByChara(false, [](const BTL_CHARA_INFO& c) { return _g_getTameLevel(&c) > kTensionNearTop; }));
}

void CMonsterAI::_eraseTameLevel_GE_N(int n) {
    EraseMarks(ByChara(false, [=](const BTL_CHARA_INFO& c) { return _g_getTameLevel(&c) >= n; }));
}

void CMonsterAI::_calcDamage() {
    const int power = m_pOwn ? _g_getCurrentPower(m_pOwn) : 0;
    WalkSideOrder(m_head, [&](ACTION_CHAR_LIST& node) {
        // Unmarked entries keep whatever damage_sp they had, so an estimate is current only for
        // those marked at the time of this call.
        if (!node.mark || !node.pCharInfo) return;
        node.pCharInfo->ai_params.damage_sp =
            kx_second_check::EstimateAttackDamage(power, _g_getCurrentDefence(node.pCharInfo));
    });
}

// ---- Choosers ----

namespace {

void SetTarget(BTL_CHARA_INFO& actor, GROUP_ID group, int group_list_id) {
    actor.ai_params.target_group_id = group;
    actor.ai_params.target_group_list_id = group_list_id;
}

}  // namespace

void CMonsterAI::_chooseSide() {
    if (!m_pOwn) return;
    SetTarget(*m_pOwn, _getSide() == _monsterSide ? GROUP_ID::MONSTERS1 : GROUP_ID::HEROES, 0);
}

void CMonsterAI::_chooseRandomGroup() {
    if (!m_pOwn) return;
    const int groups = _getTargetGroupCount(MARK);
    // With no group marked there is nothing to draw for, and the walk below ends at the last group.
    int left = groups > 0 ? Conversion::rand() % groups + 1 : 1;
    int group = SideGroups(_getSide()).first;
    for (; group < kGroups - 1; ++group) {
        if (m_cChar[static_cast<size_t>(group)] > 0) --left;
        if (left == 0) break;
    }
    SetTarget(*m_pOwn, static_cast<GROUP_ID>(group), 0);
}

void CMonsterAI::_chooseRandomChar() {
    if (!m_pOwn) return;
    // The count covers the target side only, while the walk below takes marked entries of either
    // side. The other side's marks must therefore be erased first, or the draw can land on them.
    const int count = _getTargetCharCount(MARK);
    const BTL_CHARA_INFO* chosen = nullptr;
    if (count > 0) {
        int index = Conversion::rand() % count;
        for (const ACTION_CHAR_LIST* node = m_head.nextQueue; node && node->priorityQueue != kTailKey;
             node = node->nextQueue) {
            if (!node->mark) continue;
            // Counts down over marked entries only, so an index of 0 takes the first of them.
            if (index-- == 0) {
                chosen = node->pCharInfo;
                break;
            }
        }
    }
    // With nothing marked, or a drawn entry without a combatant, the actor targets itself, so the
    // target fields are still written.
    if (!chosen) chosen = m_pOwn;
    SetTarget(*m_pOwn, chosen->group_id, chosen->group_list_id);
}

int CMonsterAI::_2ndchk_jibun_1() {
    // Aims at the actor directly and ignores the marks, so no filter can change this choice.
    if (m_pOwn) SetTarget(*m_pOwn, m_pOwn->group_id, m_pOwn->group_list_id);
    return 1;
}

}  // namespace kx
