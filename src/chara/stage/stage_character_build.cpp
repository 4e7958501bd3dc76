// StageCharacter's body: building, replacing, placing, showing and removing it.
#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "app/asset/path_manager.hpp"
#include "app/field/kx_dat_def.hpp"
#include "app/field/kx_main.hpp"
#include "app/scene/kx_scene.hpp"
#include "app/stage_main.hpp"
#include "chara/character.hpp"
#include "chara/stage_character.hpp"
#include "engine/anim/animation.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "port/conversion.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "port/utility.hpp"

namespace kx {
namespace {

/// A longer move, in engine units, makes the shadows look for the ground again.
constexpr float kShadowRefitDistance = 0.1f;

// An entry without an accessor has nothing to wait for, so it does not count as being on its way.
bool IsOnItsWay(const StageCharacter::SubData& sub) { return sub.accessor && !sub.accessor->isDone(); }

// Inactive objects are searched too, since a model can be hidden at the time.
Link<engine::Animation> AnimationOf(const engine::Object& model) {
    return model.GetInTree<engine::Animation>(engine::Search::InactiveToo);
}

}  // namespace

// The bundles are given back before the list that refers to them is emptied. The controller is
// only let go of, not destroyed.
void StageCharacter::BuildData::Reset() {
    for (SubData& sub : subdata) AssetAccessor::Dispose(sub.accessor);
    subdata.clear();
    subdataIndex = 0;
    controller = nullptr;
}

// The controller is left out, because BuildController sets the copy's own.
void StageCharacter::BuildData::CopyFrom(const BuildData& source) {
    state = source.state;
    subdataIndex = source.subdataIndex;
    subdata = source.subdata;
    for (SubData& sub : subdata) {
        // Each copy gets its own accessor, so that disposing of one side's does not take the
        // bundle from the other.
        if (sub.accessor) sub.accessor = sub.accessor->CopyAccessor();
    }
}

std::string StageCharacter::MakeAssetPath(std::string_view fullpath, std::string_view connect_filename) {
    if (fullpath.empty()) return "*null*/" + std::string(connect_filename);
    std::string path = file::FullpathToDatapath(fullpath).value_or(std::string(fullpath));
    // With a connect name only the folder of the path is kept: "chara/c01/body.chr" and "c02.mds"
    // lead to "chara/c01/c02.stage3d".
    if (!connect_filename.empty()) path = file::ReplaceFilename(path, connect_filename).value_or("");
    // Looks for whichever of dot and slash comes last, so that only an extension of the file name
    // is cut. "a.b/c" has none and becomes "a.b/c.stage3d".
    const std::size_t last = path.find_last_of("./");
    if (last != path.npos && path[last] == '.') path.resize(last);
    return path + ".stage3d";
}

// Returns what lies between the first separator and the next, or up to the end. With "@@" as the
// separator, "root@@chara/c01@@x" gives "chara/c01".
std::optional<std::string> StageCharacter::GetRelativePath(std::string_view absolutePath) {
    const std::string_view separator = PathManager::GetRelativePathSeparator().front();
    const std::size_t at = absolutePath.find(separator);
    if (at == absolutePath.npos) return std::nullopt;
    const std::string_view rest = absolutePath.substr(at + separator.size());
    return std::string(rest.substr(0, rest.find(separator)));
}

// Makes the controller without a body; LoadBody fetches that later. Both paths start out equal,
// and LoadBody then replaces the skin path.
Ref<StageCharacter::BuildData> StageCharacter::Build(LoadChrInfo& info, engine::Object* parent, CCharacter& chr) {
    const std::string path = MakeAssetPath(info.pack.filepath, info.stage.GetModelName());
    const auto data = MakeRef<BuildData>();
    BuildController(file::GetBaseName(path), parent, data, chr, path, path);
    return data;
}

// Links the build data and the controller to each other, and the controller to its character. That
// last link stays until RemoveModel clears it.
StageCharacter& StageCharacter::BuildController(std::string objname, engine::Object* parent, const Ref<BuildData>& data,
                                                CCharacter& chr, std::string filePath, std::string skinPath) {
    StageCharacter& controller = *engine::Object::Create(std::move(objname), parent)->Add<StageCharacter>();
    data->controller = &controller;
    controller.buildData = data;
    controller.characterObject = &chr;
    controller.filepath = std::move(filePath);
    controller.skinFilePath = std::move(skinPath);
    return controller;
}

Ref<StageCharacter::BuildData> StageCharacter::Clone(CCharacter& dest_chr, CCharacter&, engine::Object* parent) {
    const auto data = MakeRef<BuildData>();
    data->CopyFrom(*buildData);
    StageCharacter& clone = BuildController(object().name + "@clone", parent, data, dest_chr, filepath, skinFilePath);
    clone.scn_type = scn_type;
    // The body is built at once from the model's accessor. Its entry in the copied list has
    // already become None, so it is not built a second time below.
    if (modelAccessor) clone.BodyInstantiate(modelAccessor->CopyAccessor());

    // The copied entries are marked as taken for the source model. They are started over, because
    // the clone's new Animation has to receive the added motions itself.
    data->subdataIndex = 0;
    for (SubData& sub : data->subdata) sub.used = false;
    clone.TakeLoadedSubData();
    clone.shadowFlg = shadowFlg;
    if (canShadowObject()) clone.ShadowInstantiate();
    return data;
}

bool StageCharacter::IsMainCharaID() const { return MainCharaID >= 0 && MainCharaID < kx_dat_def::KX_PARTY_NUM; }

// Also true while the body is still queued. UseSubData turns its entry into None, so a body that
// failed to load stops counting once it was taken.
bool StageCharacter::ExpectsBody() const {
    const auto isBody = [](const SubData& sub) { return sub.type == SubData::Type::Body; };
    return modelObject || (buildData && std::ranges::any_of(buildData->subdata, isBody));
}

// The box around the renderers that are running now, in their current pose. Empty, rather than a
// box of size zero, when none runs.
std::optional<engine::Bounds> StageCharacter::DrawnBounds() const {
    if (!modelObject) return std::nullopt;
    std::optional<Vec3> low, high;
    for (const Link<engine::Renderer>& renderer : modelObject->GetAllInTree<engine::Renderer>()) {
        if (!renderer || !renderer->running()) continue;
        const engine::Bounds box = renderer->bounds();
        low = low ? glm::min(*low, box.min()) : box.min();
        high = high ? glm::max(*high, box.max()) : box.max();
    }
    if (!low) return std::nullopt;
    return engine::Bounds::FromMinMax(*low, *high);
}

// An upright box centred on the model's place, equally wide along x and z, so that turning the
// model about its vertical axis does not change the width. It is taken from the unbent meshes and
// so does not move with the animation.
std::optional<engine::Bounds> StageCharacter::RestBounds() const {
    if (!modelObject) return std::nullopt;
    const Vec3 place = modelObject->position();
    std::optional<float> low, high;
    float reach = 0.0f;
    // What the bones bend is the body; what one of them carries, a stick in the hand, swings with it, and counts only
    // when nothing is bent.
    const auto renderers = modelObject->GetAllInTree<engine::Renderer>();
    const bool bent = std::ranges::any_of(renderers, [](const Link<engine::Renderer>& renderer) {
        return renderer && renderer->running() && dynamic_cast<const engine::SkinnedMeshRenderer*>(&*renderer);
    });
    for (const Link<engine::Renderer>& renderer : renderers) {
        const Ref<engine::Mesh> mesh = renderer && renderer->running() ? renderer->mesh() : nullptr;
        if (!mesh || (bent && !dynamic_cast<const engine::SkinnedMeshRenderer*>(&*renderer))) continue;
        // The mesh as it lies before any bone bends it, where its own object stands.
        const Mat4& toWorld = renderer->object().worldMatrix();
        const engine::Bounds own = mesh->bounds();
        const Vec3 middle = engine::TransformPoint(toWorld, own.center);
        // The lengths of the matrix columns are the scales of the axes: a half width of 0.3 at
        // scale 2 gives 0.6. The larger of x and z counts.
        const float across =
            std::max(own.extents().x * glm::length(Vec3(toWorld[0])), own.extents().z * glm::length(Vec3(toWorld[2])));
        // A mesh whose middle is 0.2 from the place and whose half width is 0.3 needs a reach of
        // 0.5, so the box becomes 1.0 wide.
        reach = std::max(reach, glm::length(Vec2(middle.x - place.x, middle.z - place.z)) + across);
        const float tall = own.extents().y * glm::length(Vec3(toWorld[1]));
        low = std::min(low.value_or(middle.y - tall), middle.y - tall);
        high = std::max(high.value_or(middle.y + tall), middle.y + tall);
    }
    if (!low) return std::nullopt;
    return engine::Bounds::FromMinMax(Vec3(place.x - reach, *low, place.z - reach),
                                      Vec3(place.x + reach, *high, place.z + reach));
}

std::vector<engine::Bounds> StageCharacter::DrawnParts() const {
    std::vector<engine::Bounds> parts;
    if (!modelObject) return parts;
    for (const Link<engine::Renderer>& renderer : modelObject->GetAllInTree<engine::Renderer>()) {
        if (renderer && renderer->running()) renderer->PartBounds(parts);
    }
    // A bone that moves no vertex has a box of a point, which no line of a look meets.
    std::erase_if(parts, [](const engine::Bounds& part) { return part.size == Vec3(0.0f); });
    return parts;
}

void StageCharacter::LoadBody(LoadChrInfo& info) {
    AssetManager& assets = App::assetManager();
    skinFilePath = MakeAssetPath(info.pack.filepath, {});
    // The bundle named after the pack comes first, and the one named after the model is the
    // fallback. `skinFilePath` keeps the first name in either case.
    const std::string path =
        assets.IsAssetExist(skinFilePath) ? skinFilePath : MakeAssetPath(info.pack.filepath, info.stage.GetModelName());
    const Ref<AssetAccessor> accessor = assets.IsAssetExist(path) ? assets.GetAssetAccessor(path) : nullptr;
    // Without a bundle the present body and the build state stay as they are.
    if (!accessor) return;
    if (accessor->isLoaded()) {
        BodyInstantiate(accessor);
    } else {
        // Queued behind what is already in the list; TakeLoadedSubData builds it when it has
        // arrived.
        SubDataLoadStart(accessor, SubData::Type::Body, 0);
    }
    buildData->state = BuildData::State::Loading;
}

void StageCharacter::LoadAddMotion(LoadChrInfo& info, int data_id) {
    const std::string path = MakeAssetPath(info.pack.filepath, {});
    if (info.stage.GetMotionCount() == 0 || !App::assetManager().IsAssetExist(path)) return;
    const Ref<AssetAccessor> accessor = App::assetManager().GetAssetAccessor(path);
    if (!accessor)
        return Debug::LogWarning("ロードされていないAssetBundleでモーション追加を行おうとしています。\n  >{0}", path);
    SubData& sub = SubDataLoadStart(accessor, SubData::Type::AddMotion, data_id);
    // Without a model or an Animation this has no effect: the entry stays unused and waits for
    // TakeLoadedSubData.
    if (accessor->isLoaded()) UseSubData(sub);
}

// The reference points into the vector, so it holds only until the next entry is added.
StageCharacter::SubData& StageCharacter::SubDataLoadStart(Ref<AssetAccessor> accessor, SubData::Type type,
                                                          int data_id) {
    return buildData->subdata.emplace_back(
        SubData{.type = type, .accessor = std::move(accessor), .animdata_id = data_id});
}

void StageCharacter::BuildUpdate() {
    if (buildData->state == BuildData::State::Loading) {
        // The first call after a load only moves the state on, so queued data is taken from the
        // second call at the earliest.
        buildData->state = BuildData::State::Update;
    } else if (buildData->state == BuildData::State::Update) {
        TakeLoadedSubData();
    }
}

void StageCharacter::TakeLoadedSubData() {
    // The index is a reference into the build data, so the next call goes on where this one
    // stopped. With a loaded body, a motion on its way and a loaded motion, it stops at 1, and the
    // last one waits although it is ready.
    for (int& index = buildData->subdataIndex; index < engine::Count(buildData->subdata); ++index) {
        // A bundle that failed, or was given up, counts as taken: it must not keep the later ones waiting.
        SubData& sub = buildData->subdata[index];
        if (!sub.used && (IsOnItsWay(sub) || !UseSubData(sub))) return;
    }
}

// Returns false only for a motion that has no model or Animation to go to yet; the entry then
// stays unused for a later try.
bool StageCharacter::UseSubData(SubData& sub) {
    if (sub.type == SubData::Type::AddMotion && sub.accessor) {
        if (!modelObject || !modelAnime) return false;
        AddMotion(*sub.accessor, sub.animdata_id);
    }
    sub.used = true;
    if (sub.type == SubData::Type::Body) {
        // The entry gives up its type and its accessor together. BodyInstantiate owns the accessor
        // from here and either keeps or disposes of it.
        sub.type = SubData::Type::None;
        BodyInstantiate(std::exchange(sub.accessor, nullptr));
    }
    return true;
}

// Matches the path as given and in its asset form. Entries whose accessor is gone do not count.
bool StageCharacter::IsExistExMotion(std::string_view path) const {
    const std::string fullPath = file::GetDevAssetPath(path);
    return buildData && std::ranges::any_of(buildData->subdata, [&](const SubData& sub) {
               return sub.accessor &&
                      (sub.accessor->IsCorrectFilePath(path) || sub.accessor->IsCorrectFilePath(fullPath));
           });
}

void StageCharacter::DeleteExtMotionData(int data_id) {
    for (SubData& sub : buildData->subdata) {
        // The entry itself stays in the list, since removing it would shift the later ones under
        // `subdataIndex`. Clips already added to the Animation are not touched here.
        if (sub.type == SubData::Type::AddMotion && sub.animdata_id == data_id) AssetAccessor::Dispose(sub.accessor);
    }
}

// Replaces the body. The new model is made and connected while the old one still exists, because
// motions and attached parts have to be moved off the old one first.
void StageCharacter::BodyInstantiate(Ref<AssetAccessor> accessor) {
    const Link<engine::Object> body = accessor->getMainObject();
    if (!body && accessor->isLoaded()) engine::ReportError(skinFilePath, "the bundle has no model");
    // The new accessor is given back when it has no model, when the character was removed in the
    // meantime, or when it is the asset already shown, which then stays without a rebuild.
    if (!body || !characterObject || (modelAccessor && modelAccessor->EqualAsset(*accessor)))
        return accessor->Dispose();

    Ref<AssetAccessor> oldAccessor = std::exchange(modelAccessor, std::move(accessor));
    const Link<engine::Object> oldModel = modelObject;
    const Link<engine::Animation> oldAnime = modelAnime;
    // What hangs under the old frames is taken off only after the new ones are made.
    const auto oldFrames = characterObject->GetFrameSet();
    // Set for party members only, and then tells the steps below to handle their attached parts.
    const Link<kxCScene> partyScene = IsMainCharaID() ? kx_main::GetActiveScene() : nullptr;

    modelObject = body->Instantiate(&object(), [](engine::Object& copy) {
        // Motions start through SetMotion, so the clip set in the asset must not start by itself.
        if (const auto animation = AnimationOf(copy)) animation->playAutomatically = false;
    });
    Utility::SetParent(*modelObject, &object());
    modelActive = true;
    modelAnime = AnimationOf(*modelObject);
    modelRenderers = Utility::EnumerateComponent<engine::Renderer>(modelObject);
    // Both belong to the old Animation and would mean nothing to the new one.
    playMotion = nullptr;
    animeIdList.clear();
    if (nowFlagComShader != FCS::DEFAULT) ChangeFlagCombShader(nowFlagComShader);
    characterObject->CreateModel(modelObject);

    if (oldModel) {
        // Carries over the motions of the old Animation, so this has to happen before the old
        // model is destroyed.
        if (oldAnime && modelAnime) AddMotion(*oldAnime);
        // Parts still hanging under the old model would be destroyed along with it.
        if (partyScene) kx_mainchara::DeAttachCharaParts(*partyScene, MainCharaID);
        oldModel->SetParent(nullptr);
        oldModel->Destroy();
    }
    // The old bundle is given back last, once neither its model nor its motions are needed.
    AssetAccessor::Dispose(oldAccessor);
    characterObject->StageAttachRoot(&object());

    // A new body starts hidden. `modelActive` was set to true above because SetActive returns
    // early when the value does not change.
    SetActive(false);
    SetShadowObjActive(false);
    ForceChangeRenderQueue(ScnTypeToRenderQueueOffset(scn_type, false));
    if (partyScene) kx_mainchara::StageRemodel(*partyScene, MainCharaID);
}

// A motion that was held back while the model could not play is started here, after the model has
// been placed.
void StageCharacter::DrawStep(CCharacter& chara) {
    if (!modelObject) return;
    Place(chara);
    // The name is copied, because SetMotion may change `stockMotionName` while it reads its
    // argument.
    if (stockMotionName && modelAnime && modelActive) SetMotion(std::string(*stockMotionName), stockMotionType);
}

void StageCharacter::Place(const CCharacter& chara) {
    if (!modelObject) return;
    const Vec3 position = Conversion::KX3ToStagePos(chara.GetPosition());
    // Compared before SetPos overwrites the old position. A move of 0.05 in one call leaves the
    // shadows alone, and one of 0.2 refits them.
    if (glm::distance(position, object().localPosition()) > kShadowRefitDistance) RefitShadows();
    SetPos(position, Conversion::KX3ToStageRot(chara.GetRotation()));
    object().set_localScale(chara.GetScale());
}

void StageCharacter::SetPos(Vec3 position, Quat rotation) {
    object().SetLocalTransform(position, rotation, object().localScale());
}

void StageCharacter::SetActive(bool active) {
    // Asking for the present state again does nothing, so a motion that is running is not
    // restarted.
    if (!modelObject || modelActive == active) return;
    modelActive = active;
    modelObject->set_active(active);
    if (active) RestartMotion();
    ShowShadows();
    if (modelAnime) modelAnime->set_enabled(active);
}

void StageCharacter::Remove(bool removelist) {
    // With `removelist` false, the stage's list keeps its entry for this character.
    if (removelist) App::stageMain().RemoveList(buildData);
    RemoveModel();
    object().Destroy();
}

// Motions, materials and camera targets are released while the model still exists, and the bundle
// only after the model was told to go.
void StageCharacter::RemoveModel() {
    RemoveMotionAll();
    // The list is emptied before the loop runs. A renderer may have gone earlier, so each link is
    // tested.
    for (const Link<engine::Renderer>& renderer : std::exchange(modelRenderers, {})) {
        if (renderer) RendererCleanup(*renderer);
    }
    shadowObjects.clear();
    if (modelObject) {
        CameraCleanup(*modelObject);
        modelObject->Destroy();
    }
    modelObject = nullptr;
    modelAnime = nullptr;
    modelActive = false;
    // A body that finishes loading after this finds no character, and BodyInstantiate gives it
    // back instead of building it.
    characterObject = nullptr;
    filepath.clear();
    skinFilePath.clear();
    AssetAccessor::Dispose(modelAccessor);
}

// The shared materials also serve the model's clones, so the renderer only lets go of them, and of its own.
void StageCharacter::RendererCleanup(engine::Renderer& renderer) { renderer.set_sharedMaterials({}); }

// Takes the target textures from the cameras inside the model, so that none is still set as a
// target when the model goes.
void StageCharacter::CameraCleanup(const engine::Object& object) {
    for (const auto& camera : Utility::EnumerateComponent<engine::Camera>(&object)) camera->targetTexture = nullptr;
}

}  // namespace kx
