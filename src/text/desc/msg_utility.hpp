#pragma once

#include <array>
#include <cstdint>

#include "save/party_def.hpp"
#include "text/text_ops.hpp"

/// Single names and texts for the menus. A `MaybeText` is absent when its message is not in its table.
/// `order` is a party position and `unit` a character id.
namespace kx::MsgUtility {

inline constexpr std::u16string_view MarkRArrow = u"▶";
/// For a list column without a value.
inline constexpr std::u16string_view MarkNone = u"-";

/// The buttons of the bag's sort question; Chinese has no order by name.
inline constexpr std::array<int, 3> PartyBagSortButtonMsgIDTBL = {60404, 60403, 60402};
inline constexpr std::array<int, 2> PartyBagSortButtonMsgIDChinaTBL = {60403, 60402};

std::u16string GetNameStringForItem(int item);
std::u16string GetItemDescriptionLine(int item);
/// Trims U+0000 from both ends.
void RemoveTerminateCode(std::u16string& text);
/// For tabs -1 to 4; throws `engine::RangeError` for any other.
int GetMsgIDPartyBagIsEmpty(int tab);

/// From the message set of the current facility.
MaybeText GetSkillTypeMessage(int unit, int line, int level, int page);
MaybeText GetSkillTypeNameForDivideUpList(int unit, int line, int level, bool learned);
MaybeText GetSkillKindName(int order, int line);
MaybeText GetEasySkillKindName(int order, int line);

std::u16string GetActionDescString(int action);
inline std::u16string GetSpellDescpriton(int action) { return GetActionDescString(action); }
inline std::u16string GetAbilityDescpritonString(int action) { return GetActionDescString(action); }
MaybeText GetActionName(int action);
inline MaybeText GetMagicName(int action) { return GetActionName(action); }
inline MaybeText GetAbilityName(int action) { return GetActionName(action); }
/// Empty for an ability that needs no weapon.
MaybeText GetCantUseAbilityReasonString(int order, int action);

MaybeText GetBattleTacticsDescpriton(int tactic);
MaybeText GetBattleTacticsDescpriton(PLAYER_AI_TYPE type);
MaybeText GetBattleTacticsString(int tactic);
MaybeText GetBattleTacticsString(PLAYER_AI_TYPE type);

MaybeText GetDeadString();
MaybeText GetCurseEquipString();
MaybeText GetPoisonString();
MaybeText GetPoisonHighString();
MaybeText GetConfuseString();
MaybeText GetParalysisString();
MaybeText GetSleepString();
MaybeText GetMirageString();
MaybeText GetHushString();
MaybeText GetInvalidListItemString();

/// "1:02"; at most "999:59".
std::u16string GetHourMinString(std::uint64_t seconds);

}  // namespace kx::MsgUtility
