#pragma once

#include <span>

#include "engine/scene/object.hpp"
#include "field/map/map_load_info.hpp"

namespace kx {

class AssetAccessor;
class CMapParts;

enum class StageMapLoadState {
    None,
    Loading,        // the bundle is asked for
    Loaded,         // it is in
    StartInstance,  // its scene is asked for
    Done,
    Destroy,
    Failed,  // the bundle or its scene is missing or broken, which has been reported
};

/// Sits on the root of a map's scene, which bears the map's name, and announces the scene to the StageMapManager.
class MapSource : public engine::Component {
public:
    bool IsWorldArea() const;

private:
    void OnStart() override { StartRoutine(Announce()); }
    engine::Routine Announce();
};

/// The engine's side of a map or of a world area: its bundle, and the objects of its scene. The StageMapManager makes
/// and deletes it. Whoever waits for IsBuilt must give up on IsFailed, and then still delete it.
class iStageMap : public engine::Component {
public:
    StageMapType mapType() const { return m_mapType; }
    /// Also the name of its scene.
    const std::string& mapName() const { return m_mapName; }
    StageMapLoadState state() const { return m_state; }
    bool IsBuilt() const { return m_state == StageMapLoadState::Done; }
    bool IsFailed() const { return m_state == StageMapLoadState::Failed; }
    Link<engine::Object> GetTransform() const { return &object(); }

    // One of these once it is built: for a map in a scene slot, a field block or a world area.
    virtual void Init(int /*mapId*/) {}
    void InitBlock(int mapId) { Init(mapId); }
    virtual void InitWorld(Vec3 /*position*/) {}

    /// Binds a placed part and its pieces to the nodes of their names.
    virtual void AddAndAttachParts(CMapParts& /*parts*/) {}
    virtual void RegistPlaceTree() {}
    virtual void SetTreeForceLOD(int /*level*/) {}
    /// Keeps it in view for this frame.
    virtual void Draw(std::span<const Ref<CMapParts>> parts) = 0;

    // For the manager.
    virtual void LoadStart() {}
    virtual void LoadUpdate() = 0;
    void StartInstance();
    bool CanDoneInstance() const;
    /// Takes over the children of the scene's root, unless it is about to be destroyed; the root goes either way.
    void DoneInstance(MapSource& source, bool destroy);
    /// Fails, with a report, when its scene has come and gone without announcing itself.
    void WatchInstance();
    virtual void PostUpdate() = 0;
    virtual void managerDelete() = 0;

protected:
    /// Moves on from Loading by how the scene's bundle has fared.
    void FollowBundle();
    void ReleaseBundle();

    StageMapType m_mapType = StageMapType::None;
    std::string m_mapName;
    StageMapLoadState m_state = StageMapLoadState::None;
    Ref<AssetAccessor> accessor;

private:
    struct SceneLoad;
    Ref<SceneLoad> buildAsync;
};

}  // namespace kx
