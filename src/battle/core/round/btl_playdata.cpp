/*
 * Keeps the state that the round's code shares and answers questions about the play mode, the
 * round limit, the turn count and the AI in charge. State() and KXActionTable() hand out the same
 * objects on every call, so a change made through one caller is seen by all the others.
 */
#include "battle/core/round/btl_playdata.hpp"

#include "battle/core/kx_battle.hpp"
#include "battle/core/round/round_state.hpp"
#include "battle/playseq/vis_command.hpp"

namespace kx::btl_playdata {

PlaydataState& State() { return engine::Immortal<PlaydataState>(); }

CMonsterAI& RoundAI() {
    CMonsterAI* ai = State().round_ai;
    // Falls back to the battle's own AI, so callers need no null test.
    return ai ? *ai : kx_battle::monsterAI();
}

// Ignores any AI set through SetRoundAI, unlike RoundAI().
CMonsterAI& Tables() { return kx_battle::monsterAI(); }

void SetRoundAI(CMonsterAI* ai) { State().round_ai = ai; }

VIS_COMMAND& KXActionTable() { return engine::Immortal<VIS_COMMAND, struct KXActionTableTag>(); }

void ChangeKXActionMode(ACT_PLAY_MODE mode, int limit_of_round) {
    State().KXCharaActionMode = mode;
    State().KXLimitOfBattleRound = limit_of_round;
}

ACT_PLAY_MODE GetKXActionMode() { return State().KXCharaActionMode; }

bool IsBattlePlayMode() {
    const ACT_PLAY_MODE mode = State().KXCharaActionMode;
    return mode == ACT_PLAY_MODE::BTL || mode == ACT_PLAY_MODE::ORDER_PLAY || mode == ACT_PLAY_MODE::KAKUTOJYO;
}

bool IsFieldPlayMode() {
    const ACT_PLAY_MODE mode = State().KXCharaActionMode;
    return mode == ACT_PLAY_MODE::NORMAL || mode == ACT_PLAY_MODE::MANTAN;
}

bool IsBattleLoadPlayMode() { return State().KXCharaActionMode == ACT_PLAY_MODE::KAKUTOJYO; }

int GetLimitOfBattleRound() { return State().KXLimitOfBattleRound; }

int GetCurrentTurnCnt() { return State().total_turn_count; }

}  // namespace kx::btl_playdata
