/*
 * Takes a map from its asset bundle to live objects: it waits for the bundle, starts an additive
 * load of the scene, then adopts the children of that scene's root. The root's MapSource offers
 * itself to the manager every frame until it is accepted, while WatchInstance limits how long a
 * finished load may go unclaimed. Both kinds of failure report the map's name and end in Failed.
 */
#include "field/map/i_stage_map.hpp"

#include "app/asset/asset_accessor.hpp"
#include "app/stage_main.hpp"
#include "engine/asset/stored_object.hpp"
#include "engine/scene/scene.hpp"
#include "port/debug.hpp"

namespace kx {
namespace {

/// A scene's source announces itself in the frame in which the scene arrives; this is ample.
constexpr int kAnnounceFrames = 4;

}  // namespace

bool MapSource::IsWorldArea() const { return object().name.starts_with("world") || object().name.starts_with("wm"); }

// Ends without destroying the root if StageMain goes away first.
engine::Routine MapSource::Announce() {
    while (StageMain::instance) {
        if (StageMain::instance->mapManager.NotifyInstance(*this)) co_return object().Destroy();
        co_yield engine::nextFrame;
    }
}

struct iStageMap::SceneLoad {
    Ref<const engine::scene::LoadRequest> request;
    int framesSinceDone = 0;
};

void iStageMap::FollowBundle() {
    if (m_state != StageMapLoadState::Loading || !accessor->isDone()) return;
    if (accessor->getSubObject<engine::StoredScene>(m_mapName)) {
        m_state = StageMapLoadState::Loaded;
        return;
    }
    m_state = StageMapLoadState::Failed;
    engine::ReportError(m_mapName, "the map's scene cannot be loaded");
}

void iStageMap::ReleaseBundle() {
    AssetAccessor::Dispose(accessor);
    buildAsync = nullptr;
}

void iStageMap::StartInstance() {
    buildAsync = MakeRef<SceneLoad>(SceneLoad{engine::scene::Load(m_mapName, engine::scene::LoadMode::Additive)});
    m_state = StageMapLoadState::StartInstance;
}

// With no scene load held, as before StartInstance or after ReleaseBundle, there is nothing to
// wait for and the answer is yes.
bool iStageMap::CanDoneInstance() const { return !buildAsync || buildAsync->request->done; }

void iStageMap::WatchInstance() {
    if (m_state != StageMapLoadState::StartInstance || !CanDoneInstance()) return;
    // Counts calls only once the request is done: with 4 frames allowed, the first four calls
    // return and the fifth fails the map.
    if (++buildAsync->framesSinceDone <= kAnnounceFrames) return;
    m_state = StageMapLoadState::Failed;
    engine::ReportError(m_mapName, "the map's scene has no root of its name with a MapSource");
}

void iStageMap::DoneInstance(MapSource& source, bool destroy) {
    Debug::AssertMsg(m_state == StageMapLoadState::StartInstance, "map done err. ", object().name, " ", m_state);
    // Set even when the map is about to be destroyed, so that WatchInstance stops counting.
    m_state = StageMapLoadState::Done;
    if (destroy) return;
    const auto children = source.object().Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->SetParentKeepWorld(&object());
    accessor->UnloadScene();
}

}  // namespace kx
