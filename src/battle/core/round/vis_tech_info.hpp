#pragma once

#include <array>
#include <cstdint>

#include "port/cpp_class.hpp"

namespace kx {

/// A team technique or a group combination: the action that the members share, how many of them are shown and how
/// many of them have their action analysed, and their scene ids.
struct VIS_TECH_INFO : CppClass {
    static constexpr int kMembers = 8;

    int32_t action_id = -1;  // an `ACTION_LIST_E`, -1 none
    int16_t act_num = 0;
    int16_t exec_num = 0;
    std::array<int16_t, kMembers> act_scene_id{-1, -1, -1, -1, -1, -1, -1, -1};
};

}  // namespace kx
