/*
 * Runs a map's sky: a far plate coloured from zenith to horizon, and a dome loaded from an asset.
 * LoadPack makes the root and the plate and starts the load; once LoadUpdate returns true,
 * OnLoaded puts the dome under the root and shows it. DrawSkyBack and DrawSky then pass on the
 * colours, the cloud weights and the camera, and a late updater moves both to another camera if it
 * changes. Creenup takes everything down.
 */
#include "field/map/map_sky.hpp"

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/asset/asset_manager.hpp"
#include "app/stage_main.hpp"
#include "effect/sky.hpp"
#include "engine/scene/scene.hpp"
#include "port/utility.hpp"

namespace kx {
namespace {

constexpr std::string_view kRootName = "SkyRoot";

Link<engine::Camera> ActiveCamera() {
    return App::cameraManager ? App::cameraManager->GetActiveStageCamera() : nullptr;
}

}  // namespace

void CMapSky::DrawnFrag::set_active_switcher(Ref<StageMapManager::ActiveSwitcher> switcher) {
    StageMapManager& manager = App::stageMain().mapManager;
    // The old switcher has to be removed first, because the assignment in the next line overwrites
    // the handle to it.
    manager.RemoveActiveSwitcher(active_switcher_object);
    manager.AddActiveSwitcher(active_switcher_object = std::move(switcher));
}

void CMapSky::DrawnFrag::set_drawn(bool on) {
    if (enabled()) active_switcher_object->active = on;
}

Ref<StageMapManager::ActiveSwitcher> CMapSky::CreateActiveSwitcher(engine::Object* object) {
    using Switcher = StageMapManager::ActiveSwitcher;
    return object ? MakeRef<Switcher>(Switcher{object}) : nullptr;
}

void CMapSky::set_farthest_plate(Link<SkyFarthestPlate> plate) {
    // The plate's object belongs to the sky, so replacing it destroys the old one, and passing
    // null is how it is cleared. The same goes for the dome in set_holder.
    if (farthest_plate_object) farthest_plate_object->object().Destroy();
    farthest_plate_object = plate;
    plate_drawn_object.set_active_switcher(CreateActiveSwitcher(plate ? &plate->object() : nullptr));
}

void CMapSky::set_holder(Link<engine::Object> holder) {
    if (holder_object) holder_object->Destroy();
    holder_object = holder;
    dome_drawn_object.set_active_switcher(CreateActiveSwitcher(holder));
}

// With a root this is its real state in the scene, which also depends on its parents; without one
// it is the last wish given to set_visible.
bool CMapSky::visible() const { return sky_root ? sky_root->activeInScene() : visible_flag; }

void CMapSky::set_visible(bool on) {
    visible_flag = on;
    if (sky_root) sky_root->set_active(on);
}

void CMapSky::LoadPack(const BytePtr& pack, std::string_view skyType) {
    // The pack is only tested for null and its content is not read here. With a pack but no sky
    // type, the plate is set up and no dome is loaded.
    if (!pack) return;
    Setting();
    if (skyType.empty()) return;
    // A load still under way is given up for the new one. The dome on show stays until
    // DoneInstance replaces it.
    AssetAccessor::Dispose(accessor);
    accessor = App::assetManager().LoadDataAsync(fmt::format("map/sky/{}.stage3d", skyType));
}

// May be called again: the follower and the root are made only if they don't exist, while the
// plate is made anew each time.
void CMapSky::Setting() {
    if (!camera_follower) {
        const auto follower = MakeRef<LatestUpdateEngine::DelegateUpdater>();
        // The updater may outlive the sky, so it holds a Link and checks it, and reports itself
        // dead once the sky is gone.
        follower->m_update = [self = Link(this)](auto&) {
            if (self) self->FollowActiveCamera();
        };
        follower->m_is_dead = [self = Link(this)](auto&) { return !self; };
        LatestUpdateEngine::AddUpdater(LatestUpdateEngine::PRIORITY::SKY, camera_follower = follower);
    }
    if (!sky_root) {
        sky_root = engine::scene::Find(kRootName);
        // Remembers whether the root was made here, since Creenup must destroy only such a root
        // and leave one it found in the scene.
        have_created = !sky_root;
        if (have_created) sky_root = engine::Object::Create(std::string(kRootName));
        sky_root->set_active(visible_flag);
    }
    // The plate is made outside the root, which may be switched off, so that it sets itself up now.
    const auto plate = engine::Object::Create("FarthestPlate");
    set_farthest_plate(plate->Add<SkyFarthestPlate>());
    farthest_plate_object->camera_to_look_at = ActiveCamera();
    plate->SetParent(sky_root);
}

// The sky is given its camera as the field is drawn. A cut later in the same frame, such as a talk's opening, films the
// picture through another camera; the plate and the dome go over to that one once it is placed, or the plate would
// stand before the camera of before and the new view would show the dark behind it for a frame.
void CMapSky::FollowActiveCamera() {
    const Link<engine::Camera> camera = ActiveCamera();
    if (!camera) return;
    // Only a plate that already has a camera is moved over; Setting and DrawSkyBack give it the
    // first one.
    if (farthest_plate_object && farthest_plate_object->camera_to_look_at &&
        farthest_plate_object->camera_to_look_at.get() != camera.get()) {
        farthest_plate_object->camera_to_look_at = camera;
        farthest_plate_object->ChangePosition();
    }
    if (sky_dome && sky_dome->followTarget && sky_dome->followTarget.get() != &camera->object()) {
        sky_dome->followTarget = &camera->object();
        sky_dome->ChangePosition();
    }
}

// True means that nothing is being waited for, which also holds when no load was started; whether
// an asset arrived is tested in DoneInstance.
bool CMapSky::LoadUpdate() const { return !accessor || accessor->isDone(); }

bool CMapSky::DoneInstance() {
    if (!accessor || !accessor->isLoaded()) return false;
    if (const auto dome = accessor->getMainObject(); dome && sky_root) {
        set_holder(dome->Instantiate(sky_root));
        holder_object->ResetLocalTransform();
        // The dome stays hidden while it is set up, and OnLoaded switches it on. A caller that
        // uses DoneInstance alone has to do that itself.
        holder_object->set_active(false);
        holder_object->name = "holder";
        sky_dome = holder_object->Add<SkyDome>();
        const auto clouds = Utility::FindTransform(holder_object, "back0");
        back = clouds ? clouds->Get<SkyCloudsColors>() : nullptr;
    }
    // The previous asset is let go only after set_holder has destroyed the dome made from it; the
    // new one is kept as long as its dome is in use.
    AssetAccessor::Dispose(loaded_accessor);
    loaded_accessor = std::exchange(accessor, nullptr);
    return true;
}

bool CMapSky::OnLoaded() {
    if (!DoneInstance()) return false;
    if (holder_object) holder_object->set_active(true);
    return true;
}

void CMapSky::Creenup() {
    // The follower is removed first, so that it can't run on a sky that is half taken down.
    if (camera_follower) LatestUpdateEngine::RemoveUpdater(std::exchange(camera_follower, nullptr));
    AssetAccessor::Dispose(accessor);
    // The dome goes before its asset, in the same order as on a reload.
    set_holder(nullptr);
    AssetAccessor::Dispose(loaded_accessor);
    set_farthest_plate(nullptr);
    if (sky_root && have_created) {
        // Switched off, so that a sky that is set up in this frame does not find it.
        sky_root->set_active(false);
        sky_root->Destroy();
    }
    have_created = false;
    sky_root = nullptr;
}

void CMapSky::DrawSkyBack(const Mat4& /*cameraPose*/, Vec4 top, Vec4 bottom) {
    if (farthest_plate_object) {
        // The plate is always opaque: the alpha of the given colours is dropped.
        farthest_plate_object->zenith_color = {top.x, top.y, top.z, 1.0f};
        farthest_plate_object->horizon_color = {bottom.x, bottom.y, bottom.z, 1.0f};
        farthest_plate_object->camera_to_look_at = ActiveCamera();
    }
    plate_drawn_object.set_drawn(true);
}

void CMapSky::DrawSky(int /*skyNo*/, std::span<const float> weights, std::span<const float> /*sunWeights*/,
                      Vec3 /*cameraPos*/, Vec3 /*sunPos*/, Vec3 /*moonPos*/, Color light) {
    if (back) {
        for (int i = 0; i < engine::Count(back->colorAndWeight); ++i) {
            // Clouds beyond the given weights get 0 instead of keeping an old value: with four
            // weights and six entries, the last two are 0.
            back->colorAndWeight[i].weight = engine::HasIndex(weights, i) ? weights[i] : 0.0f;
        }
        back->lightColor = light;
    }
    // Without an active camera the dome keeps the target it had.
    if (const auto camera = ActiveCamera(); camera && sky_dome) sky_dome->followTarget = &camera->object();
    dome_drawn_object.set_drawn(true);
}

}  // namespace kx
