/*
 * Owns a table of particles and one of controllers, and drives both by the frame. Run arms the
 * start sequence, Ctrl starts controllers after their waiting times, and Step lets them fire and
 * then moves the particles. The requested sizes are clamped whenever the tables are handed out as
 * spans.
 */
#include "effect/particle/effect_manager.hpp"

namespace kx {

std::span<CEffect> CEffectManager::particles() {
    return std::span(m_eff).first(std::clamp(m_eff_num, 0, engine::Count(m_eff)));
}

std::span<CEffectCtrl> CEffectManager::controllers() {
    return std::span(m_effc).first(std::clamp(m_effc_num, 0, std::min(engine::Count(m_effc), CEM_EFFCTL_MAX)));
}

void CEffectManager::Initialize() {
    m_used = m_run_flag = false;
    m_run_cnt = m_next_run_no = 0;
    m_run_no = -1;
    m_waitfrm = {};
    m_eff_name = {};
    m_img_name.clear();
    std::ranges::for_each(m_effc, &CEffectCtrl::Initialize);
}

void CEffectManager::EntryEffCtrls(std::vector<CEffect> particles, std::vector<CEffectCtrl> controllers) {
    m_eff = std::move(particles);
    m_effc = std::move(controllers);
    SetEffectNums(engine::Count(m_eff), engine::Count(m_effc));
}

int CEffectManager::EnterEffectCtrl(const CEffectCtrl& controller, std::string_view controllerName) {
    const std::span<CEffectCtrl> slots = controllers();
    const auto slot = std::ranges::find(slots, false, &CEffectCtrl::GetUsed);
    if (slot == slots.end()) return 1;
    *slot = controller;
    // Has to follow the copy, which overwrites the slot's used flag.
    slot->SetUsed(true);
    m_eff_name[slot - slots.begin()] = controllerName;
    return 0;
}

void CEffectManager::SetWaitFrame(int index, int frames) {
    if (engine::HasIndex(m_waitfrm, index)) m_waitfrm[index] = frames;
}

void CEffectManager::Run() {
    if (!HasTables()) return;
    m_run_flag = true;
    m_run_cnt = m_next_run_no = 0;
}

void CEffectManager::Start(int index) {
    if (engine::HasIndex(controllers(), index) && m_effc[index].GetUsed()) m_effc[index].Run();
}

void CEffectManager::Ctrl() {
    if (!m_run_flag) return;
    if (m_run_no != -1) {
        // With one controller chosen, m_next_run_no is not an index but a mark that it has been
        // started.
        if (std::exchange(m_next_run_no, 1) == 0) Start(m_run_no);
        return;
    }
    if (m_run_cnt < std::numeric_limits<int>::max()) ++m_run_cnt;
    // With a wait of 5 the counter must reach 6; with 0 the start comes on the next call. An
    // unused controller still costs its wait.
    if (!engine::HasIndex(controllers(), m_next_run_no) || m_waitfrm[m_next_run_no] >= m_run_cnt) return;
    Start(m_next_run_no++);
    m_run_cnt = 0;
}

void CEffectManager::Step(float step) {
    if (!HasTables()) return;
    // Controllers go first, so that a new particle is stepped in the frame it was made.
    for (CEffectCtrl& controller : controllers()) controller.Ctrl(particles());
    for (CEffect& particle : particles()) particle.Step(step);
}

}  // namespace kx
