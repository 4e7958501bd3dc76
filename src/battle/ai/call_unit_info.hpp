#pragma once

#include <cstdint>
#include <vector>

#include "battle/core/battle_def.hpp"
#include "port/cpp_class.hpp"

namespace kx {

struct BTL_CHARA_INFO;

/// A request to call monsters of one kind into the battle, and what came of it.
struct CALL_UNIT_INFO : CppClass {
    int32_t unit_id = 0;
    /// -1 lets the battle core pick a proper group.
    GROUP_ID group_id = GROUP_ID::NONE;
    int32_t num = 0;
    bool deny_to_call_to_free_group = false;
    bool deny_to_call_to_used_group = false;
    int32_t result_num = 0;
    /// The combatants made for the call; a call fills at most as many as the list holds.
    std::vector<BTL_CHARA_INFO*> call_chara;

    CALL_UNIT_INFO() = default;
    CALL_UNIT_INFO(int32_t unit_id, GROUP_ID group_id, int32_t num, bool deny_free, bool deny_used, int32_t result_num,
                   std::vector<BTL_CHARA_INFO*> call_chara)
        : unit_id(unit_id),
          group_id(group_id),
          num(num),
          deny_to_call_to_free_group(deny_free),
          deny_to_call_to_used_group(deny_used),
          result_num(result_num),
          call_chara(std::move(call_chara)) {}
};

}  // namespace kx
