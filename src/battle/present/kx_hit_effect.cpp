/*
 * Plays a short hit motion where a blow lands, using a ring of model copies held in the battle
 * info. SetHit places and starts the next copy, Step advances the enabled ones, and Draw shows
 * them and disables those whose motion has ended. SetHit makes a copy on first use, so Step and
 * Draw pass over slots not yet hit.
 */
#include "battle/present/kx_hit_effect.hpp"

#include "app/mloop_sub.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/kx_battle.hpp"
#include "chara/character2.hpp"
#include "field/chara/follow_camera.hpp"

namespace kx {
namespace {

constexpr MTN kPlayOnce = MTN::NO_LOOP | MTN::NO_INT;

Ref<CCharacter2> Entry(int slot, bool copy) {
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    const auto i = static_cast<size_t>(slot);
    Ref<CCharacter2>& entry = info.chr_hiteffect[i];
    if (copy && !info.flg_hiteffect[i] && entry && info.chr_hiteffect[0]) {
        info.flg_hiteffect[i] = true;
        info.chr_hiteffect[0]->Copy(*entry, &info.stack_cmn_eff);
    }
    return info.flg_hiteffect[i] ? entry : nullptr;
}

}  // namespace

void CKxHitEffect::SetHit(Vec4 pos, Vec4 /*dir*/, bool /*type*/) {
    const Ref<CCharacter2> model = Entry(m_nowEntryNo, true);
    // The cursor moves on even when no model came back. After slot 15 it returns to 0, so a
    // seventeenth hit restarts the first copy even if it is still playing.
    m_nowEntryNo = (m_nowEntryNo + 1) % HIT_EFFECT_NUM;
    if (!model) return;
    float yaw = 0.0f;
    if (m_scene) {
        const Ref<CCameraControl> camera = m_scene->GetActiveCamera();
        if (const auto* const follow = dynamic_cast<const CFollowCamera*>(camera.get())) yaw = follow->GetSetAngle();
    }
    model->Enable();
    model->SetPosition(pos.x, pos.y, pos.z);
    model->SetRotation(0.0f, yaw, 0.0f);
    model->ResetMotion();
    model->SetMotion("ダメージ", kPlayOnce);
}

void CKxHitEffect::Step() {
    for (int i = 0; i < HIT_EFFECT_NUM; ++i) {
        const Ref<CCharacter2> model = Entry(i, false);
        if (!model || !model->IsEnable()) continue;
        model->Step(mloop_sub::GetStepRateByFrameRate());
        model->DrawStep(1.0f);
    }
}

void CKxHitEffect::Draw() {
    for (int i = 0; i < HIT_EFFECT_NUM; ++i) {
        const Ref<CCharacter2> model = Entry(i, false);
        if (!model || !model->IsEnable()) continue;
        model->DrawDirect();
        // Tested after drawing, so the last pose is still shown once.
        if (model->GetNowMotionRate() >= 1.0f) model->Disable();
    }
}

}  // namespace kx
