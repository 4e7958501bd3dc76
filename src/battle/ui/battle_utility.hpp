#pragma once

#include "save/party_def.hpp"

namespace kx::BattleUtility {

/// The number, from 1 to 6, under which the menus list an AI type.
constexpr int ConvertTacticsType(PLAYER_AI_TYPE type) {
    constexpr int kTactics[] = {1, 5, 3, 2, 4, 6};
    return engine::HasIndex(kTactics, type) ? engine::At(kTactics, type) : 6;
}

/// Changes the count of vigour charges, which double a battle's rewards.
void AddGenkiCount(int add);

}  // namespace kx::BattleUtility
