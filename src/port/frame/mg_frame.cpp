/*
 * Keeps a tree of named transforms and, where a frame is bound to an engine node, passes changes
 * on to that node. Setters write a record or `Matrix` and mark the frame with `ChangeParam`; a
 * request for a world matrix then climbs to the root and rebuilds what is marked on the way back
 * down. Frames hang together in two ways, by `child` and `brother` links or by reference through
 * `refChildList`, and both use `parent`. Searches and counts follow only the first way, while
 * marking follows both. Nodes are bound late, when a search finds the frame.
 */
#include "port/frame/mg_frame.hpp"

#include "engine/scene/object.hpp"
#include "field/chara/turn_head.hpp"
#include "port/conversion.hpp"
#include "port/frame/mg_model.hpp"
#include "port/utility.hpp"

namespace kx {

void mgCFrame::InitFrame() {
    Name.clear();
    parent = child = brother = sister = nullptr;
    pPos = pRot = pScale = nullptr;
    StageAttachRoot(nullptr);
    DrawAttr = 1;
    reference = false;
    ChangeParam = true;
}

void mgCFrame::ResetFrame() {
    if (pPos) SetPosition(Vec3());
    if (pRot) SetRotation(Vec3());
    if (pScale) SetScale(Vec3(1.0f));
    Matrix = Mat4(1.0f);
    ChangeParam = true;
}

void mgCFrame::Copy(mgCFrame& dest) const {
    dest.Name = Name;
    dest.parent = dest.child = dest.brother = dest.sister = nullptr;
    // A record in use is shared, not duplicated: a later `SetPosition` on either frame writes the
    // one that both use.
    dest.pPos = pPos;
    dest.pRot = pRot;
    dest.pScale = pScale;
    dest.DrawAttr = DrawAttr;
    dest.reference = reference;
    dest.frmPos0->CopyFrom(*frmPos0);
    dest.frmPos1->CopyFrom(*frmPos1);
    dest.frmPos2->CopyFrom(*frmPos2);
    dest.Matrix = Matrix;
    dest.LwMatrix = LwMatrix;
    dest.StageResetNode();
    dest.ChangeParam = true;
}

// Names and search

int mgCFrame::StrCmp_cpp(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty()) return -1;
    return mgCModel::WithoutSuffix(a) == mgCModel::WithoutSuffix(b) ? 0 : 1;
}

mgCFrame* mgCFrame::FindBelow(std::string_view name) {
    if (StrCmp_cpp(Name, name) == 0) return this;
    for (mgCFrame* frame = child; frame; frame = frame->brother) {
        if (mgCFrame* found = frame->FindBelow(name)) return found;
    }
    return nullptr;
}

void mgCFrame::stageSearchNode(mgCFrame& frame) const {
    engine::Object* start = stageNode ? stageNode : stageRoot;
    if (!frame.stageNode && start) frame.StageAttachNode(mgCModel::StageFindNode(start, frame));
}

Ref<mgCFrame> mgCFrame::SearchFrame(std::string_view name) {
    mgCFrame* found = FindBelow(mgCModel::WithUnderscores(name));
    if (found) stageSearchNode(*found);
    return Shared(found);
}

Ref<mgCFrame> mgCFrame::SearchFrameForEvent(std::string_view name, Ref<mgCFrame> fallback) {
    const Ref<mgCFrame> found = SearchFrame(name);
    return found ? found : fallback;
}

// Links

void mgCFrame::SetChild(Link<mgCFrame> frame) {
    if (!frame || frame == this || CheckUpperFrame(frame)) return;
    if (child) {
        child->SetBrother(frame);
    } else {
        child = frame;
    }
    frame->parent = this;
}

void mgCFrame::SetParent(Link<mgCFrame> frame) {
    if (frame && !parent) frame->SetChild(this);
}

void mgCFrame::SetBrother(Link<mgCFrame> frame) {
    if (!frame) return;
    mgCFrame* last = this;
    while (last->brother) last = last->brother;
    // If following `frame` leads to this chain's end, it is part of the chain. In A, B, C, adding
    // B again would link C to B and close a circle.
    for (const mgCFrame* added = frame; added; added = added->brother) {
        if (added == last) return;  // it is in this chain already
    }
    last->brother = frame;
    // This is the frame the call was made on, not the one directly before: when `SetChild` adds B
    // and then C behind a first child A, both have A as their sister.
    frame->sister = this;
}

void mgCFrame::DeleteParent() {
    if (parent) std::exchange(parent, nullptr)->child = nullptr;
}

void mgCFrame::DeleteChild() {
    // The step reads the next brother and cuts the link in one go, so each child ends up alone
    // with its own subtree.
    for (mgCFrame* frame = std::exchange(child, nullptr); frame; frame = std::exchange(frame->brother, nullptr)) {
        frame->parent = frame->sister = nullptr;
    }
}

int mgCFrame::GetFrameNum() const {
    int count = 1;
    for (const mgCFrame* frame = child; frame; frame = frame->brother) count += frame->GetFrameNum();
    return count;
}

bool mgCFrame::CheckUpperFrame(Link<mgCFrame> frame) const {
    return parent && (parent == frame || parent->CheckUpperFrame(frame));
}

bool mgCFrame::CheckLowerFrame(Link<mgCFrame> frame) const {
    for (const mgCFrame* below = child; below; below = below->brother) {
        if (below == frame || below->CheckLowerFrame(frame)) return true;
    }
    return false;
}

// Attachment by reference

void mgCFrame::SetReference(Link<mgCFrame> frame, std::string_view childNodeName) {
    if (frame && (frame == this || frame->CheckUpperFrame(this))) return;
    if (reference && parent) parent->StageRemoveRefChildList(this);
    reference = ChangeParam = true;
    parent = frame;
    if (!frame) return;
    frame->refChildList.emplace_back(this);
    stageSetReference(*frame, childNodeName);
}

void mgCFrame::stageSetReference(const mgCFrame& frame, std::string_view childNodeName) {
    if (!stageNode) return;
    connectNodeName = childNodeName;
    const Link<engine::Object> node = connectNodeName.empty() ? stageNode : stageNode->Find(connectNodeName);
    if (node) Utility::SetParentKeepLocal(*node, frame.stageNode);
}

void mgCFrame::DeleteReference() {
    if (!reference) return;
    // Needs `parent` and `reference` as they are to leave the parent's list, so both are cleared
    // afterwards.
    StageDeleteReference();
    parent = nullptr;
    reference = false;
    ChangeParam = true;
}

void mgCFrame::StageDeleteReference() {
    if (stageNode) connectNodeName.clear();
    StageDefaultParent();
    if (parent && reference) parent->StageRemoveRefChildList(this);
}

void mgCFrame::StageDeleteRefChild() {
    // The list is emptied first, since each `DeleteReference` erases from this frame's
    // `refChildList`, which would upset a loop over it.
    for (const Link<mgCFrame>& frame : std::exchange(refChildList, {})) {
        if (frame) frame->DeleteReference();
    }
}

void mgCFrame::StageRemoveRefChildList(Link<mgCFrame> frame) {
    std::erase_if(refChildList, [&](const Link<mgCFrame>& entry) { return !entry || entry == frame; });
}

// The local transform

void mgCFrame::Store(Ref<mgFramePosition>& inUse, const Ref<mgFramePosition>& own, Vec3 value) {
    // An unchanged value leaves the world matrix valid, but a first record marks the frame even
    // for a zero. Only this frame is marked, so others that share the record need
    // `SetChangeParam`.
    if (!inUse || inUse->Pos != value) ChangeParam = true;
    if (!inUse) inUse = own;
    inUse->Pos = value;
}

void mgCFrame::SetPosition(Vec3 position) {
    Store(pPos, frmPos0, position);
    if (stageNode) stageNode->set_localPosition(Conversion::KX3ToStagePos(position));
}

void mgCFrame::SetRotation(Vec3 rotation) {
    Store(pRot, frmPos1, rotation);
    if (stageNode) stageNode->set_localRotation(Conversion::KX3ToStageRot(rotation));
}

void mgCFrame::SetScale(Vec3 scale) {
    Store(pScale, frmPos2, scale);
    if (stageNode) stageNode->set_localScale(scale);
}

void mgCFrame::SetAddRotation(Vec3 rotation) {
    Store(pRot, frmPos1, rotation);
    if (!stageNode) return;
    Vec3 position, scale;
    Quat turned;
    // Multiplied from the left, so it turns on from the current pose. `rotation.x` is stored but
    // has no part here, and of the result only the rotation is handed on.
    const Mat4 turn = mg_calc::mgRotMatrixZ(rotation.z) * mg_calc::mgRotMatrixX(rotation.y);
    Conversion::KX3MatrixToStage(turn * GetTransMatrix(), position, turned, scale);
    turn_head::Regist(stageNode, turned, Vec3(), false);
}

void mgCFrame::SetTranslate(Vec3 position) {
    // `GetLocalMatrix` adds this to `pPos`, whereas the engine node simply takes whichever of the
    // two was set last.
    Matrix[3] = Vec4(position, Matrix[3].w);
    ChangeParam = true;
    if (stageNode) stageNode->set_localPosition(Conversion::KX3ToStagePos(position));
}

Vec3 mgCFrame::GetPosition() const {
    if (pPos) return pPos->Pos;
    return stageNode ? Conversion::ToKX3Pos(stageNode->localPosition()) : Vec3();
}

void mgCFrame::SetTransMatrix(const Mat4& matrix) {
    Matrix = matrix;
    ChangeParam = true;
    if (!stageNode) return;
    Vec3 position, scale;
    Quat rotation;
    Conversion::KX3MatrixToStage(matrix, position, rotation, scale);
    stageNode->set_localScale(scale);
    turn_head::Regist(stageNode, rotation, position, true);
}

Mat4 mgCFrame::GetTransMatrix() {
    if (stageNode) {
        // Overwrites `Matrix` without raising `ChangeParam`, so `LwMatrix` stays as it was until
        // something else marks the frame.
        Matrix = Conversion::StageMatrixToKX3(
            engine::ComposeMatrix(stageNode->localPosition(), stageNode->localRotation(), stageNode->localScale()));
    }
    return Matrix;
}

void mgCFrame::CopyMatScaleTo(mgCFrame& frame) const {
    frame.SetTransMatrix(Matrix);
    // Comes second, because `SetTransMatrix` has just given the engine node the scale found in the
    // matrix.
    if (pScale) frame.SetScale(pScale->Pos);
}

// Matrices

Mat4 mgCFrame::GetLocalMatrix() const {
    Mat4 local = pRot ? mg_calc::mgRotMatrixXYZ(pRot->Pos) * Matrix : Matrix;
    if (pScale) local = glm::scale(local, pScale->Pos);
    // A rotation record has turned the translation of `Matrix` as well, so it is put back: with
    // (1, 0, 0) there and (0, 2, 0) in `pPos` the result is (1, 2, 0), whatever `pRot` holds.
    local[3] = Matrix[3] + Vec4(pPos ? pPos->Pos : Vec3(), 0.0f);
    return local;
}

void mgCFrame::_CreateAllLWMatrix() {
    // Has to run before the flag is tested, because a parent that rebuilds marks its children.
    // Each rebuild marks just one level: with A over B over C and only A changed, asking C
    // rebuilds A, which marks B, whose rebuild marks C.
    if (parent) parent->_CreateAllLWMatrix();
    if (!ChangeParam) return;
    _SetLWMatrixDirect(parent ? parent->LwMatrix * GetLocalMatrix() : GetLocalMatrix());
    for (mgCFrame* frame = child; frame; frame = frame->brother) frame->ChangeParam = true;
    for (mgCFrame* frame : refChildList) {
        if (frame) frame->ChangeParam = true;
    }
}

Mat4 mgCFrame::GetLWMatrix() {
    _CreateAllLWMatrix();
    return LwMatrix;
}

Mat4 mgCFrame::GetInverseMatrix() { return mg_calc::mgInverseMatrix(GetLWMatrix()); }

Vec3 mgCFrame::GetWorldPosition(Vec3 localPoint) { return mg_calc::mgApplyMatrixW1(GetLWMatrix(), localPoint); }

Vec3 mgCFrame::GetWorldDir(Vec3 localDirection) { return mg_calc::mgApplyMatrixW0(GetLWMatrix(), localDirection); }

Vec3 mgCFrame::GetWorldPosition0() {
    return stageNode ? Conversion::ToKX3Pos(stageNode->position()) : GetWorldPosition0_Old();
}

Mat4 mgCFrame::StageLWMatrixToKX3() const {
    return stageNode ? Conversion::StageMatrixToKX3(stageNode->worldMatrix()) : Mat4(1.0f);
}

// The engine node

void mgCFrame::StageAttachRoot(engine::Object* root) {
    StageResetNode();
    stageRoot = root;
}

void mgCFrame::StageAttachNode(engine::Object* node) {
    stageNode = node;
    // Taken at binding time, so the node should still be in its normal place then;
    // `StageDefaultParent` brings it back here.
    stageDefParent = node ? node->parent() : nullptr;
}

void mgCFrame::StageDefaultParent() {
    if (stageNode) Utility::SetParentKeepLocal(*stageNode, stageDefParent);
}

void mgCFrame::SetDrawAttr(int attributes) {
    DrawAttr = attributes;
    // Only bit 0 counts for the engine node: 3 shows it, 2 hides it.
    if (stageNode) stageNode->set_active((attributes & 1) != 0);
}

}  // namespace kx
