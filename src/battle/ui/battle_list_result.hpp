#pragma once

#include <array>
#include <cstdint>

#include "battle/core/battle_def.hpp"
#include "battle/ui/battle_player_command.hpp"
#include "engine/core/numbers.hpp"

namespace kx {

/// What a list window's player chose: the target, the item, spell, skill or tactic, and whether a choice was made.
/// The battle's list window and its party selector share one; the field menus keep their member choice in one too.
class BattleListResult {
public:
    static constexpr int kCarrySlots = 4;

    int TargetGroupId() const { return _targetGroupId; }
    void TargetGroupId(int value) { _targetGroupId = value; }
    int16_t TargetGroupListId() const { return _targetGroupListId; }
    void TargetGroupListId(int value) { _targetGroupListId = static_cast<int16_t>(value); }
    int16_t UseItemId() const { return _useItemId; }
    void UseItemId(int value) { _useItemId = static_cast<int16_t>(value); }
    int UseMagicId() const { return _useMagicId; }
    void UseMagicId(int value) { _useMagicId = value; }
    int UseSkillId() const { return _useSkillId; }
    void UseSkillId(int value) { _useSkillId = value; }
    BattleTactics UseStrategyId() const { return _useStrategyId; }
    void UseStrategyId(BattleTactics value) { _useStrategyId = value; }
    bool IsDecide() const { return _isDecide; }
    void IsDecide(bool value) { _isDecide = value; }

    /// The carry slot of the item that the member at that party order will use; -1 outside the party.
    int GetUseItemListIndex(int order) const {
        return engine::HasIndex(_useItemListIndex, order) ? _useItemListIndex[order] : -1;
    }
    void SetUseItemListIndex(int order, int listIndex) {
        if (engine::HasIndex(_useItemListIndex, order)) _useItemListIndex[order] = listIndex;
    }

private:
    int _targetGroupId = static_cast<int>(GROUP_ID::NONE);
    int16_t _targetGroupListId = -1;
    int16_t _useItemId = 0;
    int _useMagicId = 0;
    int _useSkillId = 0;
    BattleTactics _useStrategyId = BattleTactics::None;
    bool _isDecide = false;
    std::array<int, kCarrySlots> _useItemListIndex{};
};

}  // namespace kx
