/*
 * Keeps the list of monsters felled in a battle and turns it into the battle's outcome. `Add`
 * fills one entry per defeat, and the two `Update` methods amend entries found by
 * `identification`. At the end `CalcResult` clears the outcome, adds up the spoils, groups the
 * entries into `defeat_info_sum` and picks the leading kind from there. `Initialize` has to run
 * between battles, because nothing else here frees an entry.
 */
#include "battle/core/data/btl_result_list.hpp"

#include <algorithm>

#include "app/field/kx_main_save.hpp"
#include "arena/monster_team_info_ex.hpp"
#include "battle/core/battle_condition_manager.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "save/kx_save_data.hpp"

namespace kx {
namespace {

constexpr int kMetalScoreCounter = 0;
constexpr int kNormalDropRate = 100;
constexpr int kRollForDrop = 0;  // the battle debug setting of the drop mode, as in play
constexpr int kFirstExtraMonster = 500, kLastExtraMonster = 600;

// The sum comes in as 64 bits so that it can pass the 32-bit limit before it is cut: 3,000,000,000
// gives 2,147,483,647, and a negative sum gives 0.
int32_t Clamped(int64_t sum) { return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, CBtlResultList::kMostReward)); }

}  // namespace

void CBtlResultList::Initialize() {
    for (DEFEAT_INFO_STR& entry : defeat_info) entry = {};
    for (DEFEAT_INFO_SUM& sum : defeat_info_sum) sum = {};
    defeat_info_sum_prim = nullptr;
    result_info = {};
    result_info.result = BTL_ROUND_RESULT::NONE;
    result_info.item_cnt = 0;
    ResetOutcome();
}

// Leaves `result` alone, because `CalcResult` stores the code before it calls this.
void CBtlResultList::ResetOutcome() {
    CHK_BTLROUND_INFO& out = result_info;
    out.defeat_p_unit_id = -1;
    out.defeat_p_unit_num = out.defeat_p_unit_num2 = 0;
    out.defeat_unit_types = 0;
    out.defeat_unit_id.fill(-1);
    out.defeat_unit_num.fill(0);
    out.exp = out.gold = 0;
    out.unit_id.fill(-1);
    out.item.fill(-1);
    out.genki_count = 0;
}

bool CBtlResultList::Add(BTL_CHARA_INFO* chara, int cause_action_id, const BTL_CHARA_INFO* caused_by) {
    if (!chara) return false;
    chara->dead_round = kx_battle_cond::GetCurrentBattleRound();
    chara->dead_turn = static_cast<int16_t>(std::clamp(btl_playdata::GetCurrentTurnCnt(), 0, int{INT16_MAX}));
    chara->had_been_dead = true;
    if (chara->IsSide() != 1) return false;

    const BTL_MONSTER_PARAM* param = kx_battle_data::btlMonsterParam().GetMonsterParam(chara->unit_id);
    const ACTION_DATA* cause = kx_battle::monsterAI().getActionDataPtr(cause_action_id);
    // Entries are taken from the front and freed only all together, so the first free one marks
    // the end of the list. When all 99 are in use, the defeat is not recorded and brings no
    // experience, gold or item.
    const auto free = std::ranges::find_if(defeat_info, [](const auto& entry) { return entry.unit_id < 1; });
    if (free == defeat_info.end()) return false;

    DEFEAT_INFO_STR& entry = *free;
    entry = {};
    entry.unit_id = static_cast<int16_t>(chara->unit_id);
    entry.first_unit_id = static_cast<int16_t>(chara->first_unit_id);
    entry.group_id = static_cast<int8_t>(chara->group_id);
    entry.identification = chara->identification;
    entry.appear_round = static_cast<int16_t>(chara->appear_round);
    entry.dead_round = static_cast<int16_t>(chara->dead_round);
    entry.dead_turn = chara->dead_turn;
    entry.dead_count = 1;
    entry.action_id = static_cast<int16_t>(cause_action_id);
    entry.action_chara_id = (caused_by ? caused_by : chara)->scene_id;
    // A monster robbed before it fell; one robbed afterwards is marked by `UpdateStealItem`.
    entry.is_item_stolen = chara->ai_params.is_stole_item;

    // `absolutelyOmiyage` overrides the action: the monster gives spoils and counts as `DEAD`
    // however it left. Otherwise the action decides, through `MISC_DROP_ITEM` and `defeatMessage`;
    // with no action data the type is `DEAD`, but there are no spoils.
    const bool sure = param && param->absolutelyOmiyage != 0;
    const bool spoils = sure || (cause && (cause->misc_flags & kx_action_data::MISC_DROP_ITEM) != 0);
    entry.omiyage_flag = entry.omiyage_item_flag = spoils;
    entry.defeat_type = sure || !cause ? DEFEAT_MESSAGE::DEAD : cause->defeatMessage;
    if (spoils && param) {
        // Cut at 0 before the cast, since -1 would become 4,294,967,295 as an unsigned number.
        entry.exp = static_cast<uint32_t>(std::max(chara->sts_param.exp, 0));
        entry.gold = static_cast<uint32_t>(std::max(chara->sts_param.gold, 0));
        entry.tame_hit_lv = chara->tame_hit_lv;
    }
    entry.is_exist_on_encount = chara->appear_round == 0;
    return true;
}

void CBtlResultList::UpdateStealItem(const BTL_CHARA_INFO* chara) {
    if (!chara) return;
    const auto found = std::ranges::find(defeat_info, chara->identification, &DEFEAT_INFO_STR::identification);
    if (found != defeat_info.end()) found->is_item_stolen = true;
}

void CBtlResultList::UpdateTameHit(const BTL_CHARA_INFO* chara, int hero_index, int tame_level) {
    if (!chara || hero_index < 0 || hero_index >= 4) return;
    for (DEFEAT_INFO_STR& entry : defeat_info) {
        if (entry.identification == chara->identification) {
            entry.tame_hit_lv[static_cast<size_t>(hero_index)] = static_cast<int8_t>(tame_level);
        }
    }
}

// The index of the first free entry is the count; a full list gives 99.
int CBtlResultList::GetDefeatedCount() const {
    const auto free = std::ranges::find_if(defeat_info, [](const auto& entry) { return entry.unit_id < 1; });
    return static_cast<int>(free - defeat_info.begin());
}

bool CBtlResultList::IsEnableDropItemCheck(int round, int turn) const {
    for (const DEFEAT_INFO_STR& entry : defeat_info) {
        if (entry.unit_id < 1) break;
        if (entry.is_item_stolen && entry.dead_round == round && entry.dead_turn == turn) return false;
    }
    return true;
}

// The order of the steps matters: `AddSpoils` fills the experience and gold that the doubling
// tests, and `ChooseMainKind` reads what `Summarise` grouped. Only a win outside the arena
// collects spoils, while the kinds are summed up for every result.
bool CBtlResultList::CalcResult(BTL_ROUND_RESULT code) {
    result_info.result = code;
    ResetOutcome();
    const bool arena = kx_battle_cond::btlConditionMan().IsInBattleLoad();
    if (code == BTL_ROUND_RESULT::WIN && !arena) AddSpoils();
    Summarise();
    ChooseMainKind();

    // Doubled rewards spend a charge also when the battle was lost or fled.
    const int genki = kx_main::SaveData().UserData.PersistItem.Genki();
    CHK_BTLROUND_INFO& out = result_info;
    const bool lost = code == BTL_ROUND_RESULT::LOSE || code == BTL_ROUND_RESULT::ESCAPE;
    // A win with 120 experience and 50 gold leaves here with 240 and 100. A win that brought
    // neither takes the other branch and records a `genki_count` of 0.
    if (genki > 0 && !arena && (lost || out.exp > 0 || out.gold > 0)) {
        out.exp = Clamped(int64_t{out.exp} * 2);
        out.gold = Clamped(int64_t{out.gold} * 2);
        out.genki_count = genki;
    } else {
        out.genki_count = 0;
    }
    return true;
}

void CBtlResultList::AddSpoils() {
    CHK_BTLROUND_INFO& out = result_info;
    int64_t exp = 0, gold = 0;
    std::array<bool, 4> dropped{};  // per monster group 2-5
    const auto award = [&](int unit, int item) {
        // One drop per group at most; the count is not reset between calls, so it is bounded here.
        if (out.item_cnt < 0 || out.item_cnt >= CHK_BTLROUND_INFO::kItems) return;
        out.unit_id[static_cast<size_t>(out.item_cnt)] = unit;
        out.item[static_cast<size_t>(out.item_cnt)] = item;
        ++out.item_cnt;
    };
    CKxSaveData& save = kx_main::SaveData();
    for (const DEFEAT_INFO_STR& entry : defeat_info) {
        if (entry.unit_id < 0 || !entry.omiyage_item_flag) continue;
        exp += entry.exp;
        gold += entry.gold;
        const BTL_MONSTER_PARAM* param = kx_battle_data::btlMonsterParam().GetMonsterParam(entry.unit_id);
        // This comes ahead of the drop rules below, so later arrivals and further monsters of the
        // same group count here too.
        if (param && (param->series & series_flags::METAL) != 0) {
            save.BattleData.AddBtlScoreNum(kMetalScoreCounter,
                                           static_cast<int>(std::min<uint32_t>(entry.exp, kMostReward)));
        }
        const int group = entry.group_id - static_cast<int>(GROUP_ID::MONSTERS1);
        // Groups 2 to 5 become indices 0 to 3. A group is marked before its item is chosen: if
        // three monsters of group 3 were there from the start and fell, the first one's roll
        // decides, and the other two are not tried when it fails.
        if (group < 0 || group >= 4 || dropped[static_cast<size_t>(group)] || !entry.is_exist_on_encount) continue;
        dropped[static_cast<size_t>(group)] = true;
        const MONSTER_TEAM_INFO_EX* team =
            entry.unit_id >= kFirstExtraMonster && entry.unit_id <= kLastExtraMonster
                ? kx_battle_data::btlMonsterTeamInfoEx().GetBattleMonsterTeamInfoEx(entry.unit_id)
                : nullptr;
        // A unit from 500 to 600 with a team record gives its special item once, and the save
        // remembers that. Afterwards it goes through the ordinary roll like other units, where 0
        // means no item.
        if (team && !save.CheckSpecialItem(entry.unit_id)) {
            award(entry.unit_id, team->GetSpecialItemID());
            save.AddSpecialItem(entry.unit_id, true);
        } else if (const int item =
                       kx_battle::monsterAI().JudgeDropItem(entry.unit_id, kNormalDropRate, kRollForDrop)) {
            award(entry.unit_id, item);
        }
    }
    out.exp = Clamped(exp);
    out.gold = Clamped(gold);
}

void CBtlResultList::Summarise() {
    for (DEFEAT_INFO_SUM& sum : defeat_info_sum) sum = {.defeat_type = DEFEAT_MESSAGE::UNKNOWN};
    for (const DEFEAT_INFO_STR& entry : defeat_info) {
        if (entry.unit_id < 0) continue;
        // Matching by `first_unit_id` counts a monster that changed its form as the unit it
        // appeared as. Three of unit 10 in one group, two of them `DEAD` and one gone in another
        // way, make two sums, of 2 and 1.
        auto sum = std::ranges::find_if(defeat_info_sum, [&](const DEFEAT_INFO_SUM& s) {
            return s.unit_id == entry.first_unit_id && s.group_id == entry.group_id &&
                   s.defeat_type == entry.defeat_type;
        });
        if (sum == defeat_info_sum.end()) {
            sum = std::ranges::find(defeat_info_sum, int16_t{-1}, &DEFEAT_INFO_SUM::unit_id);
            if (sum == defeat_info_sum.end()) continue;  // every kind is taken
            *sum = {entry.first_unit_id, entry.group_id, entry.defeat_type, false, false, 0};
        }
        ++sum->defeat_unit_num;
        sum->is_exist_on_encount = sum->is_exist_on_encount || entry.is_exist_on_encount;
        sum->omiyage_flag = sum->omiyage_flag || entry.omiyage_flag;
    }
}

void CBtlResultList::ChooseMainKind() {
    CHK_BTLROUND_INFO& out = result_info;
    defeat_info_sum_prim = nullptr;
    for (const DEFEAT_INFO_SUM& sum : defeat_info_sum) {
        if (sum.unit_id <= 0) continue;
        const DEFEAT_INFO_SUM* main = defeat_info_sum_prim;
        // The lower `defeat_type` value leads, then the larger number; on a full tie the earlier
        // sum stays.
        if (!main || sum.defeat_type < main->defeat_type ||
            (sum.defeat_type == main->defeat_type && sum.defeat_unit_num > main->defeat_unit_num)) {
            defeat_info_sum_prim = &sum;
        }
    }
    if (const DEFEAT_INFO_SUM* main = defeat_info_sum_prim) {
        out.defeat_p_unit_id = main->unit_id;
        for (const DEFEAT_INFO_SUM& sum : defeat_info_sum) {
            if (sum.defeat_type != main->defeat_type) continue;
            // `defeat_p_unit_num2` takes in every unit of the leading defeat type,
            // `defeat_p_unit_num` only the leading unit, across its groups. With `DEAD` sums of 3
            // and 2 for unit 10 in two groups and 1 for unit 20, they become 6 and 5.
            out.defeat_p_unit_num2 += sum.defeat_unit_num;
            if (sum.unit_id == main->unit_id) out.defeat_p_unit_num += sum.defeat_unit_num;
        }
    }
    for (const DEFEAT_INFO_SUM& sum : defeat_info_sum) {
        if (sum.unit_id <= 0 || sum.defeat_type != DEFEAT_MESSAGE::DEAD) continue;
        // Only the places filled so far are searched. The same three sums give two kinds, unit 10
        // with 5 and unit 20 with 1; new kinds beyond `kDefeatKinds` are left out.
        const auto listed = out.defeat_unit_id.begin() + out.defeat_unit_types;
        const auto kind = std::find(out.defeat_unit_id.begin(), listed, int32_t{sum.unit_id});
        if (kind != listed) {
            out.defeat_unit_num[static_cast<size_t>(kind - out.defeat_unit_id.begin())] += sum.defeat_unit_num;
        } else if (out.defeat_unit_types < CHK_BTLROUND_INFO::kDefeatKinds) {
            out.defeat_unit_id[static_cast<size_t>(out.defeat_unit_types)] = sum.unit_id;
            out.defeat_unit_num[static_cast<size_t>(out.defeat_unit_types)] = sum.defeat_unit_num;
            ++out.defeat_unit_types;
        }
    }
    out.defeat_type = DEFEAT_MESSAGE::DEAD;
    out.result_type = BTL_ROUND_WIN_TYPE::NORMAL;
    const DEFEAT_INFO_SUM* main = defeat_info_sum_prim;
    // A win counts as `NOTBTL` when no monster was recorded or the leading kind left in another
    // way than `DEAD`. With none recorded, `defeat_type` stays `DEAD`.
    if (out.result == BTL_ROUND_RESULT::WIN && (!main || main->defeat_type != DEFEAT_MESSAGE::DEAD)) {
        out.result_type = BTL_ROUND_WIN_TYPE::NOTBTL;
        if (main) out.defeat_type = main->defeat_type;
    }
}

}  // namespace kx
