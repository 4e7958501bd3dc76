/*
 * Writes a recipe table byte by byte: a zeroed 32-byte header, a count, then 40 bytes for each
 * recipe, so two recipes give 116 bytes.
 */
#include "support/recipe_file.hpp"

namespace kx::test {

std::vector<std::uint8_t> RecipeFile(const std::vector<RecipeLine>& recipes) {
    std::vector<std::uint8_t> b(32, 0);
    // Lowest byte first on any host: a 16-bit 258 becomes 2, 1. The argument's type sets the
    // width, hence the casts below.
    const auto put = [&b]<class T>(T value) {
        for (std::size_t i = 0; i < sizeof value; ++i) b.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    put(static_cast<std::int32_t>(recipes.size()));
    for (const RecipeLine& r : recipes) {
        put(static_cast<std::int16_t>(r.result));
        for (const int m : r.materials) put(static_cast<std::int16_t>(m));
        put(std::int32_t{5});
        put(static_cast<std::int32_t>(r.no));
        put(std::int64_t{0});
        for (const int l : r.levels) put(static_cast<std::int16_t>(l));
        put(std::int64_t{0});
    }
    return b;
}

}  // namespace kx::test
