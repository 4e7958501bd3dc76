#pragma once

namespace kx {

/// The sort key of one entry of the pot's recipe list.
struct AlchemyPotRecipeComparable {
    int recipe_index = 0;  // the recipe's position in the table
};

}  // namespace kx
