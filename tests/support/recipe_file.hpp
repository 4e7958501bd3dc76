#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace kx::test {

/// One recipe of a test's own table: its number, result, three materials (0 an empty place) and the hint levels of
/// the result and the three materials.
struct RecipeLine {
    int no, result;
    std::array<int, 3> materials;
    std::array<int, 4> levels;
};

/// The recipe table's file: its header, then each recipe with a walk of 5 and no hint texts.
std::vector<std::uint8_t> RecipeFile(const std::vector<RecipeLine>& recipes);

}  // namespace kx::test
