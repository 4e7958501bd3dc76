/*
 * Resets an emitter's playing state, records its recent positions and tells whether particles are
 * left.
 */
#include "effect/pattern/eff_emitter_instance.hpp"

namespace kx::geff {

void CEffEmitterInstance::ResetData() {
    CEffObjInstance::ResetData();
    m_EmitCnt = 0.0f;
    m_OldPosCnt = m_EmVertCnt = 0;
}

void CEffEmitterInstance::PushOldPos(Vec4 position) {
    std::shift_right(m_OldPos.begin(), m_OldPos.end(), 1);
    // The shift has dropped the oldest entry; a fourth push leaves the count at 3.
    m_OldPos.front() = position;
    m_OldPosCnt = std::min(m_OldPosCnt + 1, HISTORY_NUM);
}

bool CEffEmitterInstance::HaveObjInstance() const { return !std::ranges::all_of(m_pObjInstTbl, std::ranges::empty); }

}  // namespace kx::geff
