#pragma once

#include <cstdint>

#include "port/cpp_class.hpp"

namespace kx {

struct BTL_CHARA_INFO;

/// One node of the Battle AI's two orders of a round: the acting order and the side order.
struct ACTION_CHAR_LIST : CppClass {
    bool alive = false;
    bool killRequest = false;
    bool firstPriority = false;
    /// The candidate mark of the target filters.
    bool mark = false;
    bool mark_prev = false;
    /// Acting-order key; lower acts first.
    uint16_t priority = 0;
    ACTION_CHAR_LIST* prev = nullptr;
    ACTION_CHAR_LIST* next = nullptr;
    /// Side-order key, by group and place.
    uint16_t priorityQueue = 0;
    ACTION_CHAR_LIST* prevQueue = nullptr;
    ACTION_CHAR_LIST* nextQueue = nullptr;
    /// Null for a free node and for the two ends.
    BTL_CHARA_INFO* pCharInfo = nullptr;

    void ZeroClear() { *this = {}; }
};

}  // namespace kx
