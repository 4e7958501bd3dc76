#pragma once

namespace kx {

/// The sort key of one entry of the pot's recipe list: the sort number of the recipe's result item.
struct AlchemyPotRecipeComparable {
    int recipe_index = 0;  // the recipe's position in the table

    /// The order that the next sort uses, a `C_LISTMENU::MSORT`: 0 by collection number, 1 by reading. Shared by
    /// every key and left as the last sort set it.
    static int& SortType();
    /// -1, 0 or 1 by the keys of the two results; a recipe or item without a record has key -1, another sort type
    /// makes every pair equal.
    int CompareTo(const AlchemyPotRecipeComparable& other) const;
    bool operator<(const AlchemyPotRecipeComparable& other) const { return CompareTo(other) < 0; }
};

}  // namespace kx
