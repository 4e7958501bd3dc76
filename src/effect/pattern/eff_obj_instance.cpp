/*
 * Keeps the state of one effect object and turns it into a pose, a matrix with a colour. InitData
 * and ResetData set the defaults, and the ApplyPose variants put the object's own pose under a
 * parent's. A matrix can also be stored in the extra data, with m_LWMatrixAdr marking its first
 * column.
 */
#include "effect/pattern/eff_obj_instance.hpp"

#include "port/debug.hpp"
#include "port/mg_calc.hpp"

namespace kx::geff {
namespace {

CEffPoseInfo Compose(const CEffPoseInfo& parent, const CEffPoseInfo& own) {
    // The parent stands on the left, so the object's own transform acts first. Colours multiply:
    // 0.5 under 0.5 gives 0.25.
    return {parent.Matrix * own.Matrix, parent.Color * own.Color};
}

}  // namespace

void CEffPoseInfo::ScaleOff() {
    for (int axis = 0; axis < 3; ++axis) {
        // A column of length zero is left alone, as it cannot be normalised.
        if (const float length = glm::length(Matrix[axis]); length > 0.0f) Matrix[axis] /= length;
    }
}

Vec4 CEffPoseInfo::GetScale() const {
    return {mg_calc::mgDistVector(Matrix[0]), mg_calc::mgDistVector(Matrix[1]), mg_calc::mgDistVector(Matrix[2]), 0.0f};
}

void CEffObjInstance::InitData(int size) {
    m_LWMatrixAdr = -1;
    ResetData();
    AssignData(std::vector<Vec4>(std::max(size, 1)), size);
}

void CEffObjInstance::ResetData() {
    m_Time = 0.0f;
    m_Pos = {0.0f, 0.0f, 0.0f, 1.0f};
    m_Rot = m_Tex = Vec4();
    m_Scl = kUnscaled;
    m_Col = Vec4(1.0f);
    ResetAnmData();
}

void CEffObjInstance::ResetAnmData() {
    m_AnmPos = m_AnmRot = m_AnmTex = Vec4();
    m_AnmScl = kUnscaled;
    m_AnmCol = Vec4(1.0f);
}

CEffPoseInfo CEffObjInstance::GetPose() const {
    Debug::Log("GetPose");
    return {mg_calc::mgvu0CreateMatrixSRT(GetScale(), GetRot(), GetPos()), GetColor()};
}

CEffPoseInfo CEffObjInstance::GetPoseNoScale() const {
    Debug::Log("GetPoseNoScale");
    return {mg_calc::mgvu0CreateMatrixSRT(Vec3(1.0f), GetRot(), GetPos()), GetColor()};
}

CEffPoseInfo CEffObjInstance::ApplyPose(const CEffPoseInfo& parent) const { return Compose(parent, GetPose()); }

CEffPoseInfo CEffObjInstance::ApplyPoseNoScale(const CEffPoseInfo& parent) const {
    return Compose(parent, GetPoseNoScale());
}

void CEffObjInstance::SetInitLWMatrix(int address, const Mat4& matrix) {
    Debug::Log("SetInitLWMatrix");
    // All four columns must fit: with 6 vectors the highest address is 2. A refused call keeps the
    // earlier address.
    if (address < 0 || address > engine::Count(m_ExtData) - 4) return;
    for (int column = 0; column < 4; ++column) m_ExtData[address + column] = matrix[column];
    m_LWMatrixAdr = address;
}

Mat4 CEffObjInstance::GetInitLWMatrix() const {
    Debug::Log("GetInitLWMatrix");
    Mat4 matrix(1.0f);
    // When no matrix is enabled the loop ends at once and the identity is returned.
    for (int column = 0; EnableInitLWMatrix() && column < 4; ++column)
        matrix[column] = engine::At(m_ExtData, m_LWMatrixAdr + column);
    return matrix;
}

}  // namespace kx::geff
