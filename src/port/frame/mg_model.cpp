/*
 * Turns the node tree of an engine object into a table of frames and finds them again by id or
 * name. CreateModel links each frame to its parent by name, and the top frame shares the model's
 * placement records, so moving the model takes one change mark. StageAttachRoot sets where engine
 * nodes are searched, and GetFrame binds a frame that has no node yet.
 */
#include "port/frame/mg_model.hpp"

#include "app/app.hpp"
#include "app/asset/asset_accessor.hpp"
#include "app/asset/asset_manager.hpp"
#include "engine/scene/object.hpp"
#include "port/utility.hpp"

namespace kx {
namespace {

char Underscored(char c) { return c == '-' ? '_' : c; }

}  // namespace

void mgCModelBody::InitModelBody() {
    EnableDataFlag = false;
    // The exchange below empties the path, so each noted path is given back once and a repeated
    // call stops here.
    if (AssetFilePath.empty()) return;
    // Taking a reference and giving it back frees a bundle that was only preloaded.
    Ref<AssetAccessor> accessor = App::assetManager().GetAssetAccessor(std::exchange(AssetFilePath, {}));
    AssetAccessor::Dispose(accessor);
}

int mgCModelBody::CreateBody(const engine::Object* object) {
    if (!object) return 0;
    EnableDataFlag = true;
    return 1;
}

std::span<const Ref<mgCFrame>> mgCModel::frames() const {
    // Both tests count: CreateModel without an object drops the set but leaves a flag from an
    // earlier build as it was.
    return EnableDataFlag && pFrameSet ? pFrameSet->GetTable() : std::span<const Ref<mgCFrame>>();
}

void mgCModel::InitModel() {
    EnableDataFlag = false;
    pFrameSet = nullptr;
    RefFrame = nullptr;
    Body.InitModelBody();
    ModelAlpha = 1.0f;
    // No frame is left to mark as changed, so the records are written directly. TopNodeName and
    // stageRoot survive the reset.
    Pos->Pos = Rot->Pos = Vec3();
    Scale->Pos = Vec3(1.0f);
}

int mgCModel::CreateModel(engine::Object* object) {
    Body.InitModelBody();
    pFrameSet = nullptr;
    if (!Body.CreateBody(object)) return 0;

    const std::vector<Link<engine::Object>> nodes = Utility::EnumerateTransform(object);
    pFrameSet = MakeRef<mgCSet<mgCFrame>>();
    pFrameSet->CreateTable(engine::Count(nodes));
    // Has to be true before the loop: CreateFrame finds parents through frames(), which is empty
    // until then. For the same reason a node must come after its parent in the list.
    EnableDataFlag = true;
    for (int id = 0; id < engine::Count(nodes); ++id) pFrameSet->Set(id, CreateFrame(*nodes[id], *object));
    return 1;
}

Ref<mgCFrame> mgCModel::CreateFrame(const engine::Object& node, const engine::Object& root) const {
    // Used for the node and its parent alike, so a child of a renamed top frame still finds it.
    // The suffix goes first, then the dashes: "arm-l__01" becomes "arm_l".
    const auto nameOf = [&](const engine::Object& each) {
        return ChangeNodeName(each.name == root.name && !TopNodeName.empty() ? TopNodeName : each.name);
    };
    const auto frame = MakeRef<mgCFrame>();
    frame->Name = nameOf(node);
    frame->SetTransMatrix(Mat4(1.0f));
    frame->_SetLWMatrixDirect(Mat4(1.0f));  // stands in until the model is first placed
    if (node.name == root.name) {
        frame->pPos = Pos;
        frame->pRot = Rot;
        frame->pScale = Scale;
    } else {
        frame->SetParent(GetFrameFromSet(nameOf(*node.parent())));
    }
    return frame;
}

void mgCModel::Copy(mgCModel& dest) const {
    dest.EnableDataFlag = EnableDataFlag;
    dest.RefFrame = RefFrame;
    dest.pFrameSet = pFrameSet;
    dest.TopNodeName = TopNodeName;
    Body.Copy(dest.Body);
    dest.Pos->CopyFrom(*Pos);
    dest.Rot->CopyFrom(*Rot);
    dest.Scale->CopyFrom(*Scale);
}

int mgCModel::CreateSubBody(mgCModelBody& body, std::string_view stageCharacterPath) {
    // The next InitModelBody uses the path up, and CreateModel starts with one, so a path for the
    // model's own body has to be noted after CreateModel.
    body.AssetFilePath = stageCharacterPath;
    return 1;
}

void mgCModel::ChangePosition() {
    if (!frames().empty()) frames().front()->SetChangeParam();
}

Ref<mgCFrame> mgCModel::GetFrame(int id) const {
    if (!engine::HasIndex(frames(), id)) return nullptr;
    StageFindAndAttachNode(frames()[id]);
    return frames()[id];
}

Ref<mgCFrame> mgCModel::GetFrame(std::string_view name) const {
    const Ref<mgCFrame> frame = name.empty() ? nullptr : GetFrameFromSet(name);
    StageFindAndAttachNode(frame);
    return frame;
}

Ref<mgCFrame> mgCModel::GetFrameFromSet(std::string_view name) const {
    const int id = SearchFrameID(name);
    if (id < 0) return nullptr;
    frames()[id]->SetName(name);
    return frames()[id];
}

int mgCModel::SearchFrameID(std::string_view name) const {
    const auto all = frames();
    // The first match in id order wins, so a later frame of the same name can be reached by id but
    // not by name. The null test passes over slots that CreateModel has not filled yet.
    const auto found = std::find_if(all.begin(), all.end(),
                                    [&](const Ref<mgCFrame>& frame) { return frame && IsSameName(frame->Name, name); });
    return found != all.end() ? static_cast<int>(found - all.begin()) : -1;
}

bool mgCModel::IsSameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Underscored, Underscored);
}

std::string mgCModel::WithUnderscores(std::string_view name) {
    std::string changed(name);
    std::ranges::transform(changed, changed.begin(), Underscored);
    return changed;
}

void mgCModel::SetRefFrame(Link<mgCFrame> frame, std::string_view childNodeName) {
    RefFrame = frame;
    // Before CreateModel there is no top frame, so just RefFrame is noted, and CreateModel does
    // not pass it on to the frame it makes.
    if (const Ref<mgCFrame> top = GetTopFrame()) top->SetReference(frame, childNodeName);
}

void mgCModel::DeleteRefFrame() {
    RefFrame = nullptr;
    if (const Ref<mgCFrame> top = GetTopFrame()) top->DeleteReference();
}

void mgCModel::StageAttachRoot(engine::Object* root) {
    stageRoot = root;
    if (!root || frames().empty()) return;
    for (const Ref<mgCFrame>& frame : frames()) frame->StageAttachRoot(root);
    // Bound directly rather than by name, because TopNodeName may have given the top frame a name
    // that no engine node has.
    GetTopFrame()->StageAttachNode(root);
}

void mgCModel::StageResetNode() {
    for (const Ref<mgCFrame>& frame : frames()) frame->StageResetNode();
}

void mgCModel::StageAttachAllNode() {
    for (const Ref<mgCFrame>& frame : frames()) StageFindAndAttachNode(frame);
}

void mgCModel::StageFindAndAttachNode(Link<mgCFrame> frame) const {
    if (frame && !frame->stageNode) frame->StageAttachNode(StageFindNode(stageRoot, *frame));
}

// The frame may hold the spelling of its last lookup, so its dashes are changed before the search.
// For a frame "arm_l" and a node "arm-l__01", both "arm_l" and "arm_l__" miss, and the last search
// compares "arm-l" with "arm_l" and matches.
Link<engine::Object> mgCModel::StageFindNode(engine::Object* start, const mgCFrame& frame) {
    const std::string name = WithUnderscores(frame.Name);
    if (const auto node = Utility::FindTransform(start, name)) return node;
    if (const auto node = Utility::FindTransformStartsWith(start, name + "__")) return node;
    // A node with a '-' in its name has lent its frame a name that neither search above can match.
    return Utility::FindTransformIf(start,
                                    [&](std::string_view node) { return IsSameName(WithoutSuffix(node), name); });
}

void mgCModel::StageDeleteReference() {
    for (const Ref<mgCFrame>& frame : frames()) {
        frame->StageDeleteReference();
        frame->StageDeleteRefChild();
    }
}

}  // namespace kx
