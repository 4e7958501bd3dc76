#pragma once

#include <span>

#include "app/latest_update_engine.hpp"
#include "field/map/stage_map_manager.hpp"
#include "port/byte_ptr.hpp"

namespace kx {

class SkyCloudsColors;
class SkyDome;
class SkyFarthestPlate;

/// A map's sky: a far plate in the background colours, and a dome from "map/sky/<type>.stage3d". Each is seen only
/// in the frames in which it is drawn.
class CMapSky : public engine::Linkable {
public:
    static constexpr int SKY_ANIME_NUM = 16;

    /// Shows an object in the frames in which it is marked.
    class DrawnFrag {
    public:
        void set_active_switcher(Ref<StageMapManager::ActiveSwitcher> switcher);
        bool enabled() const { return static_cast<bool>(active_switcher_object); }
        bool drawn() const { return enabled() && active_switcher_object->active; }
        void set_drawn(bool on);

    private:
        Ref<StageMapManager::ActiveSwitcher> active_switcher_object;
    };

    void Initialize() {}
    void StepSky(float /*step*/) {}

    /// Makes the plate and asks for the dome. The pack only has to exist.
    void LoadPack(const BytePtr& pack, std::string_view skyType);
    /// True when there is nothing left to wait for, also if the dome's bundle is missing.
    bool LoadUpdate() const;
    /// Puts the dome into the scene. False when none was loaded.
    bool OnLoaded();
    /// Releases what it loaded.
    void Creenup();

    bool visible() const;
    void set_visible(bool on);
    /// The colours run from 0 to 1.
    void DrawSkyBack(const Mat4& cameraPose, Vec4 top, Vec4 bottom);
    /// `weights` blend the clouds' colours for day, evening, night and morning. Only they and `light` are used.
    void DrawSky(int skyNo, std::span<const float> weights, std::span<const float> sunWeights, Vec3 cameraPos,
                 Vec3 sunPos, Vec3 moonPos, Color light);
    bool plate_drawn() const { return plate_drawn_object.drawn(); }
    bool dome_drawn() const { return dome_drawn_object.drawn(); }
    Link<SkyFarthestPlate> farthest_plate() const { return farthest_plate_object; }

private:
    void Setting();
    void FollowActiveCamera();
    bool DoneInstance();
    void set_farthest_plate(Link<SkyFarthestPlate> plate);
    void set_holder(Link<engine::Object> holder);
    static Ref<StageMapManager::ActiveSwitcher> CreateActiveSwitcher(engine::Object* object);

    bool visible_flag = false;
    Link<engine::Object> sky_root;
    /// This sky made the root, which others may share.
    bool have_created = false;
    Link<SkyFarthestPlate> farthest_plate_object;
    Ref<AssetAccessor> accessor, loaded_accessor;
    Link<engine::Object> holder_object;
    Link<SkyCloudsColors> back;
    Link<SkyDome> sky_dome;
    DrawnFrag plate_drawn_object, dome_drawn_object;
    Ref<LatestUpdateEngine::iUpdater> camera_follower;
};

}  // namespace kx
