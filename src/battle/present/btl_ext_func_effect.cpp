/*
 * Loads, places, steps, draws and removes the battle's small effect models. The monster spell
 * effect is a single scene character: its buffer is set first, then the model is loaded, hung on a
 * caster, stepped and drawn while its slot is active, and deleted at the end. The reflect, status,
 * aura and hit models live in rings in the battle record, where one loaded entry serves as the
 * source for copies. State that outlasts a call, such as the current spell colour and the next
 * reflect entry, sits in one program-wide object.
 */
#include <fmt/format.h>
#include <cmath>

#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/btl_cmn.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/data/spell_color.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/build_monster.hpp"
#include "battle/present/kx_btleffect.hpp"
#include "battle/present/kx_hit_effect.hpp"
#include "battle/present/kx_status_effect_manager.hpp"
#include "chara/character2.hpp"
#include "event/scene_status.hpp"
#include "port/debug.hpp"
#include "port/file_request.hpp"
#include "port/frame/mg_frame.hpp"
#include "port/mg_draw_manager.hpp"
#include "port/mg_light.hpp"
#include "port/mg_memory.hpp"
#include "port/mg_texture.hpp"
#include "port/mglib.hpp"
#include "sound/se/snd_mngr.hpp"

// The battle's small effect models: the hit effect, the monster spell effect, the spell reflection and the rings of
// effect models that the status and aura managers copy; the removal of a monster; aura and blade nodes.
namespace kx::btl_ext_func {
namespace {

// One slot serves every caster, so a new cast takes the effect over from the previous one.
constexpr int kSpellSlot = BTL_MONSTER_SPELL_EFFECT_SCENE_ID;
// Without looping the motion can reach its end, which is what lets `StepMonsterSpellEffect` switch
// the slot off.
constexpr MTN kPlayOnce = MTN::NO_LOOP | MTN::NO_INT;
/// The villain's units, who cast without the spell effect.
constexpr int kVillainFirst = 441, kVillainLast = 446;
// Used both as the lowest id that may cast with the effect and as the one slot `CheckMalgrim`
// looks at.
constexpr int kFirstMonsterSlot = 128;
/// Unused effect models wait out of sight.
constexpr Vec3 kParked{0.0f, -2000.0f, 0.0f};
constexpr int kSpellMirrorSe = 17;
constexpr int kAuraNodes = 16;
/// Member 3's shining blade and the scene character of that member's weapon.
constexpr int kShamsheerItem = 28, kShamsheerMember = 3, kShamsheerWeapon = 3 * 3 + 8;

struct EffectState {
    Ref<CCharacter2> spell_model;  // a handle on scene character 181 while it is loaded
    // Memory for the spell model; it has a buffer only between `InitMonsterSpellEffect` and
    // `DeleteMonsterSpellEffect`.
    mgCStack monspell_eff_stack;
    Ref<mgLightInfo> monspell_eff_light_info = MakeRef<mgLightInfo>();
    int g_monster_spell_color_act_id = 0;
    Ref<CKxHitEffect> hit;
    // The ring entry that the next reflect effect will use.
    int spellmirrEffId = 0;  // kept from battle to battle
};

// One instance for the whole program, not one per scene or battle, so values stay until a function
// here replaces them.
EffectState& S() { return engine::Immortal<EffectState>(); }

BTL_CHARA_INFO* Record(int scene_id) { return kx_battle::btlChrMan().GetCharaInfoPtrScene(scene_id); }

/// The cursor of a queued background file; null while it is absent.
FileBytePtr BackgroundFile(std::string_view name) {
    const BG_READ_INFO* const read = file::GetReadBGFile(name);
    return read ? read->GetFileBytePtr() : FileBytePtr{};
}

/// Loads an effect pack into entry 0 of a ring and makes the other entries empty, to be filled by copies.
template <size_t N>
bool BuildRing(std::string_view file, std::array<Ref<CCharacter2>, N>& ring, std::array<bool, N>& flags) {
    // Tested before anything is touched: without the pack the ring and its flags keep their old
    // contents.
    const FileBytePtr pack = BackgroundFile(file);
    if (pack.isNull()) return false;
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    mgCTextureManager& textures = mglib::mgGetTextureManager();
    // The texture manager is shared, so this name is set just for the load and cleared again
    // below; otherwise it would stay in force for later loads.
    textures.TextureNameCat("btleff");
    const Ref<CCharacter2> model = MakeRef<CCharacter2>();
    model->Initialize(1);
    model->SetEffectMngr(&mloop::GetEffectManager());
    model->LoadChrFile(btl_cmn::RequestLoad(pack, std::string(mloop::chara_build_cfgname), info.stack_cmn_eff, false));
    ring[0] = model;
    flags[0] = true;
    // Entry 0 is both a usable effect and the source of the copies, so it is kept loaded but
    // hidden until needed.
    model->SetPosition(kParked);
    model->Disable();
    textures.TextureNameCat({});
    for (size_t i = 1; i < N; ++i) {
        ring[i] = MakeRef<CCharacter2>();
        ring[i]->Initialize(1);
        // False means that the object exists but holds no model yet; the copy is made at first
        // use, which spends effect memory only on entries that are needed.
        flags[i] = false;
    }
    return true;
}

}  // namespace

// ---- Hit effect ----

void InitBtlHitEffect() { S().hit = nullptr; }

// The pack is only tested for presence and its contents are not read here. A second call replaces
// the player.
void SetBtlHitTexture(const BytePtr& pack, mgCStack* /*stack*/) {
    if (pack.isNull()) return;
    const Ref<CKxHitEffect> hit = MakeRef<CKxHitEffect>();
    hit->Initialize();
    hit->SetScene(&mloop::GetMainScene());
    S().hit = hit;
}

// Returns the stored handle itself, so assigning to the result changes the player for everyone.
Ref<CKxHitEffect>& KxHitEffect() { return S().hit; }

// The draw flag suppresses both kinds of hit. Death reactions branch off before the player is
// tested, so they work even when `SetBtlHitTexture` has made none.
void ResistBtlHitEffect(kxCScene& scene, int src_id, int chr_id, BTL_DMG_REACT react_type) {
    if (!kx_battle::btlMainInfo().draw_hiteff_flag) return;
    if (react_type == BTL_DMG_REACT::DEAD || react_type == BTL_DMG_REACT::DEAD2) {
        kx_btleffect::DeadHitEffectOn(scene, src_id, chr_id);
        return;
    }
    const Ref<CCharacter2> attacker = scene.GetCharacter(src_id);
    const Ref<CCharacter2> target = scene.GetCharacter(chr_id);
    if (!S().hit || !attacker || !target) return;
    Vec3 a, t;
    attacker->GetEntryObjectPos(0, a);
    target->GetEntryObjectPos(0, t);
    const Vec3 diff = a - t;
    const float dist = mg_calc::mgDistVector(diff);
    // Two characters on the same spot have no direction; the zero vector avoids dividing by zero
    // and leaves the hit at the target.
    const Vec3 dir = dist > 0.0f ? diff / dist : Vec3{};
    const float wt = target->GetWidth(), wa = attacker->GetWidth();
    // On the target's surface, or at the attacker when the two overlap.
    const float s = dist < wt + wa ? dist : wt;
    const Vec3 hit = t + dir * s;
    // The last argument is false for the party's ids 0-3 and true for any higher attacker id.
    S().hit->SetHit(Vec4(hit, 1.0f), Vec4{}, src_id > 3);
}

// ---- Monster spell effect ----

void InitMonsterSpellEffect(mgCStack* /*stack*/) {
    EffectState& s = S();
    // Must run before `BuildMonsterSpellEffect`, which loads through this stack, and again after a
    // delete, which takes the buffer away.
    s.monspell_eff_stack.SetBuffer(btl_cmn::Alloc64(BTL_MONSTER_SPELL_EFFECT_SIZE), BTL_MONSTER_SPELL_EFFECT_SIZE);
}

bool BuildMonsterSpellEffect(kxCScene& scene) {
    const FileBytePtr pack = BackgroundFile("effect/magic_enemy.chr");
    if (pack.isNull()) return false;
    scene.LoadChara(kSpellSlot, pack, std::string(mloop::chara_build_cfgname), S().monspell_eff_stack, false);
    return true;
}

void DeleteMonsterSpellEffect(kxCScene& scene) {
    mglib::mgGetTextureManager().DeleteBlock(BTL_MONSTER_SPELL_EFFECT_TEXBLOCK);
    // The character goes before the buffer is detached, because its model was loaded through that
    // stack.
    scene.DeleteChara(kSpellSlot);
    S().monspell_eff_stack.SetBuffer(nullptr, 0);
}

// Looks at slot 128 alone: with that slot empty the answer is false, whatever stands in the
// others. Both ends of the range count, so 441 and 446 match while 440 and 447 do not.
bool CheckMalgrim() {
    const BTL_CHARA_INFO* const first = Record(kFirstMonsterSlot);
    return first && first->unit_id >= kVillainFirst && first->unit_id <= kVillainLast;
}

// Every test comes before the first change, so a false result leaves the effect as it was. The
// slot is not made active here, yet stepping to the end and drawing both depend on that state.
bool SetMonsterSpellEffect(kxCScene& scene, int scene_id, int act_id) {
    if (scene_id < kFirstMonsterSlot || CheckMalgrim()) return false;
    const Ref<CCharacter2> caster = scene.GetCharacter(scene_id);
    const Ref<CCharacter2> effect = scene.GetCharacter(kSpellSlot);
    if (!caster || !effect) return false;
    const Ref<mgCFrame> caster_top = caster->GetFrame();
    const Ref<mgCFrame> effect_top = effect->GetFrame();
    if (!caster_top || !effect_top) return false;
    effect->ResetMotion();
    // The effect's top frame may still hang on the last caster; that link is cut before the new
    // one is made, and the effect then follows the new caster's frame.
    effect_top->DeleteReference();
    effect_top->SetReference(caster_top);
    effect->SetMotion("攻撃２", kPlayOnce);
    // Kept for `DrawMonsterSpellEffect`, which looks up the colour by this id at each draw.
    S().g_monster_spell_color_act_id = act_id;
    return true;
}

void StepMonsterSpellEffect(kxCScene& scene, float /*step*/) {
    scene.StepChara(kSpellSlot);
    const Ref<CCharacter2> effect = scene.GetCharacter(kSpellSlot);
    // Tested after the step, so the slot goes inactive in the same call in which the motion ends.
    // The model stays loaded for the next cast.
    if (effect && scene.IsActive(SCNID::CHARA, kSpellSlot) && effect->CheckMotionEnd())
        scene.ResetActive(SCNID::CHARA, kSpellSlot);
}

void DrawMonsterSpellEffect(kxCScene& scene) {
    const Ref<CCharacter2> effect = scene.GetCharacter(kSpellSlot);
    if (!effect || !scene.IsActive(SCNID::CHARA, kSpellSlot)) return;
    const BTL_SPELL_COLOR& spell = kx_battle_data::btlSplColor().Search(S().g_monster_spell_color_act_id);
    // Table colours are used on their 0-255 scale: (200, 40, 10) becomes {200, 40, 10, 255}. An
    // action without a colour gets an even grey.
    const Color tint = spell.col ? Color{static_cast<float>((*spell.col)[0]), static_cast<float>((*spell.col)[1]),
                                         static_cast<float>((*spell.col)[2]), 255.0f}
                                 : Color{128.0f, 128.0f, 128.0f, 128.0f};
    const Ref<mgLightInfo>& light = mglib::mgGetDrawManager().GetLightInfo();
    // Without a light there is nothing to tint, so the effect is still drawn, only without its
    // spell colour.
    if (!light) {
        effect->DrawStep(1.0f);
        effect->DrawDirect();
        return;
    }
    // This light belongs to the draw manager and serves other drawing too, so its colour is saved
    // here and put back after the draw.
    const Color saved = light->GetLoffColor();
    light->SetLoffColor(tint);
    effect->DrawStep(1.0f);
    effect->DrawDirect();
    light->SetLoffColor(saved);
}

void SetLightMonsterSpellEffect(kxCScene& scene, bool flg, Color col) {
    const Ref<mgLightInfo>& light = S().monspell_eff_light_info;
    // Reset on both paths, and before the colour is set, so that the reset cannot undo
    // `SetEnvColor`.
    light->InitLightInfo();
    if (!flg) {
        scene.ResetStatus(SCNID::CHARA, kSpellSlot, SCN_ST::CHR_LIGHT_ASSIGN);
        return;
    }
    scene.SetStatus(SCNID::CHARA, kSpellSlot, SCN_ST::CHR_LIGHT_ASSIGN);
    scene.AssignCharaLighting(kSpellSlot, light, true);
    light->SetEnvColor(col);
}

void SetLightMonsterSpellEffect(kxCScene& scene, bool flg, int r, int g, int b) {
    // The integers are converted without scaling: (255, 128, 0) becomes {255, 128, 0, 128}.
    SetLightMonsterSpellEffect(scene, flg,
                               Color{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), 128.0f});
}

void LoadBGMonsterSpellEffect(mgCStack* /*read_stack*/) { Debug::Assert(false, "未使用との予測が外れた！？"); }

int GetMonsterSpellColorActID() { return S().g_monster_spell_color_act_id; }

// ---- Spell reflect and effect rings ----

bool BuildEffSpellmirror(kxCScene& /*scene*/) {
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    // The ring's length comes from the array in the battle record, so changing it there is enough.
    return BuildRing(BTL_CMN_EFF_FILEPATH, info.chr_spellmirror, info.flg_spellmirror);
}

bool BuildEffBadstatus(kxCScene& /*scene*/) {
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    return BuildRing("effect/ts_btstatus.chr", info.chr_badstatus, info.flg_badstatus);
}

bool BuildEffShtAura(kxCScene& /*scene*/) {
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    return BuildRing("effect/ts_super.chr", info.chr_shtaura, info.flg_shtaura);
}

bool BuildHitEffect(kxCScene& /*scene*/) {
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    return BuildRing("effect/ts_hit.chr", info.chr_hiteffect, info.flg_hiteffect);
}

// With `sunnd_only` no model or target is needed and the result is true. Otherwise each false
// return also skips the sound.
bool SetEffSpellmirror(kxCScene& scene, int scene_id, bool sunnd_only) {
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    if (!sunnd_only) {
        EffectState& s = S();
        const int k = s.spellmirrEffId;
        // Steps round the ring: with 4 entries, 2 leads to 3 and 3 leads to 0. It moves on before
        // the checks below, so a failed call uses up its turn too.
        s.spellmirrEffId = k + 1 > engine::Count(info.chr_spellmirror) - 1 ? 0 : k + 1;
        const auto i = static_cast<size_t>(k);
        // Fills an entry on its first turn only; copying each time would keep drawing on the
        // effect stack. `BuildRing` marks entry 0 as filled, so it is never copied onto itself.
        if (!info.flg_spellmirror[i] && info.chr_spellmirror[i] && info.chr_spellmirror[0]) {
            info.flg_spellmirror[i] = true;
            info.chr_spellmirror[0]->Copy(*info.chr_spellmirror[i], &info.stack_cmn_eff);
        }
        const Ref<CCharacter2>& copy = info.chr_spellmirror[i];
        const Ref<CCharacter2> target = scene.GetCharacter(scene_id);
        if (!copy || !info.flg_spellmirror[i] || !target) return false;
        const Ref<mgCFrame> top = target->GetFrame();
        if (!top) return false;
        // The offset is in the target's own frame and so turns with it: height 20 and length 8
        // give the point (0, 10, 8), half way up and one length ahead.
        const Vec3 at = top->GetWorldPosition(
            Vec3{0.0f, GetBtlChrHeight(scene, scene_id) * 0.5f, GetBtlChrLength(scene, scene_id)});
        // Needed for entry 0, which `BuildRing` left disabled. The motion reset below restarts an
        // entry that comes round again.
        copy->Enable();
        copy->SetPosition(at);
        copy->SetRotation(target->GetRotation());
        copy->ResetMotion();
        copy->SetMotion("マジミラー", kPlayOnce);
        copy->DrawStep(1.0f);
    }
    snd_mngr::sndSePlay(info.BasicSndID, kSpellMirrorSe, 0);
    return true;
}

// ---- Removal and model nodes ----

bool BattleDeleteMonster(kxCScene& scene, int scene_id) {
    // Keeps party members 0-3 and the spell effect's slot 181 from being removed this way.
    if (scene_id < 4 || scene_id > 159) return false;
    // This handle is held to the end because the monster builder needs the model after the scene
    // has dropped its character.
    const Ref<CCharacter2> model = scene.GetCharacter(scene_id);
    if (!model) return false;
    CKXStatusEffectManager& effects = kx_battle::StatusInfoEffectMan();
    // The status is cleared to none while the effect record still exists; only then is the record
    // deleted.
    effects.SetStatusEffectScene(scene_id, 0, action_substatus::NULL_);
    effects.DeleteEffectInfo(scene_id);
    BTL_CHARA_INFO* const chara = Record(scene_id);
    // Sequences end while the characters are still in the scene. The record may be missing even
    // though the model exists, hence the test here and below.
    if (chara) chara->DeleteSeq(scene);
    kx_btleffect::DeleteCharaFlushSeq(scene_id);
    scene.DeleteChara(scene_id);
    // A negative id means that the combatant has no blur copy.
    if (chara && chara->blur_scene_id >= 0) scene.DeleteChara(chara->blur_scene_id);
    buildMonster::btlBuildMonster().Delete(model);
    // Rebuilt last, once the monster is gone, so the idling data no longer covers it.
    SetInfoBattleIdlingMotion(scene);
    return true;
}

void SetActiveAura(CCharacter2& chr, bool flg) {
    const Ref<mgCFrame> top = chr.GetFrame();
    if (!top) return;
    for (int i = 0; i < kAuraNodes; ++i) {
        // The number is padded to two digits, so 7 gives "p_ruddle07". Nodes that a model lacks
        // are skipped; 1 shows a node and 2 hides it.
        if (const Ref<mgCFrame> node = top->SearchFrame(fmt::format("p_ruddle{:02}", i)))
            node->SetDrawAttr(flg ? 1 : 2);
    }
}

void SetLightShamsheer(kxCScene& scene, bool flg) {
    // With any other weapon equipped nothing changes, even when the light is to be switched off.
    if (kx_main::SaveData().UserData.GetNowEquipNo(kShamsheerMember, 0) != kShamsheerItem) return;
    // The weapon is a scene character of its own, at 3 * 3 + 8 = 17.
    const Ref<CCharacter2> weapon = scene.GetCharacter(kShamsheerWeapon);
    const Ref<mgCFrame> top = weapon ? weapon->GetFrame() : nullptr;
    if (!top) return;
    if (const Ref<mgCFrame> light = top->SearchFrame("h")) light->SetDrawAttr(flg ? 1 : 2);
}

int CheckReliveMonster() {
    Debug::Assert(false, "未使用との予測が外れた！？");
    return 0;
}

int CheckDamageRot(int /*scene_id*/) {
    Debug::Assert(false, "未使用との予測が外れた！？");
    return 0;
}

}  // namespace kx::btl_ext_func

namespace kx::kx_btleffect {

// The results are ignored on purpose of independence: a pack that is absent leaves out its own
// effect and the rest are still built. The spell effect's buffer must already be set by
// `InitMonsterSpellEffect`.
void BuildPreBattleEffects(kxCScene& scene) {
    btl_ext_func::BuildMonsterSpellEffect(scene);
    btl_ext_func::BuildEffSpellmirror(scene);
    btl_ext_func::BuildEffBadstatus(scene);
    btl_ext_func::BuildEffShtAura(scene);
    btl_ext_func::BuildHitEffect(scene);
}

}  // namespace kx::kx_btleffect
