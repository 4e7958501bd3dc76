#pragma once

#include <cstdint>

namespace kx::ai_param {

// Status bits of a combatant. These four outlast a battle in the party's status records.
constexpr int64_t BTL_STATUS_DEAD = 0x2;
constexpr int64_t BTL_STATUS_POISON_HIGH = 0x200000;
constexpr int64_t BTL_STATUS_POISON = 0x400000;
constexpr int64_t BTL_STATUS_CURSE = 0x2000000;

}  // namespace kx::ai_param
