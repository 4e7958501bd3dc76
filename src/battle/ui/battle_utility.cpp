/*
 * Answers questions for the battle menus from two shared sources: the battle's character manager
 * and the player's save. Target queries read the manager afresh on each call and keep nothing, so
 * an answer holds only until the next death. A target is found in two steps: GetShortestGroupId
 * picks a group, then GetShortestGroupListId or GetNthGroupListId picks a monster in it. Both
 * steps report failure as -1, which must be checked before it is used as an id.
 */
#include "battle/ui/battle_utility.hpp"

#include "app/field/kx_main_save.hpp"
#include "battle/ai/action_def.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/kx_battle.hpp"
#include "port/debug.hpp"
#include "save/kx_save_data.hpp"
#include "text/table/message_manager.hpp"

namespace kx::BattleUtility {
namespace {

constexpr int kCommandMessages = 62100;  // + the command's value
constexpr int kFirstMonsterGroup = static_cast<int>(GROUP_ID::MONSTERS1);
constexpr int kLastMonsterGroup = static_cast<int>(GROUP_ID::MONSTERS4);

// The plain attack by the weapon's battle reach; reach 0 and unknown reaches strike once.
constexpr int kAttack = 75;
// Indexed by reach, so reach 2 gives 261.
constexpr int kAttackByReach[] = {kAttack, 260, 261, 612, 613, 614};

bool AnyMonsterGroupFights() {
    for (int group = kFirstMonsterGroup; group <= kLastMonsterGroup; ++group)
        if (!kx_battle::btlChrMan().IsAllDeadInGroup(group)) return true;
    return false;
}

}  // namespace

// The order is first turned into a character id, because reach is looked up by character and not
// by place in the party.
int GetAttackActionID(int order) {
    const CUserData& user = kx_main::SaveData().UserData;
    const int reach = user.BtlActionRange(user.GetPartyOrder(order));
    return engine::HasIndex(kAttackByReach, reach) ? engine::At(kAttackByReach, reach) : kAttack;
}

bool IsLivingTargetMonster(int groupId, int groupListId, int range) {
    switch (range & 0xff) {
        case static_cast<int>(TARGET_RANGE::NONE): Debug::LogWarning("AttackTargetAttr is none."); return false;
        case static_cast<int>(TARGET_RANGE::ONE):
            return CBattleCharaMan::IsValidCharaInfo(
                kx_battle::btlChrMan().GetCharaInfoPtrGroupList(groupId, groupListId));
        case static_cast<int>(TARGET_RANGE::ALL):
        // Both ranges ignore groupId and groupListId: one surviving group anywhere is enough.
        case static_cast<int>(TARGET_RANGE::ALL_OMIT_SELF): return AnyMonsterGroupFights();
        case static_cast<int>(TARGET_RANGE::GROUP):
        case static_cast<int>(TARGET_RANGE::GROUP_OMIT_SELF): return !kx_battle::btlChrMan().IsAllDeadInGroup(groupId);
        default: return false;
    }
}

// Groups are tried in ascending id, so the result is the lowest-numbered one still fighting; no
// distance is measured.
int GetShortestGroupId() {
    for (int group = kFirstMonsterGroup; group <= kLastMonsterGroup; ++group)
        if (!kx_battle::btlChrMan().IsAllDeadInGroup(group)) return group;
    Debug::Assert(false, "GetShortestGroupId: no monster group fights");
    return -1;
}

int16_t GetShortestGroupListId(int groupId) {
    for (const BTL_CHARA_INFO& monster : kx_battle::btlChrMan().GetAliveMonsters())
        if (static_cast<int>(monster.group_id) == groupId) return monster.group_list_id;
    Debug::Assert(false, "GetShortestGroupListId Error: ", groupId);
    return -1;
}

int16_t GetNthGroupListId(int groupId, int n) {
    int count = 0;
    for (const BTL_CHARA_INFO& monster : kx_battle::btlChrMan().GetAliveMonsters()) {
        if (static_cast<int>(monster.group_id) != groupId) continue;
        // The count is compared before it grows, so n = 0 takes the first match. With living
        // monsters in groups 2, 3, 2, asking for group 2 and n = 1 skips the second entry and
        // returns the third. A negative n matches nothing.
        if (count++ == n) {
            Debug::Log("GetNthGroupListId: ", groupId, " ", n, " -> ", monster.group_list_id);
            return monster.group_list_id;
        }
    }
    Debug::Assert(false, "GetNthGroupListId Error: ", groupId, " ", n);
    return -1;
}

std::u16string GetCommandString(BattleCommand command) {
    const int value = static_cast<int>(command);
    // Both bounds are exclusive, which keeps the markers None and End from being turned into
    // message numbers.
    if (value <= static_cast<int>(BattleCommand::None) || value >= static_cast<int>(BattleCommand::End)) return {};
    return MessageManager::GetCommonMsgBody(kCommandMessages + value).value_or(std::u16string());
}

bool IsAtGenki() { return GetGenkiCount() > 0; }

int GetGenkiCount() { return kx_main::SaveData().UserData.PersistItem.Genki(); }

void SetGenkiCount(int count) { kx_main::SaveData().UserData.PersistItem.set_Genki(count); }

// A negative add uses charges up.
void AddGenkiCount(int add) { SetGenkiCount(GetGenkiCount() + add); }

}  // namespace kx::BattleUtility
