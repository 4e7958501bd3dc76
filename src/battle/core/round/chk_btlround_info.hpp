#pragma once

#include <array>
#include <cstdint>

#include "port/cpp_class.hpp"

namespace kx {

// Defined with the battle result list and the action table; the records here only hold them.
enum class BTL_ROUND_RESULT : int32_t;
enum class DEFEAT_MESSAGE : uint8_t;

/// Whether a won battle was fought: `NOTBTL` when the leading defeated kind fled or vanished instead of dying, and the
/// victory then announces no rewards.
enum class BTL_ROUND_WIN_TYPE : int32_t { NORMAL = 0, NOTBTL = 1 };

/// How a battle ended, as the battle result list computes it at the end.
struct CHK_BTLROUND_INFO : CppClass {
    static constexpr int kDefeatKinds = 8;
    static constexpr int kItems = 4;

    BTL_ROUND_RESULT result{};
    BTL_ROUND_WIN_TYPE result_type = BTL_ROUND_WIN_TYPE::NORMAL;
    /// How the leading defeated kind left.
    DEFEAT_MESSAGE defeat_type{};
    /// The leading defeated kind, -1 none; how many of it left that way; how many of all kinds left that way.
    int32_t defeat_p_unit_id = -1;
    int32_t defeat_p_unit_num = 0;
    int32_t defeat_p_unit_num2 = 0;
    /// Used entries of the two arrays that follow: the kinds killed (-1 none) and how many of each.
    int32_t defeat_unit_types = 0;
    std::array<int32_t, kDefeatKinds> defeat_unit_id{};
    std::array<int32_t, kDefeatKinds> defeat_unit_num{};
    int32_t exp = 0;
    int32_t gold = 0;
    /// Used entries of the two arrays that follow: which monster left each item (-1 none) and the item (-1 none).
    int32_t item_cnt = 0;
    std::array<int32_t, kItems> unit_id{};
    std::array<int32_t, kItems> item{};
    /// The vigour count in force when the rewards were doubled; 0 when they were not.
    int32_t genki_count = 0;

    int genki_rest() const { return genki_count - 1; }
    bool is_acted_genki() const { return genki_count > 0; }
};

/// The threat tally of one round: whether any monster reacted to a threat, and how.
struct CHK_ODOKASU_INFO : CppClass {
    bool flag = false;
    int32_t escape = 0;       // fled
    int32_t sukumi = 0;       // cowered
    int32_t battle = 0;       // attacked
    int32_t no_reaction = 0;  // ignored it

    CHK_ODOKASU_INFO() = default;
    CHK_ODOKASU_INFO(bool flag_, int escape_, int sukumi_, int battle_, int no_reaction_)
        : flag(flag_), escape(escape_), sukumi(sukumi_), battle(battle_), no_reaction(no_reaction_) {}

    /// Adds the tally to the battle record of the saved game; nothing when no monster reacted.
    void AddOdokashiData() const;
};

}  // namespace kx
