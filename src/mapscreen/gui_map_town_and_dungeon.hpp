#pragma once

#include "mapscreen/gui_map_detail.hpp"

namespace engine {
class Camera;
}

namespace kx {

/// The town and dungeon map's window: its first child part is the map, with the title label and the title tweens.
class GUIMapTownAndDungeonWindow : public GUIDelayWindow {
public:
    enum TAndD_MapIndex { Child_map = 0 };
    enum map_Index { LabelName = 0, TweenTownTitle = 31, TweenDungeonTitle = 32 };
    static constexpr int kTitleMessage = 61104;

    void SetTownMapTitle(MaybeTextView title) { SetTitle(TweenTownTitle, title); }
    void SetDungeonMapTitle(MaybeTextView title) { SetTitle(TweenDungeonTitle, title); }
    Link<PrefabChildTag> child_map() const;

private:
    void SetTitle(int tween, MaybeTextView title);
};

/// The map of the town or the dungeon floor where the party is, with its marks, its title and the player's marker.
class GUIMapTownAndDungeon : public GUIMapDetailBase {
public:
    using Status = GUIMapTownAndDungeonStatus;

    static void Describe(engine::Class<GUIMapTownAndDungeon>& c);

    void OnInit(GUIMapWindow* mapTopWindow, FieldCloseButtonWindow* closeBtn) override;
    bool IsThereCloseButton() override { return status == kUpdateSmallMap || status == kUpdateBigMap; }
    void OnClose() override;
    void OnSwitchIconVisible() override;
    void ToggleCurrentStatus(Status a, Status b);
    void OnDestroyInner() override;

    Link<GUIMapTownAndDungeonWindow> windowControl;

    /// The atlas and the pack of the current map, and the player when the screen opened.
    static inline std::string textureName, iconFileName;
    static inline Vec3 playerPos{0.0f}, playerRot{0.0f};

    /// Where a town's point lands on the screen through the town's projecting camera, the screen's centre at 0.
    static Vec2 ProjectTownPoint(Vec3 point, engine::Camera* camera = nullptr);
    /// The scene object whose camera projects the town maps.
    static constexpr std::string_view kConvCameraPath = "/FieldUx/ConvMapPosCamera";
    /// Its camera, or null outside the field.
    static Link<engine::Camera> FindConvCamera();

protected:
    GUIDelayWindow* OwnWindow() const override;
    bool LoadStep() override;
    void PostCreateStep() override;
    void PostCloseFadeOutStep() override { ResetMapDrawItem(); }
    /// Takes the screen down: the background, the map top and the map window with its picture and mark copies.
    void ResetMapDrawItem();
    void EveryStep() override;
    engine::Object* ZoomTarget() const override { return map.get(); }
    engine::Object* ZoomPicture() const override { return mapSprite.get(); }

private:
    void OnStart() override { convCamera = FindConvCamera(); }
    void OnDestroy() override;
    void PlaceDungeonMarkers();
    void PlaceTownMarks();
    void PlaceDungeonCursor();
    void PlaceTownCursor();
    /// Lays each mark's name by its mark, clear of the other marks and names and inside the picture.
    void LayOutNames();
    Link<engine::Object> Icon(std::string_view name) const;

    Link<engine::Object> townAndDungeonMap, map, mapSprite;
    /// The town's projecting camera, taken when the screen starts.
    Link<engine::Camera> convCamera;
    /// The atlas that this screen asked for itself, because nothing had loaded it.
    std::string ownAtlas;
    int readPatience = 0;
};

}  // namespace kx
