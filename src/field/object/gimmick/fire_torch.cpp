/*
 * Runs a torch flame through a character borrowed from the foot effects. Initialize looks it up,
 * Step animates it, Draw shows it if enabled, and ReInit hides and releases it.
 */
#include "field/object/gimmick/fire_torch.hpp"

#include "app/field/kx_main.hpp"
#include "chara/character2.hpp"
#include "effect/script/effect_script_man.hpp"

namespace kx {

void CFireTorch::Initialize() {
    const auto effects = kx_main::GetKxFootEffect();
    enable_flag = true;
    m_fire_chr = effects ? effects->GetBaseChara("たいまつ炎") : nullptr;
    init_flag = m_fire_chr != nullptr;
}

void CFireTorch::ReInit() {
    init_flag = false;
    if (m_fire_chr) m_fire_chr->Disable();
    m_fire_chr = nullptr;
}

void CFireTorch::Step() {
    if (!m_fire_chr) return;
    m_fire_chr->Enable();
    m_fire_chr->Step(1.0f);
}

void CFireTorch::Draw(const mgCCamera* camera, const mgCMemory* work) {
    if (!camera || !work || !init_flag) return;
    // Step switches the character on whatever enable_flag says, so the flag is applied again
    // before drawing.
    m_fire_chr->SetEnable(enable_flag);
    if (enable_flag) m_fire_chr->DrawDirect();
}

void CFireTorch::SetEnable(bool enable) {
    enable_flag = enable;
    if (m_fire_chr) m_fire_chr->SetEnable(enable);
}

}  // namespace kx
