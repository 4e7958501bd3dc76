/*
 * Looks up and changes the skill points of the active party. Functions that take a party position
 * turn it into a character id through UnitAt and then ask the party or the player_grow tables.
 * Changes to the remaining points all pass through SetRemainSkillPoint, which caps them by what
 * the lines already hold. DivideSkillPoint joins both sides, so that points move between them and
 * the total stays the same.
 */
#include "save/skill_utility.hpp"

#include "app/field/kx_main_save.hpp"
#include "save/player_grow.hpp"

namespace kx::SkillUtility {
namespace {

// Fetched at each call and not kept, so the answers follow the root that is active at that moment.
CUserData& Party() { return kx_main::SaveData().UserData; }

int UnitAt(int partyOrder) { return Party().GetPartyOrder(partyOrder); }

}  // namespace

SKILL_INDEX_ID GetSkillIndexID(int partyOrder, int skillSystemIndex) {
    return player_grow::get_personal_skill_id(UnitAt(partyOrder), skillSystemIndex);
}

int GetSkillSystemIndex(int partyOrder, SKILL_INDEX_ID skillId) {
    return player_grow::get_personal_same_skill(UnitAt(partyOrder), skillId);
}

SKILL_INDEX_ID GetSkillIndexForUseAbility(int partyOrder, int action_id) {
    const LEARN_SKILL_INFO* entry = player_grow::search_skillid(UnitAt(partyOrder), action_id);
    // An action that no skill of this character grants has no entry.
    return entry ? static_cast<SKILL_INDEX_ID>(entry->type) : SKILL_ID_NONE;
}

int GetSkillKindIndex(int partyOrder, int action_id) {
    return GetSkillSystemIndex(partyOrder, GetSkillIndexForUseAbility(partyOrder, action_id));
}

SkillKind GetFirstSkillKind(int partyOrder) {
    const int unit = UnitAt(partyOrder);
    // The 1 steps over None: character 0 starts at 1, Sword, and character 2 at 2 * 5 + 1 = 11,
    // Dirk. An empty or bad position gives None.
    return IsCharaId(unit) ? static_cast<SkillKind>(unit * kSkillLineCount + 1) : SkillKind::None;
}

std::string_view GetIconName(SKILL_INDEX_ID skillId) {
    return IsPersonalSkill(skillId) ? "_iconSkill_spcial" : "_iconSkill_attack";
}

int GetSkillKindCurrentPoint(int partyOrder, int skillSystemIndex) {
    return Party().GetSkillParam(UnitAt(partyOrder), skillSystemIndex);
}

void SetSkillKindCurrentPoint(int partyOrder, int skillSystemIndex, int value) {
    // A position without a member changes nothing.
    if (KX_PERSON_STATUS_PARAM* status = Party().GetUnitParamOrderID(partyOrder))
        status->SetSkillParam(skillSystemIndex, static_cast<int16_t>(value));
}

bool IsSkillKindMax(int partyOrder, int skillSystemIndex) {
    // Not an equality test, since the setter above can store more than the maximum.
    return GetSkillKindCurrentPoint(partyOrder, skillSystemIndex) >= kMaxSkillLinePoint;
}

int GetGetSkillLevel(int partyOrder, int skillSystemIndex) {
    int next = 0;
    return player_grow::GetNowSkillLevel(UnitAt(partyOrder), GetSkillIndexID(partyOrder, skillSystemIndex),
                                         GetSkillKindCurrentPoint(partyOrder, skillSystemIndex), next);
}

int GetNeedSkillPoint(int partyOrder, SKILL_INDEX_ID skillId, int skillLv) {
    return player_grow::get_need_skill_point(UnitAt(partyOrder), skillId, skillLv);
}

int CompareSkillPoint(int partyOrder, SKILL_INDEX_ID skillId, int skillLv, int cmpValue) {
    // A positive result is the number of points still missing, such as 30 - 22 = 8; zero or less
    // means that the level is reached.
    return GetNeedSkillPoint(partyOrder, skillId, skillLv) - cmpValue;
}

int GetLimitSkillPoint(int partyOrder) {
    constexpr int kBasePoints = 25;
    constexpr int kPointsPerLevel = 2;
    // A member at level 10 may put 25 + 2 * 10 = 45 points into a line, unless the line's own
    // maximum is lower.
    return std::min(kBasePoints + kPointsPerLevel * Party().GetLevel(UnitAt(partyOrder), 1), kMaxSkillLinePoint);
}

int GetRemainSkillPoint(int unitId) { return Party().GetRemainSkillPoint(unitId); }

int GetRemainSkillPointByOrder(int partyOrder) { return GetRemainSkillPoint(UnitAt(partyOrder)); }

void SetRemainSkillPoint(int unitId, int point) {
    // With 480 of the 500 points spent, 30 would be stored as 20.
    Party().SetRemainSkillPoint(unitId, std::min(point, GetRemainSkillPointLimit(unitId)));
}

void SetRemainSkillPointByOrder(int partyOrder, int point) { SetRemainSkillPoint(UnitAt(partyOrder), point); }

void AddRemainSkillPoint(int unitId, int addPoint) {
    SetRemainSkillPoint(unitId, GetRemainSkillPoint(unitId) + addPoint);
}

int GetUsedSkillPoint(int unitId) {
    int used = 0;
    for (int line = 0; line < kSkillLineCount; ++line) used += Party().GetSkillParam(unitId, line);
    return used;
}

int GetAllSkillPoint(int unitId) { return GetUsedSkillPoint(unitId) + GetRemainSkillPoint(unitId); }

int GetRemainSkillPointLimit(int unitId) { return kMaxSkillPoint - GetUsedSkillPoint(unitId); }

void DivideSkillPoint(int partyOrder, int skillSystemIndex, int16_t param) {
    KX_PERSON_STATUS_PARAM* status = Party().GetUnitParamOrderID(partyOrder);
    // Leaves before either side is touched, so a bad position or line cannot create or lose
    // points.
    if (!status || skillSystemIndex < 0 || skillSystemIndex >= kSkillLineCount) return;
    // The line changes first because the cap on the remaining points depends on it. Taking back 5
    // points with 480 spent and 20 left lowers the spent ones to 475, which makes room for 25; in
    // the other order the 25 would be cut to 20.
    status->AddSkillParam(skillSystemIndex, param);
    AddRemainSkillPoint(UnitAt(partyOrder), -param);
}

}  // namespace kx::SkillUtility
