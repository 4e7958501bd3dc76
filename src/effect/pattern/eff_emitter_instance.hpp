#pragma once

#include <array>
#include <vector>

#include "effect/pattern/containers.hpp"
#include "effect/pattern/eff_obj_instance.hpp"

namespace kx::geff {

/// One playing copy of an emitter, with its particles.
class CEffEmitterInstance : public CEffObjInstance {
public:
    static constexpr int HISTORY_NUM = 3;
    using Particles = std::vector<Ref<CEffObjInstance>>;

    void ResetData() override;
    void PushOldPos(Vec4 position);
    bool HaveObjInstance() const;
    /// It emits no more, and its endless particles go at the next step.
    void Death() { m_fDeath = true; }

    /// The part of a particle that is carried into the next step.
    float m_EmitCnt = 0.0f;
    int m_EmVertCnt = 0;
    /// Where it was, newest first.
    std::array<Vec4, HISTORY_NUM> m_OldPos;
    int m_OldPosCnt = 0;
    /// For each of the emitter's objects: its living particles, and its pool if there are pools.
    std::vector<Particles> m_pObjInstTbl;
    std::vector<CObjInstanceStack<CEffObjInstance>> m_pObjStackTble;
    bool m_fDeath = false;
};

}  // namespace kx::geff
