#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "battle/core/battle_def.hpp"
#include "port/cpp_class.hpp"
#include "port/types.hpp"

namespace kx {

struct BTL_CHARA_INFO;
struct VIS_COMMAND_OBJ;
struct WORD_INFO;

namespace btl_mess {

/// N values and a spare: reading past them gives the spare, writing past them changes nothing.
template <class T, int N>
struct VAL_ARRAY {
    std::array<T, N> values{};
    T _dummy{};

    static constexpr int Length() { return N; }
    const T& operator[](int i) const { return i >= 0 && i < N ? values[static_cast<size_t>(i)] : _dummy; }
    void Set(int i, T value) {
        if (i >= 0 && i < N) values[static_cast<size_t>(i)] = std::move(value);
    }
};

template <class T>
using VAL_ARRAY_2 = VAL_ARRAY<T, 2>;
template <class T>
using VAL_ARRAY_4 = VAL_ARRAY<T, 4>;

}  // namespace btl_mess

/// What every battle text is built for: the actor, the visual command the texts belong to, and a few switches.
struct BTL_MESMAKE_ARGINFO {
    BTL_CHARA_INFO* action_chara = nullptr;
    /// Null for texts that belong to no visual command.
    Ref<VIS_COMMAND_OBJ> visobj;
    /// Tell of the entry's self-reactions in place of its targets.
    bool for_selfreaction = false;
    /// Set while a summary is built; 0 otherwise, or the only action effect whose values are summed.
    int32_t summary_action_effect = 0;
    int32_t unique_id = 0;
    /// Monster-team ids, -1 none. `Initialize` gives 0, which is a real team: callers without a team set -1.
    btl_mess::VAL_ARRAY_2<int> team_id;
    /// The actor's and the target's plain names, for the Korean vowel forms.
    btl_mess::VAL_ARRAY_2<std::u16string> ptr_vowel;

    void Initialize() { *this = {}; }
    /// Every field but `ptr_vowel`.
    void Copy(const BTL_MESMAKE_ARGINFO& src) {
        auto vowel = ptr_vowel;
        *this = src;
        ptr_vowel = std::move(vowel);
    }
};

/// One name as a battle text needs it.
struct CBTLMES_NAMEINFO {
    std::u16string m_name;
    uint8_t m_sex_id = 0;  // 0 masculine, 1 feminine, 2 neuter
    /// 1 to 16 tell monsters of one kind apart, as "A" to "P"; 0 none.
    int8_t sub_id = 0;
    int32_t m_num = 0;  // how many the name stands for
    int8_t m_avoid_article = 0;
    GROUP_ABSID m_side = GROUP_ABSID::PLAYER;
    /// The unit, or the item number for an item's name.
    int32_t m_unit_id = 0;
    /// The name's entry in the word table; it lives until the table is read again.
    const WORD_INFO* pWordInfo = nullptr;

    static const CBTLMES_NAMEINFO empty;

    /// Number 1, unit -1; the side stays.
    void Init();
    /// Number 0, side PLAYER, unit 0.
    void Clear() { *this = {}; }
    void Copy(const CBTLMES_NAMEINFO& src) { *this = src; }
    /// Looks the name up in the word table, and takes the word's gender when found.
    void SetWordInfo();
};

/// A name's plain, definite and indefinite forms.
struct CBTLMESS_EXTRACT_NAMEINFO {
    std::u16string base_name;
    std::u16string def_name;
    std::u16string indef_name;

    void Init() { *this = {}; }
};

enum class BTLMES_AVG : int8_t { BTLMES_AVG_NONE = 0, BTLMES_AVG_AVG = 1, BTLMES_AVG_TOTAL = 2 };

/// Everything that the tags of a battle text may name.
struct BTL_MESMAKE_INFO {
    static constexpr int VALUES_NUM = 4;

    std::u16string action;
    CBTLMES_NAMEINFO actor_name;
    CBTLMES_NAMEINFO target_name;
    CBTLMES_NAMEINFO target_top;
    std::u16string avg_header;
    std::u16string team_caption;
    std::u16string team_name;
    std::u16string team_owner;
    std::u16string nick_name;
    std::u16string player_top;
    std::u16string alive_player_top;
    std::u16string alive_players;
    CBTLMES_NAMEINFO item_name;
    std::u16string cause_item;
    std::u16string steal_item;
    BTL_MESMAKE_ARGINFO m_MakeArgInfo;
    int32_t action_chara_num = 0;
    int32_t target_chara_num = 0;
    bool mixed_unit = false;
    int32_t party_chara_num = 0;
    int8_t m_avg_type = 0;  // a BTLMES_AVG
    int16_t m_item_no = 0;
    int16_t m_cause_item_no = 0;
    int16_t m_steal_item_no = 0;
    btl_mess::VAL_ARRAY_4<int> num_values;
    btl_mess::VAL_ARRAY_4<std::u16string> str_values;

    void Initialize();
    void Clear() { Initialize(); }
    /// Every field; the argument record's vowel texts stay as they were.
    void Copy(const BTL_MESMAKE_INFO& src);
    /// Takes the action's extended name when it has one.
    void SetActionName(int action_id);
    /// Stores value `index` (0 to 3) and its printed form, and returns that; another index changes nothing and gives
    /// the empty text.
    std::u16string SetValue(int index, int value, int digits);
};

/// The conditions that a battle text's `<IF_` sections test.
enum class BTLIF : int32_t {
    NONE = 0,
    ACTOR_SOLO = 1,
    TARGET_SOLO = 2,
    VALUE_SINGLE = 3,
    PARTY_SOLO = 4,
    MIX_SOLO = 5,
    ACTOR_SEXCHECK = 6,
    TARGET_SEXCHECK = 7,
    ACTOR_EQUAL_TARGET = 8,
    TARGETTOP_SIDECHECK = 9,
    IS_TEAMCAPTION_EXIST = 10,
    VOWEL_CHECK_VARIABLE = 11,
    PR_CHECK = 12,
    ITEM_SEXCHECK = 13,
    R_VOWELCHECK = 14,
};

/// Reads a section whose opening tag has been taken off `src`, appends what it chooses to `dst` and leaves the rest
/// of the text in `src`. The result is not used.
using BtlIfFunc = std::function<int32_t(std::u16string& src, std::u16string& dst, BTL_MESMAKE_INFO inf)>;

/// One condition: the keyword after "<IF_", and how many characters after it belong to the opening tag.
struct BtlIfCode {
    BTLIF if_code = BTLIF::NONE;
    int8_t key_word_len = 0;
    std::u16string key_word;
    BtlIfFunc pFunc;
    int32_t close_add = 0;

    BtlIfCode() = default;
    BtlIfCode(BTLIF code, int8_t length, std::u16string word, BtlIfFunc func, int32_t close)
        : if_code(code), key_word_len(length), key_word(std::move(word)), pFunc(std::move(func)), close_add(close) {}
};

/// What the German name macro of a battle text reads: the text after its opener, the name it makes, and how many
/// characters it took.
struct GERMAN_MACRO_ARGUMENT {
    std::u16string beginSrc;
    std::u16string dstName;
    int32_t codeLength = 0;
};

/// A name that the German macro can pick: its key word ("ACTOR", "TAR", "ITEM"; empty ends a table) and the name.
struct GERMAN_REFER_NAME {
    std::u16string str;
    std::u16string replacePtr;
    CBTLMES_NAMEINFO replaceInfo;

    GERMAN_REFER_NAME(std::u16string word, std::u16string replace, const CBTLMES_NAMEINFO& info)
        : str(std::move(word)), replacePtr(std::move(replace)), replaceInfo(info) {}
};

}  // namespace kx
