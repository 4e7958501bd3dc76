#pragma once

#include "port/frame/mg_frame.hpp"
#include "port/frame/object_draw_flag.hpp"

namespace kx {

/// The placement of a map object: a position, rotation and scale, or else a fixed matrix. It may hang under another
/// object frame, a model's frame or an engine node, and a bound engine node mirrors it.
/// A C++ copy is bound to the same engine node; `CopyFrom` leaves the binding alone.
class CObjectFrameBase : public CppClass, public engine::Linkable, public EnableSwitch {
public:
    Mat4 Matrix{0.0f};
    Vec3 Rot, Scale, Pos;
    /// The placement is `Matrix`. Only `InitObjFrameBase` ends this mode.
    bool MatrixMode = false;
    /// What it hangs under: at most one of the two.
    Link<CObjectFrameBase> Ref_;
    Link<mgCFrame> RefFrame;
    /// The engine node's parent when it was bound, and whether it had one.
    Link<engine::Object> stageDefParent;
    bool stageThereAreParent = false;
    Link<engine::Object> stageNode;

    virtual ~CObjectFrameBase() = default;
    /// Enabled, unattached and at the origin.
    void InitObjFrameBase();
    virtual void CopyFrom(const CObjectFrameBase& source);

    void SetPosition(Vec3 position);
    /// In matrix mode the rotation and the scale are ignored, and read as none.
    void SetRotation(Vec3 rotation);
    void SetScale(Vec3 scale);
    void SetPosition(float x, float y, float z) { SetPosition({x, y, z}); }
    void SetRotation(float x, float y, float z) { SetRotation({x, y, z}); }
    void SetScale(float x, float y, float z) { SetScale({x, y, z}); }
    Vec3 GetPosition() const { return MatrixMode ? Vec3(Matrix[3]) : Pos; }
    Vec3 GetRotation() const { return MatrixMode ? Vec3() : Rot; }
    Vec3 GetScale() const { return MatrixMode ? Vec3(1.0f) : Scale; }

    Mat4 GetTransMatrix() const;
    /// Enters matrix mode.
    void SetTransMatrix(const Mat4& matrix);
    /// Enters matrix mode with the current placement.
    void FixPosition() { SetTransMatrix(GetTransMatrix()); }

    Mat4 GetLWMatrix() const;
    Vec3 GetWorldPosition(Vec3 localPoint) const;
    Vec3 GetWorldDir(Vec3 localDirection) const;
    Vec3 GetWorldPosition0() const { return GetLWMatrix()[3]; }

    /// Each also moves the engine node under the target's. A reference that would close a circle is ignored.
    void SetReference(Link<CObjectFrameBase> object);
    void SetReference(Link<mgCFrame> frame);
    void SetReference(Link<engine::Object> node);
    void DeleteReference();

    void StageAttachNode(engine::Object* node);
    void StageSetTransMatrix(const Mat4& matrix);
    /// Puts the engine node back under its default parent; when that is gone, the node goes with it.
    void StageDeleteReference();
    /// Reads the placement back from the engine node.
    void SyncParameterByStage();

private:
    void stageSetReference(engine::Object* parent);
};

/// An object frame that is drawn.
class CObjectFrame : public CObjectFrameBase, public DrawFlagOwner {
public:
    float ObjAlpha = 0.0f;

    void InitObjectFrame();
    virtual void InitFrame() { InitObjectFrame(); }
    virtual void CopyObjectFrame(CObjectFrame& dest) const;

    void SetObjAlpha(float alpha) { ObjAlpha = alpha; }
    float GetObjAlpha() const { return ObjAlpha; }
    void ResetAlphaFade() { DrawFlag.ResetAlphaFade(EnableFlag); }
    virtual float GetFadeAlpha() { return DrawFlag.GetFadeAlpha(); }
    /// The distance from the camera; 0 while clipping is off.
    virtual float GetClipDist();

    virtual void DrawStep(float step) { DrawFlag.DrawStep(GetClipDist(), step); }
    virtual bool PreDraw() { return EnableFlag && DrawFlag.AllFlagCheck(); }
    virtual bool IsDraw() { return EnableFlag && DrawFlag.AllFlagCheck(); }
    virtual int Draw() { return 0; }
    virtual int DrawDirect() { return 0; }
};

}  // namespace kx
