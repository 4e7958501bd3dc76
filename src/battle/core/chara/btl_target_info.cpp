/*
 * Reads and changes one combatant through a handle whose pointer may be null. Most methods test
 * the pointer first and give a neutral answer such as 0, -1 or false for an empty handle, then
 * read a field or pass the call on to BTL_CHARA_INFO. Reviving, calling monsters and changing
 * shape go further: they also use the shared slot manager, the monster parameter table and the
 * monster AI, which keeps the round's order of action. BTL_ORDER_INFO gives the same kind of
 * access to the combatant's chosen action.
 */
#include "battle/core/chara/btl_target_info.hpp"

#include <algorithm>

#include "battle/ai/call_unit_info.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/data/btl_result_list.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"

namespace kx {
namespace {

using namespace ai_param;

}  // namespace

// Identity and side.

int BTL_TARGET_INFO::GetUnitID() const { return m_pCharaInfo ? m_pCharaInfo->unit_id : -1; }
int BTL_TARGET_INFO::GetInfoID() const { return m_pCharaInfo ? m_pCharaInfo->scene_id : -1; }
// An empty handle gives -1, which check_same_btlgroup counts as the monster side, in line with
// IsMonsterSide below.
int BTL_TARGET_INFO::GetGroupID() const { return m_pCharaInfo ? static_cast<int>(m_pCharaInfo->group_id) : -1; }
int BTL_TARGET_INFO::GetGroupListID() const { return m_pCharaInfo ? m_pCharaInfo->group_list_id : -1; }
// Accepts every group that is not a monster group, while IsPlayer accepts GROUP_ID::HEROES alone,
// so a combatant can pass this test and fail that one.
bool BTL_TARGET_INFO::IsPlayerSide() const { return m_pCharaInfo && !IsMonsterGroup(m_pCharaInfo->group_id); }
bool BTL_TARGET_INFO::IsPlayer() const { return m_pCharaInfo && m_pCharaInfo->group_id == GROUP_ID::HEROES; }
// An empty handle counts as the monster side, so this is the exact opposite of IsPlayerSide even
// without a combatant.
bool BTL_TARGET_INFO::IsMonsterSide() const { return !m_pCharaInfo || IsMonsterGroup(m_pCharaInfo->group_id); }
int BTL_TARGET_INFO::IsSide() const { return m_pCharaInfo ? m_pCharaInfo->IsSide() : -1; }
bool BTL_TARGET_INFO::IsStandby() const { return m_pCharaInfo && m_pCharaInfo->is_standby; }

// Values.

int BTL_TARGET_INFO::GetNowLevel() const { return m_pCharaInfo ? m_pCharaInfo->sts_param.level : 0; }

// With an empty handle max_hp is not written, so the caller should give it a value beforehand.
// GetMP with a parameter behaves the same way.
int BTL_TARGET_INFO::GetHP(int& max_hp) const { return m_pCharaInfo ? m_pCharaInfo->GetHp(max_hp) : 0; }
int BTL_TARGET_INFO::GetHP() const { return m_pCharaInfo ? m_pCharaInfo->GetHp() : 0; }
int BTL_TARGET_INFO::GetMaxHP() const { return m_pCharaInfo ? m_pCharaInfo->GetHpMax() : 0; }
int BTL_TARGET_INFO::GetMaxHPOrg() const { return m_pCharaInfo ? m_pCharaInfo->GetHpMaxOrg() : 0; }
int BTL_TARGET_INFO::GetMP(int& max_mp) const { return m_pCharaInfo ? m_pCharaInfo->GetMp(max_mp) : 0; }
int BTL_TARGET_INFO::GetMP() const { return m_pCharaInfo ? m_pCharaInfo->GetMp() : 0; }
int BTL_TARGET_INFO::GetMaxMP() const { return m_pCharaInfo ? m_pCharaInfo->GetMpMax() : 0; }
int BTL_TARGET_INFO::GetMaxMPOrg() const { return m_pCharaInfo ? m_pCharaInfo->GetMpMaxOrg() : 0; }
// An empty handle is not dead; callers that need a living combatant must check for its presence
// separately.
bool BTL_TARGET_INFO::IsDead() const { return m_pCharaInfo && m_pCharaInfo->GetHp() < 1; }
// The "Now" getters for attack, defence, strength, stamina, wisdom and agility read element 1 of
// the stat's array, whereas the "Org" getters ask the combatant for its original value.
int BTL_TARGET_INFO::GetNowAttackPts() const { return m_pCharaInfo ? m_pCharaInfo->sts_param.power[1] : 0; }
int BTL_TARGET_INFO::GetNowDefensePts() const { return m_pCharaInfo ? m_pCharaInfo->sts_param.defence[1] : 0; }
int BTL_TARGET_INFO::GetStrengthPtsOrg() const { return m_pCharaInfo ? m_pCharaInfo->GetStrengthOrg() : 0; }
int BTL_TARGET_INFO::GetNowStrengthPts() const { return m_pCharaInfo ? m_pCharaInfo->sts_param.tikara[1] : 0; }
int BTL_TARGET_INFO::GetStaminaPtsOrg() const { return m_pCharaInfo ? m_pCharaInfo->GetStaminaOrg() : 0; }
int BTL_TARGET_INFO::GetNowStaminaPts() const { return m_pCharaInfo ? m_pCharaInfo->sts_param.stamina[1] : 0; }
int BTL_TARGET_INFO::GetWisdomPtsOrg() const { return m_pCharaInfo ? m_pCharaInfo->GetWisdomOrg() : 0; }
int BTL_TARGET_INFO::GetNowWisdomPts() const { return m_pCharaInfo ? m_pCharaInfo->sts_param.wisdom[1] : 0; }
int BTL_TARGET_INFO::GetAgilityPtsOrg() const { return m_pCharaInfo ? m_pCharaInfo->GetAgilityOrg() : 0; }
int BTL_TARGET_INFO::GetNowAgilityPts() const { return m_pCharaInfo ? m_pCharaInfo->sts_param.agility[1] : 0; }

int BTL_TARGET_INFO::GetSpellDefense(int spell_kind) const {
    return m_pCharaInfo ? m_pCharaInfo->GetSpellDefence(spell_kind) : 0;
}

int BTL_TARGET_INFO::GetEquipItemNo(int place) const { return m_pCharaInfo ? m_pCharaInfo->GetEquipItemNo(place) : -1; }

// who and pos are written only when there is a combatant. On -1 from an empty handle they still
// hold whatever the caller put there.
int BTL_TARGET_INFO::GetUseItemNo(int& who, int& pos) const {
    if (!m_pCharaInfo) return -1;
    who = m_pCharaInfo->sts_param.use_item_who;
    pos = m_pCharaInfo->sts_param.use_item_pos;
    return m_pCharaInfo->sts_param.use_item_no;
}

// Gives the id of the chosen action whatever it is, without checking that it is a guard;
// is_defence_now answers that question.
int BTL_TARGET_INFO::GetGuardActID() const { return m_pCharaInfo ? m_pCharaInfo->ai_params.action_id : 0; }
int BTL_TARGET_INFO::GetActionCnt() const { return m_pCharaInfo ? m_pCharaInfo->ai_params.action_count : 0; }
int BTL_TARGET_INFO::GetActionCntMax() const { return m_pCharaInfo ? m_pCharaInfo->ai_params.action_count_max : 0; }

// Reports a reaction for monster groups alone; a party member gives NONE even if its ai_params
// hold another value.
THREATEN BTL_TARGET_INFO::GetOdokasuReaction() const {
    return m_pCharaInfo && IsMonsterGroup(m_pCharaInfo->group_id) ? m_pCharaInfo->ai_params.threaten : THREATEN::NONE;
}

bool BTL_TARGET_INFO::IsExtendedRangeOfAttack() const {
    return m_pCharaInfo && m_pCharaInfo->IsExtendedRangeOfAttack(true);
}

bool BTL_TARGET_INFO::CheckRace(uint32_t race) const {
    if (!m_pCharaInfo) return false;
    const BTL_MONSTER_PARAM* param = kx_battle_data::btlMonsterParam().GetMonsterParam(m_pCharaInfo->unit_id);
    // race is a mask and one shared bit is enough: race 6 against series 4 gives 4, so true, while
    // race 3 against series 4 gives 0. A unit without a table row matches no race.
    return param && (race & param->series) != 0;
}

int BTL_TARGET_INFO::GetTameDefense() const {
    if (!m_pCharaInfo) return 0;
    const BTL_MONSTER_PARAM* param = kx_battle_data::btlMonsterParam().GetMonsterParam(m_pCharaInfo->unit_id);
    return param ? param->aTensionDefence : 0;
}

float BTL_TARGET_INFO::GetSkillKaishinProb() const { return m_pCharaInfo ? m_pCharaInfo->GetKaishinRate() : 0.0f; }

float BTL_TARGET_INFO::GetSkillMikawashiProb(const BTL_TARGET_INFO& actor) const {
    // Both handles need a combatant. The rate is asked of this one, with the actor as the other
    // party, so swapping the two asks a different question.
    return m_pCharaInfo && actor.m_pCharaInfo ? m_pCharaInfo->GetMikawashiRate(actor.m_pCharaInfo) : 0.0f;
}

bool BTL_TARGET_INFO::AlreadyStealItem() const { return m_pCharaInfo && m_pCharaInfo->ai_params.is_stole_item; }

// Status and tension.

int64_t BTL_TARGET_INFO::GetStatus() const { return m_pCharaInfo ? m_pCharaInfo->GetState() : 0; }
bool BTL_TARGET_INFO::CheckStatus(int64_t status_bit) const {
    return m_pCharaInfo && m_pCharaInfo->CheckState(status_bit);
}
int BTL_TARGET_INFO::GetSubStatus(int status_id) const {
    return m_pCharaInfo ? m_pCharaInfo->GetSubState(status_id) : 0;
}
void BTL_TARGET_INFO::StatusOn(int64_t bits) {
    // StatusOn adds bits, StatusOff clears the given bits and SetStatus replaces the whole word.
    // With status 5, turning on 2 gives 7, turning off 1 gives 4, and setting 2 drops the old
    // bits.
    if (m_pCharaInfo) m_pCharaInfo->SetState(bits, AI_STATUS_CTRL_OR);
}
void BTL_TARGET_INFO::StatusOff(int64_t bits) {
    if (m_pCharaInfo) m_pCharaInfo->SetState(bits, AI_STATUS_CTRL_AND_INV);
}
void BTL_TARGET_INFO::SetStatus(int64_t word) {
    if (m_pCharaInfo) m_pCharaInfo->SetState(word, AI_STATUS_CTRL_SET);
}
bool BTL_TARGET_INFO::CantMoveStatus() const {
    return m_pCharaInfo && m_pCharaInfo->CheckState(BTL_STATUS_CANNOT_MOVE);
}
// Not a plain negation of CantMoveStatus: for an empty handle both are false.
bool BTL_TARGET_INFO::TameOkStatus() const { return m_pCharaInfo && !m_pCharaInfo->CheckState(BTL_STATUS_CANNOT_MOVE); }
void BTL_TARGET_INFO::SetBattleFlag(uint32_t flag) {
    // Flags accumulate through OR, so a call can't clear one that was set earlier.
    if (m_pCharaInfo) m_pCharaInfo->ai_params.battleFlags |= flag;
}

int BTL_TARGET_INFO::GetTameLevel() const { return m_pCharaInfo ? m_pCharaInfo->GetTameLevel() : 0; }
// Without an argument this is the stored level unchanged; the overload below asks the combatant to
// work out the effective level from the one given.
int BTL_TARGET_INFO::GetEffectiveTameLevel() const { return GetTameLevel(); }
int BTL_TARGET_INFO::GetEffectiveTameLevel(int level) const {
    return m_pCharaInfo ? m_pCharaInfo->GetEffectiveTameLevel(level) : 0;
}
int BTL_TARGET_INFO::GetTensionLevel() const { return m_pCharaInfo ? m_pCharaInfo->GetTensionLevel() : 0; }
int BTL_TARGET_INFO::GetTensionLevel(int level) const {
    return m_pCharaInfo ? m_pCharaInfo->GetTensionLevel(level, -1) : 0;
}
int BTL_TARGET_INFO::GetTensionVolume() const { return m_pCharaInfo ? m_pCharaInfo->GetTensionVolume() : 0; }
int BTL_TARGET_INFO::GetTensionVolume(int level) const {
    return m_pCharaInfo ? m_pCharaInfo->GetTensionVolume(level) : 0;
}
int BTL_TARGET_INFO::GetTameMax() const { return m_pCharaInfo ? m_pCharaInfo->GetTameLevelLimit() : 0; }

int BTL_TARGET_INFO::AddTame(int add, int& change) {
    change = 0;
    if (!m_pCharaInfo) return 0;
    const int before = m_pCharaInfo->GetTameLevel();
    m_pCharaInfo->AddTameLevel(add, true);
    // change is measured from the level before and after the call, not copied from add. If 2 is
    // asked for and the level goes from 3 to 4, change is 1.
    change = m_pCharaInfo->GetTameLevel() - before;
    return m_pCharaInfo->GetTameLevel();
}

int BTL_TARGET_INFO::AddTameFailed(int add) {
    if (!m_pCharaInfo) return 0;
    // Passes false where AddTame passes true, and returns the resulting level without reporting
    // the difference.
    m_pCharaInfo->AddTameLevel(add, false);
    return m_pCharaInfo->GetTameLevel();
}

void BTL_TARGET_INFO::ResetTameLevel() {
    if (m_pCharaInfo) m_pCharaInfo->ResetTameLevel();
}

void BTL_TARGET_INFO::SetTameHit(int unit_id, int tame_level) {
    if (m_pCharaInfo) m_pCharaInfo->SetTameHit(unit_id, tame_level);
}

// Changes.

int BTL_TARGET_INFO::AddHp(int dmg, int& add_rslt) {
    // Cleared first, so that an empty handle reports no change instead of leaving an old value in
    // the caller's variable. AddMp does the same.
    add_rslt = 0;
    return m_pCharaInfo ? m_pCharaInfo->AddHp(dmg, add_rslt) : 0;
}

int BTL_TARGET_INFO::AddMp(int dmg, int& add_rslt) {
    add_rslt = 0;
    return m_pCharaInfo ? m_pCharaInfo->AddMp(dmg, add_rslt) : 0;
}

bool BTL_TARGET_INFO::CheckUseMP(int use_mp) const { return m_pCharaInfo && m_pCharaInfo->CheckUseMP(use_mp); }
// An empty handle returns the cost as given, although CheckUseMP says it can't be paid and UseMP
// returns 0.
int BTL_TARGET_INFO::GetUseMP(int use_mp) const { return m_pCharaInfo ? m_pCharaInfo->GetUseMp(use_mp) : use_mp; }
int BTL_TARGET_INFO::UseMP(int use_mp) { return m_pCharaInfo ? m_pCharaInfo->UseMp(use_mp) : 0; }

int BTL_TARGET_INFO::UpDefense(int percent) {
    // percent is a whole number, so 25 goes on as 25.0, not 0.25. The other percentage changes
    // below follow the same convention.
    return m_pCharaInfo ? m_pCharaInfo->UpDefense(static_cast<float>(percent)) : 0;
}
int BTL_TARGET_INFO::DownDefense(int percent) {
    return m_pCharaInfo ? m_pCharaInfo->DownDefense(static_cast<float>(percent)) : 0;
}
int BTL_TARGET_INFO::RecoverDefense() { return m_pCharaInfo ? m_pCharaInfo->RecoverDefense() : 0; }
int BTL_TARGET_INFO::UpAgility(int percent) {
    return m_pCharaInfo ? m_pCharaInfo->UpAgility(static_cast<float>(percent)) : 0;
}
int BTL_TARGET_INFO::DownAgility(int percent) {
    return m_pCharaInfo ? m_pCharaInfo->DownAgility(static_cast<float>(percent)) : 0;
}
int BTL_TARGET_INFO::RecoverAgility() { return m_pCharaInfo ? m_pCharaInfo->RecoverAgility() : 0; }

// add is passed by reference to the combatant; an empty handle returns 0 and leaves it as it was.
// The same goes for the other ParamUp methods.
int BTL_TARGET_INFO::ParamUpStrength(int& add) { return m_pCharaInfo ? m_pCharaInfo->GrowUpTikara(add) : 0; }
int BTL_TARGET_INFO::ParamUpAgility(int& add) { return m_pCharaInfo ? m_pCharaInfo->GrowUpAgility(add) : 0; }
int BTL_TARGET_INFO::ParamUpStamina(int& add) { return m_pCharaInfo ? m_pCharaInfo->GrowUpStamina(add) : 0; }
int BTL_TARGET_INFO::ParamUpWisdom(int& add) { return m_pCharaInfo ? m_pCharaInfo->GrowUpWisdom(add) : 0; }
int BTL_TARGET_INFO::ParamUpMaxHP(int& add) { return m_pCharaInfo ? m_pCharaInfo->GrowUpHpMax(add, false) : 0; }
int BTL_TARGET_INFO::ParamUpMaxMP(int& add) { return m_pCharaInfo ? m_pCharaInfo->GrowUpMpMax(add, false) : 0; }

void BTL_TARGET_INFO::Die(int cause_act_id, const BTL_TARGET_INFO& caused_by) {
    // caused_by may be an empty handle, in which case a null pointer is passed on as the cause.
    // Escape does the same.
    if (m_pCharaInfo) m_pCharaInfo->Die(cause_act_id, caused_by.m_pCharaInfo, false);
}

void BTL_TARGET_INFO::Escape(int cause_act_id, const BTL_TARGET_INFO& caused_by) {
    if (m_pCharaInfo) m_pCharaInfo->Escape(cause_act_id, caused_by.m_pCharaInfo);
}

// Works out the HP to give back, clears the status word, marks the combatant as revived and puts
// it back into the round's order.
void BTL_TARGET_INFO::Revive(float hp_rate) {
    if (!m_pCharaInfo) return;
    const int max = m_pCharaInfo->GetHpMax();
    int hp = 0;
    // Exact comparison works because 0.5 and 1.0 have exact float values. Both cases stay in
    // integers, which avoids rounding errors with large maxima.
    if (hp_rate == 0.5f) {
        // Half, rounded up: a maximum of 101 gives 1 + 50 = 51, and 100 gives 0 + 50 = 50.
        hp = max % 2 + max / 2;
    } else if (hp_rate == 1.0f) {
        hp = max;
    } else {
        // Other rates round up too, so a small positive rate still gives at least 1 HP: 101 × 0.25
        // = 25.25 becomes 26.
        hp = engine::CeilToInt(static_cast<float>(max) * hp_rate);
    }
    // The amount is added to the current HP, not stored in its place, so the calculated share is
    // exact for a combatant at 0 HP.
    m_pCharaInfo->AddHp(hp);
    // Replaces the whole word with 0, so no earlier status bit outlives the revival.
    m_pCharaInfo->SetState(0, AI_STATUS_CTRL_SET);
    m_pCharaInfo->revival = true;
    kx_battle::monsterAI().insertActionCharacter(m_pCharaInfo, false, false, false);
}

void BTL_TARGET_INFO::StealItem() {
    if (!m_pCharaInfo) return;
    // AlreadyStealItem reads this flag; the result list is told separately so that the battle's
    // outcome includes the theft.
    m_pCharaInfo->ai_params.is_stole_item = true;
    kx_battle::BtlResult().UpdateStealItem(m_pCharaInfo);
}

namespace {

/// Makes up to `count` monsters of `unit` in `group`, stores them into `called` as far as it reaches, and puts each
/// into the round's order; stops at the first place or slot that cannot be had. Returns how many were made.
int MakeCalledMonsters(int unit, int group, int count, std::vector<BTL_CHARA_INFO*>& called, bool as_family,
                       int action_id) {
    CBattleCharaMan& slots = kx_battle::btlChrMan();
    int made = 0;
    for (int i = 0; i < count; ++i) {
        // Looked up again on each pass, because the monster made in the previous pass has taken a
        // place.
        const int place = slots.GetFreeGroupListIDForMonster(group);
        if (place < 0) break;
        BTL_CHARA_INFO* c = slots.MakeCharaInfoForMonster(unit, group, place, -1, -1);
        if (!c) break;
        c->call_reserved = true;
        c->interrupt = true;
        // A short list doesn't stop the creation: with count 3 and room for 2, the third monster
        // is still made and ordered, but not stored.
        if (engine::HasIndex(called, i)) called[i] = c;
        // The third argument is true only for a family call made with YOBI_DOUSHU_2; CallFriend
        // passes as_family as false and so never sets it.
        kx_battle::monsterAI().insertActionCharacter(c, true, as_family && action_id == ACTION_LIST_E::YOBI_DOUSHU_2,
                                                     false);
        ++made;
    }
    return made;
}

}  // namespace

// Returns 0 for an empty handle alone. A call that finds no room still returns 1, so callers read
// info.result_num to learn the number.
int BTL_TARGET_INFO::CallFamily(int action_id, CALL_UNIT_INFO& info) {
    if (!m_pCharaInfo) return 0;
    CBattleCharaMan& slots = kx_battle::btlChrMan();
    const int unit = info.unit_id;
    const int group =
        slots.GetProperGroupIDForMonster(unit, static_cast<int>(m_pCharaInfo->group_id),
                                         info.deny_to_call_to_free_group, info.deny_to_call_to_used_group);
    std::array<int, 6> per_group{};
    slots.CountUnit(unit, per_group, true, false, false, -1, false);
    const int named = static_cast<int>(info.group_id);
    // The range check guards the six-element array: a group id outside 0 to 5 counts as holding
    // nobody.
    const int in_group = named >= 0 && named < 6 ? per_group[named] : 0;
    const int room = std::max(CBattleCharaMan::kGroupPlaces - in_group, 0);
    // Limits the request to the free places and treats a negative one as 0: with 2 places left,
    // asking for 3 gives 2. The value is settled before any monster is made.
    info.result_num = std::min(room, std::max(info.num, 0));
    if (info.result_num == 0) return 1;
    MakeCalledMonsters(unit, group, info.result_num, info.call_chara, true, action_id);
    return 1;
}

// Handles several units in one call. Each entry's result_num is an input here and must be filled
// beforehand, whereas CallFamily works it out from num.
int BTL_TARGET_INFO::CallFriend(int action_id, std::span<CALL_UNIT_INFO> list) {
    if (!m_pCharaInfo) return 0;
    CBattleCharaMan& slots = kx_battle::btlChrMan();
    for (CALL_UNIT_INFO& entry : list) {
        // Entries without a positive unit id are skipped, so a partly filled list is fine.
        if (entry.unit_id <= 0) continue;
        // The search starts from the entry's own group, while CallFamily starts from the caller's.
        const int group =
            slots.GetProperGroupIDForMonster(entry.unit_id, static_cast<int>(entry.group_id),
                                             entry.deny_to_call_to_free_group, entry.deny_to_call_to_used_group);
        MakeCalledMonsters(entry.unit_id, group, entry.result_num, entry.call_chara, false, action_id);
    }
    return 1;
}

namespace {

// Both ends count as inside.
bool InRange(int id, int low, int high) { return id >= low && id <= high; }

}  // namespace

// Turns the combatant into new_unit_id in place, so its slot stays the same. pattern is a set of
// bits saying what else happens: 2 copies the new basic parameters, 4 resets the status, 8 chooses
// a new action, 16 asks for one more action, 32 refills HP and MP. A caller's nonzero pattern is
// used as it is, without a search for others to merge; 0 lets the action decide and hands the
// choice back.
int BTL_TARGET_INFO::Metamorphose(int new_unit_id, int action_id, int& pattern, int& joined_count,
                                  std::span<BTL_CHARA_INFO*> joined, int joined_max) {
    if (!m_pCharaInfo) return 0;
    BTL_CHARA_INFO& c = *m_pCharaInfo;
    CMonsterAI& ai = kx_battle::monsterAI();
    CBattleCharaMan& slots = kx_battle::btlChrMan();
    // Gives back the group control of the actions not yet taken: with action_count 1 and a maximum
    // of 3, numbers 1 and 2 are returned. It comes first, while the combatant still has its old
    // identity.
    for (int n = c.ai_params.action_count; n < c.ai_params.action_count_max; ++n) ai.recoverGroupControl(&c, n);

    const BTL_MONSTER_PARAM* param = kx_battle_data::btlMonsterParam().GetMonsterParam(new_unit_id);
    // Saved before unit_id is overwritten, because the search for merging partners below needs the
    // old id.
    c.before_unit_id = c.unit_id;
    c.metamorphose_unit_id = new_unit_id;
    c.refresh_monster_sub_id = false;
    c.unit_id = new_unit_id;
    c.sts_param.current_id = new_unit_id;
    // Both parameter pointers must refer to the new unit's row; changing one alone would mix two
    // monsters' data.
    c.sts_param.p_current_param = param;
    c.ai_params.p_monster_data = param;
    joined_count = 0;
    // Never more than the table holds, whatever the caller says.
    const int capacity = std::clamp(joined_max, 0, static_cast<int>(joined.size()));
    auto join = [&](BTL_CHARA_INFO* other) {
        // Ignores null and anything beyond the table, so joined_count covers valid entries only.
        if (other && joined_count < capacity) joined[joined_count++] = other;
    };

    if (pattern == 0) {
        const ACTION_DATA* action = ai.getActionDataPtr(action_id);
        // Missing action data reads as 0, which the merging branches below refuse.
        auto general = [action](int i) { return action ? static_cast<int>(action->general_parameter[i]) : 0; };
        using A = ACTION_LIST_E;
        if (action_id == A::OOZE_GATTAI || action_id == A::METALOOZE_GATTAI) {
            pattern = 38;
            // One is taken off for the combatant itself: a parameter of 3 asks for two partners.
            const int n = general(1) - 1;
            if (n < 1 || n > joined_max) return 0;
            std::array<BTL_CHARA_INFO*, CBattleCharaMan::CBATTLE_CHARA_MAN> found{};
            // Searches by the old unit id, since c already carries the new one, and passes its
            // scene id along.
            const int count = slots.SearchUnits(c.before_unit_id, found, std::min(n, static_cast<int>(found.size())),
                                                false, false, c.scene_id, false);
            for (int i = 0; i < count; ++i) join(found[i]);
            // Set in the merging branches; the plain changes of shape leave first_unit_id alone.
            c.refresh_monster_sub_id = true;
            c.first_unit_id = new_unit_id;
        } else if (InRange(action_id, A::PARAM_HENKA_1, A::PARAM_HENKA_24) || action_id == A::PARAM_HENKA_35 ||
                   action_id == A::PARAM_HENKA_36 || InRange(action_id, A::PARAM_HENKA_37, A::PARAM_HENKA_71)) {
            // 25 = 16 + 8 + 1: a new action is chosen and one more is granted. Bit 1 has no step
            // in this method.
            pattern = 25;
        } else if (InRange(action_id, A::PARAM_HENKA_25, A::PARAM_HENKA_29) || action_id == A::PARAM_HENKA_33 ||
                   action_id == A::PARAM_HENKA_34) {
            // 6 = 4 + 2: new parameters and a status reset, but no refill and no new action.
            pattern = 6;
        } else if (InRange(action_id, A::PARAM_HENKA_30, A::PARAM_HENKA_32)) {
            // 38 = 32 + 4 + 2: as for 6, with HP and MP refilled as well.
            pattern = 38;
            for (int i = 1; i <= 3; ++i) {
                // Parameters 1 to 3 hold monster ids, not unit ids, and have to be converted
                // before the slots can be searched.
                const int unit = kx_battle_data::btlMonsterParam().MonsterIDtoUnitID(general(i));
                if (unit < 1) return 0;
                join(slots.SearchUnit(unit, false, false, c.scene_id, false));
            }
            c.refresh_monster_sub_id = true;
            c.first_unit_id = new_unit_id;
        } else if (action_id == A::TEAM_GATTAI_BLORP || action_id == A::TEAM_GATTAI_FLITTER ||
                   action_id == A::TEAM_IKARI_MAJIN) {
            pattern = 38;
            std::array<BTL_CHARA_INFO*, 2> found{};
            // Takes up to two others from the combatant's own side, whatever their unit.
            const int count = slots.ChooseSide(c.IsSide(), found, 2, true, false, false, c.scene_id, false);
            // Only those the table holds merge; the others stay on the field.
            for (int i = 0; i < count && joined_count < capacity; ++i) {
                found[i]->is_standby = true;
                join(found[i]);
            }
            c.refresh_monster_sub_id = true;
            c.first_unit_id = new_unit_id;
        }
    }

    // Comes before the refill, so that HP and MP are filled according to the new form's values.
    if (pattern & 2) c.CopyBasicParametersForMonster(true, true, true);
    if (pattern & 4) c.ResetStatus(true);
    if (pattern & 32) {
        int change = 0;
        c.RecoverHpFull(change);
        c.RecoverMpFull(change);
    }
    ai.resetActionRotateCounter(&c);
    if (pattern & 8) {
        ai.reselectAction(&c, true);
    } else {
        // Without a new choice the count is raised to its maximum, which leaves no action to take
        // in this round.
        c.ai_params.action_count = c.ai_params.action_count_max;
    }
    if (pattern & 16) ai.onceMoreAction();
    // The partners are removed last, once the new form is complete; their pointers stay in joined
    // for the caller.
    for (int i = 0; i < joined_count; ++i) joined[i]->ExtinctForJoin();
    return 1;
}

// The order handle.

BTL_AI_PARAM* BTL_ORDER_INFO::GetAIParam() const { return m_pCharaInfo ? &m_pCharaInfo->ai_params : nullptr; }

// end_stat is written on both paths, so the caller needn't initialise it; an empty handle gives
// NONE with action 0.
int BTL_ORDER_INFO::GetActionID(BTL_END_STAT& end_stat) const {
    if (!m_pCharaInfo) {
        end_stat = BTL_END_STAT::NONE;
        return 0;
    }
    end_stat = m_pCharaInfo->ai_params.end_status;
    return m_pCharaInfo->ai_params.action_id;
}

}  // namespace kx
