/*
 * Answers the questions behind the return spell's destination list: how many places it offers,
 * which map a row stands for, and the mark and title to draw for that map. A caller turns a row
 * index into a map number and passes that number to the icon and title lookups. Nothing is stored
 * here; the list comes from the command menu code.
 */
#include "menu/field/magic_spell_utility.hpp"

#include "arena/user_monsteam.hpp"
#include "engine/core/text.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "menu/legacy/fldcmd_tactics.hpp"
#include "menu/legacy/normal_cmd.hpp"
#include "port/debug.hpp"
#include "text/table/message_manager.hpp"

namespace kx {
namespace {

// Two caves whose map kind says otherwise.
constexpr int kAlwaysCaves[] = {201, 119};
// While the monster team has no first team yet, this place is named by a riddle.
constexpr int kTeamHouseMap = 247, kTeamHouseRiddle = 61212;

}  // namespace

int MagicSpellUtility::CheckRecallDestination(int /*ability*/, int /*boot_item_no*/) {
    return fldcmd_tactics::RecallMapNum();
}

int MagicSpellUtility::GetRecallDestination(int index) {
    const std::vector<int>& table = normal_cmd::recall_map_no();
    // The smaller count is the limit: with 5 places prepared and 3 table entries, index 3 gives -1
    // and does not read past the table.
    const int count = std::min(fldcmd_tactics::RecallMapNum(), engine::Count(table));
    return index >= 0 && index < count ? table[static_cast<std::size_t>(index)] : -1;
}

std::string_view MagicSpellUtility::GetRecallIconName(int mapNo) {
    // Tested before the map kind, so these maps get the cave mark whatever GetMapSelType returns.
    if (std::ranges::find(kAlwaysCaves, mapNo) != std::end(kAlwaysCaves)) return RECALL_DEST_ICON_SPRITE_NAME[1];
    switch (kx_mapinfo::GetMapSelType(mapNo)) {
        case KX_MT::TOWN:
        case KX_MT::CASTLE:
        case KX_MT::SINDEN:
        case KX_MT::SUB: return RECALL_DEST_ICON_SPRITE_NAME[0];
        case KX_MT::TOWER:
        case KX_MT::DUNGEON: return RECALL_DEST_ICON_SPRITE_NAME[1];
        default: Debug::Assert(false, "Recall MapType error."); return {};
    }
}

std::u16string MagicSpellUtility::GetRecallMapTitle(int mapNo) {
    const std::optional<std::string> title = kx_mapinfo::GetMapTitle(mapNo);
    if (!title || title->empty()) return {};
    // A map without a title has already returned, so the riddle can replace a title but never
    // stands in for a missing one.
    if (mapNo == kTeamHouseMap && user_monsteam::CheckMonsterTeamProgress() != user_monsteam::MONS_STORY_PROG::TEAM1) {
        std::u16string riddle = MessageManager::GetCommonMsgBody(kTeamHouseRiddle, true).value_or(std::u16string());
        return riddle;
    }
    return engine::ToUtf16(*title);
}

}  // namespace kx
