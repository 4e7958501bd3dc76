#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "battle/ai/action_list.hpp"
#include "port/byte_ptr.hpp"
#include "port/enum_flags.hpp"
#include "port/version_info.hpp"

// The records of the action data file "btl_action_def_18.bin" and the enumerations that their fields hold.
//
// Enumerations that only select a behaviour are scoped. Those that number records, statuses or table rows are
// unscoped inside a namespace of their own, so that `ACTION_STATUS_E::SLEEP` is at once a name and the status's bit
// number, and `ACTION_DAMAGE_E::MEND` an index, without casts.

namespace kx {

struct BTL_CHARA_INFO;

/// Which side an action aims at.
enum class TARGET_DIR : uint8_t { NONE, ME, SIDE, ENEMY, BOTH };
/// How many of that side it reaches.
enum class TARGET_RANGE : uint8_t { NONE, ONE, GROUP, ALL, GROUP_OMIT_SELF, ALL_OMIT_SELF };
/// The target pattern of a multi-hit action: D1P_3A4T is "one side, three to four targets".
enum class TARGET_SELECT : uint8_t {
    NONE,
    D1P_2T,
    D1P_3T,
    D1P_4T,
    D1P_5T,
    D1P_1A2T,
    D1P_2A3T,
    D1P_3A4T,
    D1P_1A4T,
    D2P_1T,
    D1P_8T,
    D1P_3A10T,
};
/// `ALLOW_STANDBY`: combatants on standby may be chosen.
enum class TARGET_SP_SELECT : uint8_t { NONE, ALLOW_STANDBY };
/// How a combatant felled by the action leaves the battle.
enum class DEFEAT_MESSAGE : uint8_t { DEAD, DISAPPEAR, RUNAWAY, NUM, UNKNOWN };
enum class ACTION_TYPE : int8_t { NONE = -1, NULL_, SPELL, SKILL, ITEM, MOSTECH };

/// Bits: where an action may be used, and where it uses its item up.
enum class ACTION_RADIUS : uint8_t {
    NONE = 0,
    FIELD = 1,
    BATTLE = 2,
    ALL = 3,
    CONSUME_ON_FIELD = 4,
    CONSUME_ON_BATTLE = 8
};
KX_ENUM_FLAGS(ACTION_RADIUS)

constexpr bool Overlaps(ACTION_RADIUS a, ACTION_RADIUS b) { return HasAny(a, b); }

/// How tension works on an action: it raises the damage, raises the success rate, or does nothing.
enum class ACTION_TAME : uint8_t { UPDMG, UPRATE, OFF };
/// When a status wears off.
enum class RECOVER_PATTERN : uint8_t { NULL_, A, B, C, ETERNAL };

/// Bits: whom a sub-effect works on.
enum class SUBEFFECT_TYPE : uint8_t { NONE = 0, EFFECTIVE_OMIT_HERO = 1, EFFECTIVE_ONLY_HERO = 2 };
KX_ENUM_FLAGS(SUBEFFECT_TYPE)

/// The resistance kind an action is checked against (a column of the packed spell defence).
namespace magic_sort {
enum MAGIC_SORT : uint8_t {
    P100,
    CINDER,
    SEAR,
    EO,
    GALE,
    BOLT,
    RIME,
    MIRAGE,
    LULL,
    DOOM,
    SIPHON,
    HUSH,
    ADDLE,
    SOFTEN,
    SLACKEN,
    POISON,
    SKIPTURN,
    ODORIFUUJI,
    FLAME,
    BLIZZARD,
    KNOCK,
    PARALYSIS,
    ARMY,
    MIMICRY,
    NUM,
};
}  // namespace magic_sort
using magic_sort::MAGIC_SORT;

/// The resistance kinds of the packed spell defence: the magic sorts, and self-destruction.
namespace spell_defence {
enum SPELL_DEFENCE : uint8_t {
    P100,
    CINDER,
    SEAR,
    EO,
    GALE,
    BOLT,
    RIME,
    MIRAGE,
    LULL,
    DOOM,
    SIPHON,
    HUSH,
    ADDLE,
    SOFTEN,
    SLACKEN,
    POISON,
    SKIPTURN,
    ODORIFUUJI,
    FLAME,
    BLIZZARD,
    KNOCK,
    PARALYSIS,
    ARMY,
    MIMICRY,
    SELFBLAST,
    NUM,
};
}  // namespace spell_defence
using spell_defence::SPELL_DEFENCE;

/// A row of the spell-effectiveness table. A digital type works fully or not at all, an analog one by degrees.
namespace magic_type {
enum MAGIC_TYPE : uint8_t {
    A_DIGITAL,
    B_DIGITAL,
    C_DIGITAL,
    D_ANALOG,
    E_ANALOG,
    F_ANALOG,
    G_ANALOG,
    H_DIGITAL,
    I_ANALOG,
    J_DIGITAL,
    K_DIGITAL,
    L_DIGITAL,
    M_DIGITAL,
    N_DIGITAL,
    O_DIGITAL,
    P_DIGITAL,
    NUM,
};
}  // namespace magic_type
using magic_type::MAGIC_TYPE;

/// What an action does; the effect records and the action analysis branch on it.
namespace action_effect {
enum ACTION_EFFECT_E : int32_t {
    NULL_ = 0,
    DAMAGE,
    KAIFUKU,
    SOKUSHI,
    FUKKATSU,
    MP_ADD,
    MP_SUB,
    ST_CLR,
    IRONHYDE,
    MAHI,
    NEMURI,
    MIRAGE,
    EMPOWER,
    BREATHWARD,
    SPELLMIRROR,
    MPWARD,
    MIMICRY,
    TAMEKEI,
    HUSH,
    WYRMFORM,
    KONRAN,
    PATH_1,
    DOKU,
    MOUDOKU,
    DEFENCE_UP,
    AGILITY_UP,
    HANETOBASI,
    KOORITSUKI,
    MABUSIIHIKARI,
    WOOLGUARD,
    HUSHT,
    MPCATCH,
    OIKAZE,
    HENSHIN,
    MIKAWASHIKYAKU,
    SEIREINOUTA,
    ODORIFUUJI,
    KUSUGURINOKEI,
    MAGIC_BARRIER,
    DOKU_KAIJYO,
    MAHI_KAIJYO,
    NEMURI_KAIJYO,
    MAHI_NEMURI_KAIJYO,
    TENSION_SAGE,
    DEFENCE_DOWN,
    AGILITY_DOWN,
    BUKIMI_HIKARI,
    MPGIFT,
    SIPHON,
    TUMBLER,
    DIVINE_SPELL,
    HALFPOWER,
    CHANGE_FOOL,
    DOUSHU_NAKAMA_YOBI,
    ISHU_NAKAMA_YOBI,
    PARAMETER_HENKA,
    TENSION_AGE,
    ITETSUKU_HADOU,
    BANISH,
    SUNAKEMURI,
    MIGAWARI,
    TENCHI_KAMAE,
    TREMBLE,
    ICE_SHIELD,
    FIRE_SHIELD,
    GUARD,
    ZENKAIFUKU,
    KONRAN_KAIJO,
    DARK_SONG,
    STEAL,
    COUNT_C,
};
}  // namespace action_effect
using action_effect::ACTION_EFFECT_E;

/// Secondary effects of an action.
namespace action_subeffect {
enum ACTION_SUBEFFECT_E : int32_t {
    NULL_ = 0,
    ODOROKI,
    UTTORI,
    MIBURUI,
    WARAI,
    ODOROKI2,
    QUESSAR_FUIN,
    NOROI,
    KOROBI,
    KUBIWA,
    IBARA,
    UTTORI2,
    TOMADOU,
    ODORI,
    KOROBI2,
    ODOROKI3,
    KOORITSUKI,
    MITORERU,
    AI_NO_MONOGATARI,
    SOUBI_NOROI,
    COUNT_C,
};
}  // namespace action_subeffect
using action_subeffect::ACTION_SUBEFFECT_E;

/// The statuses. A status's value is its bit number in the signed 64-bit status word; `NULL_` has no bit.
namespace action_status {
enum ACTION_STATUS_E : int32_t {
    NULL_ = 0,
    DEAD,
    IRONHIDE,
    PARALYSIS,
    SLEEP,
    SPIRITUALS,
    MIRAGE,
    CLOUD_DUST,
    GLARE,
    EMPOWR,
    BREATHWARD,
    SPELLMIRROR,
    ACCUMULATE,
    GUARD,
    ODORIFUUJI,
    HUSH,
    DRAGORAM,
    MIMICRY,
    CONFUSE,
    SKIPTURN,
    MAGICBARRIER,
    POISON_HIGH,
    POISON,
    CHG_DEFENCE,
    CHG_AGILITY,
    CURSE,
    FIRESHIELD,
    ICESHIELD,
    BUKIMI_HIKARI,
    KOORITSUKI,
    HALFMIGHT,
    MIGAWARI,
    TENCHI_KAMAE,
    CHG_FOOL,
    TUMBLER,
    TREMBLE,
    DIVINE_SPELL,
    DARK_SONG,
    DARK_BARRIER,
    COUNT_C,
};
}  // namespace action_status
using action_status::ACTION_STATUS_E;

/// The sub-statuses: why a combatant loses its turn.
namespace action_substatus {
enum ACTION_SUBSTATUS_E : int32_t {
    NULL_ = 0,
    ODOROKI,
    UTTORI,
    MIBURUI,
    WARAI,
    ODOROKI2,
    QUESSAR_FUIN,
    NOROI,
    KOROBI,
    KUBIWA,
    IBARA,
    UTTORI2,
    TOMADOU,
    ODORI,
    KOROBI2,
    ODOROKI3,
    KOORITSUKI,
    MITORERU,
    COUNT_C,
};
}  // namespace action_substatus
using action_substatus::ACTION_SUBSTATUS_E;

/// The kinds of sub-status; a combatant holds one sub-status per kind.
namespace action_substatustype {
enum ACTION_SUBSTATUSTYPE_E : int32_t { NULL_, SKIPTURN, COUNT_C };
}  // namespace action_substatustype
using action_substatustype::ACTION_SUBSTATUSTYPE_E;

/// The damage records; a value is the record's index in the damage table.
namespace action_damage {
enum ACTION_DAMAGE_E : int32_t {
    NONE = 0,
    CINDER,
    MIDCINDER,
    MAXCINDER,
    SEAR,
    MIDSEAR,
    MAXSEAR,
    BURST,
    MIDBURST,
    MAXBURST,
    GALE,
    MIDGALE,
    MAXGALE,
    RIME,
    MIDRIME,
    MAXRIME,
    MIDBOLT,
    MAXBOLT,
    MEND,
    MIDMEND,
    FULLMEND,
    MENDALL,
    FULLMENDALL,
    YAKUSOU,
    SEISUI,
    KASHIKOSA_TANE,
    CHIKARA_TANE,
    SUBAYASA_TANE,
    MAMORI_TANE,
    INOCHI_KINOMI,
    FUSHIGI_KINOMI,
    STORM_SLASH,
    HI_BREATH,
    KAEN_BREATH,
    HAGESSII_HONOO,
    SHAKUNETSU,
    TSUMETAI_BREATH,
    KOORI_BREATH,
    KOGOERU_BREATH,
    KAGAYAKU_BREATH,
    HELLSPARK,
    ISHI_TSUBUTE,
    GANSEKI_OTOSHI,
    HOLYCROSS,
    BIGBANG,
    SHINE_SQALL,
    BURNING_BIRD,
    STORMTHROW,
    SHINING_BOW,
    SHUKUFUKU_STAFF,
    SEXY_BEAM,
    PINK_TYPHOON,
    HASTLE_DANCE,
    MEISOU,
    INAZUMA,
    OTAKEBI2,
    HELL_FLUSH,
    MANAFLARE2,
    NEEDLE_SHOT,
    ABS10ATACCK,
    ABS60ATACCK,
    NOMI_KAIFUKU,
    SOFTENING,
    SOFTENALL,
    HARDEN,
    HARDENALL,
    HASTENING,
    SLACKENING,
    DEL_HP_AUTORECOVER,
    DEL_HP_AUTORECOVER2,
    DEL_MP_AUTORECOVER,
    MAXBOLT_HIGH,
    MPGIFT,
    HOLYCROSS_HIGH,
    HELLSPARK_HIGH,
    STORMSLUSH_HIGH,
    BIGBANG_HIGH,
    STORMTHROW_HIGH,
    FUSHIGI_ODORI1,
    FUSHIGI_ODORI12,
    FUSHIGI_ODORI13,
    HP_AUTORECOVER,
    HP_AUTORECOVER2,
    MP_AUTORECOVER,
    MIWAKU_MANAZASHI,
    TENSHI_MANAZASHI,
    HINIKU_WARAI,
    KAMAITACHI,
    SHINKUHA,
    MANAFLARE,
    MANAFLARE_HIGH,
    BAKURETSUKEN,
    SPECIAL_PARAMETER_HENKA,
    SIGN_ATTACK,
    BIRD_CUTTER,
    JIBASHIRI,
    BEAM,
    HANE_RAIN,
    TATAKITSUKE,
    KAMIGAMI_IKARI,
    KOORI_OTOSHI,
    INSEKI_OTOSHI,
    GRIFFIN_BREATH,
    OSSAN_YOBI,
    HITSUJI_YOBI,
    KEIRON_BOW,
    YAKUSOU_HIGH,
    YAKUSOU_SUPER,
    IYASHI_SOU,
    KITSUKE_SOU,
    DOKUKESHI_HIGH,
    DKUKESHI_SUPER,
    TSUKI_MEGUMI,
    AMORU_WATER,
    MAHOU_SEISUI,
    INORI_RING,
    ALL_WHIP_ATTACK,
    MANAFLARE_S,
    MANAFLARE_M,
    MANAFLARE_L,
    CLASSMANAFLARE,
    POISON_HIGH_DAMAGE,
    STORM_BREAK,
    TERA_BREAK,
    COUNT_C,
};
}  // namespace action_damage
using action_damage::ACTION_DAMAGE_E;

/// The bit of a status in the status word; 0 for `NULL_` and for a number outside the statuses.
constexpr int64_t StatusBit(int status) {
    return status >= 1 && status < ACTION_STATUS_E::COUNT_C ? int64_t{1} << status : 0;
}

/// The constants of the action data.
namespace kx_action_data {

// Bits of `ACTION_DATA::effect_flags`.
constexpr uint32_t EFFECT_ACTION_KNOCK = 0x1;
constexpr uint32_t EFFECT_ACTION_HUSH = 0x2;
constexpr uint32_t EFFECT_ACTION_ODORIFUUJI = 0x4;
constexpr uint32_t EFFECT_ACTION_BREATHWARD = 0x8;
constexpr uint32_t EFFECT_ACTION_MIRAGE = 0x10;
constexpr uint32_t EFFECT_ACTION_GUARD = 0x20;
constexpr uint32_t EFFECT_ACTION_MIKAWASHI = 0x40;
constexpr uint32_t EFFECT_ACTION_DUMMY_1 = 0x80;  // read and kept; nothing acts on it
constexpr uint32_t EFFECT_ACTION_EMPOWR = 0x100;
constexpr uint32_t EFFECT_ACTION_CRITICAL_HIT = 0x200;
constexpr uint32_t EFFECT_ACTION_CONCENTRATED_ATTACK = 0x400;
constexpr uint32_t EFFECT_ACTION_FIRE_SHIELD = 0x800;
constexpr uint32_t EFFECT_ACTION_SPELLMIRROR = 0x1000;
constexpr uint32_t EFFECT_ACTION_CONFUSION = 0x2000;
constexpr uint32_t EFFECT_ACTION_TOKUSYU = 0x4000;
constexpr uint32_t EFFECT_ACTION_ICE_SHIELD = 0x8000;
constexpr uint32_t EFFECT_PARAM_WISDOM = 0x10000;
constexpr uint32_t EFFECT_PARAM_LUCK = 0x20000;
constexpr uint32_t EFFECT_PARAM_CHARISMA = 0x40000;
constexpr uint32_t EFFECT_WEAPON_A = 0x80000;
constexpr uint32_t EFFECT_WEAPON_B = 0x100000;
constexpr uint32_t EFFECT_WEAPON_C = 0x200000;
constexpr uint32_t EFFECT_WEAPON_D = 0x400000;
constexpr uint32_t EFFECT_WEAPON_E = 0x800000;
constexpr uint32_t EFFECT_WEAPON_F = 0x1000000;
constexpr uint32_t EFFECT_WEAPON_G = 0x2000000;
constexpr uint32_t EFFECT_WEAPON_H = 0x4000000;
constexpr uint32_t EFFECT_WEAPON_I = 0x8000000;
constexpr uint32_t EFFECT_FLAGS_DMG_DIFFUSE = 0x10000000;
constexpr uint32_t EFFECT_FLAGS_ALL_OF_ROUND = 0x20000000;

// Bits of `ACTION_DATA::misc_flags`.
constexpr uint32_t MISC_AI = 0x1;  // the party's tactics may choose the action
constexpr uint32_t MISC_DROP_ITEM = 0x2;
constexpr uint32_t MISC_TRIPLE_ACTION = 0x4;
constexpr uint32_t MISC_EFFECTIVE_DEAD = 0x8;
constexpr uint32_t MISC_MESSAGE_FOR_ALL_TARGET = 0x10;
constexpr uint32_t MISC_MESSAGE_FOR_ALL_ACTOR = 0x20;

// Bits of `ACTION_DATA::tameBit`.
constexpr uint8_t ACTION_TAMEBIT_TENSIONOFF = 1;
constexpr uint8_t ACTION_TAMEBIT_DMGCALC = 2;

/// Resistance grades 0 to 3.
constexpr int ACT_SPELL_DEFENCE_C = 4;
constexpr int ACT_TAME_LEVEL_MAX = 4;
constexpr int ACT_TAME_LEVEL_MAX_2 = 32766;

}  // namespace kx_action_data

/// The highest action identifier that has a record.
constexpr int kLastActionRecord = ACTION_LIST_E::COUNT_C - 1;
/// The identifiers above this one name steps without a record.
constexpr int kSpecialActionTop = ACTION_LIST_E::SPECIAL_ID_TOP;

/// The resistance grade (0 to 3) of kind `kind` in a packed row of 2-bit grades, the first kind in the top bits of
/// the first byte. A kind outside the row reads kind 0.
int GetPackedSpellDefence(std::span<const uint8_t> packed, int kind);

/// The header of the action data file: where each of its seven tables lies.
struct ACTION_DATA_HEADER {
    static constexpr int kSize = 112;
    static constexpr int FILE_TYPE_LEN = 16;
    static constexpr int PUDDING_LEN = 8;

    CVersionInfo VersionInfo;
    std::string szFileType;
    int32_t action_num = 0, action_offset = 0;
    int32_t table_num = 0, table_offset = 0;
    int32_t damage_num = 0, damage_offset = 0;
    int32_t effect_num = 0, effect_offset = 0;
    int32_t subeffect_num = 0, subeffect_offset = 0;
    int32_t status_num = 0, status_offset = 0;
    int32_t substatus_num = 0, substatus_offset = 0;

    void Load(BytePtr& p);
};

/// One action; its index in the table is its identifier.
struct ACTION_DATA {
    static constexpr int kSize = 80;
    static constexpr int SECOND_CHK_PATNUM = 3;
    static constexpr int NUM_OF_GENERAL_PARAMETERS = 4;
    static constexpr std::array<int, 3> PADDING_LEN{11, 8, 2};

    /// Indexes of `mess_no`.
    enum MESS : int32_t { ACTION_1, ACTION_2, SUCCESS_PLAYER, SUCCESS_MONSTER, FAIL_PLAYER, FAIL_MONSTER, DATA_NUM };

    uint8_t usedMP = 0;  // 255: all that is left
    TARGET_DIR direction = TARGET_DIR::NONE;
    TARGET_RANGE range = TARGET_RANGE::NONE;
    TARGET_SELECT selectType = TARGET_SELECT::NONE;
    TARGET_SP_SELECT specialSelect = TARGET_SP_SELECT::NONE;
    MAGIC_SORT magicSort = MAGIC_SORT::P100;
    MAGIC_TYPE magicType = MAGIC_TYPE::A_DIGITAL;
    /// The battle AI's second-check number per monster intelligence 0 to 2.
    std::array<uint8_t, SECOND_CHK_PATNUM> secondChk{};
    DEFEAT_MESSAGE defeatMessage = DEFEAT_MESSAGE::DEAD;
    uint8_t dummy = 0;
    /// The action's class in the round's order: lower acts earlier; 0 stands for 50.
    uint16_t priority = 0;
    ACTION_DAMAGE_E damageType = ACTION_DAMAGE_E::NONE;
    ACTION_EFFECT_E effectType = ACTION_EFFECT_E::NULL_;
    ACTION_SUBEFFECT_E subEffectType = ACTION_SUBEFFECT_E::NULL_;
    ACTION_TYPE actionType = ACTION_TYPE::NULL_;
    ACTION_RADIUS actionRadius = ACTION_RADIUS::NONE;
    ACTION_TAME tameEffecive = ACTION_TAME::UPDMG;
    uint8_t tameBit = 0;
    uint32_t effect_flags = 0;
    uint32_t misc_flags = 0;
    /// Meaning depends on the action; a call keeps the monsters and counts to call here.
    std::array<uint32_t, NUM_OF_GENERAL_PARAMETERS> general_parameter{};
    std::array<uint16_t, MESS::DATA_NUM> mess_no{};
    uint8_t displayControlType = 0;
    uint8_t piroror_se = 0;

    void Load(BytePtr& p);
};

/// The battle constants: spell effectiveness, tension power and the heroes' spell defence. Only the first record of
/// its table is used.
struct ACTION_TABLE {
    static constexpr int kSize = 160;
    static constexpr int kHeroes = 4;
    static constexpr int kSpellDefenceBytes = 7;
    static constexpr int kTameLevels = 7;

    /// By `MAGIC_TYPE`, then resistance grade: the effectiveness in percent.
    std::array<std::array<uint8_t, kx_action_data::ACT_SPELL_DEFENCE_C>, MAGIC_TYPE::NUM> aSpellEffective{};
    /// By side (0 party, 1 monsters), then tension level: the damage multiplier.
    std::array<std::array<float, kTameLevels>, 2> aTamePower{};
    std::array<uint8_t, 8> dummy1{};
    /// Packed 2-bit grades of the heroes, units 1000 to 1003.
    std::array<std::array<uint8_t, kSpellDefenceBytes>, kHeroes> aSpellDefence{};
    std::array<uint8_t, 4> dummy2{};

    void Load(BytePtr& p);
};

/// A damage range. Against the party it is drawn between the player values; against monsters it runs from
/// `monster_min` to `monster_max` as the caster's wisdom runs from `wisdom_min` to `wisdom_max`, spread by plus or
/// minus `monster_alpha`. A limit of 0 is no cap.
struct ACTION_DAMAGE {
    static constexpr int kSize = 18;

    uint16_t monster_min = 0, monster_max = 0, monster_alpha = 0;
    uint16_t wisdom_min = 0, wisdom_max = 0;
    uint16_t player_min = 0, player_max = 0;
    uint16_t monster_limit = 0, player_limit = 0;

    void Load(BytePtr& p);
};

/// The status that an effect puts on.
struct ACTION_EFFECT {
    static constexpr int kSize = 4;

    ACTION_EFFECT_E action_effect_id = ACTION_EFFECT_E::NULL_;
    ACTION_STATUS_E action_status_id = ACTION_STATUS_E::NULL_;

    void Load(BytePtr& p);
};

/// The sub-status that a sub-effect of an effect puts on, and whom it works on.
struct ACTION_SUBEFFECT {
    static constexpr int kSize = 4;

    ACTION_SUBEFFECT_E action_subeffect_id = ACTION_SUBEFFECT_E::NULL_;
    ACTION_EFFECT_E action_effect_id = ACTION_EFFECT_E::NULL_;
    SUBEFFECT_TYPE subeffect_type = SUBEFFECT_TYPE::NONE;
    ACTION_SUBSTATUS_E action_substatus_id = ACTION_SUBSTATUS_E::NULL_;

    void Load(BytePtr& p);
};

/// How long a status lasts and how it wears off.
struct ACTION_STATUS {
    static constexpr int kSize = 16;

    ACTION_STATUS_E action_status_id = ACTION_STATUS_E::NULL_;
    ACTION_SUBSTATUSTYPE_E action_substatustype_id = ACTION_SUBSTATUSTYPE_E::NULL_;
    uint8_t turn_count_min = 0, turn_count_max = 0;
    RECOVER_PATTERN recover_pattern_id = RECOVER_PATTERN::NULL_;
    uint8_t recover_timing_id = 0;
    std::array<uint16_t, 4> msg_no{};

    void Load(BytePtr& p);
};

/// How long a sub-status lasts; of two sub-statuses of one kind the higher `priority` wins.
struct ACTION_SUBSTATUS {
    static constexpr int kSize = 12;

    ACTION_SUBSTATUS_E action_substatus_id = ACTION_SUBSTATUS_E::NULL_;
    ACTION_SUBSTATUSTYPE_E action_substatustype_id = ACTION_SUBSTATUSTYPE_E::NULL_;
    uint8_t priority = 0;
    uint8_t turn_count_min = 0, turn_count_max = 0;
    std::array<uint16_t, 2> msg_no{};

    void Load(BytePtr& p);
};

/// The name of a step without a record of its own.
struct ACTION_NAME_EX {
    ACTION_LIST_E action_id = ACTION_LIST_E::NONE;
    std::string action_name;
};

/// A status's name and short mark.
struct ACTION_STATUS_NAME {
    ACTION_STATUS_E status_id = ACTION_STATUS_E::NULL_;
    int64_t status = 0;  // the status's bit
    std::string name;
    std::optional<std::string> mark;
};

struct ACTION_SUBSTATUS_NAME {
    ACTION_SUBSTATUSTYPE_E substatustype_id = ACTION_SUBSTATUSTYPE_E::NULL_;
    ACTION_SUBSTATUS_E substatus_id = ACTION_SUBSTATUS_E::NULL_;
    std::string name;
};

/// A node of the round's order list and of its second queue. The nodes and the combatant records live as long as the
/// battle AI, so the links are plain pointers.
struct ACTION_CHAR_LIST {
    bool alive = false;
    bool killRequest = false;
    bool firstPriority = false;
    bool mark = false;
    bool mark_prev = false;
    uint16_t priority = 0;
    ACTION_CHAR_LIST* prev = nullptr;
    ACTION_CHAR_LIST* next = nullptr;
    uint16_t priorityQueue = 0;
    ACTION_CHAR_LIST* prevQueue = nullptr;
    ACTION_CHAR_LIST* nextQueue = nullptr;
    BTL_CHARA_INFO* pCharInfo = nullptr;

    void ZeroClear() { *this = {}; }
};

}  // namespace kx
