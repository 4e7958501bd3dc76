#pragma once

#include "save/party_def.hpp"

namespace kx::BattleUtility {

/// The number, from 1 to 6, under which the menus list an AI type.
constexpr int ConvertTacticsType(PLAYER_AI_TYPE type) {
    constexpr int kTactics[] = {1, 5, 3, 2, 4, 6};
    return engine::HasIndex(kTactics, type) ? engine::At(kTactics, type) : 6;
}

/// The AI type of the menus' number (1 to 6); any other number follows the player's commands.
constexpr PLAYER_AI_TYPE ConvertTacticsFromMenu(int number) {
    constexpr PLAYER_AI_TYPE kTypes[] = {PLAYER_AI_TYPE::GANGAN,  PLAYER_AI_TYPE::BALANCE, PLAYER_AI_TYPE::LIFE,
                                         PLAYER_AI_TYPE::NOSPELL, PLAYER_AI_TYPE::TENSION, PLAYER_AI_TYPE::NULL_};
    return number >= 1 && number <= 6 ? kTypes[number - 1] : PLAYER_AI_TYPE::NULL_;
}
/// A party order's attack action by its weapon's reach; the plain attack by default.
int GetAttackActionID(int order);
/// Changes the count of vigour charges, which double a battle's rewards.
void AddGenkiCount(int add);

}  // namespace kx::BattleUtility
