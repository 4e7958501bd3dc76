/*
 * Turns a unit id and a motion kind into a motion name and plays that name on everything that
 * belongs to the combatant. BattleChangeMotion is the common way in: it changes the model, its
 * blur copy and, for scene ids 0 to 3, the weapon and parts. The base motion functions sit on top
 * of it: they take name and type from the combatant's record, choose flags and blending, and
 * switch the face texture to match. State lives in the character records, the models and the party
 * extras, so most functions return quietly when a record or model is missing.
 */
#include <array>

#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/btl_pcinfo.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_pc_extras.hpp"
#include "chara/character2.hpp"
#include "chara/motion/motion_data.hpp"
#include "event/scene_status.hpp"
#include "port/c_runtime.hpp"
#include "port/debug.hpp"
#include "port/mg_calc.hpp"

// The battle motions of combatants by kind, their base motions and faces, and the motion changes that carry a party
// member's weapon and parts along.
namespace kx::btl_ext_func {
namespace {

// Each name table has exactly this many places, so a new motion kind needs an entry in all of
// them; a forgotten one would be an empty name.
constexpr int kKinds = static_cast<int>(BTL_MOT_NAME::NUM);
using NameTable = std::array<std::string_view, kKinds>;

// By `BTL_MOT_NAME`. The party's spell motion ends in a full-width two, the monsters' in an ASCII 2.
constexpr NameTable mot_name_player{
    "戦闘立ち", "攻撃２",  "ダメージ", "死に", "避け", "",     "ガードB", "眠り",  "マヒ",          "弱り",
    "",         "ガードA", "",         "",     "",     "踊り", "笑い",    "転びL", "ガードBヒット", "ガードAヒット",
    "転び",     "ダメージ"};
// Most kinds fall back to the stand motion here, so asking for an attack or a guard still gives a
// name that can be played.
constexpr NameTable mot_name_wendrel{"戦闘立ち", "戦闘立ち", "ダメージ", "戦闘立ち", "戦闘立ち", "戦闘立ち",
                                     "戦闘立ち", "戦闘立ち", "戦闘立ち", "どく",     "逃げ",     "戦闘立ち",
                                     "戦闘立ち", "戦闘立ち", "戦闘立ち", "戦闘立ち", "戦闘立ち", "戦闘立ち",
                                     "戦闘立ち", "戦闘立ち", "ダメージ", "ダメージ"};
constexpr NameTable mot_name_monster{"立ち", "攻撃2", "ダメージ", "死に",   "避け",     "立ち",    "ガード", "眠りマヒ",
                                     "立ち", "立ち",  "逃げ",     "ガード", "立ち2",    "立ち3",   "立ち4",  "立ち",
                                     "立ち", "立ち",  "ガード",   "ガード", "ダメージ", "ダメージ"};
// Differs from the common monster table in its last entry alone, which is the second damage
// motion.
constexpr NameTable mot_name_facetree{
    "立ち",   "攻撃2", "ダメージ", "死に",  "避け", "立ち", "ガード", "眠りマヒ", "立ち",   "立ち",     "逃げ",
    "ガード", "立ち2", "立ち3",    "立ち4", "立ち", "立ち", "立ち",   "ガード",   "ガード", "ダメージ", "ダメージ2"};
// The same motions as in the table above, kind for kind, each with the suffix for the reverse
// side.
constexpr NameTable mot_name_facetree_ura{
    "立ち（裏）",   "攻撃2（裏）",    "ダメージ（裏）", "死に（裏）",     "避け（裏）", "立ち（裏）",
    "ガード（裏）", "眠りマヒ（裏）", "立ち（裏）",     "立ち（裏）",     "逃げ（裏）", "ガード（裏）",
    "立ち2（裏）",  "立ち3（裏）",    "立ち4（裏）",    "立ち（裏）",     "立ち（裏）", "立ち（裏）",
    "ガード（裏）", "ガード（裏）",   "ダメージ（裏）", "ダメージ2（裏）"};

constexpr std::array kFaceTreeUnits{278, 304, 324, 804};
constexpr std::array kFaceTreeUraUnits{396, 397, 398, 873};
constexpr int kGuestUnit = 901;

/// Face texture animations by `BTLBASE_TEX_TYPE`.
constexpr std::array<std::string_view, BTLBASE_TEX_TYPENUM> texanime_name_forBtlTexAnimeCtrl{
    "デフォルト目パチ", "戦闘顔", "マヒ", "デフォルト睡眠", "踊り", "笑い"};

/// The motion data that hold battle motions, searched in this order.
constexpr std::array kMotionData{0, 3, 6, 10};

/// A base motion other than the stand blends in over five steps.
constexpr float kBaseChangeStep = 0.2f;
constexpr int kPartySlots = 4;

// A plain linear search, so the id lists need no order.
bool Contains(std::span<const int> list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// Ids from 100 to 999 are monsters; everything else, including the party's weapon forms 10 to 45,
// takes the party table. The special units lie inside the monster range and must be tested before
// the common table is returned.
const NameTable& TableOf(int unit_id) {
    if (unit_id < 100 || unit_id > 999) return mot_name_player;
    if (Contains(kFaceTreeUnits, unit_id)) return mot_name_facetree;
    if (Contains(kFaceTreeUraUnits, unit_id)) return mot_name_facetree_ura;
    if (unit_id == kGuestUnit) return mot_name_wendrel;
    return mot_name_monster;
}

// Weapon forms of the party: by member, the weapon kind and its form; a member's other kinds take its plain form.
struct WeaponForm {
    int kind, unit;
};
constexpr std::array<WeaponForm, 3> kForms0{{{1, 11}, {2, 12}, {3, 13}}};
constexpr std::array<WeaponForm, 4> kForms1{{{4, 21}, {14, 22}, {12, 23}, {5, 24}}};
constexpr std::array<WeaponForm, 4> kForms2{{{11, 31}, {7, 32}, {10, 33}, {1, 34}}};
constexpr std::array<WeaponForm, 5> kForms3{{{6, 41}, {7, 42}, {8, 43}, {9, 44}, {13, 45}}};

// Returns the form of the first entry with this weapon kind, or plain. Member 2 with kind 7
// becomes 32, and with a kind not in its list 30.
int FormOf(std::span<const WeaponForm> forms, int kind, int plain) {
    for (const WeaponForm& f : forms)
        if (f.kind == kind) return f.unit;
    return plain;
}

// Null for a scene id without a combatant; the callers test for it.
BTL_CHARA_INFO* Record(int scene_id) { return kx_battle::btlChrMan().GetCharaInfoPtrScene(scene_id); }

bool Present(const BTL_CHARA_INFO& c) { return c.IsEnable() && c.IsAlive() && !c.IsEscape(); }

// The index is not checked here or in Parts, so callers first make sure that the scene id is below
// kPartySlots and not negative.
CBtlPCInfo& Extra(int member) { return btl_pcinfo::btlPCInfo()[static_cast<size_t>(member)]; }
CBtlPCParts& Parts(int member) { return btl_pcinfo::btlPCParts()[static_cast<size_t>(member)]; }

}  // namespace

// ---- Names ----

std::string GetBtlMotName(int unit_id, int mot_type) {
    // An out-of-range kind gives an empty string. So do the kinds the party has no motion for, and
    // callers cannot tell the two apart.
    if (mot_type < 0 || mot_type >= kKinds) return {};
    return std::string(TableOf(unit_id)[static_cast<size_t>(mot_type)]);
}

std::optional<std::string> GetBtlMotNameSceneID(int scene_id, BTL_MOT_NAME kind) {
    const BTL_CHARA_INFO* const chara = Record(scene_id);
    if (!chara) return std::nullopt;
    return GetBtlMotName(chara->unit_id, kind);
}

// Some units have damage motions by strength. For the graded ones 100 points give the first, 101
// to 200 the second and 201 the third; for the heavy ones, which include 457 to 489, the second
// starts at 1001. Other units take their table's damage motion whatever the amount.
std::string GetDamageMotionName(int unit_id, int dmg) {
    constexpr std::array kGraded{267, 416, 427, 454};
    constexpr std::array kHeavy{447, 448, 452, 453, 491, 492};
    if (Contains(kGraded, unit_id)) return dmg <= 100 ? "ダメージ" : dmg <= 200 ? "ダメージ2" : "ダメージ3";
    if (Contains(kHeavy, unit_id) || (unit_id >= 457 && unit_id <= 489)) return dmg >= 1001 ? "ダメージ2" : "ダメージ";
    return GetBtlMotName(unit_id, BTL_MOT_NAME::DAMAGE);
}

// The first motion data that holds the name decides, so an entry in data 0 hides one of the same
// name in data 10. The key is returned as a copy. A miss is written to the log, also when the
// caller merely wanted to know whether the motion exists.
std::optional<MOTION_KEY> GetMotionKey(const CCharacter& chr, std::string_view motion_name) {
    for (const int id : kMotionData) {
        const Ref<CMotionData> data = chr.GetMotionManager().SearchMotionData(0, id);
        if (!data || data->GetMotionKeyIdx(motion_name) == -1) continue;
        if (const Ref<MOTION_KEY> key = data->GetMotionKey(motion_name)) return *key;
    }
    Debug::Log("btl_ext_func : GetMotionKey() : ", motion_name, " : モーションキーの取得に失敗しました。\n");
    return std::nullopt;
}

// Answers 1 when the present motion is any motion of the unit's table, not just the stand: an
// attack or damage motion counts as well.
int CheckBaseMotion(kxCScene& /*scene*/, const BTL_CHARA_INFO& chr_inf, const CCharacter& chr) {
    const std::optional<std::string> now = chr.GetNowMotionName();
    if (!now) return 0;
    for (int kind = 0; kind < kKinds; ++kind) {
        const std::string name = GetBtlMotName(chr_inf.unit_id, kind);
        // Kinds without a motion have empty names and must not match a model whose present name is
        // empty.
        if (!name.empty() && name == *now) return 1;
    }
    return 0;
}

int CheckBaseMotion(kxCScene& scene, int scene_id) {
    const BTL_CHARA_INFO* const chara = Record(scene_id);
    const Ref<CCharacter2> model = scene.GetCharacter(scene_id);
    return chara && model ? CheckBaseMotion(scene, *chara, *model) : 0;
}

// Hands out the record's own pointer, which may be null even if the combatant exists.
const BTL_MOTION_PARAM* GetBtlMotionParam(int scene_id) {
    const BTL_CHARA_INFO* const chara = Record(scene_id);
    return chara ? chara->act_param : nullptr;
}

// Gives a party member the unit id of the weapon in hand. Ids 1000 to 1999 lose their offset
// first, so 1002 is treated as member 2; an id that is no member after that comes back without the
// offset, such as 500 for 1500. Ids from 2000 and negative ones are returned as they came.
int CheckPCUnitID(int unit_id) {
    if (unit_id > 1999) return unit_id;
    if (unit_id >= 1000) unit_id -= 1000;
    if (unit_id > 3 || unit_id < 0) return unit_id;
    // The weapon is read from the save data on each call, so the result changes with the
    // equipment.
    const int kind = kx_main::SaveData().UserData.CheckSwordType(unit_id);
    switch (unit_id) {
        case 0: return FormOf(kForms0, kind, 10);
        case 1: return FormOf(kForms1, kind, 20);
        case 2: return FormOf(kForms2, kind, 30);
        default: return FormOf(kForms3, kind, 40);
    }
}

// ---- Motion control ----

void BattleChangeMotion(kxCScene& scene, int scene_id, std::string_view name, MTN type, float chng_rate,
                        bool reset_motion) {
    const BTL_CHARA_INFO* const chara = Record(scene_id);
    if (!chara || !scene.IsActive(SCNID::CHARA, scene_id)) return;
    // Reset and blend step are applied before the motion is set, so that they govern this change.
    // A rate of 0 or below keeps the step the model already has, and a negative id, as for a
    // combatant without blur, is skipped.
    const auto change = [&](int id) {
        const Ref<CCharacter2> model = id >= 0 ? scene.GetCharacter(id) : nullptr;
        if (!model) return;
        if (reset_motion) model->ResetMotion();
        if (chng_rate > 0.0f) model->SetChangeStep(chng_rate);
        model->SetMotion(name, type);
    };
    change(scene_id);
    change(chara->blur_scene_id);
    if (scene_id < 0 || scene_id >= kPartySlots) return;
    // The weapon models of members 0 to 3 have scene ids 8, 11, 14 and 17. This one takes name and
    // flags only; rate and reset go to the extras below.
    if (const Ref<CCharacter2> weapon = scene.GetCharacter(3 * scene_id + 8)) weapon->SetMotion(name, type);
    Extra(scene_id).SetWeaponMotion(name, type, chng_rate, reset_motion);
    Parts(scene_id).SetMotionPCParts(name, type);
}

// Uses -1 as the rate, which leaves the blend step alone, and does not reset the motion.
void BattleChangeMotion(kxCScene& scene, int scene_id, BTL_MOT_NAME kind, MTN type) {
    const std::optional<std::string> name = GetBtlMotNameSceneID(scene_id, kind);
    if (name) BattleChangeMotion(scene, scene_id, *name, type, -1.0f, false);
}

// Model, blur copy and weapon move on by the same rate; stepping one without the others would let
// them drift apart.
void BattleCharaMotionStep(kxCScene& scene, int scene_id, float step_rate) {
    const BTL_CHARA_INFO* const chara = Record(scene_id);
    if (!chara || !scene.IsActive(SCNID::CHARA, scene_id)) return;
    if (const Ref<CCharacter2> model = scene.GetCharacter(scene_id)) model->Step(step_rate);
    if (chara->blur_scene_id >= 0) {
        if (const Ref<CCharacter2> blur = scene.GetCharacter(chara->blur_scene_id)) blur->Step(step_rate);
    }
    if (scene_id >= 0 && scene_id < kPartySlots) Extra(scene_id).StepWeapon(step_rate);
}

// Unlike a motion change, this asks for a combatant that is enabled, alive and not escaped.
void BattleResetMotion(kxCScene& scene, int scene_id) {
    const BTL_CHARA_INFO* const chara = Record(scene_id);
    const Ref<CCharacter2> model = scene.GetCharacter(scene_id);
    if (!chara || !model || !Present(*chara)) return;
    model->ResetMotion();
    if (chara->blur_scene_id >= 0) {
        if (const Ref<CCharacter2> blur = scene.GetCharacter(chara->blur_scene_id)) blur->ResetMotion();
    }
    if (scene_id >= 0 && scene_id < kPartySlots) Extra(scene_id).ResetWeaponMotion();
}

void BattleChangeMotionRate(kxCScene& /*scene*/, int /*scene_id*/, float /*mot_rate*/) {
    Debug::Assert(false, "未使用との予測が外れた！？");
}

// The step comes before the random rate, so it does not move the model on from the drawn point.
void SetRandomMotionStep(CCharacter2* chr) {
    if (!chr) return;
    chr->Step(1.0f);
    chr->SetNowMotionRate(mg_calc::mgRnd());
}

// ---- Base motions ----

void SetBaseMotion(kxCScene& scene, int scene_id, MTN mot_type) {
    // Needs a record with motion parameters, a model, and a combatant that is alive and has not
    // escaped; otherwise motion and face both stay as they are.
    const BTL_CHARA_INFO* const chara = Record(scene_id);
    const Ref<CCharacter2> model = scene.GetCharacter(scene_id);
    if (!chara || !chara->act_param || !model || !chara->IsAlive() || chara->IsEscape()) return;
    const std::optional<std::string> base = chara->GetNowBaseMotion();
    // A record without a base motion of its own falls back to the stand of its unit.
    const std::string name = base ? *base : GetBtlMotName(chara->unit_id, BTL_MOT_NAME::STAND);
    const BTLBASE_MOT_TYPE type = chara->GetNowBaseMotType();
    MTN flags = type == BTLBASE_MOT_DEAD ? mot_type | MTN::NO_LOOP : mot_type;
    // A paralysed monster freezes where it is.
    if (scene_id >= 5 && type == BTLBASE_MOT_PARALYSIS) flags = MTN::STOP | MTN::NO_INT;
    // NO_INT means a change without blending, so the step is set only without it. The -1 passed
    // below then keeps BattleChangeMotion from overwriting the step.
    if (!HasAny(flags, MTN::NO_INT)) model->SetChangeStep(kBaseChangeStep);
    BattleChangeMotion(scene, scene_id, name, flags, -1.0f, false);
    BtlTexAnimeCtrl(*model, chara->GetNowBaseTexType());
}

void SetBaseMotion2(kxCScene& scene, int scene_id, MTN mot_type) {
    if (const BTL_CHARA_INFO* const chara = Record(scene_id)) {
        const std::optional<std::string> base = chara->GetNowBaseMotion();
        const std::string stand = GetBtlMotName(chara->unit_id, BTL_MOT_NAME::STAND);
        // Without NO_INT, SetBaseMotion blends the motion in. The stand keeps the flags the caller
        // gave.
        if (base && *base != stand) mot_type &= ~MTN::NO_INT;
    }
    SetBaseMotion(scene, scene_id, mot_type);
}

void SetBaseMotionAll(kxCScene& scene, MTN mot_typ, bool reset) {
    for (const BTL_CHARA_INFO& chara : kx_battle::btlChrMan().GetCharaInfoPtr()) {
        if (!Present(chara)) continue;
        const Ref<CCharacter2> model = scene.GetCharacter(chara.scene_id);
        if (!model) continue;
        if (reset) model->ResetMotion();
        SetBaseMotion(scene, chara.scene_id, mot_typ);
        // Moves the freshly set motion on by 0 to 29 steps, drawn for each combatant, so that
        // those with the same motion do not run in unison. It has to follow SetBaseMotion, as it
        // is the new motion that is to be advanced.
        if (reset) model->Step(static_cast<float>(Conversion::rand() % 30));
    }
}

void SetBaseMotionRoundStart(kxCScene& scene) {
    for (const BTL_CHARA_INFO& chara : kx_battle::btlChrMan().GetCharaInfoPtr()) {
        // Combatants whose base type is the ordinary one are passed over, so their running motion
        // is not started again.
        if (!Present(chara) || chara.GetNowBaseMotType() == BTLBASE_MOT_BASE) continue;
        if (scene.GetCharacter(chara.scene_id)) SetBaseMotion(scene, chara.scene_id, MTN::PLAY);
    }
}

// Leaves one face animation on at most: the one at tex_type is switched on and the rest off. A
// type outside the table switches all of them off.
void BtlTexAnimeCtrl(CCharacter2& chr, int tex_type) {
    for (int i = 0; i < BTLBASE_TEX_TYPENUM; ++i) {
        if (i == tex_type) {
            chr.TexAnimeOn(texanime_name_forBtlTexAnimeCtrl[static_cast<size_t>(i)]);
        } else {
            chr.TexAnimeOff(texanime_name_forBtlTexAnimeCtrl[static_cast<size_t>(i)]);
        }
    }
}

}  // namespace kx::btl_ext_func
