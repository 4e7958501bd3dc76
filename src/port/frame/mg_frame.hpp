#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "port/cpp_class.hpp"
#include "port/types.hpp"

namespace engine {
class Object;
}

namespace kx {

/// A position, a rotation or a scale that a frame and its model can share.
struct mgFramePosition {
    Vec3 Pos;

    void CopyFrom(const mgFramePosition& source) { Pos = source.Pos; }
};

/// A named node of the game's own tree of transforms, in game units and radians. Its local transform is `Matrix`
/// combined with optional position, rotation and scale records; its world matrix is rebuilt when it is asked for.
/// A frame may be bound to an engine node, which carries the animated pose: the setters then write that node too.
///
/// Make frames with `MakeRef`. Lookups return a `Ref`, which stays usable after the model has dropped its frames; the
/// links between frames own nothing. A link that would close a circle is ignored.
class mgCFrame : public CppClass, public engine::Linkable, public std::enable_shared_from_this<mgCFrame> {
public:
    static constexpr int CP_ALL = 0;

    std::string Name;
    /// While attached by reference, `parent` is the frame that this one hangs under.
    Link<mgCFrame> parent, child, brother, sister;
    /// The records in use, or null.
    Ref<mgFramePosition> pPos, pRot, pScale;
    /// Bit 0: shown.
    int DrawAttr = 1;
    bool reference = false;
    /// The world matrix is out of date.
    bool ChangeParam = true;
    Mat4 Matrix{0.0f};
    Mat4 LwMatrix{0.0f};
    /// The frames attached to this one by reference.
    std::vector<Link<mgCFrame>> refChildList;
    /// Where the engine node is searched for, its parent when it was bound, and the node itself.
    Link<engine::Object> stageRoot, stageDefParent, stageNode;
    /// While attached by reference: the child of the engine node that was moved in its place.
    std::string connectNodeName;

    mgCFrame() = default;
    mgCFrame(const mgCFrame&) = delete;
    mgCFrame& operator=(const mgCFrame&) = delete;
    virtual ~mgCFrame() = default;

    virtual int Iam() const { return 0; }
    virtual bool Interface(int id) const { return id == 0; }
    /// Drops the name, links, records and engine node; the matrices stay.
    virtual void InitFrame();
    /// Back to the identity transform.
    void ResetFrame();
    /// Gives `dest` this frame's name, records and matrices, but no links and no engine node.
    void Copy(mgCFrame& dest) const;

    // Names and search

    void SetName(std::string_view name) { Name = name; }
    const std::string& GetName() const { return Name; }
    /// 0 for equal names, where "__" ends a name; 1 for different ones; -1 when either is empty.
    static int StrCmp_cpp(std::string_view a, std::string_view b);
    /// The first frame of that name in this subtree, depth first, bound to its engine node. '-' is read as '_'.
    Ref<mgCFrame> SearchFrame(std::string_view name);
    Ref<mgCFrame> SearchFrameForEvent(std::string_view name, Ref<mgCFrame> fallback);

    // Links; a null frame is ignored.

    /// Appends a child.
    void SetChild(Link<mgCFrame> frame);
    /// Only for a frame without a parent.
    void SetParent(Link<mgCFrame> frame);
    void SetBrother(Link<mgCFrame> frame);
    /// Cuts ALL of the parent's children off from it, not this one alone.
    void DeleteParent();
    void DeleteChild();
    Ref<mgCFrame> GetParent() const { return Shared(parent); }
    Ref<mgCFrame> GetChild() const { return Shared(child); }
    Ref<mgCFrame> GetBrother() const { return Shared(brother); }
    /// The frames of this subtree, this one included.
    int GetFrameNum() const;
    /// Whether `frame` lies above, or below, this one.
    bool CheckUpperFrame(Link<mgCFrame> frame) const;
    bool CheckLowerFrame(Link<mgCFrame> frame) const;

    // Attachment by reference: hanging under a frame without entering its list of children.

    /// Also moves the engine node, or its child of that name, under the engine node of `frame`.
    void SetReference(Link<mgCFrame> frame, std::string_view childNodeName = {});
    void DeleteReference();
    bool ReferenceEnable() const { return reference; }
    /// Puts the engine node back under its default parent and leaves the parent's `refChildList`.
    void StageDeleteReference();
    /// Ends the reference of every frame that hangs under this one.
    void StageDeleteRefChild();
    void StageRemoveRefChildList(Link<mgCFrame> frame);

    // The local transform

    void SetPosition(Vec3 position);
    void SetRotation(Vec3 rotation);
    void SetScale(Vec3 scale);
    /// Stores the rotation, but turns the engine node on from its animated pose: y about its x axis, z about its z.
    void SetAddRotation(Vec3 rotation);
    /// The translation of `Matrix`.
    void SetTranslate(Vec3 position);
    void SetPosition(float x, float y, float z) { SetPosition({x, y, z}); }
    void SetRotation(float x, float y, float z) { SetRotation({x, y, z}); }
    void SetScale(float x, float y, float z) { SetScale({x, y, z}); }
    void SetAddRotation(float x, float y, float z) { SetAddRotation({x, y, z}); }
    void SetTranslate(float x, float y, float z) { SetTranslate({x, y, z}); }

    /// Uses somebody else's record from now on.
    void pSetPosition(Ref<mgFramePosition> record) { pPos = std::move(record), ChangeParam = true; }
    void pSetRotation(Ref<mgFramePosition> record) { pRot = std::move(record), ChangeParam = true; }
    void pSetScale(Ref<mgFramePosition> record) { pScale = std::move(record), ChangeParam = true; }
    void CreateRotation() { pSetRotation(MakeRef<mgFramePosition>()); }

    /// Without a record, the engine node's local position.
    Vec3 GetPosition() const;
    Vec3 GetRotation() const { return pRot ? pRot->Pos : Vec3(); }
    Vec3 GetScale() const { return pScale ? pScale->Pos : Vec3(1.0f); }

    /// The engine node gets the scale at once, and the rest from the head-turning pass, after its animation.
    void SetTransMatrix(const Mat4& matrix);
    /// With an engine node, `Matrix` is first read back from it.
    Mat4 GetTransMatrix();
    void CopyMatScaleTo(mgCFrame& frame) const;

    // Matrices. These follow the records and `Matrix`, not the animation, unless they say "engine node".

    Mat4 GetLocalMatrix() const;
    Mat4 GetLWMatrix();
    /// Without rebuilding.
    const Mat4& GetLWMatrixDirect() const { return LwMatrix; }
    void _SetLWMatrixDirect(const Mat4& matrix) { LwMatrix = matrix, ChangeParam = false; }
    Mat4 GetInverseMatrix();
    Vec3 GetWorldPosition(Vec3 localPoint);
    Vec3 GetWorldDir(Vec3 localDirection);
    Vec3 GetWorldPosition0_Old() { return GetLWMatrix()[3]; }
    /// Where the engine node is; without one, `GetWorldPosition0_Old`.
    Vec3 GetWorldPosition0();
    /// The engine node's world matrix; the identity without one.
    Mat4 StageLWMatrixToKX3() const;
    void SetChangeParam() { ChangeParam = true; }
    void ResetChangeParam() { ChangeParam = false; }
    bool GetChangeParam() const { return ChangeParam; }

    // The engine node

    /// Unbinds, and says where to search for the node next time.
    void StageAttachRoot(engine::Object* root);
    void StageResetNode() { StageAttachNode(nullptr); }
    void StageAttachNode(engine::Object* node);
    void StageDefaultParent();
    /// Also shows or hides the engine node.
    void SetDrawAttr(int attributes);
    int GetDrawAttr() const { return DrawAttr; }

    /// An owning reference to what a link points at.
    static Ref<mgCFrame> Shared(mgCFrame* frame) { return frame ? frame->shared_from_this() : nullptr; }

private:
    /// Writes the record in use, which becomes `own` when there is none.
    void Store(Ref<mgFramePosition>& inUse, const Ref<mgFramePosition>& own, Vec3 value);
    mgCFrame* FindBelow(std::string_view name);
    void stageSearchNode(mgCFrame& frame) const;
    void stageSetReference(const mgCFrame& frame, std::string_view childNodeName);
    void _CreateAllLWMatrix();

    /// The frame's own position, rotation and scale records.
    const Ref<mgFramePosition> frmPos0 = MakeRef<mgFramePosition>();
    const Ref<mgFramePosition> frmPos1 = MakeRef<mgFramePosition>();
    const Ref<mgFramePosition> frmPos2 = MakeRef<mgFramePosition>();
};

/// The frame of a collision object.
class CColFrame : public mgCFrame {
public:
    static constexpr int kTypeId = 10004;

    int col_flag = 1;

    int Iam() const override { return kTypeId; }
    bool Interface(int id) const override { return id == kTypeId || mgCFrame::Interface(id); }
    void InitFrame() override {
        col_flag = 1;
        mgCFrame::InitFrame();
    }
    float GetMaxY(Vec3 /*point*/) const { return 0.0f; }
};

}  // namespace kx
