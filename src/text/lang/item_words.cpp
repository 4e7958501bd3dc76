/*
 * Chooses the article by count: a unit below kBagHolder gets the definite one uncounted, others
 * only while they hold at most one.
 */
#include "app/field/kx_main_save.hpp"
#include "text/lang/lang_func.hpp"

namespace kx::lang_func {

MaybeText MakeItemWordString_SGL(int itemId, int unit) {
    const bool theOnlyOne = unit < kBagHolder || kx_main::SaveData().UserData.CountNumItemNo(unit, itemId) <= 1;
    return GetSystemWordItem(itemId, {theOnlyOne ? WordForm::kDefinite : WordForm::kIndefinite});
}

}  // namespace kx::lang_func
