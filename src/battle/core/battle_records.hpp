#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "text/lang/lang_func.hpp"

// Small records that the battle effects, the play sequences and the narration fill and read.

namespace kx {

/// How a winged unit's wings are centred and limited; angles in radians.
struct MONSTER_WING_INFO {
    int16_t unit_id = 0;
    int16_t calc_type = 0;
    float center_zurashi = 0.0f;  // the centre's shift
    float wing_lm = 0.0f;         // the wings' limit

    constexpr MONSTER_WING_INFO() = default;
    constexpr MONSTER_WING_INFO(int16_t unit, int16_t type, float shift, float limit)
        : unit_id(unit), calc_type(type), center_zurashi(shift), wing_lm(limit) {}
};

/// The arguments of one play-sequence step: counts, then up to 8 whole numbers, numbers and texts.
struct ST_ARG {
    static constexpr int kArgs = 8;
    int32_t arg_num = 0;
    int32_t inum = 0;
    int32_t fnum = 0;
    int32_t snum = 0;
    std::array<int32_t, kArgs> iprm{};
    std::array<float, kArgs> fprm{};
    std::array<std::string, kArgs> sprm;
};

/// A keyword of the narration and the word that it stands for.
struct PR_CHECK_STRUCT {
    std::string keyword;
    const WORD_INFO* pWordInfo = nullptr;

    PR_CHECK_STRUCT(std::string word, const WORD_INFO* info) : keyword(std::move(word)), pWordInfo(info) {}
};

}  // namespace kx
