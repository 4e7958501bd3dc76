/*
 * Keeps the saved state of the pot: two flags for each recipe and one mix in progress. BeginRenkin
 * stores the mix and its distance, Step counts that down until the state turns to MAKED, and
 * EndRenkin empties the pot. The flag methods all find their record through RecipeOf.
 */
#include "alchemy/renkin_data.hpp"

#include "alchemy/kx_renkin.hpp"
#include "save/savedata.hpp"
#include "sound/front/kx_sound.hpp"

namespace kx {
namespace {

constexpr int kMaxMixCount = 100'000;
constexpr int kMixDoneSe = 30;

// The record of a recipe number, or null.
auto* RecipeOf(auto& records, int recipe_no) {
    // A recipe number is not an index; it is first translated to a slot, and a slot outside the
    // array gives null, which the callers test.
    const int position = kx_renkin::GetRecipeSaveDataElemNo(recipe_no);
    return engine::HasIndex(records, position) ? &records[position] : nullptr;
}

}  // namespace

bool CRenkinData::CheckKnowRecipe(int recipe_no) const {
    const RENKIN_RECIPE_INFO* recipe = RecipeOf(recipe_info, recipe_no);
    return recipe && recipe->get_bit() != 0;
}

void CRenkinData::KnowRecipe(int recipe_no, int flag) {
    if (RENKIN_RECIPE_INFO* recipe = RecipeOf(recipe_info, recipe_no)) recipe->set_get_bit(flag);
}

bool CRenkinData::IsCompleteRenkin(int recipe_no) const {
    const RENKIN_RECIPE_INFO* recipe = RecipeOf(recipe_info, recipe_no);
    return recipe && recipe->complete_bit() != 0;
}

void CRenkinData::CompleteRenkin(int recipe_no, int flag) {
    if (RENKIN_RECIPE_INFO* recipe = RecipeOf(recipe_info, recipe_no)) recipe->set_complete_bit(flag);
}

RENKIN_RECIPE_INFO* CRenkinData::GetRecipeArray(int position) {
    return engine::HasIndex(recipe_info, position) ? &recipe_info[position] : nullptr;
}

void CRenkinData::BeginRenkin(const RENKIN_MAKINF& inf, float dist) {
    maked_info = inf;
    maked_status = RENKIN_MIX_ST::MAKING;
    maked_dist = dist;
    // Levels 1 to 3 use slots 0 to 2; a level of 0 counts in slot 0 and one of 5 in slot 2.
    int32_t& count = renkin_num[std::clamp(savedata::CheckRenkinLevel(), 1, engine::Count(renkin_num)) - 1];
    count = std::clamp(count + 1, 0, kMaxMixCount);
}

CRenkinData::RENKIN_MIX_ST CRenkinData::Step(float dist) {
    if (maked_status != RENKIN_MIX_ST::MAKING) return maked_status;
    maked_dist -= dist;
    // Exactly 0 left is still MAKING. Leaving that state makes the chime play once per mix.
    if (maked_dist < 0.0f) {
        kx_sound::SystemSePlay(kMixDoneSe);
        maked_status = RENKIN_MIX_ST::MAKED;
    }
    return maked_status;
}

void CRenkinData::EndRenkin() {
    // The recipe's made flag is not touched here; CompleteRenkin sets it separately.
    maked_status = RENKIN_MIX_ST::NONE;
    maked_info.item_no = 0;
    maked_info.recipe_item_no = {};
    maked_dist = 0.0f;
}

int CRenkinData::GetRenkinAction(int /*version*/) const {
    return std::accumulate(renkin_num.begin(), renkin_num.end(), 0);
}

}  // namespace kx
