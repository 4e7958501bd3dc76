/*
 * Gathers a battle's results in one shared State, which the narration fills and the after-battle
 * screens read. Init clears it, the adders then append texts, levels and learnt actions, and
 * CheckLastMessagePhase picks from what has gathered the group that comes last. It has to run
 * after the final result is handed in, because GetLastMessagePhase merely returns the stored
 * choice. NewSkillPoints stores nothing and works its answer out anew at each call.
 */
#include "battle/ui/after_battle.hpp"

#include "menu/legacy/field_use_item.hpp"
#include "save/skill_utility.hpp"
#include "ui/framework/gui_utility.hpp"

namespace kx {
namespace {

using LvUpData = AfterBattle::LvUpData;
using MessagePhase = AfterBattle::MessagePhase;

bool IsOrder(int order) { return order >= 0 && order < 4; }

int SumOfSkillPoints(const LvUpData& data) {
    int sum = 0;
    for (const CUserData::LEVELUP_INFO& level : data.infoList) sum += level.bp;
    return sum;
}

}  // namespace

AfterBattle::State& AfterBattle::state() { return engine::Immortal<State>(); }

void AfterBattle::Init() { state() = {}; }

void AfterBattle::SetEscapePlayer(bool escaped) { state()._bEscapePlayer = escaped; }

// The flag and the text go in together, so the flag at index n belongs to text n; the flow looks
// the flags up by page number.
void AfterBattle::AddMessageForAll(std::u16string_view text, bool sound_change) {
    state().m_bChangeSeMsgForAll.push_back(sound_change);
    state()._msgBufForAll.AddMessage(std::u16string(text));
}

void AfterBattle::AddMessageGetExp(std::u16string_view text) { state()._msgBufGetExp.AddMessage(std::u16string(text)); }

void AfterBattle::AddLvUp(int order, const CUserData::LEVELUP_INFO& info) {
    if (!IsOrder(order)) return;
    LvUpData& data = state()._lvUpData[static_cast<size_t>(order)];
    ++data.count;
    data.infoList.push_back(info);
}

void AfterBattle::SetLearnList(int order, std::span<const int> actions) {
    if (!IsOrder(order)) return;
    std::vector<int>& list = state()._lvUpData[static_cast<size_t>(order)].learnList;
    list.insert(list.end(), actions.begin(), actions.end());
}

void AfterBattle::AddMessageGenkiRest(std::u16string_view text) {
    state()._msgBufGenkiRest.AddMessage(std::u16string(text));
}

void AfterBattle::SetJoinMonster(int monster_id) {
    state()._monsterID = monster_id;
    state()._bJoinMonster = true;
}

void AfterBattle::SetStartBGM() { state()._isStartBGM = true; }

int AfterBattle::NewSkillPoints(int order) {
    if (!IsOrder(order)) return 0;
    const int unit = GUIUtility::GetUnitIDByOrder(order);
    if (unit < 0 || !field_use_item::CheckSkillUpEnable(unit)) return 0;
    // A total of 495 leaves room for 5, so levels worth 12 points give 5. A total of 510 would
    // leave -10, which is raised to 0 so that the clamp's upper bound never lies below its lower
    // one.
    const int room = std::max(kSkillPointCap - SkillUtility::GetAllSkillPoint(unit), 0);
    return std::clamp(SumOfSkillPoints(state()._lvUpData[static_cast<size_t>(order)]), 0, room);
}

void AfterBattle::CheckLastMessagePhase(bool /*show_cursor*/) {
    State& s = state();
    MessagePhase phase = MessagePhase::None;
    // The groups are tested from the last one shown back to the first, so the first one found is
    // the one that comes last.
    if (s._msgBufGenkiRest.GetMessageNum() > 0) {
        phase = MessagePhase::GenkiRest;
    } else if (s._bJoinMonster) {
        phase = MessagePhase::JoinMonster;
    } else if (s._msgBufForAll.GetMessageNum() > 0) {
        phase = MessagePhase::GetGoldAndItem;
    } else if (s._msgBufGetExp.GetMessageNum() > 0) {
        phase = MessagePhase::GetExp;
        // Every order, whatever the party's size; a later one overrides an earlier one.
        for (int order = 0; order < 4; ++order) {
            const LvUpData& data = s._lvUpData[static_cast<size_t>(order)];
            if (data.count <= 0) continue;
            phase = static_cast<MessagePhase>(static_cast<int>(MessagePhase::ParamUp01) + order);
            // Within one member the actions follow the gains and the skill points follow the
            // actions, so each later test overrides the phase before it.
            if (!data.learnList.empty())
                phase = static_cast<MessagePhase>(static_cast<int>(MessagePhase::LearnMagic01) + order);
            const int unit = GUIUtility::GetUnitIDByOrder(order);
            if (unit >= 0 && field_use_item::CheckSkillUpEnable(unit) && SumOfSkillPoints(data) > 0)
                phase = static_cast<MessagePhase>(static_cast<int>(MessagePhase::GetSkillPoint01) + order);
        }
    }
    s._lastMessagePhase = phase;
}

AfterBattle::MessagePhase AfterBattle::GetLastMessagePhase() { return state()._lastMessagePhase; }

}  // namespace kx
