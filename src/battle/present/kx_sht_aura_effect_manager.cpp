/*
 * Keeps an aura model on scene characters that SetEnable has bound to slots. Step places, scales
 * and animates the model of each bound, enabled slot, and Draw then renders it. Both look the
 * character up again by scene id and skip it when it is gone or has its draw-off flag set. The
 * models and their "copied" flags live in the battle info, while the bindings live in the manager.
 */
#include "battle/present/kx_sht_aura_effect_manager.hpp"

#include "app/mloop_sub.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/kx_battle.hpp"
#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "event/scene_status.hpp"

// The super-high-tension auras: a copy of the aura model around each bound character, sized by it.
namespace kx {
namespace {

constexpr std::array<CKXShtAuraEffectManager::CLocalAdjustmentTable, 1> adjust_table{{
    {"en094a", 0.1f, 0.0f, 0.8f, 1.3f},
}};

/// A character exactly this wide and tall takes its width for its height too.
constexpr float kSquareSize = 30.0f;

// Fills the slot from entry 0 on first use and sets its flag, so later calls return the same copy.
// Null means that the slot or entry 0 has no model yet; the flag then stays clear and the next
// call tries again.
Ref<CCharacter2> SlotModel(int slot) {
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    const auto i = static_cast<size_t>(slot);
    Ref<CCharacter2>& entry = info.chr_shtaura[i];
    if (!info.flg_shtaura[i] && entry && info.chr_shtaura[0]) {
        info.flg_shtaura[i] = true;
        info.chr_shtaura[0]->Copy(*entry, &info.stack_cmn_eff);
    }
    return info.flg_shtaura[i] ? entry : nullptr;
}

}  // namespace

void CKXShtAuraEffectManager::Initialize() {
    m_isEnable.fill(true);
    m_sceneID.fill(-1);
}

void CKXShtAuraEffectManager::Release() {
    m_isEnable.fill(false);
    m_sceneID.fill(-1);
}

int CKXShtAuraEffectManager::SearchIndex(int scene_id) const {
    for (int i = 0; i < kSlots; ++i)
        if (m_sceneID[static_cast<size_t>(i)] == scene_id) return i;
    return -1;
}

int CKXShtAuraEffectManager::GetIndex(int scene_id) const {
    const int own = SearchIndex(scene_id);
    // Since -1 marks a free slot, searching for -1 finds the first free one. An id that is already
    // bound keeps its slot and is not bound twice.
    return own >= 0 ? own : SearchIndex(-1);
}

void CKXShtAuraEffectManager::SetEnable(int scene_id, bool on) {
    // Switching off must not use GetIndex, which would offer a free slot for an id that was never
    // bound.
    const int slot = on ? GetIndex(scene_id) : SearchIndex(scene_id);
    if (slot < 0) return;
    m_sceneID[static_cast<size_t>(slot)] = on ? scene_id : -1;
    m_isEnable[static_cast<size_t>(slot)] = on;
}

// Offsets are added along the world axes and scales multiply what the caller computed. With
// "en094a" inside the path, a scale of 1.5 by 2.0 becomes 1.2 by 2.6 and x grows by 0.1.
void CKXShtAuraEffectManager::LocalAdjustment(std::string_view path, float& x, float& z, float& sw, float& sh) {
    for (const CLocalAdjustmentTable& row : adjust_table) {
        const size_t at = path.find(row.name);
        // A path that begins with the name does not count.
        if (at == std::string_view::npos || at == 0) continue;
        x += row.px;
        z += row.pz;
        sw *= row.sw;
        sh *= row.sh;
    }
}

void CKXShtAuraEffectManager::Step(kxCScene& scene) {
    const Ref<CCharacter2> first = scene.GetCharacter(0);
    // Character 0 is the unit of size. A missing character or a zero measure gives 1, which keeps
    // the divisions below defined.
    const float w0 = first && first->GetWidth() != 0.0f ? first->GetWidth() : 1.0f;
    const float h0 = first && first->GetHeight() != 0.0f ? first->GetHeight() : 1.0f;
    for (int i = 0; i < kSlots; ++i) {
        const int scene_id = m_sceneID[static_cast<size_t>(i)];
        if (scene_id < 0 || !m_isEnable[static_cast<size_t>(i)]) continue;
        const Ref<CCharacter2> chara = scene.GetCharacter(scene_id);
        if (!chara || chara->GetDrawOffFlag() != 0) continue;
        Vec3 pos = chara->GetPosition();
        chara->GetEntryObjectPos(0, pos);
        const float w = chara->GetWidth(), h = chara->GetHeight();
        float sw = w / w0;
        // With a reference 20 wide and 40 tall, a 30 by 30 character gets 1.5 for both factors
        // instead of 1.5 and 0.75.
        float sh = w == kSquareSize && h == kSquareSize ? w / w0 : h / h0;
        const Ref<CCharacter2> model = SlotModel(i);
        if (!model) continue;
        if (chara->stageCharacter) LocalAdjustment(chara->stageCharacter->filepath, pos.x, pos.z, sw, sh);
        model->SetPosition(pos);
        model->SetRotation(chara->GetRotation());
        model->SetScale(sw, sh, sw);
        model->SetCharaAlpha(chara->GetCharaAlpha());
        model->SetScnType(SCN_TYPE::EFFECT);
        model->Step(mloop_sub::GetStepRateByFrameRate());
        model->DrawStep(1.0f);
    }
}

void CKXShtAuraEffectManager::Draw(kxCScene& scene, mgCCamera* /*camera*/) {
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    for (int i = 0; i < kSlots; ++i) {
        const int scene_id = m_sceneID[static_cast<size_t>(i)];
        if (scene_id < 0 || !m_isEnable[static_cast<size_t>(i)]) continue;
        const Ref<CCharacter2> chara = scene.GetCharacter(scene_id);
        // Reads the flag instead of calling SlotModel, so drawing never makes a copy; a slot that
        // Step has not yet served is skipped.
        if (!chara || chara->GetDrawOffFlag() != 0 || !info.flg_shtaura[static_cast<size_t>(i)]) continue;
        if (const Ref<CCharacter2>& model = info.chr_shtaura[static_cast<size_t>(i)]) model->DrawDirect();
    }
}

}  // namespace kx
