#pragma once

#include <cstdint>
#include <string_view>

#include "save/party_def.hpp"

namespace kx {

/// One value for each character and line: 5 * character + line + 1.
enum class SkillKind : int32_t {
    None,
    Sword,
    Spear,
    Boomerang,
    Grapple,
    Courage,
    Ax,
    Blow,
    Sickle,
    Grapple2,
    Humanity,
    Dirk,
    Whip,
    Cane,
    Grapple3,
    SexAppeal,
    Sword2,
    Bow,
    Cane2,
    Grapple4,
    Charisma,
    Num,
};

/// Skill points of the active party, as the screens and the battle ask for them. `partyOrder` is a party position,
/// `unitId` a character id and `skillSystemIndex` one of the character's five lines.
namespace SkillUtility {

constexpr int SkillGetLevel = 10;
constexpr int PlayerHasSkillKindNum = kSkillLineCount;

SKILL_INDEX_ID GetSkillIndexID(int partyOrder, int skillSystemIndex);
/// The line that trains a skill, or -1.
int GetSkillSystemIndex(int partyOrder, SKILL_INDEX_ID skillId);
/// The skill that grants an action (SKILL_ID_NONE for none), and its line (-1 for none).
SKILL_INDEX_ID GetSkillIndexForUseAbility(int partyOrder, int action_id);
int GetSkillKindIndex(int partyOrder, int action_id);
SkillKind GetFirstSkillKind(int partyOrder);
std::string_view GetIconName(SKILL_INDEX_ID skillId);

int GetSkillKindCurrentPoint(int partyOrder, int skillSystemIndex);
/// Does not clamp.
void SetSkillKindCurrentPoint(int partyOrder, int skillSystemIndex, int value);
bool IsSkillKindMax(int partyOrder, int skillSystemIndex);
/// The line's skill level at its current points.
int GetGetSkillLevel(int partyOrder, int skillSystemIndex);
/// The points that level `skillLv` + 1 takes, or -1.
int GetNeedSkillPoint(int partyOrder, SKILL_INDEX_ID skillId, int skillLv);
/// That, minus `cmpValue`.
int CompareSkillPoint(int partyOrder, SKILL_INDEX_ID skillId, int skillLv, int cmpValue);
/// The most points that a line may hold at the member's level.
int GetLimitSkillPoint(int partyOrder);

// The points not yet given to a line. Together with those given they never exceed 500.
int GetRemainSkillPoint(int unitId);
int GetRemainSkillPointByOrder(int partyOrder);
void SetRemainSkillPoint(int unitId, int point);
void SetRemainSkillPointByOrder(int partyOrder, int point);
void AddRemainSkillPoint(int unitId, int addPoint);
int GetUsedSkillPoint(int unitId);
int GetAllSkillPoint(int unitId);
int GetRemainSkillPointLimit(int unitId);
/// Moves points from the remaining ones into a line.
void DivideSkillPoint(int partyOrder, int skillSystemIndex, int16_t param);

}  // namespace SkillUtility
}  // namespace kx
