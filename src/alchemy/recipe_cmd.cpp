/*
 * Builds the player's recipe list from the recipe table and the saved alchemy record.
 * _get_recipe_list walks the table by position, keeps the known recipes that match the category,
 * and then sorts them according to m_sort. The entries hold table positions, not recipe numbers,
 * so each lookup goes back through _get_defrecipe_index. The sort order travels to the comparisons
 * through the shared SortType value, which Sort sets before it starts.
 */
#include "alchemy/recipe_cmd.hpp"

#include "alchemy/item_collection.hpp"
#include "alchemy/kx_renkin.hpp"
#include "alchemy/renkin_data.hpp"
#include "app/field/kx_main_save.hpp"
#include "save/itemdata.hpp"

namespace kx {
namespace {

constexpr int kReadingOrder = 0;
constexpr int kCollectionOrder = 2;

int ResultKey(int position, int order) {
    // A missing recipe, or a result item without list info, gets -1 and so sorts ahead of results
    // whose key is 0 or more.
    const KX_RECIPE_INFO* recipe = item_collection::RecipeCmd()._get_defrecipe_index(position);
    if (!recipe || !itemdata::GetItemListInfo(recipe->item)) return -1;
    return itemdata::GetItemSeitonID(recipe->item, order);
}

}  // namespace

int& AlchemyPotRecipeComparable::SortType() { return engine::Immortal<int>(); }

int AlchemyPotRecipeComparable::CompareTo(const AlchemyPotRecipeComparable& other) const {
    int order = 0;
    switch (SortType()) {
        case static_cast<int>(C_LISTMENU::MSORT::ID): order = kCollectionOrder; break;
        case static_cast<int>(C_LISTMENU::MSORT::READ): order = kReadingOrder; break;
        // With any other sort type all entries count as equal, so a stable sort leaves them as
        // they were.
        default: return 0;
    }
    const int mine = ResultKey(recipe_index, order), theirs = ResultKey(other.recipe_index, order);
    return mine > theirs ? 1 : mine < theirs ? -1 : 0;
}

void CRecipeCmd::Initialize() {
    C_LISTMENU::Initialize();
    progress = 0;
    list_type = item_texno = boot_mode = 0;
    // The message pointers are only cleared; nothing is released here.
    m_mes = m_type_mes = m_alert_mes = nullptr;
    alert = false;
    m_cursor = m_cursor_true = CKXCursor{};
    m_waitcnt = 0;
    m_wait_type = m_wait_draw_type = RECIPE_WAIT_NONE;
}

void CRecipeCmd::_get_recipe_list(int type_sel) {
    // Filling the list to its full size first makes the indexed write below valid while p_listnum
    // stays under kRecipeKeys.
    recipe_comparable.assign(kRecipeKeys, AlchemyPotRecipeComparable{});
    p_listnum = 0;
    if (engine::HasIndex(_typetable, type_sel)) {
        const int filter = _typetable[type_sel];
        const CRenkinData& record = kx_main::SaveData().RenkinData;
        for (int position = 0; position < _get_defrecipe_table() && p_listnum < kRecipeKeys; ++position) {
            const KX_RECIPE_INFO* recipe = _get_defrecipe_index(position);
            if (!recipe) break;
            // The save record is asked by recipe number, while the list stores the table position.
            if (!record.CheckKnowRecipe(recipe->no)) continue;
            // Category 1 maps to -1 and keeps known recipes not yet made; category 4 maps to 3 and
            // keeps results of item type 3.
            const bool take = filter == 0    ? true
                              : filter == -1 ? !record.IsCompleteRenkin(recipe->no)
                                             : static_cast<int>(itemdata::GetItemType(recipe->item)) == filter;
            if (take) recipe_comparable[p_listnum++].recipe_index = position;
        }
    }
    // Any other m_sort leaves the entries in table order, as the loop added them.
    if (m_sort == MSORT::READ) AlchemySortWithRead();
    if (m_sort == MSORT::ID) AlchemySortWithId();
    list_type = type_sel;
}

void CRecipeCmd::Sort(MSORT order) {
    AlchemyPotRecipeComparable::SortType() = static_cast<int>(order);
    // Only the filled part is sorted, since the default entries behind it are no recipes.
    const auto end = recipe_comparable.begin() + std::clamp(p_listnum, 0, engine::Count(recipe_comparable));
    std::stable_sort(recipe_comparable.begin(), end);
}

void CRecipeCmd::AlchemySortWithRead() { Sort(MSORT::READ); }

void CRecipeCmd::AlchemySortWithId() { Sort(MSORT::ID); }

int CRecipeCmd::_get_defrecipe_table() const {
    const Ref<CRenkinRecipeInfo>& table = kx_renkin::RenkinRecipeInfo();
    return table ? table->Count() : 0;
}

const KX_RECIPE_INFO* CRecipeCmd::_get_defrecipe_index(int position) const {
    const Ref<CRenkinRecipeInfo>& table = kx_renkin::RenkinRecipeInfo();
    return table ? table->At(position) : nullptr;
}

int CRecipeCmd::_get_recipe_info(int position, RENKIN_RECIPE_INFO*& record, const KX_RECIPE_INFO*& recipe) const {
    const KX_RECIPE_INFO* found = _get_defrecipe_index(position);
    // The same position indexes both the table and the saved records, so the two must keep the
    // same order.
    RENKIN_RECIPE_INFO* saved = kx_main::SaveData().RenkinData.GetRecipeArray(position);
    if (!found || !saved) {
        recipe = nullptr;
        return -1;
    }
    record = saved;
    recipe = found;
    return found->item;
}

}  // namespace kx
