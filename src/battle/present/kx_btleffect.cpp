/*
 * Keeps the shared effects of a battle in one state object, reached through `S()`: death bursts,
 * finishing-blow hits, the spell aura, number pops, flapping wings and sword trails.
 * `BuildBattleEffect` loads the models in numbered pieces, and piece 0 has to come first because
 * it prepares the memory the later pieces load into. After that the pattern is the same for most
 * effects: an "On", "Start" or "Set" call claims a record or arms a model, and the step and draw
 * calls advance it and switch it off at its end. The functions check for effects that were not
 * built and then do nothing, so callers need not know which pieces succeeded. The `Init...`
 * functions mostly tear down or reset rather than build.
 */
#include "battle/present/kx_btleffect.hpp"

#include <numbers>

#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/battle_records.hpp"
#include "battle/core/btl_cmn.hpp"
#include "battle/core/btl_pcinfo.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_motion_param.hpp"
#include "battle/present/sword_after_effect.hpp"
#include "battle/ui/battle_damage_pop.hpp"
#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "port/c_runtime.hpp"
#include "port/debug.hpp"
#include "port/frame/mg_frame.hpp"
#include "port/mg_calc.hpp"
#include "port/mg_texture.hpp"
#include "port/pack_file.hpp"
#include "save/item_def.hpp"
#include "save/kx_save_data.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx::kx_btleffect {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The motion-rate steps: a death effect shows for 36 drawn frames, a finishing-blow hit for 20.
constexpr float kDeadRateStep = 0.02790698f, kHitRateStep = 0.05217392f;
// Death effects are put at this height whatever the height of the dying monster; only x and z come
// from its model.
constexpr float kDeadEffectY = -1.0f;
constexpr int kSeDeath = 24, kSeSpell = 7;
constexpr MTN kPlayOnce = static_cast<MTN>(6);  // NO_LOOP and NO_INT
// The finishing-blow hit shows only on these scene ids and above (not on the party or their weapons).
constexpr int kHitSceneFirst = 20;
// Where the spell effect waits while it is off, far below the field.
constexpr Vec3 kSpellParking{0.0f, -1000.0f, 0.0f};
constexpr int kPartyMembers = 4;
// A counter stands 2.5 half statures over its member's feet, a quarter of his height over his head. The battle's sizes
// are half sizes (it doubles them to line its characters up), but a character pack's body size is his whole height.
constexpr float kHitPointRaise = 2.5f * 0.5f;
// Units of 16 bytes for the effect models.
constexpr int kEffectMemory = 65'536;
constexpr const char* kPopObject = "EffectSprite/BattleDamagePop";

// Units without a row here get no wing movement. The angles are radians: `kPi / 9.0f` is 20
// degrees and `kPi / 14.0f` about 12.9.
constexpr MONSTER_WING_INFO kEnemyWingInfo[ENEMY_WING_INFO_NUM] = {
    {147, 0, -kPi / 3.0f, kPi / 9.0f},         {153, 1, -2.0f * kPi / 9.0f, kPi / 14.0f},
    {244, 1, -2.0f * kPi / 9.0f, kPi / 14.0f}, {243, 1, -2.0f * kPi / 9.0f, kPi / 14.0f},
    {237, 0, -kPi / 3.0f, kPi / 9.0f},
};
constexpr const char* kWingsType0Right[] = {"r_hane1", "r_hane2", "r_hane3", "r_hane4"};
constexpr const char* kWingsType0Left[] = {"l_hane1", "l_hane2", "l_hane3", "l_hane4"};

struct PointLight {
    int unit_id;
    float dist;
    std::array<int16_t, 4> color;
};
constexpr PointLight kPointLights[PLIGHT_BTL_NUM] = {
    {166, 22.0f, {255, 186, 0, 128}},
    {169, 18.0f, {255, 186, 0, 128}},
    {252, 22.0f, {0, 186, 255, 128}},
    {256, 18.0f, {0, 186, 255, 128}},
};

// Member 0 throws a boomerang with two trails; the others have none.
constexpr BTL_SWORD_EFFET kSwordMember0[] = {{WTYPE_BUMERAN, 0.657f, 10, "攻撃１A"},
                                             {WTYPE_BUMERAN, 0.51f, 11, "攻撃１B"}};
constexpr int kSwordTrailLength[kPartyMembers] = {96, 96, 80, 80};
struct TrailRect {
    int u, v, w, h;
};
// One rectangle per trail inside the single sword texture, as u, v, width and height. Trails 0 and
// 1 share the same rectangle.
constexpr TrailRect kTrailRects[SW_EFFECT_NUM] = {{0, 0, 64, 32}, {0, 0, 64, 32}, {64, 0, 64, 32}, {0, 32, 64, 32}};

// The optionals double as "built" marks: while `BtlDeadInfo` or `BtlDeadHitInfo` is empty, the
// matching On, Step and Draw functions return at once.
struct EffectState {
    Ref<BattleDamagePop> dmgPopManager;
    std::array<Ref<CCharacter2>, 2> BtlDeadEffect;
    Ref<CCharacter2> BtlDeadEffect_small;
    std::optional<std::array<CBTL_EFFECT_DEAD, BTL_DEAD_EFFECT_NUM>> BtlDeadInfo;
    int BtlDeadEffectTexBk = -1;
    Ref<CCharacter2> BtlDeadHitEffectChara;
    std::optional<std::array<CBTL_EFFECT_BASE, BTL_TODOMEHIT_NUM>> BtlDeadHitInfo;
    Ref<CCharacter2> SpellEffect;
    // 1 while armed and waiting for the first step, 0 on the step that starts the motion, -1
    // otherwise. Drawing is held back while it is above 0.
    int SpellEffect_WaitCnt = -1;
    bool SpellEffectDrawFlag = false;
    std::array<WING_SHAKE_INFO, WING_SHAKE_INFO_NUM> wing_shake_info{};
    std::array<Ref<CSWordAfterEffect>, SW_EFFECT_NUM> sw_effect2{};
    Ref<mgCTexture> sword_tex;
    // Per member, whether a trail trigger matched at the last `BTL_SWORD_EFFET::Update`; it keeps
    // a trail from being restarted on each update of the same swing.
    std::array<bool, kPartyMembers> dat_bse{};
    // The memory the effect models load into.
    mgCStack stack;
};
EffectState& S() { return engine::Immortal<EffectState>(); }

kxCScene* MainScene() {
    const Link<kxCScene> scene = kx_main::GetActiveScene();
    return scene ? scene.get() : nullptr;
}

// A character loaded from an entry of an effect pack; null without the entry.
Ref<CCharacter2> LoadEntry(const FileBytePtr& pack, std::string_view entry, mgCStack& stack, bool outline) {
    // A missing pack and a missing entry both end in null, which the builders store as it is; the
    // later functions test for it.
    if (pack.isNull()) return nullptr;
    const FileBytePtr data = file::GetPackFile(pack, entry);
    if (data.isNull()) return nullptr;
    const auto chara = MakeRef<CCharacter2>();
    chara->Initialize(1);
    chara->LoadChrFile(btl_cmn::RequestLoad(data, std::string(mloop::chara_build_cfgname), stack, outline));
    return chara;
}

// With `init` set the reference is only dropped and `DeleteChara` is not called; otherwise the
// model is deleted first. A null reference is fine either way.
void Delete(Ref<CCharacter2>& chara, bool init) {
    if (chara && !init) chara->DeleteChara();
    chara = nullptr;
}

// Sets the whole pose from the record before drawing, so nothing carries over from the previous
// draw. `DrawDeadHit` depends on this, since it draws one model several times at different places
// and motion rates.
void Place(CCharacter2& chara, const CBTL_EFFECT_BASE& record) {
    chara.SetPosition(record.m_pos);
    chara.SetScale(record.m_scale);
    chara.SetRotation(record.m_rot);
    chara.SetNowMotionRate(record.mot_rate);
    chara.StepMotion(1.0f);
    chara.DrawStep(1.0f);
    chara.DrawDirect();
}

Vec3 EntryObjectPosition(const CCharacter2& chara) {
    Vec3 p{};
    chara.GetEntryObjectPos(0, p);
    return p;
}

// Uses `SpellEffect` unchecked, so the caller must have made sure that it exists.
void SpellOff() {
    EffectState& s = S();
    s.SpellEffect->DeleteRefFrame();
    s.SpellEffect->SetPosition(kSpellParking);
    s.SpellEffect_WaitCnt = -1;
    s.SpellEffectDrawFlag = false;
}

int ConsoleRandom() { return Conversion::rand(); }

}  // namespace

// ---- The pre-battle build steps ----

void BuildBattleEffect(kxCScene& /*scene*/, int piece, const FileBytePtr& pack) {
    // The pieces are meant to run in ascending order. Piece 0 resets and sizes the effect memory,
    // which pieces 1 and 2 load into, and piece 3 makes the death records only if piece 2 has
    // loaded both death models.
    EffectState& s = S();
    if (piece == 0) {
        s.stack.Init();
        s.stack.SetBuffer(kEffectMemory);
        BattleSpellBuild(s.stack, 0, pack);
        // The freshly built spell effect is parked and switched off here, so it does not show
        // before the first spell.
        if (kxCScene* const main = MainScene()) BattleSpellEffectSetFlag(*main, false, -1);
    } else if (piece == 1) {
        btl_ext_func::SetBtlHitTexture(pack, &s.stack);
        BuildDeadHitEffect(pack, s.stack, 0);
    } else if (piece == 2) {
        // The death models are read only if at least one enabled combatant of side 1 has motion
        // parameters, because `BtlDeadEffectOn` needs those parameters to start an effect. Without
        // such a combatant piece 3 makes no records, and death effects stay off for the battle.
        bool any = false;
        for (const BTL_CHARA_INFO& chara : kx_battle::btlChrMan().battle_chara)
            any = any || (chara.IsEnable() && chara.IsSide() == 1 && chara.act_param);
        if (any) BuildDeadEffectSrc(pack, s.stack, 0);
    } else if (piece == 3) {
        BuildDeadEffect(&s.stack);
    }
}

// ---- Pops ----

void InitDamageScore(mgCStack* stack) {
    // The stack only selects the direction: non-null creates the pop manager, null releases and
    // destroys it. Creating twice keeps the first manager, and destroying without one does
    // nothing.
    EffectState& s = S();
    if (stack) {
        if (s.dmgPopManager) return;
        s.dmgPopManager = BattleDamagePop::Instantiate(kPopObject);
        Debug::Assert(s.dmgPopManager != nullptr, "Pop manager not Created!");
        if (s.dmgPopManager) s.dmgPopManager->LoadData();
        return;
    }
    if (!s.dmgPopManager) return;
    s.dmgPopManager->ReleaseData();
    s.dmgPopManager->Destroy();
    s.dmgPopManager = nullptr;
}

void InitHitPointScore() {
    if (S().dmgPopManager) S().dmgPopManager->InitHitPointScore();
}

void ResetDamageScore() {
    if (S().dmgPopManager) S().dmgPopManager->ResetDamageScore();
}

// Without a manager the pops count as finished, so code waiting for them goes on at once.
bool KXHitPointScoreCheckEnd() { return !S().dmgPopManager || S().dmgPopManager->KXHitPointScoreCheckEnd(); }

void KXDamageScoreSet(kxCScene& scene, int chr_id, int vol, int attr) {
    const Ref<CCharacter2> chara = scene.GetCharacter(chr_id);
    if (!S().dmgPopManager || !chara) return;
    S().dmgPopManager->KXDamageScoreSet(chara->GetPosition(), chr_id, vol, attr);
}

void KXHitPointScoreDraw(kxCScene& scene, int chr_id, int vol, int dmg, int type) {
    const Ref<CCharacter2> chara = scene.GetCharacter(chr_id);
    if (!S().dmgPopManager || !chara) return;
    S().dmgPopManager->KXHitPointScoreDraw(HitPointScorePosition(*chara), chr_id, vol, dmg, type);
}

// Only y is raised, by 1.25 times the body height: a character of height 8 standing at y 0 gets
// its counter at y 10.
Vec3 HitPointScorePosition(const CCharacter2& chara) {
    return chara.GetPosition() + Vec3(0.0f, kHitPointRaise * chara.GetHeight(), 0.0f);
}

// ---- Death effects ----

void BuildDeadEffectSrc(const FileBytePtr& data_address, mgCStack& stack, int texbk) {
    EffectState& s = S();
    s.BtlDeadEffectTexBk = texbk;
    // The result is stored before it is tested, so a failed load leaves null in the state, and
    // `BuildDeadEffect` then refuses to make the records.
    if ((s.BtlDeadEffect[0] = LoadEntry(data_address, "monsini2.chr", stack, true)))
        s.BtlDeadEffect[0]->SetMotion("立ち", kPlayOnce);
    if ((s.BtlDeadEffect_small = LoadEntry(data_address, "monsini2_s.chr", stack, true)))
        s.BtlDeadEffect_small->SetMotion("立ち", kPlayOnce);
}

void BuildDeadEffect(mgCStack* stack) {
    EffectState& s = S();
    // Both the normal and the small model are required, because `BtlDeadEffectOn` may pick either
    // one and uses it without a check.
    if (!stack || !s.BtlDeadEffect[0] || !s.BtlDeadEffect_small) return;
    s.BtlDeadInfo.emplace();
    for (CBTL_EFFECT_DEAD& record : *s.BtlDeadInfo) record.scene_id = -1;
}

// Counts the effects running now, not the records in total; `BtlDeadEffectOn` uses the number to
// decide when to switch to the small model.
int IsDrawDeadEffect() {
    const EffectState& s = S();
    if (!s.BtlDeadInfo) return 0;
    return static_cast<int>(std::ranges::count_if(*s.BtlDeadInfo, [](const CBTL_EFFECT_DEAD& r) { return r.flag; }));
}

void BtlDeadEffectOn(kxCScene& scene, int scene_id, int set_type, bool /*zmask_on*/) {
    EffectState& s = S();
    if (!s.BtlDeadInfo) return;
    for (CBTL_EFFECT_DEAD& record : *s.BtlDeadInfo) {
        // A record is free only with its flag off and no model in it. One whose effect has ended
        // still holds its model and is passed over, until `InitBtlDeadEffect` drops the records.
        if (record.flag || record.base_chara) continue;
        const Ref<CCharacter2> dying = scene.GetCharacter(scene_id);
        const BTL_CHARA_INFO* const combatant = kx_battle::btlChrMan().GetCharaInfoPtrScene(scene_id);
        if (!dying || !combatant) continue;
        const BTL_MOTION_PARAM* const param = combatant->act_param;
        // A combatant without motion parameters, or with the death effect turned off in them,
        // returns before anything is changed: no record is taken, and this function does not start
        // a fade.
        if (!param || param->use_dead_effect == 0) return;
        record.flag = true;
        record.scene_id = static_cast<int16_t>(scene_id);
        record.m_pos = EntryObjectPosition(*dying);
        record.m_pos.y = kDeadEffectY;
        record.m_rot = dying->GetRotation();
        Vec3 camera{};
        scene.GetActiveCameraPos(camera);
        // Turns the effect about y to face the camera as it stands now; it does not follow later
        // camera moves. A camera straight along +z from the effect gives 0, one straight along +x
        // gives a quarter turn. The x and z rotation stay those of the monster.
        record.m_rot.y = mg_calc::mgAngleLimit(std::atan2(camera.x - record.m_pos.x, camera.z - record.m_pos.z));
        record.mot_rate = 0.0f;
        record.m_scale = Vec3{param->dead_scale};
        dying->SetFadeOutStep(0.05f);
        dying->SetDrawOffFlag(1);
        // The flag of this record is already set, so the count includes it. If
        // `AUTO_SMALL_EFFECT_CHK` were 3, the third effect running at once would be the first to
        // turn small. Setting the flag after this line would shift that by one.
        const bool small =
            set_type == static_cast<int>(BTLEFF_DEAD::SMALL) || IsDrawDeadEffect() >= AUTO_SMALL_EFFECT_CHK;
        const Ref<CCharacter2>& source = small ? s.BtlDeadEffect_small : s.BtlDeadEffect[0];
        // Each record gets a copy of its own, so several deaths can be at different points of the
        // motion at once.
        record.base_chara = MakeRef<CCharacter2>();
        record.base_chara->Initialize(1);
        source->Copy(*record.base_chara, nullptr);
        record.base_chara->SetMotion("立ち", kPlayOnce);
        snd_mngr::sndSePlay(kx_battle::btlMainInfo().BasicSndID, kSeDeath, snd_mngr::sndGetVoiceID());
        return;
    }
}

void DrawBtlDeadEffect() {
    EffectState& s = S();
    if (!s.BtlDeadInfo || IsDrawDeadEffect() == 0) return;
    for (CBTL_EFFECT_DEAD& record : *s.BtlDeadInfo) {
        if (!record.flag || !record.base_chara) continue;
        // The motion advances here, in the draw call, so a frame that is not drawn does not move
        // it on. The cap at 1 makes the last pose exact, and the flag is cleared only after that
        // pose has been drawn.
        record.mot_rate = std::min(record.mot_rate + kDeadRateStep, 1.0f);
        Place(*record.base_chara, record);
        if (record.mot_rate >= 1.0f) {
            record.flag = false;
            record.scene_id = -1;
        }
    }
}

// Drops the source models, the copies in the records and then the records themselves.
// `BuildDeadEffectSrc` and `BuildDeadEffect` must both run again before another death effect can
// start.
void InitBtlDeadEffect(bool init) {
    EffectState& s = S();
    for (Ref<CCharacter2>& source : s.BtlDeadEffect) Delete(source, init);
    Delete(s.BtlDeadEffect_small, init);
    s.BtlDeadEffectTexBk = -1;
    if (!s.BtlDeadInfo) return;
    for (CBTL_EFFECT_DEAD& record : *s.BtlDeadInfo) Delete(record.base_chara, init);
    s.BtlDeadInfo.reset();
}

void DrawBtlDeadBlurEffect() {}

// ---- The finishing-blow hit ----

void BuildDeadHitEffect(const FileBytePtr& pack_data, mgCStack& arg_stack, int /*texb_no*/) {
    EffectState& s = S();
    if ((s.BtlDeadHitEffectChara = LoadEntry(pack_data, "todome_hit.chr", arg_stack, false)))
        s.BtlDeadHitEffectChara->SetMotion("ダメージ", kPlayOnce);
    // Unlike the death effects, the records hold no models: all hits share
    // `BtlDeadHitEffectChara`, which is posed anew for each record.
    s.BtlDeadHitInfo.emplace();
}

void DeadHitEffectOn(kxCScene& scene, int /*src_id*/, int target_id) {
    EffectState& s = S();
    // The party has scene ids 0 to 3 and its weapons 8, 11, 14 and 17 (`3 * member + 8`), all
    // below the limit of 20, so a hit on them leaves `target` null.
    const Ref<CCharacter2> target = target_id >= kHitSceneFirst ? scene.GetCharacter(target_id) : nullptr;
    if (!s.BtlDeadHitInfo || !target) return;
    // The first idle record is taken. If all are running, the new hit is dropped and no running
    // one is cut short.
    for (CBTL_EFFECT_BASE& record : *s.BtlDeadHitInfo) {
        if (record.flag) continue;
        record.m_pos = EntryObjectPosition(*target);
        record.m_rot = target->GetRotation();
        record.mot_rate = 0.0f;
        record.flag = true;
        record.m_scale = Vec3{1.0f};
        return;
    }
}

// Only advances the hits; it does not end them. `DrawDeadHit` clears the flag after drawing at
// rate 1, so a hit that reaches 1 here is still shown once in its final pose.
void StepDeadHit() {
    EffectState& s = S();
    if (!s.BtlDeadHitInfo) return;
    for (CBTL_EFFECT_BASE& record : *s.BtlDeadHitInfo)
        if (record.flag) record.mot_rate = std::min(record.mot_rate + kHitRateStep, 1.0f);
}

void DrawDeadHit() {
    EffectState& s = S();
    if (!s.BtlDeadHitEffectChara || !s.BtlDeadHitInfo) return;
    for (CBTL_EFFECT_BASE& record : *s.BtlDeadHitInfo) {
        if (!record.flag) continue;
        Place(*s.BtlDeadHitEffectChara, record);
        if (record.mot_rate >= 1.0f) record.flag = false;
    }
}

void InitDeadHitEffect(bool init) {
    EffectState& s = S();
    Delete(s.BtlDeadHitEffectChara, init);
    s.BtlDeadHitInfo.reset();
}

// ---- The spell effect ----

void BattleSpellBuild(mgCStack& stack, int /*texb_no*/, const FileBytePtr& data) {
    EffectState& s = S();
    s.SpellEffect = MakeRef<CCharacter2>();
    const FileBytePtr entry = data.isNull() ? FileBytePtr{} : file::GetPackFile(data, "magic_aria.chr");
    if (entry.isNull()) return;  // made but not loaded: it shows nothing
    s.SpellEffect->Initialize(1);
    s.SpellEffect->LoadChrFile(btl_cmn::RequestLoad(entry, std::string(mloop::chara_build_cfgname), stack, true));
}

void BattleSpellEffectSetFlag(kxCScene& scene, bool flag, int unit_id) {
    EffectState& s = S();
    if (!s.SpellEffect) return;
    // Switches the effect off in every case first, so a call for a new caster restarts it from the
    // beginning, and a call with an unusable member leaves it parked.
    SpellOff();
    if (!flag) return;
    const Ref<CCharacter2> member = unit_id >= 0 && unit_id < kPartyMembers ? scene.GetCharacter(unit_id) : nullptr;
    if (!member || !member->GetTopFrame()) return;
    s.SpellEffect->SetPosition(0.0f, 0.0f, 0.0f);
    s.SpellEffect->SetRotation(0.0f, 0.0f, 0.0f);
    s.SpellEffect->SetScale(1.0f, 1.0f, 1.0f);
    // The world position of the member's top frame is the starting value; if the member has a
    // combatant record, it goes through `GetBasePosAtk` before it is used.
    Vec3 position = member->GetTopFrame()->GetWorldPosition0();
    const Vec3 rotation = member->GetRotation();
    if (const BTL_CHARA_INFO* const combatant = kx_battle::btlChrMan().GetCharaInfoPtrScene(unit_id))
        combatant->GetBasePosAtk(position);
    s.SpellEffect->SetPosition(position);
    s.SpellEffect->SetRotation(rotation);
    s.SpellEffect_WaitCnt = 1;
    s.SpellEffect->ResetMotion();
    s.SpellEffectDrawFlag = true;
    snd_mngr::sndSePlay(kx_battle::btlMainInfo().BasicBtlSndID, kSeSpell, 0);
}

void BattleSpellEffectStep() {
    EffectState& s = S();
    if (!s.SpellEffect) return;
    // The count set to 1 by `BattleSpellEffectSetFlag` drops to 0 on the first step, which starts
    // the motion and, through the next line, also steps it. The second step takes it to -1, where
    // it stays, so the motion is started once per cast.
    if (s.SpellEffect_WaitCnt >= 0 && --s.SpellEffect_WaitCnt == 0) s.SpellEffect->SetMotion("攻撃２", kPlayOnce);
    if (s.SpellEffect_WaitCnt < 1 && s.SpellEffectDrawFlag) s.SpellEffect->Step(1.0f);
}

void BattleSpellEffcetDraw() {
    EffectState& s = S();
    // Nothing is drawn between arming and the first step, when the motion has not been started
    // yet.
    if (!s.SpellEffect || s.SpellEffect_WaitCnt > 0 || !s.SpellEffectDrawFlag) return;
    s.SpellEffect->DrawStep(1.0f);
    s.SpellEffect->DrawDirect();
    // The end is tested after drawing, so the last pose is still shown before the effect is parked
    // and switched off.
    if (!s.SpellEffect->CheckMotionEnd()) return;
    s.SpellEffect->DeleteRefFrame();
    s.SpellEffect->ResetMotion();
    s.SpellEffect->SetPosition(kSpellParking);
    s.SpellEffectDrawFlag = false;
}

void BattleSpellEffectInit(bool init) {
    EffectState& s = S();
    Delete(s.SpellEffect, init);
    s.SpellEffectDrawFlag = false;
}

// ---- Wings ----

std::array<WING_SHAKE_INFO, WING_SHAKE_INFO_NUM>& wing_shake_info() { return S().wing_shake_info; }

void InitCharaWing() {
    for (WING_SHAKE_INFO& info : S().wing_shake_info) info.flag = false;
}

// The pointer leads into a constant table that lasts as long as the program, so wing records can
// keep it. Null means the unit has no wings to move.
const MONSTER_WING_INFO* SearchEnemyWingInfo(int unit_id) {
    for (const MONSTER_WING_INFO& info : kEnemyWingInfo)
        if (info.unit_id == unit_id) return &info;
    return nullptr;
}

WING_SHAKE_INFO* SpaceWingShakeInfo() {
    for (WING_SHAKE_INFO& info : S().wing_shake_info)
        if (!info.flag) return &info;
    return nullptr;
}

// Only adds records and does not clear old ones: listing a monster twice without `InitCharaWing`
// in between takes a second record for it. Null entries and units without a wing row are skipped
// and use up no record; when all records are taken, further monsters stay unanimated.
void EnterCharaWingInfo(kxCScene& /*scene*/, std::span<BTL_CHARA_INFO* const> btl_chr_info, int chara_num) {
    chara_num = std::clamp(chara_num, 0, engine::Count(btl_chr_info));
    for (int i = 0; i < chara_num; ++i) {
        const BTL_CHARA_INFO* const chara = btl_chr_info[static_cast<size_t>(i)];
        WING_SHAKE_INFO* const free = SpaceWingShakeInfo();
        const MONSTER_WING_INFO* const wing = chara ? SearchEnemyWingInfo(chara->unit_id) : nullptr;
        if (!free || !wing) continue;
        free->scene_id = chara->scene_id;
        free->monster_id = chara->unit_id;
        free->rot_ang = 0.0f;
        free->flag = true;
        free->pWingInfo = wing;
    }
}

void StepCharaWing(kxCScene& scene) {
    for (WING_SHAKE_INFO& info : S().wing_shake_info) {
        if (!info.flag || !info.pWingInfo) continue;
        const Ref<CCharacter2> chara = scene.GetCharacter(info.scene_id);
        if (!chara || !scene.IsActive(SCNID::CHARA, info.scene_id) || !chara->GetTopFrame()) continue;
        const MONSTER_WING_INFO& wing = *info.pWingInfo;
        const float lm = wing.wing_lm;
        // `rot_ang` runs round a cycle of twice `wing_lm` and is folded into a triangle wave from
        // 0 to `wing_lm` and back, then shifted by `center_zurashi`. With a `wing_lm` of 20
        // degrees and a random value of 0.5 each step adds 17 degrees: the angle goes 17, 34, 51 -
        // 40 = 11, and the folded value 17, 6, 11. The random part keeps the beat from being
        // regular.
        const float A = info.rot_ang + lm * (0.8f + 0.1f * mg_calc::mgRnd());
        const float a = A >= 2.0f * lm ? A - 2.0f * lm : A;
        info.rot_ang = a;
        const float v = (a < lm ? a : 2.0f * lm - a) + wing.center_zurashi;
        // Queues the turn on the stage character as a late-update step instead of writing it into
        // the frame. A model that lacks the named frame, or has no stage character, is left as it
        // is.
        const auto turn = [&](const char* name, Vec3 rotation) {
            const Ref<mgCFrame> frame = chara->GetTopFrame()->SearchFrame(name);
            if (!frame || !chara->stageCharacter) return;
            chara->stageCharacter->AddLateUpdateProc(
                MakeRef<StageCharacter::NodeRotationProc>(frame, rotation.x, rotation.y, rotation.z));
        };
        // Left and right wings turn about y with opposite signs to mirror each other. In type 1
        // two further joints turn about z by 0.7 of the angle, with the same sign: 10 degrees at
        // the first joints gives 7 there.
        if (wing.calc_type == 0) {
            for (const char* name : kWingsType0Right) turn(name, {0.0f, v, 0.0f});
            for (const char* name : kWingsType0Left) turn(name, {0.0f, -v, 0.0f});
        } else if (wing.calc_type == 1) {
            turn("jnt31_1", {0.0f, v, 0.0f});
            turn("jnt33_1", {0.0f, 0.0f, 0.7f * v});
            turn("jnt16_1", {0.0f, -v, 0.0f});
            turn("jnt21_1", {0.0f, 0.0f, 0.7f * v});
        }
    }
}

// ---- Sword trails ----

void InitializeSwordEffect() {
    // Dropping the texture also turns off `StepSwordEffect` and `DrawSwordEffect`, which both test
    // it first.
    S().sword_tex = nullptr;
    for (Ref<CSWordAfterEffect>& trail : S().sw_effect2) trail = nullptr;
}

// Replaces all trails with new ones, so trails still running are lost. Without a stack or texture
// the present trails stay as they are.
void AssignSwordEffect(mgCStack* stack, Ref<mgCTexture> tex) {
    EffectState& s = S();
    if (!stack || !tex) return;
    s.sword_tex = tex;
    for (int i = 0; i < SW_EFFECT_NUM; ++i) {
        auto trail = MakeRef<CSWordAfterEffect>();
        trail->Initialize(*stack, 8, 8);
        const TrailRect& rect = kTrailRects[i];
        trail->SetTexture(tex->block, tex, rect.u, rect.v, rect.w, rect.h);
        s.sw_effect2[static_cast<size_t>(i)] = trail;
    }
}

void StartSwordEffect(int scene_id, Ref<mgCFrame> fr1, Ref<mgCFrame> fr2, int len, int frm_time, int deray) {
    // `scene_id` is also the index of the trail, so it must lie below `SW_EFFECT_NUM`. A weapon
    // model without the blade frames passes null here, and no trail starts.
    if (!fr1 || !fr2 || scene_id < 0 || scene_id >= SW_EFFECT_NUM) return;
    if (const Ref<CSWordAfterEffect>& trail = S().sw_effect2[static_cast<size_t>(scene_id)])
        trail->StartEffect(fr1, fr2, len, frm_time, deray);
}

void StepSwordEffect() {
    if (!S().sword_tex) return;
    for (const Ref<CSWordAfterEffect>& trail : S().sw_effect2)
        if (trail) trail->Step();
}

void DrawSwordEffect() {
    if (!S().sword_tex) return;
    bool any = false;
    // One visible trail is enough to build and draw all of them; the early return only saves the
    // work when none is visible.
    for (const Ref<CSWordAfterEffect>& trail : S().sw_effect2) any = any || (trail && trail->IsDraw());
    if (!any) return;
    for (const Ref<CSWordAfterEffect>& trail : S().sw_effect2) {
        if (!trail) continue;
        trail->CreatPointList();
        trail->Draw();
    }
}

// Writes a Catmull-Rom curve through `num_point` points kept in a ring that starts at `now` and
// has `max` places; returns how many points were written. With `num_inter` 5, `v` is 0.25 and each
// segment writes t = 0, 0.25 and 0.5, so 4 points make 3 segments and 9 results. A `num_inter` of
// 2 or less, or fewer than 3 points, gives 0.
int CreatSmoothPassSW(std::span<Vec3> out_vec, std::span<const Vec3> point, int num_point, int num_inter, int now,
                      int max) {
    num_point = std::min(num_point, engine::Count(point));
    if (num_point < 3 || max < 1 || num_inter < 2) return 0;
    // Maps a position along the curve to its place in the ring: with `now` 6 and `max` 8, position
    // 3 is 9, which wraps to 1. The last step keeps the index inside `point` when `max` is larger
    // than the span.
    const auto wrap = [&](int index) {
        index += now;
        index = engine::Remainder(index, max);
        if (index < 0) index += max;
        return std::min(index, engine::Count(point) - 1);
    };
    // Rows of the basis.
    constexpr float B[4][4] = {
        {-0.5f, 1.0f, -0.5f, 0.0f}, {1.5f, -2.5f, 0.0f, 1.0f}, {-1.5f, 2.0f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f, 0.0f}};
    const float v = 1.0f / static_cast<float>(num_inter - 1);
    if (1.0f - v <= 0.0f) return 0;
    int written = 0;
    for (int seg = 0; seg <= num_point - 2; ++seg) {
        std::array<int, 4> idx{seg - 1, seg, seg + 1, seg + 2};
        // The first and last segments lack an outer neighbour and use their own end point twice.
        // With at least 3 points these are different segments, so the two cases do not overwrite
        // each other.
        if (seg == 0) idx = {0, 0, 1, 2};
        if (seg == num_point - 2) idx = {seg - 1, seg, seg + 1, seg + 1};
        std::array<Vec3, 4> G;
        for (size_t c = 0; c < 4; ++c) G[c] = point[static_cast<size_t>(wrap(idx[c]))];
        // G·B: a weight per control point for each power of t.
        std::array<Vec3, 4> GB{};
        for (size_t power = 0; power < 4; ++power)
            for (size_t c = 0; c < 4; ++c) GB[power] += G[c] * B[c][power];
        for (float t = 0.0f;;) {
            // A full output ends the curve early with the count so far, instead of writing past
            // the span.
            if (written >= engine::Count(out_vec)) return written;
            out_vec[static_cast<size_t>(written++)] = GB[0] * (t * t * t) + GB[1] * (t * t) + GB[2] * t + GB[3];
            t += v;
            if (!(t < 1.0f - v)) break;
        }
    }
    return written;
}

// ---- Point lights and small utilities ----

KX_CHARA_POINT_LIGHT_INFO SearchBtlCharaPLightInfo(int unit_id) {
    if (unit_id < 0) return KX_CHARA_POINT_LIGHT_INFO::Null;
    for (const PointLight& light : kPointLights)
        if (light.unit_id == unit_id) return {light.unit_id, light.dist, light.color};
    return KX_CHARA_POINT_LIGHT_INFO::Null;
}

// A random number of 0 gives -0.5 and one of 32767 gives 0.5.
float BattleRnd2() { return static_cast<float>(ConsoleRandom()) / 32767.0f - 0.5f; }

// A `mother` below 1 yields 0, which also avoids a remainder by zero. For `mother` 6, a random
// number of 15 gives 3.
int BattleRndI(int mother) { return mother >= 1 ? engine::Remainder(ConsoleRandom(), mother) : 0; }

float BattleRndF(float mother) { return mg_calc::mgRnd() * mother; }

// Party ids stay as they are, and ids from `SCN_ENEMY_OFFSET_NO` up are moved down by 120.
// Everything else, such as a negative id, has no data id and gives -1.
int convert_sceneid_to_dataid(int scene_id) {
    if (scene_id >= 0 && scene_id <= 3) return scene_id;
    if (scene_id >= SCN_ENEMY_OFFSET_NO) return scene_id - 120;
    return -1;
}

}  // namespace kx::kx_btleffect

namespace kx {

std::array<bool, 4>& BTL_SWORD_EFFET::dat_bse() { return kx_btleffect::S().dat_bse; }

// Starts a member's trail when his current motion passes a trigger's `str` with the right weapon
// type. For the first trigger, a position of 0.5 does nothing and 0.66 starts the trail, since it
// is past 0.657. Later updates still match but find `dat_bse` set, so the trail is not restarted;
// once no trigger matches, the mark is cleared and the next swing can start one.
void BTL_SWORD_EFFET::Update(kxCScene& scene) {
    for (int member = 0; member < kx_btleffect::kPartyMembers; ++member) {
        const Ref<CCharacter2> chara = scene.GetCharacter(member);
        const Ref<CCharacter2> weapon = scene.GetCharacter(3 * member + 8);
        if (!chara || !weapon || !weapon->GetTopFrame()) continue;
        const float position = chara->GetNowFrameWait();
        const int kind = kx_main::SaveData().UserData.CheckSwordType(member);
        const std::optional<std::string> motion = chara->GetNowMotionName();
        if (!motion) continue;
        if (btl_pcinfo::btlPCInfo()[static_cast<size_t>(member)].GetCoffinState() < 1) return;
        const std::span<const BTL_SWORD_EFFET> triggers =
            member == 0 ? std::span<const BTL_SWORD_EFFET>(kx_btleffect::kSwordMember0)
                        : std::span<const BTL_SWORD_EFFET>{};
        bool matched = false;
        for (const BTL_SWORD_EFFET& trigger : triggers) {
            if (trigger.type != kind || trigger.name != *motion || position < trigger.str) continue;
            matched = true;
            // The trigger's `len` goes in as the `frm_time` of `StartSwordEffect`, while the
            // trail's `len` comes from `kSwordTrailLength`; the two are easily mixed up.
            if (!dat_bse()[static_cast<size_t>(member)])
                kx_btleffect::StartSwordEffect(member, weapon->GetTopFrame()->SearchFrame("ken01"),
                                               weapon->GetTopFrame()->SearchFrame("ken00"),
                                               kx_btleffect::kSwordTrailLength[member], trigger.len, 0);
            break;
        }
        dat_bse()[static_cast<size_t>(member)] = matched;
    }
}

}  // namespace kx
