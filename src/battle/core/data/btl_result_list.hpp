#pragma once

#include <array>
#include <cstdint>

#include "battle/ai/action_def.hpp"
#include "battle/core/battle_def.hpp"
#include "battle/core/round/chk_btlround_info.hpp"

namespace kx {

struct BTL_CHARA_INFO;

/// How a round, and so the battle, came out: `HIKIWAKE` a draw, `COMPLETE` a story goal reached.
enum class BTL_ROUND_RESULT : int32_t { NONE = 0, LOSE = 1, WIN = 2, ESCAPE = 3, HIKIWAKE = 4, COMPLETE = 5 };

/// One fallen monster. An entry is free while its unit id is below 1.
struct DEFEAT_INFO_STR {
    int32_t identification = -1;
    int16_t unit_id = -1;
    /// The unit it was when it appeared.
    int16_t first_unit_id = -1;
    int8_t group_id = -1;
    int16_t appear_round = -1;
    uint8_t dead_count = 0;
    int16_t dead_round = -1;
    int16_t dead_turn = -1;
    /// The scene id of whoever felled it, and with which action.
    int16_t action_chara_id = -1;
    int16_t action_id = -1;
    /// It was there from the start of the battle.
    bool is_exist_on_encount = false;
    bool omiyage_flag = false;
    bool omiyage_item_flag = false;
    bool is_item_stolen = false;
    DEFEAT_MESSAGE defeat_type = DEFEAT_MESSAGE::DEAD;
    uint32_t exp = 0;
    uint32_t gold = 0;
    /// Per party member, the highest tension level (1-4) with which it hit this monster.
    std::array<int8_t, 4> tame_hit_lv{};
};

/// The fallen monsters of one kind, group and way of leaving.
struct DEFEAT_INFO_SUM {
    int16_t unit_id = -1;  // a first unit id
    int8_t group_id = -1;
    DEFEAT_MESSAGE defeat_type = DEFEAT_MESSAGE::DEAD;
    bool is_exist_on_encount = false;
    bool omiyage_flag = false;
    int16_t defeat_unit_num = 0;
};

/// The monsters that fell in a battle, and what the battle gives for them: experience, gold and items.
class CBtlResultList {
public:
    static constexpr int DEFEAT_INFO_STRNUM = 99;
    static constexpr int DEFEAT_INFO_SUM_NUM = 14;
    /// Gold and experience never go beyond what a signed 32-bit number holds.
    static constexpr int64_t kMostReward = 2'147'483'647;

    std::array<DEFEAT_INFO_STR, DEFEAT_INFO_STRNUM> defeat_info{};
    CHK_BTLROUND_INFO result_info;
    std::array<DEFEAT_INFO_SUM, DEFEAT_INFO_SUM_NUM> defeat_info_sum{};
    /// The leading defeated kind, or null.
    const DEFEAT_INFO_SUM* defeat_info_sum_prim = nullptr;

    CBtlResultList() { Initialize(); }
    /// Empties the list and the outcome, at every battle start.
    void Initialize();
    /// Records the defeat of `chara` by an action of `caused_by` (either may be missing); true when an entry was
    /// filled. The combatant notes its round and turn of death whatever its side.
    bool Add(BTL_CHARA_INFO* chara, int cause_action_id, const BTL_CHARA_INFO* caused_by);
    /// Nothing for a missing combatant.
    void UpdateStealItem(const BTL_CHARA_INFO* chara);
    /// Nothing for a missing combatant or a party member outside 0-3.
    void UpdateTameHit(const BTL_CHARA_INFO* chara, int hero_index, int tame_level);
    int GetDefeatedCount() const;
    /// False when a robbed monster fell in that very round and turn.
    bool IsEnableDropItemCheck(int round, int turn) const;
    /// The outcome at the battle's end; true.
    bool CalcResult(BTL_ROUND_RESULT code);
    const CHK_BTLROUND_INFO& GetResult() const { return result_info; }
    CHK_BTLROUND_INFO& GetResult() { return result_info; }
    void SetResultCode(BTL_ROUND_RESULT code) { result_info.result = code; }
    BTL_ROUND_RESULT GetResultCode() const { return result_info.result; }

private:
    void ResetOutcome();
    void AddSpoils();
    void Summarise();
    void ChooseMainKind();
};

namespace kx_battle {
inline CBtlResultList& BtlResult() { return engine::Immortal<CBtlResultList>(); }
}  // namespace kx_battle

}  // namespace kx
