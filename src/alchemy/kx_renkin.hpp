#pragma once

#include <array>
#include <string>
#include "port/byte_ptr.hpp"

/// The recipe table.
namespace kx::kx_renkin {

/// The position of a recipe in the table, which is its index in the save record; -1 for none.
int GetRecipeSaveDataElemNo(int recipe_no);
/// Fills word 0 with the hint word of the recipe's result, and the next ones with those of its materials, in order and
/// closed up. Returns how many it filled: 0 for a recipe that the table lacks.
int GetRecipeHintTango(int recipe_no, std::array<std::u16string, 4>& hint_str);

void LoadRenkinRecipeInfo(const FileBytePtr& buffer);

}  // namespace kx::kx_renkin
