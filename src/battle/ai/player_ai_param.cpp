/*
 * Stores and reads back per-member battle memory: a growing list of given commands and three
 * effect counters. The counters go through the two helpers Add and Read, which hold the index
 * check once; the history checks the index itself because its reader answers a bad member with -1,
 * not 0. InitBattle has to run before a battle's first entry, or the last battle's commands and
 * counts carry over.
 */
#include "battle/ai/player_ai_param.hpp"

#include "engine/core/numbers.hpp"

namespace kx {
namespace {

void Add(std::array<int32_t, CPlayerAIParam::MEMBER_NUM>& counts, int member) {
    if (engine::HasIndex(counts, member)) ++counts[member];
}

int Read(const std::array<int32_t, CPlayerAIParam::MEMBER_NUM>& counts, int member) {
    return engine::HasIndex(counts, member) ? counts[member] : 0;
}

}  // namespace

void CPlayerAIParam::InitBattle() {
    for (std::vector<int32_t>& history : AICommandHistory) {
        history.clear();
        // clear() alone keeps the capacity; this asks for the memory of a long battle to be
        // released.
        history.shrink_to_fit();
    }
    EffectiveEmpowCount.fill(0);
    EffectiveSoftenCount.fill(0);
    EffectiveHardenCount.fill(0);
}

void CPlayerAIParam::AddAICommandHistory(int member, int action_id) {
    if (engine::HasIndex(AICommandHistory, member)) AICommandHistory[member].push_back(action_id);
}

int CPlayerAIParam::GetAICommandHistory(int member, int n) const {
    if (!engine::HasIndex(AICommandHistory, member)) return -1;
    const std::vector<int32_t>& history = AICommandHistory[member];
    // An empty history leaves here too, so the subtraction below cannot wrap.
    if (n < 0 || static_cast<size_t>(n) >= history.size()) return 0;
    // With {5, 9, 7}, n = 0 reads index 2 and gives 7; n = 2 reads index 0 and gives 5.
    return history[history.size() - 1 - static_cast<size_t>(n)];
}

void CPlayerAIParam::AddEffectiveEmpowCount(int member) { Add(EffectiveEmpowCount, member); }
void CPlayerAIParam::AddEffectiveSoftenCount(int member) { Add(EffectiveSoftenCount, member); }
void CPlayerAIParam::AddEffectiveHardenCount(int member) { Add(EffectiveHardenCount, member); }

// Of the three counters only this one can be cleared alone; the other two have no reset here
// besides InitBattle.
void CPlayerAIParam::ResetEffectiveHardenCount(int member) {
    if (engine::HasIndex(EffectiveHardenCount, member)) EffectiveHardenCount[member] = 0;
}

int CPlayerAIParam::GetEffectiveEmpowCount(int member) const { return Read(EffectiveEmpowCount, member); }
int CPlayerAIParam::GetEffectiveSoftenCount(int member) const { return Read(EffectiveSoftenCount, member); }
int CPlayerAIParam::GetEffectiveHardenCount(int member) const { return Read(EffectiveHardenCount, member); }

}  // namespace kx
