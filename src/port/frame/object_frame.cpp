/*
 * Keeps the placement of an object frame and mirrors it to a bound engine node. The setters write
 * the stored value and the node together, while GetLWMatrix works out the world matrix by climbing
 * whatever the frame hangs under. StageAttachNode has to come before SetReference, since it
 * records the parent to which DeleteReference later returns the node.
 */
#include "port/frame/object_frame.hpp"

#include "engine/scene/object.hpp"
#include "port/conversion.hpp"
#include "port/mglib.hpp"
#include "port/utility.hpp"

namespace kx {

void CObjectFrameBase::InitObjFrameBase() {
    Ref_ = nullptr;
    RefFrame = nullptr;
    // Cleared before the setters run, as in matrix mode they would write into Matrix or do
    // nothing.
    MatrixMode = false;
    Enable();
    SetPosition(Vec3());
    SetRotation(Vec3());
    SetScale(Vec3(1.0f));
}

// Writes the fields without the setters, so a node bound to this frame does not move with the
// copy.
void CObjectFrameBase::CopyFrom(const CObjectFrameBase& source) {
    Matrix = source.Matrix;
    Rot = source.Rot;
    Scale = source.Scale;
    Pos = source.Pos;
    MatrixMode = source.MatrixMode;
    EnableFlag = source.EnableFlag;
    Ref_ = source.Ref_;
    RefFrame = source.RefFrame;
}

void CObjectFrameBase::SetPosition(Vec3 position) {
    if (MatrixMode) {
        Matrix[3] = Vec4(position, Matrix[3].w);
    } else {
        Pos = position;
    }
    if (stageNode) stageNode->set_localPosition(Conversion::KX3ToStagePos(position));
}

void CObjectFrameBase::SetRotation(Vec3 rotation) {
    if (MatrixMode) return;
    Rot = rotation;
    if (stageNode) stageNode->set_localRotation(Conversion::KX3ToStageRot(rotation));
}

void CObjectFrameBase::SetScale(Vec3 scale) {
    if (MatrixMode) return;
    Scale = scale;
    if (stageNode) stageNode->set_localScale(scale);
}

Mat4 CObjectFrameBase::GetTransMatrix() const {
    return MatrixMode ? Matrix : mg_calc::mgvu0CreateMatrixSRT(Scale, Rot, Pos);
}

void CObjectFrameBase::SetTransMatrix(const Mat4& matrix) {
    MatrixMode = true;
    Matrix = matrix;
    StageSetTransMatrix(matrix);
}

// A reference goes before the engine parent, and the default parent adds nothing. With no rotation
// and unit scales, a frame at (1, 0, 0) under a Ref_ at (10, 0, 0) ends up at (11, 0, 0).
Mat4 CObjectFrameBase::GetLWMatrix() const {
    const Mat4 local = GetTransMatrix();
    if (Ref_) return Ref_->GetLWMatrix() * local;
    if (RefFrame) return RefFrame->GetLWMatrix() * local;
    const Link<engine::Object> parent = stageNode ? stageNode->parent() : nullptr;
    return parent && parent != stageDefParent ? Conversion::StageMatrixToKX3(parent->worldMatrix()) * local : local;
}

Vec3 CObjectFrameBase::GetWorldPosition(Vec3 localPoint) const {
    return mg_calc::mgApplyMatrixW1(GetLWMatrix(), localPoint);
}

Vec3 CObjectFrameBase::GetWorldDir(Vec3 localDirection) const {
    return mg_calc::mgApplyMatrixW0(GetLWMatrix(), localDirection);
}

void CObjectFrameBase::SetReference(Link<CObjectFrameBase> object) {
    // Starts at the object itself, so a frame cannot hang under itself either. If A hangs under B,
    // B.SetReference(A) goes from A to B, meets this frame and changes nothing.
    for (const CObjectFrameBase* above = object; above; above = above->Ref_) {
        if (above == this) return;
    }
    Ref_ = object;
    RefFrame = nullptr;
    if (object) stageSetReference(object->stageNode);
}

void CObjectFrameBase::SetReference(Link<mgCFrame> frame) {
    Ref_ = nullptr;
    RefFrame = frame;
    if (frame) stageSetReference(frame->stageNode);
}

// The node is not stored: GetLWMatrix finds it as the parent of stageNode, so without a bound node
// this just clears the other references.
void CObjectFrameBase::SetReference(Link<engine::Object> node) {
    Ref_ = nullptr;
    RefFrame = nullptr;
    stageSetReference(node);
}

void CObjectFrameBase::stageSetReference(engine::Object* parent) {
    if (stageNode && parent) Utility::SetParentKeepLocal(*stageNode, parent);
}

void CObjectFrameBase::DeleteReference() {
    Ref_ = nullptr;
    RefFrame = nullptr;
    StageDeleteReference();
}

void CObjectFrameBase::StageAttachNode(engine::Object* node) {
    stageNode = node;
    stageDefParent = node ? node->parent() : nullptr;
    stageThereAreParent = stageDefParent != nullptr;
}

void CObjectFrameBase::StageSetTransMatrix(const Mat4& matrix) {
    if (!stageNode) return;
    Vec3 position, scale;
    Quat rotation;
    Conversion::KX3MatrixToStage(matrix, position, rotation, scale);
    stageNode->SetLocalTransform(position, rotation, scale);
}

void CObjectFrameBase::StageDeleteReference() {
    if (!stageNode) return;
    Utility::SetParentKeepLocal(*stageNode, stageDefParent);
    // A null default parent alone could mean that the node had none when it was bound. The flag
    // tells that case, where the node stays, from a parent that has since gone.
    if (stageThereAreParent && !stageDefParent) {
        stageNode->Destroy();
        StageAttachNode(nullptr);
    }
}

// In matrix mode just the position is read back, because the other two setters return early.
void CObjectFrameBase::SyncParameterByStage() {
    if (!stageNode) return;
    const Link<engine::Object> node = std::exchange(stageNode, nullptr);  // so that the setters do not write back
    SetPosition(Conversion::ToKX3Pos(node->localPosition()));
    SetRotation(Conversion::ToKX3Rot(node->localEuler()));
    SetScale(node->localScale());
    stageNode = node;
}

void CObjectFrame::InitObjectFrame() {
    InitObjFrameBase();
    ObjAlpha = 1.0f;
    DrawFlag.InitDrawFlag();
}

void CObjectFrame::CopyObjectFrame(CObjectFrame& dest) const {
    dest.CopyFrom(*this);
    dest.SetDrawFlag(DrawFlag);
    dest.ObjAlpha = ObjAlpha;
}

float CObjectFrame::GetClipDist() {
    // The world matrix is worked out just while clipping is on.
    return DrawFlag.DistClipFlag ? mglib::mgGetDrawManager().GetDistFromCamera(GetWorldPosition0()) : 0.0f;
}

}  // namespace kx
