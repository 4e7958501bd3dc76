#pragma once

#include <array>
#include <cstdint>

#include "port/cpp_class.hpp"

namespace kx {

struct ACTION_DATA;

/// One hurt target of a full-heal plan.
struct FULL_HEAL_INFO_SUB : CppClass {
    int32_t target_id = 0;  // party position; -1 for none
    int32_t a = 0;          // hit points missing, at least 1
    int32_t b = 0;          // casts needed
    float c = 0.0f;

    void CopyTo(FULL_HEAL_INFO_SUB& other) const { other = *this; }
};

/// The plan of one caster and one spell for a full heal.
struct FULL_HEAL_INFO : CppClass {
    static constexpr int kTargets = 4;

    /// A plan without a caster, whose four members are none.
    FULL_HEAL_INFO() {
        for (FULL_HEAL_INFO_SUB& sub : sub_info) sub.target_id = -1;
    }

    int32_t player_id = -1;  // the caster's scene id
    int32_t action_id = 0;   // an `ACTION_LIST_E`
    const ACTION_DATA* p_action = nullptr;
    std::array<FULL_HEAL_INFO_SUB, kTargets> sub_info{};
    int32_t use_mp = 0;       // per cast
    int32_t heal_minpts = 0;  // the spell's smallest heal for a party caster
    int32_t total_mp = 0;

    void CopyTo(FULL_HEAL_INFO& other) const { other = *this; }
};

}  // namespace kx
