/*
 * Places pattern instances under the frame they follow, and sets them up with one state for each
 * hierarchy entry. Counting the entries and visiting them use the same walk position, kept in the
 * pattern, so two walks cannot overlap.
 */
#include "effect/pattern/effect_pattern.hpp"

#include "port/conversion.hpp"

namespace kx::geff {

Mat4 CEffPatternInstance::ReferenceMatrix() const {
    if (m_blRefFrameScaleOff && m_blRefFrameRotOff) return Conversion::Matrix(Vec4(1.0f, 1.0f, 1.0f, 0.0f));
    // The scale is read and removed on the transposed matrix, so what ScaleOff leaves has to be
    // transposed back.
    CEffPoseInfo rows{glm::transpose(m_pRefFrame->GetLWMatrix())};
    if (m_blRefFrameRotOff) return Conversion::Matrix(rows.GetScale());
    if (m_blRefFrameScaleOff) rows.ScaleOff();
    return glm::transpose(rows.Matrix);
}

CEffPoseInfo CEffPatternInstance::GetPose() const {
    CEffPoseInfo pose = CEffObjInstance::GetPose();
    // The frame's matrix stands on the left, so the instance's own pose is taken within the frame.
    if (m_pRefFrame) pose.Matrix = ReferenceMatrix() * pose.Matrix;
    return pose;
}

int CEffectPattern::Step(float /*step*/, const CEffPatternInstance& instance) const {
    instance.GetPose();
    return 0;
}

int CEffectPattern::Draw(CEffectDrawList&, const CEffPatternInstance& instance) const { return Step(0.0f, instance); }

Ref<CEffPatternInstance> CEffectPattern::CreateInstanceEffectPattern(mgCStack& stack) {
    const auto instance = MakeRef<CEffPatternInstance>();
    return CreateInstance(stack, *instance) ? instance : nullptr;
}

bool CEffectPattern::CreateInstance(mgCStack& stack, CEffPatternInstance& instance) {
    if (!CEffectObject::CreateInstance(stack, instance)) return false;
    instance.m_pFrameInstTbl.assign(GetHierarchyNum(), {});
    return !instance.m_pFrameInstTbl.empty();
}

void CEffectPattern::DelDrawInstance(const CEffPatternInstance& instance) {
    // Compared by address, so a copy of an instance does not match.
    std::erase_if(m_instances, [&](const auto& each) { return each.get() == &instance; });
}

Link<CEffectPattern::Hierarchy> CEffectPattern::GetHierarchy() {
    const Link<Hierarchy> entry = m_CurrentHierarchy;
    if (!entry) return nullptr;
    // The next entry is settled before this one is returned: its child, or else the brother of the
    // nearest entry upwards that has one. If A has children B and C, and B has child D, the order
    // is A, B, D, C.
    m_CurrentHierarchy = entry->child;
    for (Hierarchy* above = entry; above && !m_CurrentHierarchy; above = above->parent)
        m_CurrentHierarchy = above->brother;
    return entry;
}

int CEffectPattern::GetHierarchyNum() {
    int count = 0;
    for (BeginGetHierarchy(); GetHierarchy();) ++count;
    return count;
}

}  // namespace kx::geff
