/*
 * Resets, hands out and copies the party's command records, which are addressed by party order and
 * input stage. Clear and Copy reach the records through GetCommand, which checks both parts of the
 * address, so a bad order or stage ends on a stand-alone record and leaves the party's own
 * untouched.
 */
#include "battle/ui/battle_player_command.hpp"

#include "battle/ui/battle_utility.hpp"
#include "ui/framework/gui_utility.hpp"

namespace kx {

void BattlePlayerCommand::Init(int order, bool takeTactics) {
    if (takeTactics) operation = BattleUtility::ConvertTacticsType(GUIUtility::GetTacticsByOrder(order));
    isSetted = false;
    command = BattleCommand::None;
    subject = 0;
    targetIndexInAll = 0;
    targetIndexOfGroup = 0;
    targetGroupId = -1;
    targetGroupListId = -1;
    // Taken after the tactic is read, so it matches the new operation, or the kept one when
    // takeTactics is false.
    last_op = operation;
}

void BattlePlayerCommandManager::Init() {
    for (int order = 0; order < kOrders; ++order)
        for (BattlePlayerCommand& record : engine::At(playerMovesExt, order)) record = BattlePlayerCommand(order);
}

BattlePlayerCommand& BattlePlayerCommandManager::GetCommand(int order, InputMoves stage) {
    const int index = static_cast<int>(stage);
    if (order < 0 || order >= kOrders || index < 0 || index >= static_cast<int>(InputMoves::Num)) {
        // Reset on each bad access, so nothing written through an earlier bad address can be read
        // back.
        m_spare = {};
        return m_spare;
    }
    return playerMovesExt[order][index];
}

const BattlePlayerCommand& BattlePlayerCommandManager::GetCommand(int order, InputMoves stage) const {
    // Its isSetted is false, so IsDecide answers false for an order outside the party.
    static const BattlePlayerCommand kNone;
    const int index = static_cast<int>(stage);
    if (order < 0 || order >= kOrders || index < 0 || index >= static_cast<int>(InputMoves::Num)) return kNone;
    return playerMovesExt[order][index];
}

void BattlePlayerCommandManager::Clear(InputMoves stage) {
    for (int order = 0; order < kOrders; ++order) Clear(order, stage);
}

void BattlePlayerCommandManager::Clear(int order, InputMoves stage) { GetCommand(order, stage).Init(order, false); }

void BattlePlayerCommandManager::Copy(int order, InputMoves from, InputMoves to) {
    if (from == to) return;
    GetCommand(order, from).Copy(GetCommand(order, to));
}

}  // namespace kx
