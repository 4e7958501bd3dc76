#pragma once

#include <span>
#include <string>
#include <string_view>

#include "port/frame/mg_frame.hpp"
#include "port/mg_containers.hpp"

namespace kx {

/// Whether a model's engine side is valid, and which asset file it was made from.
struct mgCModelBody {
    bool EnableDataFlag = false;
    std::string AssetFilePath;

    void InitModelBody();
    /// 0 without an object, otherwise 1.
    int CreateBody(const engine::Object* object);
    bool EnableData() const { return EnableDataFlag; }
    void DisableData() { EnableDataFlag = false; }
    /// Only the valid flag is copied.
    void Copy(mgCModelBody& dest) const { dest.EnableDataFlag = EnableDataFlag; }
    void ShallowCopy(mgCModelBody& dest) const { Copy(dest); }
};

/// One frame for each node of an engine object, and the placement of them all. The geometry and the animation stay in
/// the engine; a frame is bound to the node of its name when it is first looked up, so keep those names unique.
/// Before `CreateModel` every lookup gives null, but the placement can be set and read.
class mgCModel : public CppClass, public engine::Linkable {
public:
    bool EnableDataFlag = false;
    /// The frame that the model hangs under.
    Link<mgCFrame> RefFrame;
    /// The frames by id; the top frame has id 0.
    Ref<mgCSet<mgCFrame>> pFrameSet;
    mgCModelBody Body;
    float ModelAlpha = 0.0f;
    /// The top frame uses these as its own records.
    const Ref<mgFramePosition> Pos = MakeRef<mgFramePosition>();
    const Ref<mgFramePosition> Rot = MakeRef<mgFramePosition>();
    const Ref<mgFramePosition> Scale = MakeRef<mgFramePosition>();
    /// When not empty, the name that `CreateModel` gives the top frame.
    std::string TopNodeName;
    Link<engine::Object> stageRoot;

    mgCModel() = default;
    mgCModel(const mgCModel&) = delete;
    virtual ~mgCModel() = default;

    /// Drops the frames, without detaching them, and resets the placement and the alpha.
    void InitModel();
    /// Builds the frames from the object's tree. 0 without an object, otherwise 1.
    int CreateModel(engine::Object* object);
    /// Makes `dest` a second model over the SAME frames, which keep following this model's placement.
    void Copy(mgCModel& dest) const;
    /// Notes in `body` the `filepath` of the engine-side character.
    static int CreateSubBody(mgCModelBody& body, std::string_view stageCharacterPath);
    bool EnableData() const { return EnableDataFlag; }
    mgCModelBody& GetBody() { return Body; }
    const Ref<mgCSet<mgCFrame>>& GetFrameSet() const { return pFrameSet; }
    int TopFrameNum() const { return frames().empty() ? 0 : 1; }

    // The placement. It is only stored: neither setter nor getter looks at the engine.

    void SetPosition(Vec3 position) { Pos->Pos = position, ChangePosition(); }
    void SetRotation(Vec3 rotation) { Rot->Pos = rotation, ChangePosition(); }
    void SetScale(Vec3 scale) { Scale->Pos = scale, ChangePosition(); }
    void SetPosition(float x, float y, float z) { SetPosition({x, y, z}); }
    void SetRotation(float x, float y, float z) { SetRotation({x, y, z}); }
    void SetScale(float x, float y, float z) { SetScale({x, y, z}); }
    Vec3 GetPosition() const { return Pos->Pos; }
    Vec3 GetRotation() const { return Rot->Pos; }
    Vec3 GetScale() const { return Scale->Pos; }
    /// Marks the top frame changed.
    void ChangePosition();
    void SetModelAlpha(float alpha) { ModelAlpha = alpha; }
    float GetModelAlpha() const { return ModelAlpha; }

    // Frames

    Ref<mgCFrame> GetTopFrame() const { return frames().empty() ? nullptr : frames().front(); }
    Ref<mgCFrame> GetFrame() const { return GetTopFrame(); }
    /// Bound to its engine node.
    Ref<mgCFrame> GetFrame(int id) const;
    /// The same by name; the frame takes the name as it was spelled here.
    Ref<mgCFrame> GetFrame(std::string_view name) const;
    /// The same without binding.
    Ref<mgCFrame> GetFrameFromSet(std::string_view name) const;
    /// -1 when there is none.
    int SearchFrameID(std::string_view name) const;

    /// Equal, with '-' and '_' taken as one character.
    static bool IsSameName(std::string_view a, std::string_view b);
    /// What precedes the first "__".
    static std::string_view WithoutSuffix(std::string_view name) { return name.substr(0, name.find("__")); }
    static std::string WithUnderscores(std::string_view name);
    /// The frame name for an engine node's name.
    static std::string ChangeNodeName(std::string_view name) { return WithUnderscores(WithoutSuffix(name)); }

    // Hanging the whole model under another model's frame

    Ref<mgCFrame> GetRefFrame() const { return mgCFrame::Shared(RefFrame); }
    /// See `mgCFrame::SetReference`.
    void SetRefFrame(Link<mgCFrame> frame, std::string_view childNodeName = {});
    void DeleteRefFrame();
    void DeleteRefMatrix() { DeleteRefFrame(); }

    // The engine nodes

    /// Unbinds every frame, and binds the top frame to `root`.
    void StageAttachRoot(engine::Object* root);
    void UnitInitRoot() { stageRoot = nullptr; }
    void StageResetNode();
    void StageAttachAllNode();
    void StageFindAndAttachNode(Link<mgCFrame> frame) const;
    /// The node at or below `start` with the frame's name, or else with that name and a "__" suffix.
    static Link<engine::Object> StageFindNode(engine::Object* start, const mgCFrame& frame);
    /// Puts every engine node back under its default parent, and lets go of all that hangs under the model.
    void StageDeleteReference();

private:
    /// Empty while the model is not built.
    std::span<const Ref<mgCFrame>> frames() const;
    Ref<mgCFrame> CreateFrame(const engine::Object& node, const engine::Object& root) const;
};

}  // namespace kx
