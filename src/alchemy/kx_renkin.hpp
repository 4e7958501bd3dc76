#pragma once

/// The recipe table.
namespace kx::kx_renkin {

/// The position of a recipe in the table, which is its index in the save record; -1 for none.
int GetRecipeSaveDataElemNo(int recipe_no);

}  // namespace kx::kx_renkin
