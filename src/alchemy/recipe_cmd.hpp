#pragma once

#include <array>
#include <cstdint>

#include "menu/legacy/fieldcmd/c_listmenu.hpp"
#include "menu/legacy/kx_cursor.hpp"

namespace kx {

class CKXMes;
struct KX_RECIPE_INFO;
struct RENKIN_RECIPE_INFO;

/// The list of the known recipes of one category, in the order that the player chose.
class CRecipeCmd : public C_LISTMENU {
public:
    /// Which legacy recipe page wait runs.
    enum RECIPE_WAIT_TYPE : int {
        RECIPE_WAIT_NONE = 0,
        RECIPE_WAIT_SELECT_FADE,
        RECIPE_WAIT_SELECT_MOVE,
        RECIPE_WAIT_SELECT_MOVEFINISH,
        RECIPE_WAIT_BACK_FADE,
    };
    static constexpr int kCategories = 8;
    /// The result's item type that each category lists: 0 every known recipe, -1 the ones not made yet.
    static constexpr std::array<int, kCategories> _typetable = {0, -1, 1, 2, 3, 4, 5, 6};

    void Initialize() override;
    /// Builds the list of a category (`_RECIPE_TYPE`), sorted by `m_sort`. A category outside 0 to 7 lists nothing.
    void _get_recipe_list(int type_sel);
    void AlchemySortWithRead();
    void AlchemySortWithId();
    /// The number of recipes in the table.
    int _get_defrecipe_table() const;
    /// The recipe at a table position; null outside the table.
    const KX_RECIPE_INFO* _get_defrecipe_index(int position) const;
    /// The result item of the recipe at a table position, with its save record and the recipe; -1, a null recipe and
    /// the record untouched when the position has no recipe or no save record.
    int _get_recipe_info(int position, RENKIN_RECIPE_INFO*& record, const KX_RECIPE_INFO*& recipe) const;

    // The legacy recipe page's state.
    std::int16_t progress = 0;
    std::int32_t list_type = 0;
    std::int32_t item_texno = 0, boot_mode = 0;
    CKXMes* m_mes = nullptr;
    CKXMes* m_type_mes = nullptr;
    CKXMes* m_alert_mes = nullptr;
    bool alert = false;
    CKXCursor m_cursor, m_cursor_true;
    std::int32_t m_waitcnt = 0;
    RECIPE_WAIT_TYPE m_wait_type = RECIPE_WAIT_NONE, m_wait_draw_type = RECIPE_WAIT_NONE;

private:
    void Sort(MSORT order);
};

}  // namespace kx
