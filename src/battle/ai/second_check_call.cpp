/*
 * Decides whether an action picked for a combatant is worth taking when it calls allies,
 * transforms, combines, flees or rolls the chance spell, and aims it when it is. The checks answer
 * 0 to reject and 1 to accept, and share the marks on the queue behind m_head, the group counts in
 * m_cChar and the actor's ai_params. Typically a check narrows the marks, tests counts or asks
 * CanCallMonsters or MemoryCheck2 for room, then lets a chooser write the target. Marks stay
 * narrowed after a count of the own side, so checks that aim afterwards mark everyone again first.
 * MakeSecondCheckTable gives the checks their slot numbers.
 */
#include "battle/ai/monster_ai.hpp"
#include "battle/ai/second_check.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/data/battle_table.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/monster_param.hpp"
#include "battle/present/build_monster.hpp"
#include "port/c_runtime.hpp"
#include "port/mg_calc.hpp"

// The second checks of calls for allies, transformations and combinations, flight, the chance spell and team
// moves, and those that the turn-time decisions run for concentrated and special attacks.

namespace kx {

using namespace ai_param;
using namespace kx_monster_ai;

namespace {

/// A monster group holds at most this many.
constexpr int kGroupMembers = 8;
/// A unit list of the model-memory check holds this many places.
constexpr int kMemoryListPlaces = 12;
/// Flight is worth it against opponents this many levels above the lower of the ground's level and one's own.
constexpr int kFleeLevelGap = 6;

int GroupIndex(GROUP_ID group) { return static_cast<int>(group); }

// Guards the places where a group number indexes a six-element count array, since a combatant may
// stand in a group outside 0 to 5.
bool InGroups(int group) { return group >= 0 && group < 6; }

// Reads 0 when the actor has no action record, which the callers take as nothing asked for: a call
// of 0 allies is rejected and a request list ends at its first pair. The index is used as it
// comes, so it must lie within general_parameter.
int32_t Parameter(const BTL_CHARA_INFO& chara, int i) {
    const ACTION_DATA* action = chara.ai_params.p_action_data;
    return action ? static_cast<int32_t>(action->general_parameter[static_cast<size_t>(i)]) : 0;
}

// Asks whether the model of a single unit can be loaded. The id goes in the first place, the other
// eleven stay 0, and the count of 1 tells the check how many places to read. Callers take a result
// above 0 as a yes.
int MemoryFor(int unit_id) {
    std::array<int, kMemoryListPlaces> units{unit_id};
    return buildMonster::btlBuildMonster().MemoryCheck2(units, 1);
}

// The per-group counts are filled in but dropped; the total over the groups is what counts here.
// The third flag is the one through which CallOwnKind passes count_fallen, so false leaves the
// fallen out.
int LivingOfUnit(int unit_id) {
    std::array<int, 6> groups{};
    return kx_battle::btlChrMan().CountUnit(unit_id, groups, false, false, false, -1, false);
}

}  // namespace

// ---- Shared steps ----

void CMonsterAI::LivingOnOwnSide() {
    // The erase step picks its side from the actor's direction, so the direction is turned to SIDE
    // for that one call and put back afterwards. What remains is m_cChar with the living of the
    // actor's side per group, and marks that have lost the dead of that side. Without an actor
    // nothing changes, the counts included.
    if (!m_pOwn) return;
    const TARGET_DIR direction = m_pOwn->ai_params.direction;
    m_pOwn->ai_params.direction = TARGET_DIR::SIDE;
    _eraseDeadTargetSide();
    m_pOwn->ai_params.direction = direction;
}

// Adds up the six groups, because allies of the actor may stand in a different group from its own.
// The actor counts itself, so 1 means that nobody else is left.
bool CMonsterAI::AloneOnOwnSide() {
    LivingOnOwnSide();
    int living = 0;
    for (const int count : m_cChar) living += count;
    return living == 1;
}

// Monsters of FOOL intelligence go without the check, so they may try a call that then finds no
// room. An actor without monster data is treated like a clever one. The callers hand the answer to
// CanCallMonsters as both of its last two arguments.
bool CMonsterAI::CallMemoryCheck() const {
    const BTL_MONSTER_PARAM* monster = m_pOwn ? m_pOwn->ai_params.p_monster_data : nullptr;
    return !monster || monster->intelligence != INTELLIGENCE::FOOL;
}

// Works out how many more of the actor's own kind to ask for, then tests whether at least one can
// be placed. The room is what the actor's own group lacks to eight. With 5 present, a wanted 4 is
// cut to 3; if 6 is wanted as a total, 1 is asked for; a total of 4 gives -1, which becomes 0 and
// rejects. An actor outside the six groups counts 0 present, so the room is the full eight.
int CMonsterAI::CallOwnKind(int wanted, bool wanted_is_total, bool count_fallen, GROUP_ID group, bool deny_free) {
    if (!m_pOwn) return 0;
    std::array<int, 6> in_group{};
    kx_battle::btlChrMan().CountUnit(m_pOwn->unit_id, in_group, true, false, count_fallen, -1, false);
    const int own_group = GroupIndex(m_pOwn->group_id);
    const int present = InGroups(own_group) ? in_group[static_cast<size_t>(own_group)] : 0;
    const int room = std::max(0, kGroupMembers - present);
    const int call = std::min(room, std::max(0, wanted_is_total ? wanted - present : wanted));
    if (call < 1) return 0;
    // The request names the group given by the caller, which need not be the group whose members
    // were counted above: NONE leaves the group open.
    std::array<CALL_UNIT_INFO, 1> request{CALL_UNIT_INFO(m_pOwn->unit_id, group, call, deny_free, false, 0, {})};
    const bool check = CallMemoryCheck();
    return CanCallMonsters(m_pOwn->ai_params.action_id, m_pOwn->unit_id, m_pOwn->group_id, m_pOwn->group_list_id, 1,
                           request, check, check) > 0;
}

// The general parameters hold pairs of monster id and number. Parameters 12, 2, 30, 1, 0, 0 give
// two requests: two of monster 12 and one of monster 30.
std::vector<CALL_UNIT_INFO> CMonsterAI::OtherKindRequests() const {
    std::vector<CALL_UNIT_INFO> requests;
    if (!m_pOwn) return requests;
    for (int i = 0; i < kx_monster_ai::CALL_UNIT_MAX; ++i) {
        const int32_t num = Parameter(*m_pOwn, 2 * i + 1);
        // A number of 0 ends the list, so a pair placed behind an empty one is not read.
        if (num == 0) break;
        const int monster_id = Parameter(*m_pOwn, 2 * i);
        // Requests carry unit ids while the action record holds monster ids, hence the conversion.
        // Without the monster table the unit becomes -1.
        const int unit = m_pMonsterParam ? m_pMonsterParam->MonsterIDtoUnitID(monster_id) : -1;
        requests.emplace_back(unit, GROUP_ID::NONE, num, false, false, 0, std::vector<BTL_CHARA_INFO*>{});
    }
    return requests;
}

// Accepts as soon as one of the requested monsters can be placed. Callers that need the complete
// party ask EveryCallPlaced afterwards.
int CMonsterAI::CallOtherKinds(bool deny_used) {
    if (!m_pOwn) return 0;
    std::vector<CALL_UNIT_INFO> requests = OtherKindRequests();
    if (deny_used)
        for (CALL_UNIT_INFO& request : requests) request.deny_to_call_to_used_group = true;
    // Cleared before the placing so that numbers from an earlier call check cannot mix with those
    // of this one.
    m_cCallMonsters = m_cAllowCallMonsters = 0;
    const bool check = CallMemoryCheck();
    return CanCallMonsters(m_pOwn->ai_params.action_id, m_pOwn->unit_id, m_pOwn->group_id, m_pOwn->group_list_id,
                           static_cast<int>(requests.size()), requests, check, check) > 0;
}

// ---- Chance spell ----

int CMonsterAI::_2ndchk_wildmagic_forN() {
    // Turns the chance spell into a concrete action. A row without an effect rejects and leaves
    // the actor's action untouched.
    if (!m_pOwn) return 0;
    const int row = kx_second_check::WildmagicRow(mg_calc::mgRnd(), _getSide());
    const std::optional<kx_second_check::WildmagicEffect> effect = kx_second_check::WildmagicRowEffect(row);
    if (!effect) return 0;
    // Only the id and the aim change: the rest of the round acts on them with the chance spell's own record.
    m_pOwn->ai_params.action_id = effect->action_id;
    // The direction must be in place before _2ndchk_nocheck runs, because that check branches on
    // it: NONE, ME and BOTH lead to the actor itself, other directions to a choice by range. The
    // range is not replaced, so it is still that of the chance spell.
    m_pOwn->ai_params.direction = effect->direction;
    return _2ndchk_nocheck();
}

// The strict variant of the chance spell rejects without looking at anything, so an action that
// uses this slot is not taken.
int CMonsterAI::_2ndchk_wildmagic_forK() { return 0; }

// ---- Flight ----

int CMonsterAI::_2ndchk_nigeru_forNK() {
    // Compares the strongest living opponent with the lower of the encounter level and the actor's
    // level. Encounter level 10, own level 14 and a top opponent of 16 give a gap of 6 and flight;
    // a top of 15 gives 5 and the actor stays. Taking the lower level means that a strong actor on
    // weak ground still flees early.
    if (!m_pOwn) return 0;
    const int low = std::min(kx_battle::EncountMonsters().GetEncLevel(), static_cast<int>(m_pOwn->sts_param.level));
    // Here _getSide gives the side of the actor, so the opponents are looked for on the other one.
    const bool opponents_are_monsters = _getSide() == _playerSide;
    int top = 0;
    // The queue starts behind the dummy m_head and ends at the node whose priorityQueue is 0xFFFF,
    // which carries no combatant to look at.
    for (const ACTION_CHAR_LIST* node = m_head.nextQueue; node && node->priorityQueue != 0xFFFF;
         node = node->nextQueue) {
        if (!node->mark) continue;
        if (!(opponents_are_monsters ? _isAliveMonsterSide(node) : _isAlivePlayerSide(node))) continue;
        top = std::max(top, _g_getLevel(node->pCharInfo));
    }
    // With no marked living opponent top stays 0, the gap is not reached and the check rejects.
    return RejectOr(top - low >= kFleeLevelGap, &CMonsterAI::_chooseSide);
}

// ---- Calling allies ----

int CMonsterAI::_2ndchk_yobi_doushu_A_forNK() {
    // Parameter 0 is the number to add, and the newcomers must join the actor's own group.
    return m_pOwn ? CallOwnKind(Parameter(*m_pOwn, 0), false, false, m_pOwn->group_id, true) : 0;
}

// Parameter 0 is a total to fill up to, with the fallen counted as present. A total of 4 with 2
// living and 1 fallen asks for 1. The group is left open.
int CMonsterAI::_2ndchk_yobi_doushu_C_forNK() {
    return m_pOwn ? CallOwnKind(Parameter(*m_pOwn, 0), true, true, GROUP_ID::NONE, false) : 0;
}

// A last resort: the call is tried when the actor is the only one living on its side.
int CMonsterAI::_2ndchk_yobi_doushu_B_forNK() {
    if (!AloneOnOwnSide()) return 0;
    return _2ndchk_yobi_doushu_A_forNK();
}

// Action YOBI_DOUSHU_6 alone asks that the newcomers stay out of groups already in use.
int CMonsterAI::_2ndchk_yobi_ishu_A_forNK() {
    return m_pOwn ? CallOtherKinds(m_pOwn->ai_params.action_id == ACTION_LIST_E::YOBI_DOUSHU_6) : 0;
}

int CMonsterAI::_2ndchk_yobi_oogoe_A_forNK() { return CallOtherKinds(false); }

// Waits until the actor's own group holds eight living members, then calls other kinds. The group
// number is tested first because it indexes m_cChar.
int CMonsterAI::_2ndchk_yobi_ishu_B_forNK() {
    if (!m_pOwn) return 0;
    LivingOnOwnSide();
    const int group = GroupIndex(m_pOwn->group_id);
    if (!InGroups(group) || m_cChar[static_cast<size_t>(group)] != kGroupMembers) return 0;
    return _2ndchk_yobi_ishu_A_forNK();
}

// Stricter than the other calls: the complete party must fit, and none of its kinds may already
// live on the target side. The marks are taken as they come, without a step that erases the dead;
// the side test in the loop skips the fallen.
int CMonsterAI::_2ndchk_yobi_ishu_C_forNK() {
    if (!m_pOwn) return 0;
    std::vector<CALL_UNIT_INFO> requests = OtherKindRequests();
    int asked = 0;
    for (const CALL_UNIT_INFO& request : requests) asked += request.num;
    m_cCallMonsters = m_cAllowCallMonsters = 0;
    const bool check = CallMemoryCheck();
    int placed = CanCallMonsters(m_pOwn->ai_params.action_id, m_pOwn->unit_id, m_pOwn->group_id, m_pOwn->group_list_id,
                                 static_cast<int>(requests.size()), requests, check, check);
    if (!EveryCallPlaced()) return 0;
    // Only kinds that nobody living on the target side already is.
    const bool monsters = _getSide() == _monsterSide;
    // Each living match takes one off placed, which can only fall, so a single match is enough to
    // reject. With 2 + 1 asked and 3 placed, one living member of a requested kind leaves 2, and 2
    // is not 3. The walk may stop early at 0.
    for (const ACTION_CHAR_LIST* node = m_head.nextQueue; node && node->priorityQueue != 0xFFFF && placed != 0;
         node = node->nextQueue) {
        if (!node->mark || !(monsters ? _isAliveMonsterSide(node) : _isAlivePlayerSide(node))) continue;
        for (CALL_UNIT_INFO& request : requests) {
            if (request.unit_id != node->pCharInfo->unit_id) continue;
            --request.result_num;
            if (--placed == 0) break;
        }
    }
    return placed == asked;
}

// Calls only while at least one of the neighbouring groups is free and the whole party can be
// placed.
int CMonsterAI::_2ndchk_yobi_ishu_D_forNK() {
    if (!m_pOwn) return 0;
    LivingOnOwnSide();
    // The two other basic monster groups; a group beyond the six stands empty.
    const int group = GroupIndex(m_pOwn->group_id);
    // The end groups look at the two groups on their one side, others at the group before and the
    // group after. An actor in group 3 looks at 2 and 4; one in group 0 would look at -1 and 1,
    // and -1 counts as empty.
    const auto [first, second] = group == GroupIndex(GROUP_ID::MONSTERS1)   ? std::pair{3, 4}
                                 : group == GroupIndex(GROUP_ID::MONSTERS3) ? std::pair{2, 3}
                                                                            : std::pair{group - 1, group + 1};
    const auto occupied = [&](int g) { return InGroups(g) && m_cChar[static_cast<size_t>(g)] > 0; };
    if (occupied(first) && occupied(second)) return 0;
    m_cCallMonsters = m_cAllowCallMonsters = 0;
    // The order matters: the first call does the placing whose result EveryCallPlaced judges.
    return _2ndchk_yobi_ishu_A_forNK() && EveryCallPlaced();
}

// Combines the condition of the last survivor with the demand that the complete party fits.
int CMonsterAI::_2ndchk_yobi_ishu_E_forNK() {
    if (!AloneOnOwnSide()) return 0;
    m_cCallMonsters = m_cAllowCallMonsters = 0;
    return _2ndchk_yobi_ishu_A_forNK() && EveryCallPlaced();
}

// Whether a team may be called is not worked out here but read from a flag in the actor's
// battleFlags; the check then only aims at the side.
int CMonsterAI::_2ndchk_call_team_forNK() {
    if (!m_pOwn || !(m_pOwn->ai_params.battleFlags & BATTLE_FLAGS_EXCE_CALL_TEAM)) return 0;
    _chooseSide();
    return 1;
}

// Accepts as soon as one living member of the NPC group is of category MONSTER_EX or SPECIAL, and
// then aims at the whole side.
int CMonsterAI::_2ndchk_extinct_team_forNK() {
    _eraseDeadTargetSide();
    for (ACTION_CHAR_LIST* node = m_head.nextQueue; node && node->priorityQueue != 0xFFFF; node = node->nextQueue) {
        // The mark is copied for the nodes walked so far; after a match the nodes further down
        // keep their earlier copy.
        node->mark_prev = node->mark;
        if (!node->mark || !node->pCharInfo || node->pCharInfo->group_id != GROUP_ID::NPC) continue;
        const UNIT_CATEGORY category = node->pCharInfo->GetUnitCategory();
        if (category == UNIT_CATEGORY::MONSTER_EX || category == UNIT_CATEGORY::SPECIAL) {
            _chooseSide();
            return 1;
        }
    }
    return 0;
}

// Looks for a living partner able to act whose unit is named by one of the action's general
// parameters. The parameters are tried in order, and the first partner found settles it.
int CMonsterAI::_2ndchk_nakama() {
    if (!m_pOwn) return 0;
    LivingOnOwnSide();
    std::array<BTL_CHARA_INFO*, 32> living{};
    const int count = kx_battle::btlChrMan().ChooseSide(m_pOwn->IsSide(), living, static_cast<int>(living.size()), true,
                                                        false, false, -1, false);
    for (int i = 0; i < ACTION_DATA::NUM_OF_GENERAL_PARAMETERS; ++i) {
        const int unit = m_pMonsterParam ? m_pMonsterParam->MonsterIDtoUnitID(Parameter(*m_pOwn, i)) : -1;
        for (int k = 0; k < count; ++k) {
            const BTL_CHARA_INFO* partner = living[static_cast<size_t>(k)];
            if (partner->unit_id != unit || !partner->CanAction(false, false)) continue;
            // Counting the living has thinned out the marks, so the aim starts again from everyone
            // before the target side is applied.
            _markAllChar();
            _eraseTargetSide();
            _chooseSide();
            _chooseRandomChar();
            return 1;
        }
    }
    return 0;
}

// ---- Transformations and combinations ----

int CMonsterAI::_2ndchk_param_henka_B_forNK() {
    // Allows the transformation at a third of full HP or less: with a maximum of 100, 33 gives 99
    // and passes, 34 gives 102 and is rejected. Multiplying avoids the rounding of a division.
    if (!m_pOwn || 3 * _g_getCurrentHP(m_pOwn) > _g_getMaxHP(m_pOwn)) return 0;
    return _2ndchk_param_henka_C_forNK();
}

// Parameter 0 names the monster to become. Only the room for its model decides; no target is
// chosen, as the actor changes itself.
int CMonsterAI::_2ndchk_param_henka_C_forNK() {
    if (!m_pOwn) return 0;
    const int unit = m_pMonsterParam ? m_pMonsterParam->MonsterIDtoUnitID(Parameter(*m_pOwn, 0)) : -1;
    return MemoryFor(unit) > 0;
}

// Requires eight living members in the actor's own group before the room for the model is tested.
int CMonsterAI::_2ndchk_param_henka_D_forNK() {
    if (!m_pOwn) return 0;
    LivingOnOwnSide();
    const int group = GroupIndex(m_pOwn->group_id);
    if (!InGroups(group) || m_cChar[static_cast<size_t>(group)] != kGroupMembers) return 0;
    return MemoryFor(Parameter(*m_pOwn, 0)) > 0;
}

// Counts the marked living of the same unit in the same group, the actor included while it is
// marked, and needs at least Parameter 1 of them. With a parameter of 8, seven are not enough. HP
// is tested in the loop because no erase step has removed the dead before.
int CMonsterAI::_2ndchk_jelm_gattai_forK() {
    if (!m_pOwn) return 0;
    int kind = 0;
    for (const ACTION_CHAR_LIST* node = m_head.nextQueue; node && node->priorityQueue != 0xFFFF;
         node = node->nextQueue) {
        const BTL_CHARA_INFO* chara = node->pCharInfo;
        if (node->mark && chara && chara->GetHp() > 0 && chara->unit_id == m_pOwn->unit_id &&
            chara->group_id == m_pOwn->group_id)
            ++kind;
    }
    if (kind < Parameter(*m_pOwn, 1)) return 0;
    _markAllChar();
    _eraseTargetSide();
    _chooseSide();
    return 1;
}

// Parameters 1 to 3 name the kinds that take part beside the actor, and one living member of each
// is needed. A single missing kind rejects. The target is left as it was.
int CMonsterAI::_2ndchk_4tai_gattai_forNK() {
    if (!m_pOwn) return 0;
    for (int i = 1; i <= 3; ++i) {
        const int unit = m_pMonsterParam ? m_pMonsterParam->MonsterIDtoUnitID(Parameter(*m_pOwn, i)) : -1;
        if (LivingOfUnit(unit) < 1) return 0;
    }
    return 1;
}

// Needs a full own group of eight. The count has erased marks on that side, so they are set again
// before the aim is taken.
int CMonsterAI::_2ndchk_zenmetsu_kyoku_forNK() {
    if (!m_pOwn) return 0;
    LivingOnOwnSide();
    const int group = GroupIndex(m_pOwn->group_id);
    if (!InGroups(group) || m_cChar[static_cast<size_t>(group)] != kGroupMembers) return 0;
    _markAllChar();
    _eraseTargetSide();
    _chooseSide();
    return 1;
}

// ---- Turn-time decisions ----

int CMonsterAI::_2ndchk_life_teki_1_until_die() {
    // Keeps hitting the same target over several turns. The aim fields remember it between calls:
    // while it can still be found it is copied to the target, otherwise a new one is drawn and
    // remembered.
    if (!m_pOwn) return 0;
    _eraseDeadTargetSide();
    if (_getTargetCharCount(MARK) < 1) return 0;
    BTL_AI_PARAM& params = m_pOwn->ai_params;
    if (_isFoundChar(params.aim_group_id, params.aim_group_list_id)) {
        params.target_group_id = params.aim_group_id;
        params.target_group_list_id = params.aim_group_list_id;
        return 1;
    }
    _chooseRandomChar();
    params.aim_group_id = params.target_group_id;
    params.aim_group_list_id = params.target_group_list_id;
    return 1;
}

int CMonsterAI::_2ndchk_life_teki_1_HP_min() {
    _eraseDeadTargetSide();
    _eraseHPFine();
    return MarkedOne();
}

// Picks the marked combatant furthest back in the queue within the group already held in
// target_group_id, so that field must be set before the call. If the group lies outside 0 to 5,
// all six groups are erased.
int CMonsterAI::_2ndchk_life_teki_1_bottom() {
    if (!m_pOwn) return 0;
    _eraseDeadTargetSide();
    const int keep = GroupIndex(m_pOwn->ai_params.target_group_id);
    for (int group = 0; group < 6; ++group)
        if (group != keep) _eraseGroup(group);
    // The walk runs backwards from m_tail, so it ends at m_head and not at the 0xFFFF node.
    for (const ACTION_CHAR_LIST* node = m_tail.prevQueue; node && node != &m_head && node->pCharInfo;
         node = node->prevQueue) {
        if (!node->mark) continue;
        m_pOwn->ai_params.target_group_id = node->pCharInfo->group_id;
        m_pOwn->ai_params.target_group_list_id = node->pCharInfo->group_list_id;
        return 1;
    }
    return 0;
}

int CMonsterAI::_2ndchk_special_against_monster() {
    _eraseDeadTargetSide();
    _calcDamage();
    // A status that already holds a target makes it a poorer choice, unless everyone has it.
    _eraseStatusOn(BTL_STATUS_PARALYSIS);
    // Undoing right after each filter turns it into a preference: if paralysis rules out everyone,
    // the confusion filter still has candidates to work on. If nobody was alive at the start,
    // MarkedOne rejects.
    if (_getTargetCharCount(MARK) < 1) _undoMarks();
    _eraseStatusOn(BTL_STATUS_CONFUSE);
    if (_getTargetCharCount(MARK) < 1) _undoMarks();
    _eraseHP_GT_Min();
    return MarkedOne();
}

int CMonsterAI::_2ndchk_special_against_player() {
    if (!m_pOwn) return 0;
    _eraseDeadTargetSide();
    const int candidates = _getTargetCharCount(MARK);
    if (candidates < 1) return 0;
    // Drawn after the test for candidates, so a rejected check uses up no random number.
    const int draw = Conversion::rand() % 100 + 1;
    // The table has rows for one to five candidates; more use the last row.
    std::array<uint8_t, 5> chances{};
    if (const BATTLE_TABLE* table = getBattleTablePtr()) {
        const auto& rows = table->aTargetPlayerRate;
        // Three candidates read row 2; with five rows, seven candidates read row 4. The earlier
        // return for no candidates keeps the index from reaching -1.
        chances = rows[static_cast<size_t>(std::min(candidates, static_cast<int>(rows.size())) - 1)];
    }
    int index = kx_second_check::SpecialTargetPosition(chances, draw, candidates);
    for (const ACTION_CHAR_LIST* node = m_head.nextQueue; node && node->priorityQueue != 0xFFFF;
         node = node->nextQueue) {
        // The index counts down on marked nodes only, because an unmarked one short-circuits the
        // test. An index of 2 passes over two marked nodes and hits the third.
        if (!node->mark || index-- != 0) continue;
        if (!node->pCharInfo) return 0;
        m_pOwn->ai_params.target_group_id = node->pCharInfo->group_id;
        m_pOwn->ai_params.target_group_list_id = node->pCharInfo->group_list_id;
        return 1;
    }
    return 0;
}

// ---- The table ----

std::array<CMonsterAI::AIfunc, CMonsterAI::SECOND_CHECK_COUNT> CMonsterAI::MakeSecondCheckTable() {
    using M = CMonsterAI;
    // The position is the slot number, so an entry put in the middle shifts those behind it.
    // Several slots may share a check.
    static constexpr AIfunc kSlots[] = {
        &M::_2ndchk_nocheck,
        &M::_2ndchk_life_mikata_1_tanin_yuusen,
        &M::_2ndchk_spellmirrorkei_1,
        &M::_2ndchk_spellmirrorkei_group,
        &M::_2ndchk_spellmirrorkei_zentai,
        &M::_2ndchk_selfblast_forN,
        &M::_2ndchk_selfblast_forK,
        &M::_2ndchk_lull_forN,
        &M::_2ndchk_lull_forK,
        &M::_2ndchk_mirage_forNK,
        &M::_2ndchk_hush_forN,  // 10
        &M::_2ndchk_hush_forK,
        &M::_2ndchk_addle_forP_forN,
        &M::_2ndchk_addle_forP_forK,
        &M::_2ndchk_addle_forM_forN,
        &M::_2ndchk_addle_forM_forK,
        &M::_2ndchk_siphon_forN,
        &M::_2ndchk_siphon_forK,
        &M::_2ndchk_spellmirror_forN,
        &M::_2ndchk_spellmirror_forK,
        &M::_2ndchk_soften_forN,  // 20
        &M::_2ndchk_soften_forK,
        &M::_2ndchk_softenall_forN,
        &M::_2ndchk_softenall_forK,
        &M::_2ndchk_harden_forN,
        &M::_2ndchk_harden_forK,
        &M::_2ndchk_selfharden_forNK,
        &M::_2ndchk_tasukara_forN,
        &M::_2ndchk_tasukara_forK,
        &M::_2ndchk_hardenall_forNK,
        &M::_2ndchk_hastening_forNK,  // 30
        &M::_2ndchk_slacken_forN,
        &M::_2ndchk_slacken_forK,
        &M::_2ndchk_breathward_forNK,
        &M::_2ndchk_empowr_forN,
        &M::_2ndchk_empowr_forK,
        &M::_2ndchk_mimicry_forN,
        &M::_2ndchk_mimicry_forK,
        &M::_2ndchk_mend_forNK,
        &M::_2ndchk_selfmend_forNK,
        &M::_2ndchk_othermend_forNK,  // 40
        &M::_2ndchk_mendall_forNK,
        &M::_2ndchk_relife_forNK,
        &M::_2ndchk_martyr_forNK,
        &M::_2ndchk_detox_forNK,
        &M::_2ndchk_unnumb_forNK,
        &M::_2ndchk_wildmagic_forN,
        &M::_2ndchk_wildmagic_forK,
        &M::_2ndchk_attack_forK,
        &M::_2ndchk_meisou_forNK,
        &M::_2ndchk_magicbarrier_forN,  // 50
        &M::_2ndchk_magicbarrier_forK,
        &M::_2ndchk_hustledance_forNK,
        &M::_2ndchk_odorifuuji_forNK,
        &M::_2ndchk_dokunoiki_forNK,
        &M::_2ndchk_yaketsukuiki_forNK,
        &M::_2ndchk_sunakemuri_forNK,
        &M::_2ndchk_itetsukuhadou_forNK,
        &M::_2ndchk_nocheck,
        &M::_2ndchk_nocheck,
        &M::_2ndchk_jelm_gattai_forK,  // 60
        &M::_2ndchk_syoubakuhatu_forNK,
        &M::_2ndchk_nigeru_forNK,
        &M::_2ndchk_yobi_doushu_A_forNK,
        &M::_2ndchk_yobi_ishu_A_forNK,
        &M::_2ndchk_yobi_oogoe_A_forNK,
        &M::_2ndchk_100sleep_forNK,
        &M::_2ndchk_mpfull_forNK,
        &M::_2ndchk_tame_A_forNK,
        &M::_2ndchk_konran_forP,
        &M::_2ndchk_konran_forM,  // 70
        &M::_2ndchk_migawari_forN,
        &M::_2ndchk_migawari_forK,
        &M::_2ndchk_shukufuku_forNK,
        &M::_2ndchk_iceshield_forNK,
        &M::_2ndchk_fireshield_forNK,
        &M::_2ndchk_miwaku_eye_forNK,
        &M::_2ndchk_call_team_forNK,
        &M::_2ndchk_extinct_team_forNK,
        &M::_2ndchk_hiniku_warai_forNK,
        &M::_2ndchk_miburui_forNK,  // 80
        &M::_2ndchk_hitsuji_uta_forNK,
        &M::_2ndchk_bukimi_hikari_forNK,
        &M::_2ndchk_tensi_utagoe_forNK,
        &M::_2ndchk_tp_sage_pose_forNK,
        &M::_2ndchk_tp_sage_dance_forNK,
        &M::_2ndchk_moeru_story_forNK,
        &M::_2ndchk_kubiwa_forNK,
        &M::_2ndchk_noroi_forNK,
        &M::_2ndchk_ibara_sibari_forNK,
        &M::_2ndchk_sp_param_henka_forNK,  // 90
        &M::_2ndchk_zenmetsu_kyoku_forNK,
        &M::_2ndchk_yobi_doushu_B_forNK,
        &M::_2ndchk_yobi_ishu_B_forNK,
        &M::_2ndchk_yobi_ishu_C_forNK,
        &M::_2ndchk_yobi_ishu_D_forNK,
        &M::_2ndchk_yobi_ishu_E_forNK,
        &M::_2ndchk_param_henka_B_forNK,
        &M::_2ndchk_param_henka_C_forNK,
        &M::_2ndchk_param_henka_D_forNK,
        &M::_2ndchk_tame_B_forNK,  // 100
        &M::_2ndchk_relife_forB,
        &M::_2ndchk_wildmagic_no_side,
        &M::_2ndchk_wildmagic_both_side,
        &M::_2ndchk_wildmagic_my_side,
        &M::_2ndchk_wildmagic_enemy_side,
        &M::_2ndchk_nakama,
        &M::_2ndchk_ta_yakusou_forNK,
        &M::_2ndchk_yobi_doushu_C_forNK,
        &M::_2ndchk_maxaddle_forN,
        &M::_2ndchk_maxaddle_forK,  // 110
        &M::_2ndchk_mpgift_forNK,
        &M::_2ndchk_tremble_forNK,
        &M::_2ndchk_cold_smile_forNK,
        &M::_2ndchk_tumbler_forNK,
        &M::_2ndchk_devine_spell_forNK,
        &M::_2ndchk_4tai_gattai_forNK,
        &M::_2ndchk_not_select,
    };
    // Catches a missing or surplus entry at compile time, but not two entries that have changed
    // places.
    static_assert(std::size(kSlots) == SECOND_CHECK_COUNT);
    std::array<AIfunc, SECOND_CHECK_COUNT> table{};
    std::ranges::copy(kSlots, table.begin());
    return table;
}

}  // namespace kx
