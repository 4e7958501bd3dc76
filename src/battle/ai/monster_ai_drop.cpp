// The AI's services to the battle flow beside the choice of actions: drops of defeated monsters, room for called
// monsters, the barrier battle's special status, reopening a group action, and listings for the battle log.
#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "battle/ai/monster_ai.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/data/battle_table.hpp"
#include "battle/core/data/btl_result_list.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/present/build_monster.hpp"
#include "debug/battle_debug.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "port/c_runtime.hpp"
#include "port/debug_defs.hpp"

namespace kx {
namespace {

// Drop rates outside this range never drop.
constexpr int kHighestDropRate = 4095;
// Monsters of one battle, standing and defeated together.
constexpr int kMonstersPerBattle = 99;
// Monsters one call may bring, and the list it is made in.
constexpr int kMostCalled = 8;
// The list can pass eight because each further entry is still listed with its first monster: eight
// of one kind followed by three of another make nine.
constexpr int kCallList = 12;
// The barrier battle, and the unit that its barrier guards.
constexpr int kBarrierBattle = 9035;
constexpr int kBarrierUnit = 441;

// JudgeDropItem takes these as a plain int, so the numbers 0 to 3 are part of its contract; a
// value beyond them is treated like DROP_ROLL.
enum DROP_CONFIG : int { DROP_ROLL, DROP_ANY, DROP_SECOND, DROP_FIRST };

// The array is scratch space with room for every slot; just the returned count is used.
int PresentMonsters(CBattleCharaMan& slots) {
    std::array<BTL_CHARA_INFO*, CBattleCharaMan::CBATTLE_CHARA_MAN> found{};
    return slots.ChooseSide(CMonsterAI::_monsterSide, found, static_cast<int>(found.size()), true, false, false, -1,
                            false);
}

}  // namespace

// A result of 0 stands for no drop, whether data is missing, the monster carries nothing or the
// draws fail. The three fixed settings hand out an item without looking at its rate.
uint16_t CMonsterAI::JudgeDropItem(int unit_id, int adjust_rate, int drop_item_config) {
    const BATTLE_TABLE* table = getBattleTablePtr();
    const BTL_MONSTER_PARAM* param = getMonsterDataPtr(unit_id);
    if (!table || !param) return 0;
    const uint16_t first = param->aItem[0], second = param->aItem[1];
    switch (drop_item_config) {
        case DROP_ANY:
            if (first && second) return Conversion::rand() % 2 == 1 ? first : second;
            return first ? first : second;
        case DROP_SECOND: return second;
        case DROP_FIRST: return first;
        default: break;
    }
    // Items are drawn for in order and the first success ends the search, so the later item gets
    // its draw only after the earlier one failed. At one in 2 for both, the second drops one time
    // in 4.
    for (int i = 0; i < BTL_MONSTER_PARAM::kDropItems; ++i) {
        const uint16_t item = param->aItem[static_cast<size_t>(i)];
        if (!item) continue;
        // A drop class past the rate table names no rate, and such an item never drops.
        const int rate_class = param->aItemProbability[static_cast<size_t>(i)];
        if (rate_class >= BATTLE_TABLE::kItemRates) continue;
        const int rate = table->aItemRate[static_cast<size_t>(rate_class)];
        if (rate < 1 || rate > kHighestDropRate) continue;
        const int divisor = adjust_rate > 1 ? adjust_rate : 1;
        // adjust_rate works as a percentage: 100 leaves a rate of 64 at one in 64, 200 makes it
        // one in 32, and 3201 or more makes the drop certain. n stays at 1 or above, because the
        // remainder below would otherwise divide by zero.
        const int n = divisor <= rate * 100 ? rate * 100 / divisor : 1;
        if (Conversion::rand() % n == 0) return item;
    }
    return 0;
}

// The request passes a memory check and a place check before slots are reserved for as many
// monsters as fit. The return value is the number reserved, with each entry's share in its
// result_num; a refusal by either check returns 0 and leaves the entries as they came.
int CMonsterAI::CanCallMonsters(int /*action_id*/, int my_unit_id, GROUP_ID my_group_id, int /*my_group_list_id*/,
                                int num_of_array, std::span<CALL_UNIT_INFO> call_monster, bool memory_check_enabled,
                                bool width_check_enabled) {
    // Both counters are cleared ahead of the checks, so that a refusal does not leave the numbers
    // of an earlier call behind.
    m_cCallMonsters = 0;
    m_cAllowCallMonsters = 0;
    CBattleCharaMan& slots = kx_battle::btlChrMan();
    const int present = PresentMonsters(slots);
    const int defeated = kx_battle::BtlResult().GetDefeatedCount();
    // A negative count gives an empty view and one beyond the span gives the whole span, so the
    // loops below cannot run past the caller's array.
    const std::span<CALL_UNIT_INFO> entries =
        call_monster.first(static_cast<size_t>(std::clamp(num_of_array, 0, static_cast<int>(call_monster.size()))));

    // One element per monster wanted, since the builder's checks take a flat list of unit ids and
    // not entries with counts.
    std::vector<int> listed;
    for (const CALL_UNIT_INFO& entry : entries) {
        for (int n = 0; n < entry.num && engine::Count(listed) < kCallList; ++n) {
            if (n > 0 && engine::Count(listed) >= kMostCalled) break;
            listed.push_back(entry.unit_id);
        }
    }
    const int requested = engine::Count(listed);
    // A call of several entries is all or nothing, while a call of one entry may be cut short.
    // Five wanted with room for three brings three if they are one entry, and none if they are
    // split over two.
    const bool several = entries.size() > 1;
    CBuildMonster& builder = buildMonster::btlBuildMonster();

    const int memory_fit = memory_check_enabled ? builder.MemoryCheck2(listed, requested) : requested;
    if (memory_fit < 1 || (memory_fit < requested && several)) return 0;
    int place_fit = 0;
    if (width_check_enabled) {
        place_fit = builder.PartyWidthCheck(my_unit_id, static_cast<int>(my_group_id), listed, requested);
    } else {
        const ENCOUNT_TILE* tile = kx_battle::EncountMonsters().TileInfo();
        // A missing tile and a tile limit of 0 both fall back to the general maximum. With a limit
        // of 6, four monsters present and three requested, two fit.
        int limit = tile ? tile->cMaxMonster : 0;
        if (limit == 0) limit = CBattleCharaMan::kActiveMonstersMax;
        limit = std::min(limit, CBattleCharaMan::kActiveMonstersMax);
        place_fit = std::min(requested, limit - PresentMonsters(slots));
    }
    if (place_fit < 1 || (place_fit < requested && several)) return 0;

    int places = std::min(memory_fit, place_fit);
    // Defeated monsters use up this allowance too: with 5 present and 90 defeated, 4 more may
    // come. Both places and room are counted down for each reservation.
    int room = kMonstersPerBattle - present - defeated;
    int reserved = 0;
    for (CALL_UNIT_INFO& entry : entries) {
        entry.result_num = 0;
        m_cCallMonsters += entry.num;
        // The group is chosen once per entry, so the monsters of one entry stand together. At -1
        // the entry gets nothing, though its number is still counted as asked for.
        int group = -1;
        if (places >= 1 && room >= 1) {
            group =
                slots.GetProperGroupIDForMonster(entry.unit_id, static_cast<int>(my_group_id),
                                                 entry.deny_to_call_to_free_group, entry.deny_to_call_to_used_group);
            if (!IsMonsterGroup(static_cast<GROUP_ID>(group))) group = -1;
        }
        for (int n = 0; n < entry.num; ++n) {
            if (places < 1 || room < 1 || group < 0) break;
            const int scene = slots.GetFreeSceneIDForMonster();
            const int place = slots.GetFreeGroupListIDForMonster(group);
            const int sub_id = slots.GetFreeSubIDForMonster(entry.unit_id, SUBID_CONTROL_MODE_NORMAL);
            // Scene ids count from 1, places and sub ids from 0. A failed try goes on to the next
            // monster without using up places or room.
            if (scene < 1 || place < 0 || sub_id < 0) continue;
            BTL_CHARA_INFO* called = slots.GetFreeCharaInfoForMonster(entry.unit_id, -1);
            if (!called) continue;
            called->scene_id = static_cast<int16_t>(scene);
            called->group_id = static_cast<GROUP_ID>(group);
            called->group_list_id = static_cast<int16_t>(place);
            called->unit_id = called->first_unit_id = entry.unit_id;
            called->monster_sub_id = static_cast<int16_t>(sub_id);
            // Only identity and position are filled in here, and this flag marks the slot as held
            // for a called monster.
            called->call_reserved_tmp = true;
            ++entry.result_num;
            ++reserved;
            --places;
            --room;
        }
        if (reserved >= kMostCalled) break;
    }
    m_cAllowCallMonsters = reserved;
    return reserved;
}

// Nothing happens outside the one event battle, or when the guarded unit is missing, dead,
// standing by or extinct.
void CMonsterAI::SetSpecialCondtion() {
    if (!kx_ctrl_ext::IsRunEventBattle() || kx_ctrl_ext::GetEventBattleMonsterGroupID() != kBarrierBattle) return;
    BTL_CHARA_INFO* guarded = kx_battle::btlChrMan().SearchUnit(kBarrierUnit, true, false, -1, false);
    if (!guarded || guarded->GetHp() < 1 || guarded->IsStandby() || guarded->IsExtinct()) return;
    int64_t status = 0;
    int substatus = 0;
    // The unit is passed both as the one affected and as the source. The two locals are there for
    // the call and are not read afterwards.
    statTurnOn(guarded, ACTION_STATUS_E::DARK_BARRIER, 0, guarded, STATUS_EFFECT_TYPE::SELF, nullptr, nullptr, false,
               status, substatus);
}

// action_no is the position in the monster's action pattern, not an action id. The flag belongs to
// the whole group, so reopening it for one member reopens it for the others.
void CMonsterAI::recoverGroupControl(BTL_CHARA_INFO* chara, int action_no) {
    if (!chara || action_no < 0 || action_no >= BTL_ACTION_PATTERN_COUNT_C) return;
    const BTL_MONSTER_PARAM* param = chara->ai_params.p_monster_data;
    const int group = static_cast<int>(chara->group_id);
    // Only actions that the monster's own data marks as group actions are reopened. The group is
    // range checked because it indexes m_aGroup directly.
    if (!param || !param->aGroup[static_cast<size_t>(action_no)] || group < 0 || group >= kGroupNum) return;
    m_aGroup[static_cast<size_t>(group)][static_cast<size_t>(action_no)] = true;
}

// The listings are made only while the battle log prints.

void CMonsterAI::printCharacterList() {
    if (!DebugDefs::BATTLE_LOG_OUT) return;
    BattleDebugString text;
    text.Add(fmt::format("round {}\n", m_cRound));
    const auto& slots = kx_battle::btlChrMan().battle_chara;
    // This part goes through every slot, including those without a node in the round's order; the
    // two walks after it show the orders themselves.
    for (size_t i = 0; i < slots.size(); ++i) {
        const BTL_CHARA_INFO& c = slots[i];
        text.Add(fmt::format(
            "{:2} scene {} unit {}/{}/{} sub {} form {} group {}:{} action {} x{} id {} hp {}/{} round {}-{}{}{}\n", i,
            c.scene_id, c.unit_id, c.first_unit_id, c.begin_unit_id, c.monster_sub_id, c.metamorphose_unit_id,
            static_cast<int>(c.group_id), c.group_list_id, c.ai_params.action_id, c.ai_params.action_count,
            c.identification, c.GetHp(), c.GetHpMax(), c.appear_round, c.dead_round, c.extinction ? " gone" : "",
            c.is_standby ? " standing by" : ""));
    }
    for (const ACTION_CHAR_LIST* n = m_head.next; n && n->pCharInfo; n = n->next) {
        text.Add(fmt::format("acting {} {}\n", n->pCharInfo->scene_id, n->priority));
    }
    for (const ACTION_CHAR_LIST* n = m_head.nextQueue; n && n->pCharInfo; n = n->nextQueue) {
        text.Add(fmt::format("formation {} {}\n", n->pCharInfo->scene_id, n->priorityQueue));
    }
    text.Print();
}

void CMonsterAI::printCharacterList2() {
    if (!DebugDefs::BATTLE_LOG_OUT) return;
    std::string text;
    for (const ACTION_CHAR_LIST* n = m_head.next; n && n->pCharInfo; n = n->next) {
        const BTL_CHARA_INFO& c = *n->pCharInfo;
        text += fmt::format("{} {} hp {} mp {}\n", c.scene_id, GetStatusMarkAll(c.GetState()), c.GetHp(), c.GetMp());
    }
    BattleDebug::Log(text);
}

void CMonsterAI::printCharacterList3() {
    if (!DebugDefs::BATTLE_LOG_OUT) return;
    // The flag is tested above as well as in this call, so that the count below is not formatted
    // for nothing.
    printCharacterList2();
    BattleDebug::Log(fmt::format("defeated {}\n", kx_battle::BtlResult().GetDefeatedCount()));
}

}  // namespace kx
