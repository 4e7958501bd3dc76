// What one trial result of a candidate adds to its score: the flow step's calculation, and the rules of thumb of the
// weapon skills and the weapons with side effects.

#include <algorithm>

#include "app/field/kx_main_save.hpp"
#include "battle/action/result/brs_action.hpp"
#include "battle/ai/kx_player_ai.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/ai/player_ai2.hpp"
#include "battle/ai/player_ai_calc_stack.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/playerai_data.hpp"
#include "save/item_def.hpp"
#include "save/kx_save_data.hpp"

namespace kx {
namespace {

using A = ACTION_LIST_E;
using K = SPELL_DEFENCE;
using namespace ai_param;

/// Monsters that can still act, that live, that can still cast.
constexpr int64_t kAble =
    BTL_STATUS_DEAD | BTL_STATUS_PARALYSIS | BTL_STATUS_SLEEP | BTL_STATUS_CONFUSE | BTL_STATUS_SKIPTURN;
// Death alone rules a monster out here, so a sleeping or paralysed one still counts, unlike with
// kAble.
constexpr int64_t kAlive = BTL_STATUS_DEAD;
constexpr int64_t kUnsealed = BTL_STATUS_HUSH;
// Pins the combined mask, so a renumbered status flag that alters it stops the build instead of
// quietly changing which monsters are counted.
static_assert(kAble == 0xC001A);

/// A resistance grade of 3 or more is full resistance.
constexpr int kImmune = 3;

/// What a rule reads.
struct Trial {
    CPlayerAI2& ai;
    // The flow step's calculated value, which most rules scale or add to.
    float base;
    // This pointer and the two below may be null; a rule may follow only those its needs bits
    // name, because only those are checked before it is called.
    const brsCDamage* damage;
    const BTL_CHARA_INFO* actor;
    const BTL_CHARA_INFO* target;
    // 0 when the action has no record. Of the rules, those built on HealsSelf subtract it.
    float mp_cost;

    // The grade comes back unclamped: Cut compares it with kImmune, while Soft and Steep clamp it
    // before using it as an index.
    int Grade(int kind) const { return target->GetSpellDefence(kind); }
    /// x unless the target is immune.
    float Cut(int kind, float x) const { return Grade(kind) < kImmune ? x : 0.0f; }
    /// 1.0, 0.85, 0.5 and 0 by grade.
    float Soft(int kind) const {
        // The clamp keeps the index inside the four entries: a grade of 5 reads the last one, 0,
        // and a negative grade reads the first.
        constexpr std::array kBy = {1.0f, 0.85f, 0.5f, 0.0f};
        return kBy[static_cast<size_t>(std::clamp(Grade(kind), 0, kImmune))];
    }
    /// 0.5, 0.2, 0.1 and 0 by grade.
    float Steep(int kind) const {
        // Used for instance by the sickle skills: at grade 1 with two living monsters, 1 + 0.6 ×
        // 0.2 × 2 makes the base 1.24 times as large.
        constexpr std::array kBy = {0.5f, 0.2f, 0.1f, 0.0f};
        return kBy[static_cast<size_t>(std::clamp(Grade(kind), 0, kImmune))];
    }
    // Read from the target, not the actor. It is a factor in the products that use it, so at level
    // 0 their bonus vanishes and the base stands.
    float Stage() const { return static_cast<float>(target->GetTensionLevel()); }
    // The mask lists the states that rule a monster out, not states it must have.
    float Count(int64_t mask) const { return static_cast<float>(ai.GetNotStatusNumInGroup(mask)); }
    /// The more hurt the actor, the more its healing counts.
    float HpFactor() const {
        // Both sides are cast before dividing; integer division would give 0 for any actor below
        // full HP.
        const float rate = static_cast<float>(actor->GetHp()) / static_cast<float>(actor->GetHpMax());
        // Steps, not a slope: 80% HP or more gives 0.8, from 60% up to 80% gives 1.0, anything
        // lower gives 1.2.
        return rate >= 0.8f ? 0.8f : rate >= 0.6f ? 1.0f : 1.2f;
    }
    /// The smaller of a share of the base and what the actor is missing; the missing amount on a tie.
    static float Least(float scaled, int missing) {
        const float lacking = static_cast<float>(missing);
        return scaled < lacking ? scaled : lacking;
    }
    float HealsSelf(float share) const {
        // Healing beyond the missing HP earns nothing, and each MP spent costs two points. Base
        // 100, share 0.5, HP 70 of 100, cost 4: the smaller of 50 and 30 is 30, the factor is 1.0,
        // so 100 + 30 - 8 = 122.
        return base + Least(base * share, actor->GetHpMax() - actor->GetHp()) * HpFactor() - 2.0f * mp_cost;
    }
    float RestoresMp(float share) const {
        // Each MP regained counts double. Base 80, share 0.125 and 6 MP missing: the smaller of 10
        // and 6 is 6, giving 80 + 12 = 92.
        return base + 2.0f * Least(base * share, actor->GetMpMax() - actor->GetMp());
    }
    /// base × (1 + scale × factor × stage × able monsters), the product taken left to right.
    float StatusSide(float scale, float factor) const {
        // Base 100, scale 0.5, factor 0.125, stage 1 and two able monsters give 100 × 1.125 =
        // 112.5. An immune target makes the factor 0 and leaves the base.
        return base * (1.0f + scale * factor * Stage() * Count(kAble));
    }
};

// What each rule needs besides the base.
constexpr int kD = 1;  // the damage result
// The needs are separate bits, so a rule joins them with | and the scorer tests each with &.
constexpr int kA = 2;  // the actor
constexpr int kT = 4;  // the target

/// Weapon kinds (`EQUIPTYPE`) as bits; 0 is any weapon.
constexpr uint32_t W(std::initializer_list<int> kinds) {
    uint32_t bits = 0;
    // A kind has to lie in 0 to 31 to fit the word. The tables are constexpr, so a kind outside
    // that range fails to compile.
    for (const int kind : kinds) bits |= 1u << kind;
    return bits;
}
// No bit is set, so a bit test would reject every weapon; the scorer therefore compares with kAny
// before testing bits.
constexpr uint32_t kAny = 0;
constexpr uint32_t kBow = W({WTYPE_BOW_BIG, WTYPE_BOW_SMALL, WTYPE_BOWGAN});

// One row of either table. The two meanings of id cannot clash, because kSkills is searched by
// action and kWeapons by item number.
struct Rule {
    int id;  // an action, or for the plain attack a weapon item
    uint32_t weapons;
    // Has to cover every pointer the contribution follows. kD also acts as a condition: a rule
    // that never reads the damage, such as a flat 1.05, still applies only when the trial has a
    // damage result.
    int needs;
    // A plain function pointer, which only lambdas without captures convert to; whatever a rule
    // needs has to come through Trial.
    float (*contribution)(const Trial&);
    // Used only in the log lines.
    const char* label;
};

// clang-format off
constexpr Rule kSkills[] = {
    {A::NUSUTTO_GARI, W({WTYPE_SICKLE}), kD, [](const Trial& t) { return t.base * 1.05f; }, "ぬすっと刈り"},
    {A::NEEDLE_SHOT, kBow, kD | kT, [](const Trial& t) { return t.base * (1.0f + 0.5f * t.Cut(K::DOOM, 0.0625f)); }, "ニードルショット"},
    {A::SOUTENMAZAN, W({WTYPE_TOMAHOKE}), kD | kT, [](const Trial& t) {
         // Starts from the blow itself, not from the calculation.
         const float value = static_cast<float>(t.damage->GetResultValue());
         // A blow of 200 at stage 2 with three able monsters gives 200 × (1 + 0.5 × 0.125 × 2 × 3)
         // = 275. Against an immune target the blow's own value remains, not the base.
         return value * (1.0f + 0.5f * t.Cut(K::PARALYSIS, 0.125f) * t.Stage() * t.Count(kAble)); }, "蒼天魔斬"},
    {A::HEARTBREAK, W({WTYPE_KNOCK}), kD | kT, [](const Trial& t) { return t.StatusSide(0.5f, t.Cut(K::SKIPTURN, 0.125f)); }, "ハートブレイク"},
    {A::MIRACLE_SWORD, W({WTYPE_SWORD, WTYPE_RAYPIA}), kD | kA, [](const Trial& t) { return t.HealsSelf(0.5f); }, "ミラクルソード"},
    {A::KABUTOWARI, W({WTYPE_TOMAHOKE}), kD | kT, [](const Trial& t) { return t.base * (1.0f + 0.25f * t.Soft(K::SOFTEN)); }, "かぶとわり"},
    {A::GOLD_HAMMER, W({WTYPE_KNOCK}), kD, [](const Trial& t) { return t.base * 1.05f; }, "ゴールドハンマー"},
    {A::SHINIGAMI_KAMA, W({WTYPE_SICKLE}), kD | kT, [](const Trial& t) { return t.base * (1.0f + 0.6f * t.Steep(K::DOOM) * t.Count(kAlive)); }, "死神のかま"},
    {A::JIGOKU_KAMA, W({WTYPE_SICKLE}), kD | kT, [](const Trial& t) { return t.base * (1.0f + 0.6f * t.Steep(K::DOOM) * t.Count(kAlive)); }, "死神のかま"},
    {A::ASASHIN_ATTACK, W({WTYPE_SWORD, WTYPE_SHOWTSW}), kD | kT, [](const Trial& t) { return t.base * (1.0f + 0.5f * t.Cut(K::DOOM, 0.125f)); }, "アサシンアタック"},
    {A::LIHGTNING_DEATH, W({WTYPE_SWORD, WTYPE_SHOWTSW}), kD | kT, [](const Trial& t) { return t.base * (1.0f + 0.5f * t.Cut(K::DOOM, 0.25f)); }, "ライトニングデス"},
    {A::POISON_SWORD, W({WTYPE_SWORD, WTYPE_SHOWTSW}), kD | kT, [](const Trial& t) { return t.base * (1.0f + 0.3f * t.Soft(K::POISON)); }, "ポイズンソード"},
    {A::SIBIRE_UCHI, W({WTYPE_WHIPE}), kD | kT, [](const Trial& t) { return t.StatusSide(0.5f, t.Cut(K::PARALYSIS, 0.125f)); }, "しびれ打ち"},
    {A::AI_MUCHI, W({WTYPE_WHIPE}), kD | kT, [](const Trial& t) { return t.StatusSide(0.5f, t.Cut(K::PARALYSIS, 0.25f)); }, "愛のムチ"},
    {A::LADY_WHIP, W({WTYPE_WHIPE}), kD | kA, [](const Trial& t) { return t.HealsSelf(0.125f); }, "レディウィップ"},
    {A::LULL_ARROW, kBow, kD | kT, [](const Trial& t) { return t.StatusSide(0.5f, t.Soft(K::LULL)); }, "ララバイアロー"},
    {A::SERIREI_YA, kBow, kD | kA, [](const Trial& t) { return t.RestoresMp(0.125f); }, "精霊の矢"},
    {A::NAGE_KISS, kAny, kD | kT, [](const Trial& t) { return t.StatusSide(0.5f, t.Cut(K::SKIPTURN, 0.125f)); }, "投げキッス"},
    {A::SEXY_BEAM, kAny, kD | kT, [](const Trial& t) { return t.base * (1.0f + 0.4f * t.Soft(K::ADDLE) * t.Stage()); }, "セクシービーム"},
    {A::MIRACLE_MOON, kAny, kD | kA, [](const Trial& t) { return t.HealsSelf(0.25f); }, "ミラクルムーン"},
    {A::MIWAKU_NO_MANAZASHI, kAny, kD | kT, [](const Trial& t) { return t.StatusSide(0.5f, t.Cut(K::PARALYSIS, 0.25f)); }, "天使の眼差し"},
    {A::OO_DOROBOU_KAMA, W({WTYPE_SICKLE}), kD, [](const Trial& t) { return t.base * 1.1f; }, "大どろぼうのかま"},
    {A::MIND_BREAK, W({WTYPE_KNOCK}), kD | kT, [](const Trial& t) { return t.StatusSide(0.5f, t.Cut(K::SKIPTURN, 0.25f)); }, "マインドブレイク"},
    {A::GOLD_RUSH, W({WTYPE_KNOCK}), kD, [](const Trial& t) { return t.base * 1.1f; }, "ゴールドラッシュ"},
    {A::POISON_DAGGER, W({WTYPE_SWORD, WTYPE_SHOWTSW}), kD | kT, [](const Trial& t) { return t.base * (1.0f + 0.3f * t.Steep(K::POISON)); }, "ポイズンダガー"},
    {A::QUEEN_WHIP, W({WTYPE_WHIPE}), kD | kA, [](const Trial& t) { return t.HealsSelf(0.25f); }, "クィーンウィップ"},
    {A::NEEDLE_RUSH, kBow, kD | kT, [](const Trial& t) { return t.base * (1.0f + 0.5f * 3.5f * t.Cut(K::DOOM, 0.0625f)); }, "ニードルラッシュ"},
    {A::FAIRY_ARROW, kBow, kD | kA, [](const Trial& t) { return t.RestoresMp(0.0625f); }, "妖精の矢"},
    {A::ANGEL_EYE, kAny, kD | kT, [](const Trial& t) { return t.StatusSide(0.5f, t.Cut(K::PARALYSIS, 0.125f)); }, "天使の眼差し"},
};

// Weapons whose plain attack has a side effect (item numbers).
constexpr int DEF_ITEMLIST_SWORD_MADOROMI = 6;
// This item, the next and DEF_ITEMLIST_SPEAR_HERO share one formula: healing of up to a quarter of
// the base, weighted by HpFactor, with no MP deducted as HealsSelf would.
constexpr int DEF_ITEMLIST_SWORD_KISEKI = 14;
constexpr int DEF_ITEMLIST_SWORD_KISEKI_KAI = 15;
constexpr int DEF_ITEMLIST_SWORD_MOROHA_KAI = 19;
// Shares its formula with DEF_ITEMLIST_NO_103, which has half the weight: 0.125 instead of 0.25.
constexpr int DEF_ITEMLIST_NO_27 = 27;
constexpr int DEF_ITEMLIST_NO_32 = 32;
// This item and DEF_ITEMLIST_NO_96 add an amount that does not grow with the base: at most 8 × 2 ×
// 1.0 × 0.25 = 4, and 2.5 when the actor lacks only 5 MP.
constexpr int DEF_ITEMLIST_KNIFE_LITTLEDEVIL = 37;
// A very small bonus: 0.6 × 0.125 × 0.125 adds under one percent of the base, and nothing against
// an immune target.
constexpr int DEF_ITEMLIST_SPEAR_DEMON = 46;
constexpr int DEF_ITEMLIST_SPEAR_HERO = 47;
constexpr int DEF_ITEMLIST_ZANMATOU = 85;
constexpr int DEF_ITEMLIST_NO_96 = 96;
constexpr int DEF_ITEMLIST_NO_103 = 103;

/// The plain attack by the weapon item worn; the weapon fits by definition.
constexpr Rule kWeapons[] = {
    {DEF_ITEMLIST_SWORD_MADOROMI, kAny, kD | kT, [](const Trial& t) { return t.base * (1.0f + 0.5f * t.Soft(K::LULL) * t.Stage() / 6.0f * t.Count(kAble)); }, "まどろみの剣"},
    {DEF_ITEMLIST_SWORD_KISEKI, kAny, kD | kA, [](const Trial& t) { return t.base + Trial::Least(t.base * 0.25f, t.actor->GetHpMax() - t.actor->GetHp()) * t.HpFactor(); }, "きせきのつるぎ"},
    {DEF_ITEMLIST_SWORD_KISEKI_KAI, kAny, kD | kA, [](const Trial& t) { return t.base + Trial::Least(t.base * 0.25f, t.actor->GetHpMax() - t.actor->GetHp()) * t.HpFactor(); }, "きせきのつるぎ"},
    {DEF_ITEMLIST_SPEAR_HERO, kAny, kD | kA, [](const Trial& t) { return t.base + Trial::Least(t.base * 0.25f, t.actor->GetHpMax() - t.actor->GetHp()) * t.HpFactor(); }, "きせきのつるぎ"},
    {DEF_ITEMLIST_SWORD_MOROHA_KAI, kAny, kD, [](const Trial& t) { return t.base * 1.25f; }, "もろはのつるぎ改"},
    {DEF_ITEMLIST_NO_27, kAny, kD | kT, [](const Trial& t) { return t.base * (1.0f + 0.4f * t.Soft(K::ADDLE) * t.Stage() * 0.25f * t.Count(kAble)); }, "堕天使のレイピア"},
    {DEF_ITEMLIST_NO_32, kAny, kD | kT, [](const Trial& t) { return t.base * (1.0f + 0.4f * t.Cut(K::POISON, 0.125f) * t.Stage() * 0.125f * t.Count(kAble)); }, "どくがのナイフ"},
    {DEF_ITEMLIST_KNIFE_LITTLEDEVIL, kAny, kD | kA | kT, [](const Trial& t) { return t.base + Trial::Least(8.0f, t.actor->GetMpMax() - t.actor->GetMp()) * 2.0f * t.Soft(K::SIPHON) * 0.25f; }, "こあくまのナイフ"},
    {DEF_ITEMLIST_NO_96, kAny, kD | kA | kT, [](const Trial& t) { return t.base + Trial::Least(8.0f, t.actor->GetMpMax() - t.actor->GetMp()) * 2.0f * t.Soft(K::SIPHON) * 0.25f; }, "こあくまのナイフ"},
    {DEF_ITEMLIST_SPEAR_DEMON, kAny, kD | kT, [](const Trial& t) { return t.base * (1.0f + 0.6f * t.Cut(K::DOOM, 0.125f) * 0.125f); }, "デーモンスピア"},
    {DEF_ITEMLIST_ZANMATOU, kAny, kD | kT, [](const Trial& t) { return t.base * (1.0f + 0.2f * t.Cut(K::HUSH, 0.125f) * 0.125f * t.Count(kUnsealed)); }, "斬魔刀"},
    {DEF_ITEMLIST_NO_103, kAny, kD | kT, [](const Trial& t) { return t.base * (1.0f + 0.4f * t.Soft(K::ADDLE) * t.Stage() * 0.125f * t.Count(kAble)); }, "エロスの弓"},
};
// clang-format on

const Rule* Find(std::span<const Rule> rules, int id) {
    // The first match wins, so a second row with the same id in one table would never be reached.
    const auto found = std::ranges::find(rules, id, &Rule::id);
    return found == rules.end() ? nullptr : &*found;
}

}  // namespace

// Evaluates the step's calculation, then lets at most one rule replace that value: a skill rule by
// action id or, failing that, a weapon rule for the plain attack. The result is the base unchanged
// when no rule applies or its needs are not met, and -1 when the skill does not fit the weapon
// worn.
float CPlayerAI2::CalcScoreInternal_TOUCH(CCalcStack& stack, const CPlayerAICalc& calc,
                                          const KX_AI_THINK_PARAM& candidate, const brsCAction& result) {
    // The number is taken out at once, because Calc returns a reference to the stack's bottom
    // slot, which the next evaluation overwrites.
    const float base =
        stack.Calc(calc.data, calc.length, m_action_char_list, m_act_char, candidate.pTarCharInfo, &result).GetFloat();
    const BTL_CHARA_INFO* actor = m_act_char ? m_act_char->pCharInfo : nullptr;
    const BTL_CHARA_INFO* target = candidate.pTarCharInfo ? candidate.pTarCharInfo->pCharInfo : nullptr;
    // Without an actor the kind is -1, which fails the range check below, so a skill bound to
    // certain weapons is turned down.
    const int weapon = actor ? kx_main::SaveData().UserData.CheckSwordType(actor->scene_id) : -1;

    // Skills are looked up first, so an action listed there never falls through to the weapon
    // table.
    const Rule* rule = Find(kSkills, candidate.action_id);
    if (rule) {
        // The range check has to come before the shift, since shifting by a negative count or by
        // 32 or more is undefined.
        if (rule->weapons != kAny && (weapon < 0 || weapon >= 32 || !(rule->weapons & (1u << weapon)))) {
            kx_player_ai::AI_PRINTF("TOUCH スコア計算 [", rule->label, "]: 武器違い ", weapon, " = -1\n");
            // The calculated base is dropped here, however high it was.
            return -1.0f;
        }
    } else if (candidate.action_id == CCalcStack::normal_action_id && actor) {
        // A worn weapon without a row leaves the rule null, and the plain attack keeps its base.
        rule = Find(kWeapons, actor->GetEquipItemNo(EQUIP_ITEM_WEAPON));
    }
    if (!rule) return base;
    const brsCDamage* damage = result.GetDamageResult();
    // Pairs each needs bit with its pointer, so the contribution can follow them without checks of
    // its own. A missing one gives the plain base, not the -1 of a wrong weapon.
    if (((rule->needs & kD) && !damage) || ((rule->needs & kA) && !actor) || ((rule->needs & kT) && !target)) {
        return base;
    }
    const ACTION_DATA* record = m_pMonsterAI->getActionDataPtr(candidate.action_id);
    // The cost is what the actor reports for the record's usedMP, not the raw number.
    const float mp_cost = record && actor ? static_cast<float>(actor->GetUseMp(record->usedMP)) : 0.0f;
    // Filled in the order of Trial's fields. Actor and target have the same type, so swapping
    // those two fields would still compile and exchange their roles in the rules.
    const float contribution = rule->contribution({*this, base, damage, actor, target, mp_cost});
    kx_player_ai::AI_PRINTF("TOUCH スコア計算 [", rule->label, "]: ", contribution, " = ", base, "\n");
    return contribution;
}

}  // namespace kx
