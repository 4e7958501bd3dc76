/*
 * Supplies the battle AI's status rules and names, swaps effects and sub-statuses to suit a unit,
 * draws random numbers and reads combatants' figures. Constant tables in status order are turned
 * by the constructor of `Tables` into the records that the accessors hand out as const references.
 * The conversions need nothing but ids, and both random functions go through `Draw`. The `_g_`
 * functions work straight on the combatant record, so their pointer must not be null; `_g_addHP`
 * is the one that changes the record.
 */
#include "battle/ai/kx_monster_ai.hpp"

#include "battle/ai/btl_ai_param.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/chara/btl_chrinfo.hpp"
#include "battle/core/kx_battle.hpp"
#include "port/c_runtime.hpp"

namespace kx::kx_monster_ai {
namespace {

using S = ACTION_STATUS_E;

// Being constexpr, it lets the static_asserts below check the rules while compiling. `NULL_` and
// numbers outside the statuses add nothing, as `StatusBit` gives 0 for them. SLEEP (4) and GUARD
// (13) give 0x10 | 0x2000 = 0x2010.
constexpr int64_t Bits(std::initializer_list<int> statuses) {
    int64_t bits = 0;
    for (const int status : statuses) bits |= StatusBit(status);
    return bits;
}

// Every bit set, DEAD's own included. Whoever applies the DEAD row therefore has to clear `off`
// before setting `on`; the other way round would wipe the new bit.
constexpr int64_t kAll = -1;
// Bits 1 and 2, so 0x6.
constexpr int64_t kDeadOrIron = Bits({S::DEAD, S::IRONHIDE});

// By status: what putting it on removes, and what blocks it. `on` is the status's own bit and `condition` always 0.
struct StatusRule {
    int64_t off, mask;
};
// Rows must stay in the order of ACTION_STATUS_E, because the status number is the index. A row
// left out at the end would still compile and read {0, 0}, a status that removes nothing and that
// nothing blocks. Exclusions come in two forms: EMPOWR and HALFMIGHT replace each other, so each
// names the other in `off`, while POISON_HIGH removes POISON and also blocks it, so the weaker one
// cannot displace the stronger.
constexpr std::array<StatusRule, S::COUNT_C> kStatusRules{{
    {kAll, 0},                                                                                          // NULL_
    {kAll, Bits({S::DEAD})},                                                                            // DEAD
    {Bits({S::SLEEP, S::SPIRITUALS, S::GUARD, S::SKIPTURN, S::MIGAWARI, S::TENCHI_KAMAE, S::TUMBLER}),  // IRONHIDE
     Bits({S::DEAD})},
    {Bits({S::SLEEP, S::SPIRITUALS, S::ACCUMULATE, S::GUARD, S::CONFUSE, S::SKIPTURN, S::MIGAWARI, S::TENCHI_KAMAE,
           S::TUMBLER}),
     kDeadOrIron},  // PARALYSIS
    {Bits({S::SPIRITUALS, S::ACCUMULATE, S::GUARD, S::SKIPTURN, S::MIGAWARI, S::TENCHI_KAMAE, S::TUMBLER}),
     Bits({S::DEAD, S::IRONHIDE, S::PARALYSIS})},                                              // SLEEP
    {0, kDeadOrIron},                                                                          // SPIRITUALS
    {0, kDeadOrIron},                                                                          // MIRAGE
    {0, kDeadOrIron},                                                                          // CLOUD_DUST
    {0, kDeadOrIron},                                                                          // GLARE
    {Bits({S::HALFMIGHT}), kDeadOrIron},                                                       // EMPOWR
    {Bits({S::FIRESHIELD, S::ICESHIELD}), kDeadOrIron},                                        // BREATHWARD
    {0, kDeadOrIron},                                                                          // SPELLMIRROR
    {0, Bits({S::DEAD, S::IRONHIDE, S::PARALYSIS, S::SLEEP, S::SKIPTURN})},                    // ACCUMULATE
    {0, Bits({S::DEAD, S::IRONHIDE, S::PARALYSIS, S::SLEEP, S::CONFUSE, S::SKIPTURN})},        // GUARD
    {0, kDeadOrIron},                                                                          // ODORIFUUJI
    {0, kDeadOrIron},                                                                          // HUSH
    {Bits({S::SPIRITUALS}), kDeadOrIron},                                                      // DRAGORAM
    {Bits({S::SPIRITUALS}), kDeadOrIron},                                                      // MIMICRY
    {Bits({S::SPIRITUALS, S::GUARD, S::MIGAWARI, S::TENCHI_KAMAE, S::TUMBLER}), kDeadOrIron},  // CONFUSE
    {Bits({S::SPIRITUALS, S::ACCUMULATE, S::GUARD, S::MIGAWARI, S::TENCHI_KAMAE, S::TUMBLER}),
     Bits({S::DEAD, S::IRONHIDE, S::PARALYSIS})},               // SKIPTURN
    {Bits({S::BUKIMI_HIKARI, S::DIVINE_SPELL}), kDeadOrIron},   // MAGICBARRIER
    {Bits({S::POISON}), kDeadOrIron},                           // POISON_HIGH
    {0, Bits({S::DEAD, S::IRONHIDE, S::POISON_HIGH})},          // POISON
    {0, Bits({S::DEAD})},                                       // CHG_DEFENCE
    {0, Bits({S::DEAD})},                                       // CHG_AGILITY
    {0, Bits({S::DEAD})},                                       // CURSE
    {Bits({S::BREATHWARD, S::ICESHIELD}), kDeadOrIron},         // FIRESHIELD
    {Bits({S::BREATHWARD, S::FIRESHIELD}), kDeadOrIron},        // ICESHIELD
    {Bits({S::MAGICBARRIER, S::DIVINE_SPELL}), kDeadOrIron},    // BUKIMI_HIKARI
    {0, Bits({S::DEAD, S::IRONHIDE, S::PARALYSIS, S::SLEEP})},  // KOORITSUKI
    {Bits({S::EMPOWR}), kDeadOrIron},                           // HALFMIGHT
    {0, kDeadOrIron},                                           // MIGAWARI
    {0, kDeadOrIron},                                           // TENCHI_KAMAE
    {0, kDeadOrIron},                                           // CHG_FOOL
    {0, kDeadOrIron},                                           // TUMBLER
    {0, kDeadOrIron},                                           // TREMBLE
    {Bits({S::MAGICBARRIER, S::BUKIMI_HIKARI}), kDeadOrIron},   // DIVINE_SPELL
    {0, kDeadOrIron},                                           // DARK_SONG
    {0, kDeadOrIron},                                           // DARK_BARRIER
}};
// These pin rows to literal words, so inserting or reordering a status breaks the build instead of
// silently shifting bits. For IRONHIDE, bits 4 and 5 give 0x30, bit 13 gives 0x2000, bit 19 gives
// 0x80000, and bits 31, 32 and 34 give 0x580000000, together 0x580082030.
static_assert(kStatusRules[S::IRONHIDE].off == 0x580082030);
static_assert(kStatusRules[S::PARALYSIS].off == 0x5800C3030);
static_assert(kStatusRules[S::SLEEP].off == 0x580083020);
static_assert(kStatusRules[S::CONFUSE].off == 0x580002020);
static_assert(kStatusRules[S::SKIPTURN].off == 0x580003020);
static_assert(kStatusRules[S::ACCUMULATE].mask == 0x8001E);
// Bits 1 to 4 (0x1E), 18 and 19. A sleeping combatant's word holds 0x10, which meets this mask, so
// GUARD is blocked.
static_assert(kStatusRules[S::GUARD].mask == 0xC001E);

struct StatusText {
    const char* name;
    const char* mark;  // null for none
};
// `NULL_` has no row, so status n is at n - 1: SLEEP (4) is the fourth row, index 3. A missing row
// would leave a null `name`, from which no std::string may be built.
constexpr std::array<StatusText, S::COUNT_C - 1> kStatusTexts{{
    {"死亡", "死"},
    {"アイアニス", nullptr},
    {"麻痺", "痺"},
    {"眠り", "眠"},
    {"せいれいのうた", nullptr},
    {"ミラージ", "マヌ"},
    {"すなけむり", "すな"},
    {"まぶしいひかり", "ま光"},
    {"エンパワー", "バイ"},
    {"ブレスワ", "フバ"},
    {"マジミラー", "魔反"},
    {"ためる", "ため"},
    {"ぼうぎょ系", "防"},
    {"おどりふうじ", "踊封"},
    {"ハッシュン", "魔封"},
    {"ワームナリ", nullptr},
    {"ミミクリ", nullptr},
    {"こんらん", "混"},
    {"1ターン休み", "休"},
    {"マジックバリア", "魔バ"},
    {"猛毒", "猛毒"},
    {"毒", "毒"},
    {"守備力変化", "守変"},
    {"すばやさ変化", "早変"},
    {"呪い", "呪"},
    {"ほのおの盾", "炎盾"},
    {"こおりの盾", "氷盾"},
    {"ぶきみな光", "ぶ光"},
    {"凍りつき", nullptr},
    {"ハンマイト", nullptr},
    {"みがわり", nullptr},
    {"天地のかまえ", nullptr},
    {"知能バカ状態", nullptr},
    {"タンブラーン", nullptr},
    {"トレンブル", "ペス"},
    {"ディバインスペル", "デ魔"},
    {"暗闇の歌", "暗歌"},
    {"闇の結界", "闇結"},
}};

// Sub-status n is at n - 1 here too. UTTORI and UTTORI2 differ only in the ending of their texts,
// so the two entries are not duplicates.
constexpr std::array<const char*, ACTION_SUBSTATUS_E::COUNT_C - 1> kSubStatusNames{
    "驚き",   "うっとり…",      "みぶるい",     "わらう",       "腰を抜かす", "Quessarの封印",
    "呪い",   "ころんでもがく", "首輪",         "いばらしばり", "うっとり！", "とまどう",
    "おどる", "立ち上がれない", "すくみあがる", "凍りつき",     "みとれる",
};

// Holds what the accessors below return. They give const references, so a caller that wants to
// alter a zero record has to copy it first.
struct Tables {
    std::array<ACTION_STATUS_NAME, S::COUNT_C - 1> status_names;
    std::array<ACTION_SUBSTATUS_NAME, ACTION_SUBSTATUS_E::COUNT_C - 1> substatus_names;
    std::array<SET_STATUS_FLAGS, S::COUNT_C> flags;
    BTL_AI_PARAM zero_ai_param;
    ACTION_CHAR_LIST zero_action_list;

    Tables() {
        for (int id = 1; id < S::COUNT_C; ++id) {
            const StatusText& text = kStatusTexts[static_cast<size_t>(id - 1)];
            // A null mark becomes an empty optional, which keeps "no mark" apart from a mark with
            // no text.
            status_names[static_cast<size_t>(id - 1)] = {
                static_cast<ACTION_STATUS_E>(id), StatusBit(id), text.name,
                text.mark ? std::optional<std::string>(text.mark) : std::nullopt};
        }
        for (int id = 1; id < ACTION_SUBSTATUS_E::COUNT_C; ++id) {
            // All sub-statuses go under SKIPTURN, the one kind that ACTION_SUBSTATUSTYPE_E has
            // besides `NULL_`.
            substatus_names[static_cast<size_t>(id - 1)] = {ACTION_SUBSTATUSTYPE_E::SKIPTURN,
                                                            static_cast<ACTION_SUBSTATUS_E>(id),
                                                            kSubStatusNames[static_cast<size_t>(id - 1)]};
        }
        // Starts at 0, unlike the name loops: `flags` has an entry for `NULL_`, with no `on` bit
        // and every bit in `off`, and is indexed by the status number itself.
        for (int id = 0; id < S::COUNT_C; ++id) {
            const StatusRule& rule = kStatusRules[static_cast<size_t>(id)];
            flags[static_cast<size_t>(id)] = {StatusBit(id), rule.off, rule.mask, 0};
        }
    }
};

const Tables& tables() { return engine::Immortal<Tables>(); }

bool IsHeroUnit(int unit_id) { return btl_chrinfo::get_unit_category(unit_id) == UNIT_CATEGORY::HERO; }

// The unit ids of the party are 1000 plus their scene slot.
constexpr int kHeroSlot0 = btl_chrinfo::BTL_USER_UNIT_ID, kHeroSlot1 = kHeroSlot0 + 1, kHeroSlot3 = kHeroSlot0 + 3;

// The float nearest 1/32767, so that a draw of 0 to 32766 scales to 0 up to just below 1.
const float kRandScale = 32769.0f / 1073741824.0f;

float Draw() { return static_cast<float>(Conversion::rand()) * kRandScale; }

}  // namespace

const std::array<SET_STATUS_FLAGS, ACTION_STATUS_E::COUNT_C>& g_aStatusFlags() { return tables().flags; }

// Indexed by status number minus 1, whereas `g_aStatusFlags` takes the number unchanged.
const std::array<ACTION_STATUS_NAME, ACTION_STATUS_E::COUNT_C - 1>& action_status_name() {
    return tables().status_names;
}

const std::array<ACTION_SUBSTATUS_NAME, ACTION_SUBSTATUS_E::COUNT_C - 1>& action_substatus_name() {
    return tables().substatus_names;
}

const BTL_AI_PARAM& zeroAIParam() { return tables().zero_ai_param; }

const ACTION_CHAR_LIST& _zeroActionList() { return tables().zero_action_list; }

// Status 0 gives `on` 0 and `off` with all bits, so applying it clears the whole word. The
// blocking mask is not returned; it has to be read from `g_aStatusFlags`.
void GetStatusOnOff(int iStatus, int64_t& on, int64_t& off) {
    on = off = 0;
    // An unknown number leaves both at 0, which changes nothing when applied.
    if (!engine::HasIndex(g_aStatusFlags(), iStatus)) return;
    on = g_aStatusFlags()[static_cast<size_t>(iStatus)].on;
    off = g_aStatusFlags()[static_cast<size_t>(iStatus)].off;
}

// Only PATH_1 paired with AI_NO_MONOGATARI changes: unit 1000 gets KONRAN and unit 1003 NEMURI.
// Others keep PATH_1 and get their variation from `convert_subeffect`. The two conversions may run
// in either order, even on each other's results, and end with the same pair.
int convert_effect(int unit_id, int effect_id, int subeffect_id) {
    if (effect_id != ACTION_EFFECT_E::PATH_1 || subeffect_id != ACTION_SUBEFFECT_E::AI_NO_MONOGATARI) return effect_id;
    if (unit_id == kHeroSlot0) return ACTION_EFFECT_E::KONRAN;
    if (unit_id == kHeroSlot3) return ACTION_EFFECT_E::NEMURI;
    return effect_id;
}

int convert_subeffect(int unit_id, int effect_id, int subeffect_id) {
    if (effect_id != ACTION_EFFECT_E::PATH_1) return subeffect_id;
    if (subeffect_id == ACTION_SUBEFFECT_E::AI_NO_MONOGATARI) {
        // For these two units `convert_effect` already replaces the effect, so the sub-effect
        // stays as it is.
        if (unit_id == kHeroSlot0 || unit_id == kHeroSlot3) return subeffect_id;
        // UTTORI2 is for everyone left, monsters as well as unit 1002.
        return unit_id == kHeroSlot1 ? ACTION_SUBEFFECT_E::WARAI : ACTION_SUBEFFECT_E::UTTORI2;
    }
    if (subeffect_id == ACTION_SUBEFFECT_E::ODOROKI)
        return IsHeroUnit(unit_id) ? ACTION_SUBEFFECT_E::ODOROKI2 : ACTION_SUBEFFECT_E::ODOROKI3;
    return subeffect_id;
}

// Makes the same hero or non-hero choice for ODOROKI as `convert_subeffect`, but starting from a
// status and sub-status. A result passed in again comes back unchanged.
int convert_substatus(int unit_id, int status_id, int substatus_id) {
    if (status_id != S::SKIPTURN || substatus_id != ACTION_SUBSTATUS_E::ODOROKI) return substatus_id;
    return IsHeroUnit(unit_id) ? ACTION_SUBSTATUS_E::ODOROKI2 : ACTION_SUBSTATUS_E::ODOROKI3;
}

// Draws a whole number from `li` to `ri`, both included and in either order. Their difference must
// fit in an int, and a range of more than 32767 numbers has some that no draw can reach.
int AIRandI(int li, int ri) {
    // Returns without a draw, so equal limits do not advance the random sequence.
    if (li == ri) return li;
    const int lo = std::min(li, ri), hi = std::max(li, ri);
    // The extra 0.999 gives the top number nearly a full share. For 2 and 5 the span is 3.999: a
    // draw of 0.5 gives 1.9995, cut to 1, so 3, and the highest draw gives just under 4, so 5.
    const float span = static_cast<float>(hi - lo) + 0.999f;
    return lo + engine::ToInt<int>(span * Draw());
}

// Limits may be in either order, as a negative difference simply runs downwards. The draw stays
// below 1, so `rf` is not reached except by rounding. For 0.5 and 1.5 a draw of 0.5 gives 1.0.
// Equal limits use up no draw.
float AIRandF(float lf, float rf) {
    if (lf == rf) return lf;
    return lf + (rf - lf) * Draw();
}

int _g_getMaxHPOrg(const BTL_CHARA_INFO* pCharInfo) { return pCharInfo->GetHpMaxOrg(); }
// In the stat pairs index 0 is the maximum or base figure and index 1 the current one; the `Org`
// functions ask the combatant's own methods instead.
int _g_getMaxHP(const BTL_CHARA_INFO* pCharInfo) { return pCharInfo->sts_param.hp[0]; }
int _g_getCurrentHP(const BTL_CHARA_INFO* pCharInfo) { return pCharInfo->sts_param.hp[1]; }
void _g_addHP(BTL_CHARA_INFO* pCharInfo, int addHP) { pCharInfo->AddHp(addHP); }
int _g_getMaxMPOrg(const BTL_CHARA_INFO* pCharInfo) { return pCharInfo->GetMpMaxOrg(); }
int _g_getMaxMP(const BTL_CHARA_INFO* pCharInfo) { return pCharInfo->sts_param.mp[0]; }
int _g_getCurrentMP(const BTL_CHARA_INFO* pCharInfo) { return pCharInfo->sts_param.mp[1]; }
int _g_getUseMP(const BTL_CHARA_INFO* pCharInfo, int use_mp) { return pCharInfo->GetUseMp(use_mp); }
// Compares `use_mp` as given, without `GetUseMp`, so an action's 255 for "all that is left" would
// count as a plain cost of 255. A cost equal to the MP left can be paid.
bool _g_checkUseMP(const BTL_CHARA_INFO* pCharInfo, int use_mp) { return pCharInfo->sts_param.mp[1] >= use_mp; }
int _g_getLevel(const BTL_CHARA_INFO* pCharInfo) { return pCharInfo->sts_param.level; }
int _g_getStrengthOrg(const BTL_CHARA_INFO* pCharInfo) { return pCharInfo->GetStrengthOrg(); }
int _g_getStrength(const BTL_CHARA_INFO* pCharInfo) { return pCharInfo->sts_param.tikara[0]; }
int _g_getCurrentStrength(const BTL_CHARA_INFO* pCharInfo) { return pCharInfo->sts_param.tikara[1]; }
int _g_getStaminaOrg(const BTL_CHARA_INFO* pCharInfo) { return pCharInfo->GetStaminaOrg(); }
int _g_getStamina(const BTL_CHARA_INFO* pCharInfo) { return pCharInfo->sts_param.stamina[0]; }
int _g_getCurrentStamina(const BTL_CHARA_INFO* pCharInfo) { return pCharInfo->sts_param.stamina[1]; }
int _g_getWisdomOrg(const BTL_CHARA_INFO* pCharInfo) { return pCharInfo->GetWisdomOrg(); }
int _g_getWisdom(const BTL_CHARA_INFO* pCharInfo) { return pCharInfo->sts_param.wisdom[0]; }
int _g_getCurrentWisdom(const BTL_CHARA_INFO* pCharInfo) { return pCharInfo->sts_param.wisdom[1]; }
int _g_getAgilityOrg(const BTL_CHARA_INFO* pCharInfo) { return pCharInfo->GetAgilityOrg(); }
int _g_getAgility(const BTL_CHARA_INFO* pCharInfo) { return pCharInfo->sts_param.agility[0]; }
int _g_getCurrentAgility(const BTL_CHARA_INFO* pCharInfo) { return pCharInfo->sts_param.agility[1]; }
int _g_getPower(const BTL_CHARA_INFO* pCharInfo) { return pCharInfo->sts_param.power[0]; }
int _g_getCurrentPower(const BTL_CHARA_INFO* pCharInfo) { return pCharInfo->sts_param.power[1]; }
int _g_getDefence(const BTL_CHARA_INFO* pCharInfo) { return pCharInfo->sts_param.defence[0]; }
int _g_getCurrentDefence(const BTL_CHARA_INFO* pCharInfo) { return pCharInfo->sts_param.defence[1]; }
// Keep the result in 64 bits: statuses from TENCHI_KAMAE (32) upwards would be lost in a 32-bit
// integer.
int64_t _g_getCurrentStatus(const BTL_CHARA_INFO* pCharInfo) { return pCharInfo->ai_params.status_flag; }

// Takes a status, not a sub-status kind; the battle's monster AI maps one to the other, so it has
// to be available.
int _g_getCurrentSubstatus(const BTL_CHARA_INFO* pCharInfo, int status_id) {
    const int kind = kx_battle::monsterAI().convStatusToSubStatusType(status_id);
    const auto& substatus = pCharInfo->ai_params.substatus;
    // A kind outside the array reads as 0, the same as having no sub-status.
    return engine::HasIndex(substatus, kind) ? substatus[static_cast<size_t>(kind)] : 0;
}

int _g_getTameLevel(const BTL_CHARA_INFO* pCharInfo) { return pCharInfo->GetTameLevel(); }

}  // namespace kx::kx_monster_ai
