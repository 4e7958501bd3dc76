/*
 * Fills and reads the command menu's one shared ability list. `UpdateAbilityList` chooses its
 * contents for a unit, and the other functions read whatever the last fill left there, so a screen
 * has to fill it first. While the menu has no list, the fill does nothing and the readers give 0
 * or an empty span.
 */
#include "menu/legacy/parts/menu_parts_utl.hpp"

#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/magic_list_info.hpp"

namespace kx::menu_parts_utl {
namespace {

/// The command menu's shared list, which exists once the menu has loaded.
MAGIC_LIST_INFO* List() { return kx_menu::state().magic_list_info.get(); }

}  // namespace

// Mode 0 picks field actions, 1 battle spells and 2 battle skills, each with its own sort. Another
// mode leaves the list as it was.
void UpdateAbilityList(int unit_id, int mode) {
    MAGIC_LIST_INFO* const list = List();
    if (!list) return;
    const auto pick = [&](ACTION_RADIUS radius, ACTION_TYPE type, ACTLIST_SORT sort) {
        list->PickUp(unit_id, radius, type, false);
        list->SortList(sort, false);
    };
    switch (mode) {
        case 0: pick(ACTION_RADIUS::FIELD, ACTION_TYPE::NONE, ACTLIST_SORT::NML); break;
        case 1: pick(ACTION_RADIUS::BATTLE, ACTION_TYPE::SPELL, ACTLIST_SORT::BTLMAGIC_VIEWSTS); break;
        case 2: pick(ACTION_RADIUS::BATTLE, ACTION_TYPE::SKILL, ACTLIST_SORT::BTLTOKUGI_VIEWSTS); break;
        default: break;
    }
}

int GetAbilityList(int position, int list_type) {
    const MAGIC_LIST_INFO* const list = List();
    return list ? list->GetNowSelActID(position, list_type) : 0;
}

int GetAblilityNum(int kind) {
    const MAGIC_LIST_INFO* const list = List();
    if (!list) return 0;
    return kind != 0 ? list->sort_list_num : list->list_num;
}

// The span does not own its elements, so it must not outlive the list.
std::span<const std::int16_t> GetAbilityListSort() {
    const MAGIC_LIST_INFO* const list = List();
    if (!list) return {};
    return list->list_tbl_sort;
}

}  // namespace kx::menu_parts_utl
