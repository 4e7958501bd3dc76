#pragma once

#include "app/field_area.hpp"
#include "engine/core/routine.hpp"
#include "field/map/i_stage_map.hpp"

namespace kx {

class CScene;

/// Builds and updates the engine-side maps; StageMain has the one. The game marks what it draws during its frame, and
/// PostUpdate shows exactly that.
class StageMapManager {
public:
    /// An object that is shown only in the frames in which its owner sets `active`.
    struct ActiveSwitcher {
        Link<engine::Object> game_object;
        bool active = false;
    };

    class Updater {
    public:
        virtual ~Updater() = default;
        /// At the end of the game's frame, before the engine's animations; and after them.
        virtual void Update() {}
        virtual void LateUpdate() {}
    };

    void Init();
    /// Unloads every map.
    engine::Routine Exit();
    // Each frame: before the loop step, after it, and after all updates.
    void LoadUpdate();
    void PostUpdate();
    void OnLateUpdate();

    /// Begin to load a map's scene, or a field block's. Scenes are built one at a time.
    Link<iStageMap> MapLoad(const SCN_LOADMAP_INFO2& info, bool background);
    Link<iStageMap> MapBlock_Load(const SCN_LOADMAP_INFO2& info, bool background);
    /// In any state; null is ignored.
    void Delete(Link<iStageMap> map);
    void DeleteAll();
    /// Hands a scene to its map. False while the source has to ask again.
    bool NotifyInstance(MapSource& source);
    /// Whether any map is shown.
    bool IsActive() const;
    void SetTreeForceLOD(int level);

    /// There is one world area at a time: delete the last one first.
    Link<iStageMap> WorldAreaLoad(FIELD_AREA world);
    void WorldAreaBuildFixObj(const auto& /*objects*/, int /*count*/) {}
    void WorldAreaDelete();

    /// The sea round the world. A missing bundle is skipped.
    engine::Routine LoadHorizonModel();
    /// Shows it for this frame, at a position in engine units.
    void DrawHorizonModel(CScene& scene, Vec3 position);
    void DeleteHorizonModel();

    // Null is ignored.
    void AddActiveSwitcher(Ref<ActiveSwitcher> switcher);
    void RemoveActiveSwitcher(const Ref<ActiveSwitcher>& switcher);
    void AddUpdater(Ref<Updater> updater);
    void RemoveUpdater(const Ref<Updater>& updater);

    Link<engine::Object> mapRoot;

private:
    using MapList = std::vector<Link<iStageMap>>;

    Link<iStageMap> FindMap(std::string_view name) const;
    bool FinishRemoved(MapSource& source);
    void WatchScenes();
    void UpdateHorizonModel();

    /// Waiting for their bundle or their turn; built; and deleted while their scene was on its way.
    MapList loadList, updateList, removeList;
    Link<iStageMap> buildingMap;
    Link<iStageMap> stageWorldLoad, stageWorld;
    std::vector<Ref<ActiveSwitcher>> activeSwitchList;
    std::vector<Ref<Updater>> updaterList;
    Ref<AssetAccessor> horizonAssetAccessor;
    Link<engine::Object> horizonObject;
    bool bHorizonDraw = false;
};

}  // namespace kx
