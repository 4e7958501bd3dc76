/*
 * Builds character file paths from a name or from numbers.
 */
#include "battle/core/chara/btl_file.hpp"

#include <fmt/format.h>

namespace kx::btl_file {

std::string ConvCharacterFilePath(std::string_view name) { return fmt::format("chara/{}.chr", name); }

std::string GetCharacterDirFixPath(std::string_view name) { return fmt::format("chara/{}", name); }

std::string GetEffectCharacterFilePath(int chara_no, int effect_no) {
    // fmt::runtime puts off the pattern check, so a mismatch throws fmt::format_error when called.
    return fmt::format(fmt::runtime(CHARA_C00X_BTSP00X_CHR), chara_no, effect_no);
}

}  // namespace kx::btl_file
