/*
 * Turns saved scenario flags into what the player may use of the monster team: story stage, stock
 * size and team count. The flags are read afresh on each call, so the answers follow the save;
 * only the shared names and the optional battle team live in this code's own state.
 */
#include "arena/user_monsteam.hpp"

#include <optional>

#include "app/field/kx_main_save.hpp"

namespace kx::user_monsteam {
namespace {

struct State {
    std::array<std::u16string, DEF_MONSTEAM_NUM> names;
    std::optional<BATTLE_MONSTER_TEAM_INFO> btlMonsterTeamInfo;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

BATTLE_MONSTER_TEAM_INFO* GetMonsterTeamInfo() {
    auto& shared = state().btlMonsterTeamInfo;
    return shared ? &*shared : nullptr;
}

std::array<std::u16string, DEF_MONSTEAM_NUM>& gMtName() { return state().names; }

using namespace save_def;

bool _get_scenario_bit(int elem_no) { return kx_main::SaveData().Scenario.GetBitFlag(elem_no); }

MONS_STORY_PROG CheckMonsterTeamProgress() {
    constexpr std::array kErrands = {SCN_BITFLG_VARRO_MEMO_RET_1, SCN_BITFLG_VARRO_MEMO_RET_2,
                                     SCN_BITFLG_VARRO_MEMO_RET_3};
    // Tested from the latest stage back, so an earlier flag that is still set can't hide a later
    // stage. With two of the three errand flags set, the result is still FLG1 or NONE.
    if (_get_scenario_bit(SCN_BITFLG_MONSTEAM_ON)) return MONS_STORY_PROG::TEAM1;
    if (std::ranges::all_of(kErrands, _get_scenario_bit)) return MONS_STORY_PROG::WAIT1;
    return _get_scenario_bit(SCN_BITFLG_VARRO_MEMO_ON) ? MONS_STORY_PROG::FLG1 : MONS_STORY_PROG::NONE;
}

int now_enable_stocknum() {
    // The first flag that is set wins: B gives 12 slots, D 9, G 6, none 3.
    if (_get_scenario_bit(SCN_BITFLG_BTLLOAD_VICTORY_B)) return DEF_MONSTEAM_STOCK_NUM;
    if (_get_scenario_bit(SCN_BITFLG_BTLLOAD_VICTORY_D)) return 9;
    return _get_scenario_bit(SCN_BITFLG_BTLLOAD_VICTORY_G) ? 6 : 3;
}

int now_enable_teamnum() { return _get_scenario_bit(SCN_BITFLG_BTLLOAD_VICTORY_B) ? DEF_MONSTEAM_NUM : 1; }

int GetMonsterTeamRegistName(std::span<std::u16string, DEF_MONSTEAM_NUM> _buff) {
    const int teams = now_enable_teamnum();
    for (int team = 0; team < teams; ++team) {
        // A team without a name leaves the caller's entry as it was, yet still counts in the
        // returned number.
        if (std::u16string name = kx_main::SaveData().MonsterTeam.GetTeamName(team); !name.empty())
            _buff[team] = std::move(name);
    }
    return teams;
}

}  // namespace kx::user_monsteam
