/*
 * Answers where an object is in its life, and makes, sizes and seeds its instances.
 */
#include "effect/pattern/effect_object.hpp"

#include "port/c_runtime.hpp"

namespace kx::geff {

bool CEffectObject::IsRest(float time) const {
    // The age is folded into one period of living, then resting. With a life of 10 and a rest of
    // 5, age 12 rests, while age 17 folds to 2 and lives.
    const float age = time - m_StartTime, period = m_RestTime + m_LifeTime;
    return m_RestTime != 0.0f && age >= 0.0f && m_LifeTime < age - period * std::trunc(age / period);
}

bool CEffectObject::CreateInstance(mgCStack& stack, CEffObjInstance& instance) const {
    if (m_CtrlDataSize < 0) return false;
    instance.AssignData(stack.Malloc<Vec4>(m_CtrlDataSize), m_CtrlDataSize);
    return true;
}

Ref<CEffObjInstance> CEffectObject::CreateInstanceUseMalloc(mgCMemory& memory) const {
    // AllocTest comes first, so that Malloc is tried only for a size that passed.
    return memory.AllocTest(GetInstanceDataSize()) && memory.Malloc(GetInstanceDataSize()) ? CreateInstance() : nullptr;
}

void CEffectObject::InitCtrlParam(CEffObjInstance& instance, const CEffPoseInfo& pose) const {
    instance.m_Rand.Init(Conversion::rand());
    if (m_fWorldPos) instance.SetInitLWMatrix(m_LWMatrixAdr, pose.Matrix);
}

}  // namespace kx::geff
