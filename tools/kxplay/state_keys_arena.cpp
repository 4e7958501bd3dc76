/*
 * Answers text queries about the stocked monsters, their teams, the battle reception screen and
 * the menu's command arguments. A lookup table pairs key names with small readers, which parse
 * their argument as a number where they need one and return text. Nothing is cached here: the
 * readers fetch the live save data, screen or menu state on each call.
 */
#include <vector>

#include "app/field/kx_main_save.hpp"
#include "app/input/kx_cmdarg.hpp"
#include "arena/battle_load_reception_ui.hpp"
#include "arena/monster_team_data.hpp"
#include "engine/core/text.hpp"
#include "kxplay/state_keys.hpp"
#include "kxplay/state_values.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "save/kx_save_data.hpp"

namespace kxplay {
namespace {

using Argument = std::string_view;

kx::CMonsterTeamData& Teams() { return kx::kx_main::SaveData().MonsterTeam; }

std::string Joined(const std::vector<int>& ids) {
    std::string text;
    // The comma goes in only once text is non-empty, so {5, 0, 9} gives "5,0,9" and an empty list
    // gives "".
    for (const int id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

// The stocked monsters in slot order.
std::string Stock(Argument) {
    std::vector<int> ids;
    for (const auto& member : Teams().StockTeamMate)
        if (member.IsExist()) ids.push_back(member.id);
    return Joined(ids);
}

// A stocked monster's magic points, with " dead" when it is; empty when it is not stocked.
std::string StockMp(Argument id) {
    const auto* member = Teams().GetTeamMateInfo(Number(id));
    // Empty text keeps an unstocked id distinct from a stocked monster with no points left, which
    // reads "0".
    if (!member) return {};
    return Text(member->mp) + (member->IsDead() ? " dead" : "");
}

// The three positions of a team, empty ones as 0.
std::string Team(Argument team) {
    const int t = Number(team);
    std::vector<int> ids;
    // Negative ids are raised to 0 rather than skipped, so an entry's place in the list is still
    // its position.
    for (int p = 0; p < kx::CMonsterTeamData::kTeamSize; ++p) ids.push_back(std::max(Teams().getNowTeamID(t, p), 0));
    return Joined(ids);
}

std::string TeamName(Argument team) { return engine::ToUtf8(Teams().GetTeamNamePtr(Number(team))); }

std::string Reception(Argument) {
    const auto screen = kx::StateFlowBaseTemplate<kx::iBattleLoadReceptionUI, kx::eBLRUIStatus>::Get();
    return Text(screen ? static_cast<int>(screen->CurrentStatus()) : -1);
}

std::string EndAct(Argument) { return Text(static_cast<int>(kx::kx_menu::GetCmdArgInfo().endact)); }

std::string EndVol(Argument index) {
    const auto& values = kx::kx_menu::GetCmdArgInfo().endvol;
    const int i = Number(index);
    // The range check comes before the cast, which would turn a negative index into a huge one.
    return engine::HasIndex(values, i) ? Text(values[static_cast<size_t>(i)]) : std::string();
}

constexpr StateKey kKeys[] = {
    {"stock", Stock},         {"stock_mp:", StockMp}, {"team:", Team},     {"team_name:", TeamName},
    {"reception", Reception}, {"endact", EndAct},     {"endvol:", EndVol},
};

}  // namespace

// The span stays valid after the return because kKeys has static storage.
std::span<const StateKey> ArenaKeys() { return kKeys; }

}  // namespace kxplay
