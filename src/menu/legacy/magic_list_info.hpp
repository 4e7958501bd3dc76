#pragma once

#include <array>
#include <cstdint>

#include "battle/ai/action_def.hpp"
#include "port/cpp_class.hpp"

namespace kx {

/// The order in which a member's actions are laid out.
enum class ACTLIST_SORT : int { BTLMAGIC = 0, BTLTOKUGI = 1, NML = 2, BTLMAGIC_VIEWSTS = 3, BTLTOKUGI_VIEWSTS = 4 };

/// The spells or skills a member can use in a scene, and the order to show them in.
struct MAGIC_LIST_INFO : CppClass {
    static constexpr int kListSize = 128;

    void Init();
    /// The member's usable actions of the kind, in the party data's order.
    void PickUp(int unit_id, ACTION_RADIUS use_scene, ACTION_TYPE act_type, bool equip_check);
    /// Builds `list_tbl_sort` from the member's action tables. The battle layouts keep a spell in the cell of its
    /// place in the table, six to a page filled down the first column then the second, with 0 in the cells of spells
    /// not usable yet; the view layouts are packed.
    void SortList(ACTLIST_SORT type, bool sel_flag);
    /// The entry of the sorted list (type 1) or of the plain one (type 0); 0 for another type.
    int GetNowSelActID(int sel, int list_type) const;
    /// Moves `select` over the sorted list as a grid of 8 columns. Returns 0.
    int PickSel(int keys);

    std::int32_t scene_id = 0;
    ACTION_TYPE action_type = ACTION_TYPE::NONE;
    std::int32_t list_num = 0;
    std::int16_t sort_list_num = 0;
    /// The extent of the sorted list; one past the count after the view layouts, stale after `NML`.
    std::int16_t sort_list_totalnum = 0;
    std::array<std::int32_t, kListSize> list_tbl{};
    std::array<std::int16_t, kListSize> list_tbl_sort{};  // 0 marks an empty cell
    std::int32_t select = 0, id = 0;
};

}  // namespace kx
