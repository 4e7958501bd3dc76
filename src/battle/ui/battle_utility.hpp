#pragma once

#include <cstdint>

#include "battle/ui/battle_player_command.hpp"
#include "save/party_def.hpp"
#include "text/text_ops.hpp"

namespace kx::BattleUtility {

/// A member's field tactic (its AI type) as a battle tactic; an unknown type follows orders.
constexpr BattleTactics ConvertTacticsType(PLAYER_AI_TYPE type) {
    constexpr BattleTactics kTactics[] = {BattleTactics::GanganIkouze,  BattleTactics::TensionTamero,
                                          BattleTactics::InochiDaijini, BattleTactics::BatchiriGanbare,
                                          BattleTactics::JyumonTukauna, BattleTactics::MeireiSasero};
    return engine::HasIndex(kTactics, type) ? engine::At(kTactics, type) : BattleTactics::MeireiSasero;
}

/// A battle tactic as the AI type that plays it; `None`, `End` and unknown values give `NULL_`.
constexpr PLAYER_AI_TYPE ConvertTacticsType(BattleTactics tactics) {
    constexpr PLAYER_AI_TYPE kTypes[] = {PLAYER_AI_TYPE::GANGAN,  PLAYER_AI_TYPE::BALANCE, PLAYER_AI_TYPE::LIFE,
                                         PLAYER_AI_TYPE::NOSPELL, PLAYER_AI_TYPE::TENSION, PLAYER_AI_TYPE::NULL_};
    const int number = static_cast<int>(tactics);
    return number >= 1 && number <= 6 ? kTypes[number - 1] : PLAYER_AI_TYPE::NULL_;
}

/// The AI type of a tactic stored as a record's subject (1 to 6); any other number follows the player's commands.
constexpr PLAYER_AI_TYPE ConvertTacticsFromMenu(int number) {
    return ConvertTacticsType(static_cast<BattleTactics>(number));
}

/// A party order's plain attack by its weapon's reach: 260, 261, 612, 613, 614, else 75.
int GetAttackActionID(int order);

/// Whether the target of an attack of that range still has a living monster to hit. Only the low 8 bits of the
/// range count.
bool IsLivingTargetMonster(int groupId, int groupListId, int range);
/// The first monster group (2 to 5) that still fights; -1 when none does.
int GetShortestGroupId();
/// The place of the first living monster of the group; -1 when it has none.
int16_t GetShortestGroupListId(int groupId);
/// The place of the n-th living monster of the group, from 0; -1 when it has fewer.
int16_t GetNthGroupListId(int groupId, int n);
/// The command's name; the empty text for `None`, `End` and unknown values.
std::u16string GetCommandString(BattleCommand command);

/// The count of a group, after its name: empty below 2.
std::u16string GetMonsterNumString(int count);

// The vigour counter: how many more battles pay double experience and gold. It is kept in the save, 0 to 10.
bool IsAtGenki();
int GetGenkiCount();
void SetGenkiCount(int count);
/// Changes the count of vigour charges, clamped as every write is.
void AddGenkiCount(int add);

}  // namespace kx::BattleUtility
