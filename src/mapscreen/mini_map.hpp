#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.hpp"
#include "engine/ui/ui_atlas.hpp"
#include "port/types.hpp"

namespace engine {
class BoxCollider;
class Camera;
class UITweener;
class UISprite;
}  // namespace engine

namespace kx {

class CCharacter2;
enum KXMAP : int;
class PrefabChildTag;

/// An object of the mini map and its transform.
struct MapSprite {
    MapSprite() = default;
    explicit MapSprite(const Link<engine::Object>& object) : game_object(object), cached_transform(object) {}

    Link<engine::Object> game_object;
    Link<engine::Object> cached_transform;
};

/// The small map in the corner of the field's display. The button panel owns it, opens, steps, closes and destroys
/// it; its objects are those of the panel's direct-map part. On the world field it moves a picture of the whole field
/// under the player's arrow; in a town or a dungeon it moves a window over the place's own picture. It loads the
/// picture's atlas itself, and the town and dungeon map screen reuses it.
class MiniMap {
public:
    enum class eStatus {
        None = 0,
        Init = 1,
        ChangeMapInit = 2,
        ChangeMapRead = 3,
        LoadingAtlas = 4,
        ChangeMapUpdate = 5,
        PosUpdate = 6,
        Term = 7,
    };
    /// Places in the direct-map part's lists.
    enum ListIndex {
        Tween_Root = 0,
        Tween_NoMap = 1,
        Tween_IconGlass = 2,
        Tween_MiniMap = 3,
        Tween_PositionFast = 4,
        Tween_PositionSeaMap = 5,
        Invoke_btnMapAll = 0,
        Invoke_btnMsgClose_S = 1,
        Obj_PlayerCoordinate = 0,
        Obj_PlayerLocus = 1,
        Obj_MiniMap = 2,
        Obj_PlayerRedStar = 3,
        Child_big_wmap = 0,
        Child_TandGmap = 1,
    };
    /// Places in the world-field part's lists.
    enum WMapListIndex {
        Tween_None0 = 0,
        Tween_None1 = 1,
        Tween_icon_ankokutaizyuB = 2,
        Tween_icon_lightRouteB = 3,
        Tween_ShipSmall = 4,
        Obj_None = 0,
        Obj_icon_ankokutaizyuB = 1,
        Obj_icon_lightRouteB = 2,
        Obj_icon_ShipSmall = 3,
        Obj_point_mapBlue = 4,
        Obj_point_mapRed = 5,
        Obj_point_mapGray = 6,
    };

    static constexpr float FIELD_MAP_SIZE_X = 1530.0f, FIELD_MAP_SIZE_Y = 1139.0f;
    static constexpr float MINIMAP_RATE_X = 0.013660714f;   // 1530 / 112000
    static constexpr float MINIMAP_RATE_Z = 0.011864583f;   // 1139 / 96000
    static constexpr float MINI_MAP_SCALE_X = 0.42689732f;  // 1530 / 3584: guide pixels to picture units
    static constexpr float MINI_MAP_SCALE_Y = 0.4237351f;   // 1139 / 2688
    static constexpr float MAP_RATE_X = 0.032f, MAP_RATE_Z = 0.028f;
    static constexpr float x_check_dist = 16000.0f, z_check_dist = 16000.0f;
    static constexpr float ICON_OFFSET_X = 55.0f, ICON_OFFSET_Y = 55.0f;
    static constexpr float MINIMAP_OFFSET_X = -143.0f, MINIMAP_OFFSET_Y = 33.0f;
    static constexpr float TOWN_OFFSET_X = 113.0f, TOWN_OFFSET_Y = -191.0f;
    static constexpr float DUNGEON_OFFSET_X = 113.0f, DUNGEON_OFFSET_Y = -223.0f;
    static constexpr float TOWN_DUNGEON_MAP_SIZE_X = 512.0f, TOWN_MAP_SIZE_Y = 448.0f;
    static constexpr float TRUE_W = 512.0f;
    static constexpr float FRAME_SCALE = 175.0f, FRAME_SCALE_HARF = 87.5f;
    static constexpr float TOWN_ATLAS_DIMENS_TOP = 32.0f;
    static constexpr float HALF_DEGREE = 180.0f;
    /// How many frames a navigation read or an atlas load may take before the mini map gives up on it.
    static constexpr int kLoadPatience = 600;

    MiniMap();
    ~MiniMap();
    MiniMap(const MiniMap&) = delete;
    MiniMap& operator=(const MiniMap&) = delete;

    /// Starts over from the current map; the first call also takes the part's objects and resets the guide map.
    void Init(PrefabChildTag& child_tag);
    /// One step; true only once terminated, which nothing asks for.
    bool Update();
    /// Takes the picture off and marks the mini map closed.
    void Close();
    /// Unloads the atlas, forgets the part and destroys the icon copies.
    void Destroy();
    /// Holds the input lock "MiniMap" from the magnifier's press until a map is set up.
    void LockInputOnPressMap();
    void UnLockInputOnPressMap();
    bool IsLockInputOnPressMap() const;

    eStatus Status() const { return mStatus; }
    /// The loaded atlas's path; empty without one.
    const std::string& TextureName() const { return mTextureName; }
    /// The icon copies, in the order they were made.
    const std::vector<MapSprite>& IconCopies() const { return mListIconObjClone; }
    /// The full-map button's box collider as set up; null when the button has none.
    const Link<engine::BoxCollider>& MapAllButtonCollider() const { return mpBtnMapAllCollider; }
    /// The one of the live button panel; null without one.
    static const MiniMap* Current();

private:
    bool StepInit();
    bool StepChangeMapInit();
    bool StepChangeMapRead();
    bool StepLoadingAtlas();
    bool StepChangeMapUpdate();
    bool StepPosUpdate();
    /// Shows the no-map display after a failed read or load, and lets the press lock go; reported once.
    void GiveUp(std::string_view what);
    /// While closed: on a change of map, sets the full-map button for the new one.
    void FollowMapWhileClosed();
    /// Enables the full-map button, and clears the glass over the mini map, exactly when the full map can open.
    void SetFullMapButton(KXMAP mode);
    void BringIn();

    void ClearAtlas();
    void ChangeAtlas(const std::string& name);
    void WriteRect();
    void ClearIconInfo();
    void MakeIcon(const Link<engine::Object>& icon_template, engine::Object& parent, Vec3 base, bool keepScale,
                  std::string_view name = {});
    void CreatePlaceIcons();
    void CreateShipIcon();
    void CreateHikariKouroIcon();
    void CreateAnkokuIcon();
    void CreateTownIcons();
    void CreateDungeonIcons();
    void PlaceFieldCursor();
    void PlaceTownCursor();
    void PlaceDungeonCursor();
    void MoveIconRelative(float px, float py);
    void MoveIconRelativeSub(const MapSprite& icon, Vec3 base, float px, float py);
    void ShowPlayerMarker(bool star);
    engine::UITweener* PartTween(int index) const;
    engine::UITweener* WorldTween(int index) const;
    Link<engine::Object> WorldObject(int index) const;

    Link<PrefabChildTag> mpChildTagDirectMap;
    Link<engine::Object> mpObjMiniMap;
    Link<engine::UISprite> mpSpriteMap;
    MapSprite mpCursor;
    Link<engine::Object> mpStar;
    Link<engine::Object> mpLocus;
    Link<engine::BoxCollider> mpBtnMapAllCollider;
    MapSprite mpTandDIcon;
    Link<PrefabChildTag> mpChildTagBigWMap;
    MapSprite mpIconShip, mpIconAnkoku, mpIconHikariKouro;
    Link<engine::Object> mpObjSeaMap;

    Link<engine::Object> mCloneAsset;
    /// The atlas copy's first sprite entry, the picture; found again through mCloneAsset each time, never kept.
    engine::UIAtlas::Sprite* mpAtlasSprite() const;
    /// The town maps' projecting camera of the field's interface.
    Link<engine::Camera> mConvCamera;
    Rect mRectOuter{};
    /// Where the picture's sprite starts in its atlas, which may pack other pictures beside it: a town's or a
    /// dungeon's window is placed from there, in texels.
    Vec2 mPictureOrigin{};
    Vec3 mMiniMapDefaultScale{FIELD_MAP_SIZE_X, FIELD_MAP_SIZE_Y, 1.0f};

    bool mIsInit = false;
    bool mIsPressMap = false;
    eStatus mStatus = eStatus::None;
    eStatus mNextStatus = eStatus::None;
    int mDispMapNo = -1;
    Ref<CCharacter2> mpPlayer;
    Vec3 mPlayerPos{0.0f}, mPlayerRot{0.0f};

    std::vector<Vec3> mListIconPosBase;
    std::vector<MapSprite> mListIconObjClone;
    Vec3 mIconShipPos{0.0f}, mIconAnkokuPos{0.0f}, mIconHikariKouroPos{0.0f};
    bool mIsShip = false, mIsHikariKouro = false, mIsAnkoku = false, mIsBlackDog = false;
    int mnAnkokuPosId = -1;
    int mFieldInterior = 0;

    std::string mTextureName, mPacFileName, mDangeonTexName;
    /// Frames spent on the current read or load.
    int mWaited = 0;
    /// Which of the map's failures was already reported, so that each is told once per map.
    bool mReported = false;
};

}  // namespace kx
