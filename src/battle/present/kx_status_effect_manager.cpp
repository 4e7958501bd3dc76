/*
 * Shows a looping model for the status ailment of each bound combatant. The manager maps scene ids
 * to slots, ChooseEffect turns a status word into one effect type, and the slot's effect object
 * holds the type, visibility and fade. Bind an id with EnterEffectInfo before using the calls that
 * take a scene id, and raise the draw flag separately, since choosing a type does not show it.
 * Step starts the motion and moves the model; Draw only renders what Step prepared.
 */
#include "battle/present/kx_status_effect_manager.hpp"

#include "app/mloop_sub.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/ai/action_def.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "chara/character2.hpp"
#include "port/frame/mg_frame.hpp"

// The status effects over the combatants: a looping model per slot that follows its character and fades out.
namespace kx {
namespace {

namespace sub = action_substatus;
using namespace ai_param;

/// The motion of each effect, by `STATUS_EFF`.
constexpr std::array<std::string_view, static_cast<size_t>(STATUS_EFF::NUM)> kMotions{"",     "どく",     "ねむり",
                                                                                      "まひ", "こんらん", "うっとり"};

/// The slot's copy of the effect model, made from entry 0 the first time.
Ref<CCharacter2> SlotModel(int slot) {
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    // The slot is checked against the battle's model array, whose size is set apart from the
    // manager's slot count.
    if (!engine::HasIndex(info.chr_badstatus, slot)) return nullptr;
    const auto i = static_cast<size_t>(slot);
    Ref<CCharacter2>& entry = info.chr_badstatus[i];
    if (!info.flg_badstatus[i] && entry && info.chr_badstatus[0]) {
        info.flg_badstatus[i] = true;
        info.chr_badstatus[0]->Copy(*entry, &info.stack_cmn_eff);
    }
    return info.flg_badstatus[i] ? entry : nullptr;
}

/// Scene character 0 is the measure of every effect's size; without it, or flat, sizes count as they are.
float ReferenceWidth(kxCScene& scene) {
    const Ref<CCharacter2> first = scene.GetCharacter(0);
    return first && first->GetWidth() != 0.0f ? first->GetWidth() : 1.0f;
}

}  // namespace

// ---- One effect ----

void CKXStatusEffect::Initialize() {
    m_type = m_useType = STATUS_EFF::NONE;
    m_drawflag = false;
    m_fadeflag = 0;
    m_alpha = kOpaque;
    InitEffectParam();
}

void CKXStatusEffect::SetInfo(STATUS_EFF type) {
    // Clearing m_useType makes the next step see a changed type, so the motion restarts even when
    // the same type is set again. A fade in progress is cancelled, but a draw flag that a finished
    // fade has cleared stays cleared.
    m_type = type;
    InitEffectParam();
    m_useType = STATUS_EFF::NONE;
    m_alpha = kOpaque;
    m_fadeflag = 0;
}

void CKXStatusEffect::InitEffectParam() { m_param.fill({}); }

void CKXStatusEffect::Step(kxCScene& scene, int scene_id, int slot) {
    if (!IsDraw()) return;
    const Ref<CCharacter2> chara = scene_id >= 0 ? scene.GetCharacter(scene_id) : nullptr;
    // Leaving here also holds the fade: alpha does not fall while the character or its top frame
    // is missing.
    if (!chara || !chara->GetTopFrame()) return;
    const Vec3 base = chara->GetTopFrame()->GetWorldPosition0();
    const Vec3 rot = chara->GetRotation();
    if (m_fadeflag != 0) {
        m_alpha -= kFadeStep;
        // From 128 in steps of 14, nine steps leave 2 and the tenth goes below zero. That step
        // clamps alpha to 0 and hides the effect, so later steps return at the top.
        if (m_alpha < 0.0f) {
            m_alpha = 0.0f;
            m_drawflag = false;
            m_fadeflag = 0;
        }
    }
    const Ref<CCharacter2> model = SlotModel(slot);
    if (!model) return;
    // Runs once per SetInfo. It comes after the model check, so if there is no model yet m_useType
    // stays behind and the start is tried again next frame.
    if (m_type != m_useType) {
        model->Enable();
        model->ResetMotion();
        // The type is the index into kMotions, so the table must keep the order of STATUS_EFF.
        model->SetMotion(kMotions[static_cast<size_t>(m_type)], MTN::NO_INT);
        m_useType = m_type;
    }
    const float raise = btl_ext_func::GetBtlChrHeight(scene, scene_id) + btl_ext_func::GetBtlChrFly(scene_id);
    Vec3 pos = chara->GetPosition();
    float scale = 1.0f;
    switch (m_type) {
        case STATUS_EFF::POISON:
        case STATUS_EFF::SLEEP:
            chara->GetEntryObjectPos(1, pos);
            pos.y += raise;
            break;
        case STATUS_EFF::CONFUSE:
        case STATUS_EFF::UTTORI:
            pos = base;
            // The position is put back to the top frame's when the lookup answers 0, so the raise
            // below starts from a known point.
            if (chara->GetEntryObjectPos(1, pos) == 0) pos = base;
            pos.y += raise;
            break;
        // Paralysis lands here, since IsDraw has already ruled out NONE. It uses entry object 0,
        // takes no raise and is the one type scaled to the character.
        default: {
            chara->GetEntryObjectPos(0, pos);
            const float w = chara->GetWidth(), w0 = ReferenceWidth(scene);
            // Up to the reference width the scale is proportional; beyond it, growth is a third as
            // fast. With a reference of 20, a width of 10 gives 0.5 and a width of 50 gives 1 + 30
            // / 60 = 1.5. Both formulas give 1 at the reference width, so there is no jump.
            scale = w <= w0 ? w / w0 : 1.0f + (w - w0) / (3.0f * w0);
            break;
        }
    }
    model->SetPosition(pos);
    model->SetRotation(rot);
    model->SetScale(scale, scale, scale);
    model->SetCharaAlpha(m_alpha / kOpaque);
    model->Step(mloop_sub::GetStepRateByFrameRate());
    model->DrawStep(1.0f);
}

// Does not test IsDraw itself; the manager does so before calling. The copied flag is read
// directly so that drawing never creates a model.
void CKXStatusEffect::Draw(kxCScene& scene, int scene_id, int slot) {
    if (scene_id < 0 || !scene.GetCharacter(scene_id)) return;
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    if (!engine::HasIndex(info.chr_badstatus, slot) || !info.flg_badstatus[static_cast<size_t>(slot)]) return;
    if (const Ref<CCharacter2>& model = info.chr_badstatus[static_cast<size_t>(slot)]) model->DrawDirect();
}

// ---- The manager ----

void CKXStatusEffectManager::Initialize() {
    for (CKXStatusEffect& effect : m_param) effect.Initialize();
    m_param_scene_id.fill(-1);
}

void CKXStatusEffectManager::Release() {
    // Because the bindings stay, EnterEffectInfo still answers 1 for an id bound before the
    // release. Initialize is what frees the slots.
    for (CKXStatusEffect& effect : m_param) effect.Initialize();
}

int CKXStatusEffectManager::EnterEffectInfo(int scene_id) {
    // The search comes first so that an id never takes two slots. A result of 0 covers both a new
    // binding and a full table; convert_scene_to_dataid tells them apart.
    if (convert_scene_to_dataid(scene_id) >= 0) return 1;
    for (int& bound : m_param_scene_id) {
        if (bound >= 0) continue;
        bound = scene_id;
        break;
    }
    return 0;
}

void CKXStatusEffectManager::DeleteEffectInfo(int scene_id) {
    const int slot = convert_scene_to_dataid(scene_id);
    if (slot >= 0) m_param_scene_id[static_cast<size_t>(slot)] = -1;
}

int CKXStatusEffectManager::convert_scene_to_dataid(int scene_id) const {
    // Without this, an id of -1 would match the first free slot.
    if (scene_id < 0) return -1;
    for (int i = 0; i < kSlots; ++i)
        if (m_param_scene_id[static_cast<size_t>(i)] == scene_id) return i;
    return -1;
}

void CKXStatusEffectManager::SetStatusEffectScene(int scene_id, int64_t status, int sub_status) {
    const int slot = convert_scene_to_dataid(scene_id);
    if (slot >= 0) SetStatusEffect(slot, status, sub_status);
}

void CKXStatusEffectManager::SetDrawFlagScene(int scene_id, bool flag) {
    const int slot = convert_scene_to_dataid(scene_id);
    if (slot >= 0) SetDrawFlag(slot, flag);
}

void CKXStatusEffectManager::FadeOffScene(int scene_id) {
    const int slot = convert_scene_to_dataid(scene_id);
    if (slot >= 0) FadeOff(slot);
}

void CKXStatusEffectManager::SetEffectInfo(int slot, STATUS_EFF type) {
    if (engine::HasIndex(m_param, slot)) m_param[static_cast<size_t>(slot)].SetInfo(type);
}

void CKXStatusEffectManager::SetDrawFlag(int slot, bool flag) {
    if (engine::HasIndex(m_param, slot)) m_param[static_cast<size_t>(slot)].SetDrawFlag(flag);
}

void CKXStatusEffectManager::FadeOff(int slot) {
    if (engine::HasIndex(m_param, slot)) m_param[static_cast<size_t>(slot)].FadeOff();
}

// The first match wins, so a combatant that is both asleep and poisoned shows sleep. A skipped
// turn counts only with one of the three sub-statuses; with another, the later conditions are
// still tried, ending in NONE.
STATUS_EFF CKXStatusEffectManager::ChooseEffect(int64_t status, int sub_status) {
    const auto has = [&](int64_t bits) { return (status & bits) != 0; };
    if (has(BTL_STATUS_SLEEP)) return STATUS_EFF::SLEEP;
    if (has(BTL_STATUS_SKIPTURN) &&
        (sub_status == sub::UTTORI || sub_status == sub::UTTORI2 || sub_status == sub::MITORERU))
        return STATUS_EFF::UTTORI;
    if (has(BTL_STATUS_CONFUSE)) return STATUS_EFF::CONFUSE;
    if (has(BTL_STATUS_POISON_HIGH | BTL_STATUS_POISON)) return STATUS_EFF::POISON;
    if (has(BTL_STATUS_PARALYSIS)) return STATUS_EFF::PARALYZE;
    return STATUS_EFF::NONE;
}

void CKXStatusEffectManager::SetStatusEffect(int slot, int64_t status, int sub_status) {
    // Goes through SetInfo, so each call restarts the motion and restores full alpha even if the
    // status is unchanged.
    SetEffectInfo(slot, ChooseEffect(status, sub_status));
}

void CKXStatusEffectManager::Step(kxCScene& scene) {
    // Free slots are stepped too, with id -1, and the effect returns before touching a model.
    for (int i = 0; i < kSlots; ++i)
        m_param[static_cast<size_t>(i)].Step(scene, m_param_scene_id[static_cast<size_t>(i)], i);
}

void CKXStatusEffectManager::Draw(kxCScene& scene, mgCCamera* /*camera*/) {
    for (int i = 0; i < kSlots; ++i) {
        CKXStatusEffect& effect = m_param[static_cast<size_t>(i)];
        if (effect.IsDraw()) effect.Draw(scene, m_param_scene_id[static_cast<size_t>(i)], i);
    }
}

}  // namespace kx
