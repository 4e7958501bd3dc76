#pragma once

// The records of the experience, spell and skill files; docs/formats/party-tables.md has their layouts.

#include <array>
#include <cstdint>
#include <span>

#include "port/byte_ptr.hpp"
#include "save/party_def.hpp"

namespace kx {

struct PLAYER_PARAMATER_EXPDATA {
    std::array<int32_t, kMaxLevelIndex> exp{};  // entry k: the total at which level index k is left
};

struct PLAYER_PARAMATER_EXP {
    static constexpr int kFileSize = 1632;

    std::array<PLAYER_PARAMATER_EXPDATA, kCharaCount> data{};

    void Load(BytePtr& p);
};

/// An action learned by level.
struct USER_ACTTBL_MAGIC_INFO {
    int16_t action_tag_id = 0;  // 0 or less: an empty entry
    int16_t level = 0;          // level index
    int16_t bit_no = 0;         // in the character's learnt spells
};

struct USER_ACTTBL_MAGIC_PERSON {
    static constexpr int USER_ACTTBL_MAGIC_INFO_NUM = 24;

    std::array<USER_ACTTBL_MAGIC_INFO, USER_ACTTBL_MAGIC_INFO_NUM> data{};
};

struct USER_ACTTBL_MAGIC_INFO_HEADER {
    static constexpr int kFileSize = 800;

    std::array<USER_ACTTBL_MAGIC_PERSON, kCharaCount> data{};

    void Load(BytePtr& p);
};

/// What a skill line grants at a number of points.
struct LEARN_SKILL_INFO {
    int8_t type = 0;  // SKILL_INDEX_ID
    int8_t chara_id = 0;
    int8_t mess_offset = 0;  // skill level - 1
    int8_t point = 0;
    int16_t action_id = 0;  // up to 700 an action, above 2000 a status bonus
    int8_t para_type = 0;   // 1 to 4 a value bonus, 5 to 12 a special bit
    int8_t para_val = 0;

    void Load(BytePtr& p);
};

/// In lists, the stronger action `dst_skill_id` takes the place of `src_skill_id`.
struct LEARN_SKILL_REPLACE {
    int16_t dst_skill_id = 0;
    int16_t src_skill_id = 0;

    void Load(BytePtr& p);
};

struct LEARN_SKILL_INFO_HEADER {
    static constexpr int kFileSize = 2384;
    static constexpr int LEARNING_SKILL_MAX = 256;
    static constexpr int LEARNING_REPLACE_SKILL_MAX = 64;

    int32_t num = 0;  // Load keeps both counts within their arrays
    int32_t replace_num = 0;
    std::array<LEARN_SKILL_INFO, LEARNING_SKILL_MAX> data{};
    std::array<LEARN_SKILL_REPLACE, LEARNING_REPLACE_SKILL_MAX> replace{};
    std::array<int8_t, LEARNING_REPLACE_SKILL_MAX> replace_chara{};

    void Load(BytePtr& p);
    std::span<const LEARN_SKILL_INFO> InUse() const { return std::span(data).first(num); }
};

}  // namespace kx
