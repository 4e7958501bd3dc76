#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "port/cpp_class.hpp"

namespace kx {

/// The monster team that stands in a battle.
struct BTL_MONSTERTEAM_INFO : CppClass {
    static constexpr int kMembers = 3;
    static constexpr int kCombiBonus = 6;
    static constexpr int kParty = 4;

    int32_t team_id = -1;  // 0 or 1, -1 none
    int32_t unit_num = 0;
    std::array<int32_t, kMembers> unique_id{-1, -1, -1};
    std::array<int32_t, kMembers> scene_id{-1, -1, -1};
    std::array<int32_t, kMembers> scene_id_blur{-1, -1, -1};
    std::optional<std::u16string> team_caption;
    std::array<int32_t, kCombiBonus> combi_bonus{};
    /// Rounds left; -1 while no team stands in the battle.
    int32_t rest_turn = -1;
    /// Rounds granted, with extensions.
    int32_t allowed_turn = 0;
    float team_width = 0.0f;
    float team_height = 0.0f;
    int32_t pc_num = 0;
    bool player_deleted = false;
    std::array<int32_t, kParty> pc_scene_id{-1, -1, -1, -1};
};

/// Puts a monster team on the battlefield and takes it off again.
namespace btl_monsterteam {

BTL_MONSTERTEAM_INFO& GetMTInfo();
/// After a team action that combines the members: three rounds again, counted into the rounds granted.
void MonsterTeamResetTurnForGattai();

}  // namespace btl_monsterteam

}  // namespace kx
