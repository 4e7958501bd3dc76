/*
 * Shows the small map of the field display and keeps it on the player. Init binds the prefab's
 * parts, and Update then runs a state machine that reads a map's data, loads its atlas, shows it
 * and follows the player until the map changes. In towns and dungeons the player's position moves
 * the rectangle cut from the atlas, while in the field the picture object itself slides; the icons
 * are shifted by the same amount. The mode comes from guidmap, so InitGuidMapEach has to run for a
 * new map before the mode is read. Close pauses the machine with the parts still bound, and
 * Destroy lets go of them.
 */
#include "mapscreen/mini_map.hpp"

#include <cmath>

#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/numbers.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_atlas.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "mapscreen/gui_map_town_and_dungeon.hpp"
#include "mapscreen/guide/guidmap.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "port/debug.hpp"
#include "save/kx_save_data.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ui_button_invoke.hpp"
#include "ui/framework/ux_resource.hpp"

namespace kx {
namespace {

constexpr std::string_view kLockName = "MiniMap";
constexpr float kRadToDeg = 57.29578f;
// Index of the short flag that StepPosUpdate compares with the place the dark body's icon was made
// for.
constexpr int kDarkBodyPlaceFlag = 28;
// CreatePlaceIcons leaves this map out until it has been visited, where other unvisited places get
// a gray point.
constexpr int kLastDungeonMap = 376;
constexpr int kStoryTownMap = 81;

const MiniMap*& CurrentMiniMap() {
    static const MiniMap* current = nullptr;
    return current;
}

bool IsNoMap(KXMAP mode) { return mode == KXMAP_NOMAP || mode == KXMAP_DUNGEON_NOMAP; }
bool IsField(KXMAP mode) { return mode == KXMAP_FIELD || mode == KXMAP_FIELD_TAKA; }

void Show(const Link<engine::Object>& object, bool shown) {
    if (object) object->set_active(shown);
}

// Turns about z only. 1.5708 radians become 90 degrees, from which HALF_DEGREE is then taken.
void Turn(engine::Object& marker, float radians) {
    marker.set_localEuler(Vec3(0.0f, 0.0f, radians * kRadToDeg - MiniMap::HALF_DEGREE));
}

void Jump(engine::UITweener* tween, bool toEnd) {
    if (tween) tween->PlayImmediate(toEnd);
}

void ResetAndJump(engine::UITweener* tween, bool toEnd) {
    if (!tween) return;
    tween->Reset();
    tween->PlayImmediate(toEnd);
}

engine::UIAtlas::Sprite* AtlasFirstSprite(const Link<engine::Object>& atlasCopy) {
    const Link<engine::UIAtlas> atlas = atlasCopy ? atlasCopy->Get<engine::UIAtlas>() : nullptr;
    return atlas ? atlas->GetSprite({}) : nullptr;
}

Ref<CCharacter2> ControlledCharacter() { return mloop::GetMainScene().GetControlChara(); }

}  // namespace

// Looked up at each use and not kept, because ClearAtlas destroys the copy that the sprite belongs
// to.
engine::UIAtlas::Sprite* MiniMap::mpAtlasSprite() const { return AtlasFirstSprite(mCloneAsset); }

MiniMap::MiniMap() { CurrentMiniMap() = this; }

MiniMap::~MiniMap() {
    // A newer mini map may have taken the place already, and its entry must stay.
    if (CurrentMiniMap() == this) CurrentMiniMap() = nullptr;
}

const MiniMap* MiniMap::Current() { return CurrentMiniMap(); }

// Null when nothing is bound or the list is too short; Jump and ResetAndJump accept that, so their
// callers need no test.
engine::UITweener* MiniMap::PartTween(int index) const {
    if (!mpChildTagDirectMap || !engine::HasIndex(mpChildTagDirectMap->tweenList, index)) return nullptr;
    return mpChildTagDirectMap->tweenList[index].get();
}

engine::UITweener* MiniMap::WorldTween(int index) const {
    if (!mpChildTagBigWMap || !engine::HasIndex(mpChildTagBigWMap->tweenList, index)) return nullptr;
    return mpChildTagBigWMap->tweenList[index].get();
}

Link<engine::Object> MiniMap::WorldObject(int index) const {
    if (!mpChildTagBigWMap || !engine::HasIndex(mpChildTagBigWMap->otherGameObjectList, index)) return nullptr;
    return mpChildTagBigWMap->otherGameObjectList[index];
}

// ---- Called by the panel ----

void MiniMap::Init(PrefabChildTag& child_tag) {
    // The parts are bound once: until Destroy, a later call ignores its tag and only sets the
    // status back to Init, which reads the map anew.
    if (!mIsInit) {
        mpChildTagDirectMap = &child_tag;
        mConvCamera = GUIMapTownAndDungeon::FindConvCamera();
        const auto other = [&child_tag](int index) -> Link<engine::Object> {
            return engine::HasIndex(child_tag.otherGameObjectList, index) ? child_tag.otherGameObjectList[index]
                                                                          : nullptr;
        };
        const auto child = [&child_tag](int index) -> Link<PrefabChildTag> {
            return engine::HasIndex(child_tag.prefabChildList, index) ? child_tag.prefabChildList[index] : nullptr;
        };
        mpObjMiniMap = other(Obj_MiniMap);
        mpSpriteMap = mpObjMiniMap ? mpObjMiniMap->Get<engine::UISprite>() : nullptr;
        mpCursor = MapSprite(other(Obj_PlayerCoordinate));
        Show(mpCursor.game_object, false);
        mpStar = other(Obj_PlayerRedStar);
        Show(mpStar, false);
        mpLocus = other(Obj_PlayerLocus);
        if (const Link<PrefabChildTag> townPart = child(Child_TandGmap)) {
            townPart->object().set_localPosition(Vec3(-ICON_OFFSET_X, -ICON_OFFSET_Y, 0.0f));
            mpTandDIcon = MapSprite(townPart->object().Find("icon"));
        }
        mpChildTagBigWMap = child(Child_big_wmap);
        if (mpChildTagBigWMap) {
            mpChildTagBigWMap->object().set_localPosition(Vec3(-ICON_OFFSET_X, -ICON_OFFSET_Y, 0.0f));
            mpIconShip = MapSprite(WorldObject(Obj_icon_ShipSmall));
            mpIconAnkoku = MapSprite(WorldObject(Obj_icon_ankokutaizyuB));
            mpIconHikariKouro = MapSprite(WorldObject(Obj_icon_lightRouteB));
            // These three are templates that CreatePlaceIcons copies, so they stay hidden
            // themselves.
            for (const int kind : {Obj_point_mapBlue, Obj_point_mapRed, Obj_point_mapGray})
                Show(WorldObject(kind), false);
        }
        // The sea has no entry of its own in the object list; it is the object that its tween sits
        // on.
        if (engine::UITweener* const sea = PartTween(Tween_PositionSeaMap)) mpObjSeaMap = &sea->object();
        Show(mpLocus, false);
        if (engine::HasIndex(child_tag.setInvokeList, Invoke_btnMapAll) && child_tag.setInvokeList[Invoke_btnMapAll])
            mpBtnMapAllCollider = child_tag.setInvokeList[Invoke_btnMapAll]->object().Get<engine::BoxCollider>();
        const float z = mpObjMiniMap ? mpObjMiniMap->localScale().z : 1.0f;
        // Must be set before ClearAtlas below, which writes this scale to the map object. The
        // depth scale is kept from the prefab.
        mMiniMapDefaultScale = Vec3(FIELD_MAP_SIZE_X, FIELD_MAP_SIZE_Y, z);
        guidmap::Init();
        ClearAtlas();
        if (engine::UITweener* const glass = PartTween(Tween_IconGlass)) glass->Play(true);
    }
    mIsInit = true;
    mStatus = eStatus::Init;
}

// A step returns true to let the next status run in the same call and false to wait for the next
// one. With player and scene present, Init, ChangeMapInit and ChangeMapRead run in one call. The
// result is true only in status Term.
bool MiniMap::Update() {
    for (;;) {
        bool goOn = false;
        switch (mStatus) {
            case eStatus::None: FollowMapWhileClosed(); return false;
            case eStatus::Init: goOn = StepInit(); break;
            case eStatus::ChangeMapInit: goOn = StepChangeMapInit(); break;
            case eStatus::ChangeMapRead: goOn = StepChangeMapRead(); break;
            case eStatus::LoadingAtlas: goOn = StepLoadingAtlas(); break;
            case eStatus::ChangeMapUpdate: goOn = StepChangeMapUpdate(); break;
            case eStatus::PosUpdate: goOn = StepPosUpdate(); break;
            case eStatus::Term: return true;
        }
        if (!goOn) return false;
    }
}

void MiniMap::Close() {
    ClearAtlas();
    // Makes the next BringIn play the opening instead of jumping into place.
    guidmap::isMiniMapOpen() = false;
    mStatus = eStatus::None;
}

void MiniMap::Destroy() {
    // Needs the name, so it comes before the name is cleared.
    if (UxResource::Instance && !mTextureName.empty()) UxResource::Instance->Unload(mTextureName);
    mTextureName.clear();
    // Comes before the links are dropped, since it resets the sprite and the map object through
    // them.
    ClearAtlas();
    mStatus = eStatus::None;
    UnLockInputOnPressMap();
    mpChildTagDirectMap = nullptr;
    mpObjMiniMap = nullptr;
    mpSpriteMap = nullptr;
    mpCursor = {};
    mpStar = nullptr;
    mpLocus = nullptr;
    mpBtnMapAllCollider = nullptr;
    mpTandDIcon = {};
    mpChildTagBigWMap = nullptr;
    mpIconShip = mpIconAnkoku = mpIconHikariKouro = {};
    mpObjSeaMap = nullptr;
    mpPlayer = nullptr;
    mListIconPosBase.clear();
    // The copies from MakeIcon are this object's to destroy; the templates belong to the prefab
    // and are just let go.
    for (const MapSprite& icon : mListIconObjClone) {
        if (icon.game_object) icon.game_object->Destroy();
    }
    mListIconObjClone.clear();
    // Allows the next Init to bind a new tag.
    mIsInit = false;
}

void MiniMap::LockInputOnPressMap() {
    engine::UICamera::LockInput(kLockName);
    mIsPressMap = true;
}

void MiniMap::UnLockInputOnPressMap() {
    // Steps call this whether or not a press took the lock, so it gives back only a lock that was
    // taken here.
    if (!mIsPressMap) return;
    engine::UICamera::UnlockInput(kLockName);
    mIsPressMap = false;
}

bool MiniMap::IsLockInputOnPressMap() const { return mIsPressMap; }

// ---- The status steps ----

bool MiniMap::StepInit() {
    // Read again on each call while there is no controlled character yet, so the number is current
    // when the machine moves on.
    mDispMapNo = kx_mapjump::GetNowMapNo();
    mpPlayer = ControlledCharacter();
    if (!mpPlayer) return false;
    mStatus = eStatus::ChangeMapInit;
    return true;
}

bool MiniMap::StepChangeMapInit() {
    kxCScene* const scene = kx_menu::GetCmdEnvInfo().GetScene();
    // Nothing has been changed up to here, so the step can simply be tried again.
    if (!scene) return false;
    // Held at the tween's end while the new map is prepared; BringIn puts it back to the start.
    ResetAndJump(PartTween(Tween_PositionFast), true);
    Jump(PartTween(Tween_PositionSeaMap), false);
    // The sprite lets go of the atlas before its resource is unloaded below.
    ClearAtlas();
    if (!mTextureName.empty() && UxResource::Instance && UxResource::Instance->IsExistFile(mTextureName))
        UxResource::Instance->Unload(mTextureName);
    mTextureName.clear();
    // Sets up the mode that the next line reads.
    guidmap::InitGuidMapEach(*scene, -1, GUID_SUBI_NONE);
    const KXMAP mode = guidmap::GetKXMapMode();
    if (mode == KXMAP_TOWN || mode == KXMAP_DUNGEON) {
        guidmap::GetLoadFileName(mTextureName, mPacFileName, guidmap::GetGuidMapInfo());
        // StepChangeMapRead asks for the result of this read on each call until it is there.
        guidmap::InitGuidMapReadBg(mPacFileName);
    } else {
        // The field picture. The modes without a map also pass here, and StepChangeMapRead clears
        // the name again for them.
        mTextureName = "Texture/GUIMap/mini_map";
    }
    ClearIconInfo();
    // Also removes the -1 that GiveUp leaves, so a new map is followed again after a failed one.
    mWaited = 0;
    mReported = false;
    mStatus = eStatus::ChangeMapRead;
    return true;
}

bool MiniMap::StepChangeMapRead() {
    const KXMAP mode = guidmap::GetKXMapMode();
    if (mode < KXMAP_FIELD || mode >= KXMAP_NUM) return false;
    if (mode == KXMAP_DUNGEON || mode == KXMAP_TOWN) {
        bool read = false;
        if (mode == KXMAP_DUNGEON) {
            mPlayerPos = mpPlayer ? mpPlayer->GetPosition() : Vec3(0.0f);
            read = guidmap::ReadNaviInfo(mPacFileName, mPlayerPos, mTextureName, mDangeonTexName);
        } else {
            read = guidmap::ReadTownInfo(mPacFileName);
        }
        if (!read) {
            // Counts calls, not time. GiveUp changes the status itself, so returning false is
            // right in both cases.
            if (++mWaited >= kLoadPatience) GiveUp(mPacFileName);
            return false;
        }
        // The icons are made from the data just read, so they cannot come earlier.
        if (mode == KXMAP_DUNGEON) {
            CreateDungeonIcons();
        } else {
            CreateTownIcons();
        }
    } else if (IsField(mode)) {
        CreatePlaceIcons();
        CreateShipIcon();
        CreateHikariKouroIcon();
        if (guidmap::IsAnkokuTaijyu()) guidmap::IsBlackDogPosChange();
        CreateAnkokuIcon();
        Jump(PartTween(Tween_PositionSeaMap), true);
    }
    if (IsNoMap(mode)) {
        mTextureName.clear();  // nothing is loaded here
        Jump(PartTween(Tween_NoMap), true);
        if (mpCursor.game_object) mpCursor.game_object->set_localEuler(Vec3(0.0f));
        // Without a picture the loading status is skipped.
        mStatus = eStatus::ChangeMapUpdate;
        return false;
    }
    Jump(PartTween(Tween_NoMap), false);
    // From here on the name is the resource's path: "Texture/GUIMap/mini_map" gets "Atlas" at its
    // end before ReplacePath. Later unloading and the comparison in StepPosUpdate use this form.
    mTextureName = UxResource::ReplacePath(mTextureName + "Atlas");
    // The same counter served the data read above; the atlas gets its full patience again.
    mWaited = 0;
    if (UxResource::Instance) UxResource::Instance->Load(mTextureName);
    mStatus = eStatus::LoadingAtlas;
    return false;
}

bool MiniMap::StepLoadingAtlas() {
    const Link<UxResource> resources = UxResource::Instance;
    if (resources && resources->IsLoaded(mTextureName)) {
        mStatus = eStatus::ChangeMapUpdate;
    } else if (!resources || resources->IsFailed(mTextureName) || ++mWaited >= kLoadPatience) {
        GiveUp(mTextureName);
    }
    return false;
}

// A picture that never comes would keep the press lock and the mini map waiting: show the no-map display instead.
void MiniMap::GiveUp(std::string_view what) {
    // One report for each map; StepChangeMapInit clears the mark.
    if (!mReported) engine::ReportError(what, "the mini map's picture could not be loaded; it shows no map here");
    mReported = true;
    // The data read can fail before the atlas was ever asked for, so there may be nothing to
    // unload.
    if (UxResource::Instance && UxResource::Instance->IsExistFile(mTextureName))
        UxResource::Instance->Unload(mTextureName);
    mTextureName.clear();
    ClearIconInfo();
    Jump(PartTween(Tween_NoMap), true);
    Jump(PartTween(Tween_IconGlass), true);
    if (mpBtnMapAllCollider) mpBtnMapAllCollider->set_enabled(false);
    Show(mpCursor.game_object, true);
    Show(mpStar, false);
    if (mpCursor.game_object) mpCursor.game_object->set_localEuler(Vec3(0.0f));
    BringIn();
    UnLockInputOnPressMap();
    // It stands until the player leaves for another map, which starts over.
    mStatus = eStatus::PosUpdate;
    // A negative count marks the failure for StepPosUpdate, which then no longer moves the cursor
    // or the icons.
    mWaited = -1;
}

bool MiniMap::StepChangeMapUpdate() {
    const KXMAP mode = guidmap::GetKXMapMode();
    if (!IsNoMap(mode)) ChangeAtlas(mTextureName);
    // PlaceDungeonCursor does not choose between cursor and star, so the cursor is chosen here.
    // The town and the field choose again whenever they place theirs.
    if (mode != KXMAP_TOWN) ShowPlayerMarker(false);
    SetFullMapButton(mode);
    BringIn();
    UnLockInputOnPressMap();
    mStatus = eStatus::PosUpdate;
    // Goes straight on to StepPosUpdate, so the new picture is placed on the player in the same
    // call.
    return true;
}

// The map button stays on the panel while the mini map is put away, and a tap on it still opens the full map: it
// answers in each place that has one, also the first place after one without.
void MiniMap::FollowMapWhileClosed() {
    if (!mIsInit) return;
    const int now = kx_mapjump::GetNowMapNo();
    kxCScene* const scene = kx_menu::GetCmdEnvInfo().GetScene();
    // As when open, the new map counts once its player stands in it.
    if (now == mDispMapNo || !scene || !ControlledCharacter()) return;
    // Brings the mode up to date for the new map; only the button needs it here, and no picture is
    // loaded.
    guidmap::InitGuidMapEach(*scene, -1, GUID_SUBI_NONE);
    const KXMAP mode = guidmap::GetKXMapMode();
    // mDispMapNo is still the old number here, so the next call tries again.
    if (mode < KXMAP_FIELD || mode >= KXMAP_NUM) return;
    // Set before the button, whose check of the field map uses this number.
    mDispMapNo = now;
    SetFullMapButton(mode);
}

// Towns and dungeons can open the full map without further checks, the field only when both of its
// checks pass, and the modes without a map cannot. The glass tween stands at its end when the map
// cannot open.
void MiniMap::SetFullMapButton(KXMAP mode) {
    const bool canOpen = mode == KXMAP_DUNGEON || mode == KXMAP_TOWN ||
                         (IsField(mode) && guidmap::check_nomap(mode) == 0 && guidmap::CheckOpenFieldMap(mDispMapNo));
    Jump(PartTween(Tween_IconGlass), !canOpen);
    if (mpBtnMapAllCollider) mpBtnMapAllCollider->set_enabled(canOpen);
}

// Back at once after a change of map; the first map after the mini map was closed plays its opening.
void MiniMap::BringIn() {
    if (guidmap::isMiniMapOpen()) {
        ResetAndJump(PartTween(Tween_PositionFast), false);
        return;
    }
    if (engine::UITweener* const root = PartTween(Tween_Root)) {
        root->Reset();
        root->Play(true);
    }
    // Later changes of map now take the quick way above, until Close clears this.
    guidmap::isMiniMapOpen() = true;
}

bool MiniMap::StepPosUpdate() {
    const int now = kx_mapjump::GetNowMapNo();
    if (now != mDispMapNo) {
        // Stored here because the restart begins at ChangeMapInit, and only StepInit would read
        // the number again.
        mDispMapNo = now;
        mStatus = eStatus::ChangeMapInit;
        return false;
    }
    // After a failed load only a change of map starts over.
    if (mWaited < 0) return false;
    const KXMAP mode = guidmap::GetKXMapMode();
    // The map number is the same, but what can be shown has changed: a dungeon without a map can
    // now open one, or the town has changed. Both need the data read again.
    if ((mode == KXMAP_DUNGEON_NOMAP && guidmap::CheckOpenNaviMap(mDispMapNo)) ||
        (mode == KXMAP_TOWN && guidmap::IsTownQuessarChange(now))) {
        mStatus = eStatus::ChangeMapInit;
        return false;
    }
    // Asked for on each call, so the map follows whichever character is controlled now.
    mpPlayer = ControlledCharacter();
    if (!mpPlayer) return false;
    mPlayerPos = mpPlayer->GetPosition();
    mPlayerRot = mpPlayer->GetRotation();
    if (IsNoMap(mode)) return false;
    if (mode == KXMAP_DUNGEON) {
        const DNGMAP_BASEINFO* image = guidmap::GetNowActiveDngBaseInfo(mPlayerPos);
        // One dungeon map can have several pictures. When the one for this position is not the one
        // that was loaded, the whole change runs again with the same map number.
        if (image && image->tex_name.value_or("") != mDangeonTexName) {
            mStatus = eStatus::ChangeMapInit;
            return false;
        }
        guidmap::SetActiveHosei(mPlayerPos, mPlayerRot);
        PlaceDungeonCursor();
    } else if (mode == KXMAP_TOWN) {
        // The picture for this town is chosen again when the chapter value becomes 6. The test of
        // the name ends the restarts once another picture is loaded.
        if (now == kStoryTownMap && mTextureName == "Ux/Texture/GUIMap/navi_c020Atlas" &&
            kx_main::SaveData().Scenario.GetChapter(4) == 6) {
            mStatus = eStatus::ChangeMapInit;
            return false;
        }
        PlaceTownCursor();
    } else if (IsField(mode)) {
        // Comes before PlaceFieldCursor, which uses both values.
        guidmap::SetSpecificPlayerPos(mPlayerPos, mFieldInterior);
        if (mIsShip && guidmap::IsShipPosChange()) CreateShipIcon();
        const int place = kx_main::SaveData().GetShortFlag(kDarkBodyPlaceFlag);
        // The icon is made when the dark body appears, and made again when the black dog has moved
        // or the flag names another place: an icon made for place 2 is redone once the flag reads
        // 3.
        if (!mIsAnkoku && guidmap::IsAnkokuTaijyu()) {
            guidmap::IsBlackDogPosChange();
            CreateAnkokuIcon();
        } else if ((mIsBlackDog && guidmap::IsBlackDogPosChange()) || (mIsAnkoku && mnAnkokuPosId != place)) {
            CreateAnkokuIcon();
        }
        // Only the appearing of the route is watched here; ClearIconInfo hides it at the next
        // change of map.
        if (!mIsHikariKouro && guidmap::IsHikariKouro()) CreateHikariKouroIcon();
        PlaceFieldCursor();
    }
    return false;
}

// ---- The picture ----

void MiniMap::ClearAtlas() {
    if (mCloneAsset) mCloneAsset->Destroy();
    mCloneAsset = nullptr;
    if (mpSpriteMap) {
        // The sprite must not keep pointing at the atlas destroyed above.
        mpSpriteMap->atlas = nullptr;
        mpSpriteMap->spriteName.clear();
    }
    if (mpObjMiniMap) {
        const Vec3 at = mpObjMiniMap->localPosition();
        // Undoes the sliding that PlaceFieldCursor does; the depth stays.
        mpObjMiniMap->set_localPosition(Vec3(MINIMAP_OFFSET_X, MINIMAP_OFFSET_Y, at.z));
        mpObjMiniMap->set_localScale(mMiniMapDefaultScale);
    }
}

void MiniMap::ChangeAtlas(const std::string& name) {
    ClearAtlas();
    UIDebug::Log("ChangeAtlas() atlas_name:", name);
    if (!mpObjMiniMap) return;
    mCloneAsset = GUIUtility::CreatePrefabUI(mpObjMiniMap.get(), name);
    // Stays null when the prefab could not be made. The sprite is then left without a picture, and
    // WriteRect does nothing.
    const Link<engine::UIAtlas> atlas = mCloneAsset ? mCloneAsset->Get<engine::UIAtlas>() : nullptr;
    if (mpSpriteMap) {
        mpSpriteMap->atlas = atlas;
        mpSpriteMap->spriteName.clear();
        mpSpriteMap->MakePixelPerfect();
    }
    mPictureOrigin = Vec2(0.0f);
    if (const engine::UIAtlas::Sprite* const first = mpAtlasSprite()) {
        mRectOuter = first->outer;
        // Kept apart because WriteRect overwrites the sprite's own rectangle. The cursors add
        // their offset to this start; adding to the current rectangle would pile up from call to
        // call.
        mPictureOrigin = Vec2(first->outer.x, first->outer.y);
    }
    const KXMAP mode = guidmap::GetKXMapMode();
    if (IsField(mode) || IsNoMap(mode)) {
        UIDebug::Log("ChangeAtlas() localScale=", mpObjMiniMap->localScale().x, ", ", mpObjMiniMap->localScale().y);
        UIDebug::Log("ChangeAtlas() mMiniMapDefaultScale=", mMiniMapDefaultScale.x, ", ", mMiniMapDefaultScale.y);
        mpObjMiniMap->set_localScale(mMiniMapDefaultScale);
        // The cut is a square of fixed size, whatever the atlas states; which size goes with which
        // object scale depends on the mode.
        mRectOuter.width = mRectOuter.height = TRUE_W;
    } else {
        mpObjMiniMap->set_localScale(Vec3(FRAME_SCALE, FRAME_SCALE, 1.0f));
        mRectOuter.width = mRectOuter.height = FRAME_SCALE_HARF;
    }
    WriteRect();
}

void MiniMap::WriteRect() {
    if (engine::UIAtlas::Sprite* const first = mpAtlasSprite()) first->outer = mRectOuter;
}

// ---- Icons ----

void MiniMap::ClearIconInfo() {
    // This list and the list of copies run in step: the same index is the same icon, so they are
    // emptied together.
    mListIconPosBase.clear();
    for (const MapSprite& icon : mListIconObjClone) {
        if (icon.game_object) icon.game_object->Destroy();
    }
    mListIconObjClone.clear();
    // These three are parts of the prefab and not copies, so they are hidden and not destroyed.
    Show(mpIconShip.game_object, false);
    Show(mpIconAnkoku.game_object, false);
    Show(mpIconHikariKouro.game_object, false);
    // With a flag left set, MoveIconRelative would show the hidden icon again.
    mIsShip = mIsHikariKouro = mIsAnkoku = false;
}

void MiniMap::MakeIcon(const Link<engine::Object>& icon_template, engine::Object& parent, Vec3 base, bool keepScale,
                       std::string_view name) {
    // A missing template adds to neither list, which keeps their indices matched.
    if (!icon_template) return;
    const Link<engine::Object> copy = icon_template->Instantiate(&parent);
    if (!name.empty()) copy->name = std::string(name);
    // Town and dungeon marks keep the template's depth, rotation and scale; the places of the
    // world map start from a plain transform.
    if (keepScale) {
        copy->set_localPosition(Vec3(0.0f, 0.0f, icon_template->localPosition().z));
        copy->set_localRotation(icon_template->localRotation());
        copy->set_localScale(icon_template->localScale());
    } else {
        copy->ResetLocalTransform();
    }
    // The template may be hidden, as the three world points are.
    copy->set_active(true);
    // The caller's depth is ignored in favor of the copy's own.
    base.z = copy->localPosition().z;
    copy->set_localPosition(base);
    mListIconPosBase.push_back(base);
    mListIconObjClone.emplace_back(copy);
}

void MiniMap::CreatePlaceIcons() {
    if (!mpChildTagBigWMap) return;
    const CKxSaveData& save = kx_main::SaveData();
    const std::vector<WORLDPOS_INFO_CONV>& points = guidmap::GetSaveWorldPoint();
    // Bounded by the vector as well, in case the stated number is larger.
    const int count = std::min<int>(guidmap::GetSaveWorldPointNum(), static_cast<int>(points.size()));
    for (int i = 0; i < count; ++i) {
        const WORLDPOS_INFO_CONV& point = points[i];
        const bool visited = save.GetVisitMap(point.map_no);
        if (!visited && point.map_no == kLastDungeonMap) continue;
        // Gray before the first visit; after it, flag 1 gives blue and any other flag red.
        const int kind = !visited ? Obj_point_mapGray : point.flag == 1 ? Obj_point_mapBlue : Obj_point_mapRed;
        const Link<engine::Object> icon_template = WorldObject(kind);
        if (!icon_template) continue;
        // The y scale is negated, because the point's y grows downward and the panel's upward. A
        // point at (100, 50) lies 100 * MINI_MAP_SCALE_X to the right and 50 * MINI_MAP_SCALE_Y
        // down, before the icon offset.
        const Vec3 base(static_cast<float>(point.pos2[0]) * MINI_MAP_SCALE_X + ICON_OFFSET_X,
                        static_cast<float>(point.pos2[1]) * -MINI_MAP_SCALE_Y + ICON_OFFSET_Y, 0.0f);
        MakeIcon(icon_template, mpChildTagBigWMap->object(), base, false,
                 icon_template->name + kx_mapinfo::GetMapName(point.map_no).value_or(""));
    }
}

void MiniMap::CreateShipIcon() {
    mIsShip = false;
    if (!ship_ctrl2::IsShipCtrl_2() && !kx_mapinfo::IsCheckFieldShip(mDispMapNo)) {
        Vec3 all, big;
        mIsShip = guidmap::GetShipPos(all, big);
        // Only the base position is stored; MoveIconRelative places and shows the icon.
        if (mIsShip)
            mIconShipPos =
                Vec3(big.x * MINI_MAP_SCALE_X + ICON_OFFSET_X, big.y * -MINI_MAP_SCALE_Y + ICON_OFFSET_Y, 0.0f);
    }
    if (!mIsShip) Show(mpIconShip.game_object, false);
}

void MiniMap::CreateHikariKouroIcon() {
    mIsHikariKouro = guidmap::IsHikariKouro();
    const Link<engine::Object>& icon = mpIconHikariKouro.game_object;
    Show(icon, true);
    // The tween is set before the position is read below, and the last line decides whether the
    // icon stays visible.
    Jump(WorldTween(Tween_icon_lightRouteB), mIsHikariKouro);
    if (icon) {
        const Vec3 at = icon->localPosition();
        mIconHikariKouroPos =
            Vec3(at.x + ICON_OFFSET_X - MINIMAP_OFFSET_X, at.y + ICON_OFFSET_Y - MINIMAP_OFFSET_Y, at.z);
    }
    Show(icon, mIsHikariKouro);
}

void MiniMap::CreateAnkokuIcon() {
    mIsBlackDog = false;
    mIsAnkoku = guidmap::IsAnkokuTaijyu();
    // Stands for no place while there is no icon.
    mnAnkokuPosId = -1;
    if (!mIsAnkoku) {
        Show(mpIconAnkoku.game_object, false);
        return;
    }
    Vec3 all, big;
    mnAnkokuPosId = guidmap::GetAnkokuTaijyuPos(all, big);
    // Place 0 is the black dog, whose moves StepPosUpdate asks for separately.
    mIsBlackDog = mnAnkokuPosId == 0;
    mIconAnkokuPos = Vec3(big.x * MINI_MAP_SCALE_X + ICON_OFFSET_X, big.y * -MINI_MAP_SCALE_Y + ICON_OFFSET_Y, 0.0f);
}

void MiniMap::CreateTownIcons() {
    if (!mpTandDIcon.game_object) return;
    for (int i = 0; i < guidmap::GetTownMarkNum(); ++i) {
        const TOWN_MARK_INFO* mark = guidmap::GetTownMarkInfo(i);
        const TOWN_NAVI_MARKINFO* kind = mark ? guidmap::GetTownNaviMarkInfo(mark->id) : nullptr;
        // A mark of unknown kind or without a name has no template to copy and is skipped.
        if (!kind || !kind->name) continue;
        const Link<engine::Object> icon_template = mpTandDIcon.game_object->Find(*kind->name);
        // Half the mark's size moves the base from its corner to its center. With a size of 32 by
        // 16 at (100, 50), x is 16 + 100 + 168 = 284 and y is -136 - (8 + 50) = -194.
        const Vec3 base(static_cast<float>(kind->tex[2]) * 0.5f + static_cast<float>(mark->xy[0]) + 168.0f,
                        -136.0f - (static_cast<float>(kind->tex[3]) * 0.5f + static_cast<float>(mark->xy[1])), 0.0f);
        MakeIcon(icon_template, *mpTandDIcon.game_object, base, true);
    }
}

void MiniMap::CreateDungeonIcons() {
    if (!mpTandDIcon.game_object) return;
    // Uses the position that StepChangeMapRead stored just before.
    const DNGMAP_BASEINFO* image = guidmap::GetNowActiveDngBaseInfo(mPlayerPos);
    if (!image || !image->tex_name) return;
    const int count = static_cast<int>(guidmap::DngMapjumpInfoNum());
    for (int i = 0; i < count; ++i) {
        const DNG_MAPJUMP_INFO* marker = guidmap::GetDngMapjumpInfo(i);
        // Markers that belong to another picture of the same dungeon are left out.
        if (!marker || marker->tex_name != *image->tex_name) continue;
        const std::optional<std::string> name = guidmap::GetDngMapjumpCurStr(marker->id);
        if (!name) continue;
        const float w = static_cast<float>(guidmap::GetDngMapjumpCursor(marker->id, 4));
        const float h = static_cast<float>(guidmap::GetDngMapjumpCursor(marker->id, 5));
        // As for towns, but the marker's position counts from (256, 224). A marker of 32 by 32 at
        // (300, 300) gets x = 16 + 44 + 168 = 228 and y = -168 - (16 + 76) = -260.
        const Vec3 base(w * 0.5f + static_cast<float>(marker->pos[0] - 256) + 168.0f,
                        -168.0f - (h * 0.5f + static_cast<float>(marker->pos[1] - 224)), 0.0f);
        MakeIcon(mpTandDIcon.game_object->Find(*name), *mpTandDIcon.game_object, base, true);
    }
}

// ---- Cursors ----

void MiniMap::ShowPlayerMarker(bool star) {
    // Exactly one of the two is shown: the star indoors, else the cursor.
    Show(mpCursor.game_object, !star);
    Show(mpStar, star);
}

void MiniMap::PlaceFieldCursor() {
    // Moves the origin so that x = -58000 and z = -42000 become 0 on the picture.
    const float ax = mPlayerPos.x + 56000.0f + 2000.0f;
    const float az = mPlayerPos.z + 40000.0f + 2000.0f;
    const float px = ax * MINIMAP_RATE_X, pz = az * MINIMAP_RATE_Z;
    if (mpObjMiniMap) {
        const float z = mpCursor.game_object ? mpCursor.game_object->localPosition().z : 0.0f;
        // The picture slides against the player's movement, while the cursor is only turned.
        mpObjMiniMap->set_localPosition(Vec3(-(px + ICON_OFFSET_X), -(ICON_OFFSET_Y - pz), z));
    }
    MoveIconRelative(px, -pz);
    // The sea behind scrolls on its own period, a tile's height of the local grid.
    const int d = engine::ToInt(az / z_check_dist);
    const float below = static_cast<float>(d) * z_check_dist;
    // Less than 8000 past the start of a period, the start of the one before is used. With d = 2,
    // 5000 past gives one period and 8000 past gives two.
    const float z0 = az - below < 8000.0f ? static_cast<float>(d - 1) * z_check_dist : below;
    const int k = engine::ToInt(z0 * MAP_RATE_Z) - engine::ToInt(az * MAP_RATE_Z);
    // The added number keeps the sum positive for the negative k that occur, since % would
    // otherwise return a negative remainder. It leaves 224 itself: k = 0 gives 224 and k = -300
    // gives 372.
    const int r = (k + 1835232) % 448;
    if (mpObjSeaMap && mpObjMiniMap) {
        // Follows the x that the map object was given above, so it must come after that. The
        // distance depends on the side of x = 0 the player is on.
        const float x = mpObjMiniMap->localPosition().x - (mPlayerPos.x < 0.0f ? 760.39197f : 288.39197f);
        mpObjSeaMap->set_localPosition(Vec3(x, static_cast<float>(704 - r) / MAP_RATE_Z * MINIMAP_RATE_Z, 0.0f));
    }
    if (mpCursor.game_object) Turn(*mpCursor.game_object, mPlayerRot.y);
    ShowPlayerMarker(mFieldInterior == 1);
}

void MiniMap::PlaceTownCursor() {
    const TOWNMAP_INFO& town = guidmap::GetTownMapInfo();
    const bool interior = town.Interior != 0;
    // The screen point from the centre, as a share of half the screen, is the same at any screen size.
    if (!mConvCamera) mConvCamera = GUIMapTownAndDungeon::FindConvCamera();
    // Indoors the player's own position has no place on the town's picture, so the stored interior
    // position is projected instead.
    const Vec2 ndc =
        GUIMapTownAndDungeon::ProjectTownPoint(interior ? guidmap::InteriorPos() : mPlayerPos, mConvCamera.get());
    // The projected x is mirrored and y is not. A point at the screen's center, (0, 0), gives just
    // the two town offsets.
    const float x = ndc.x * (TOWN_DUNGEON_MAP_SIZE_X * -0.5f) + TOWN_OFFSET_X;
    const float y = ndc.y * (TOWN_MAP_SIZE_Y * 0.5f) + TOWN_OFFSET_Y;
    // The cut moves half as far as the icons: 10 more in x shift it by 5. Its y runs the other
    // way, so a higher point lowers it.
    mRectOuter.x = mPictureOrigin.x + (x + ICON_OFFSET_X) * 0.5f;
    mRectOuter.y = mPictureOrigin.y + TOWN_ATLAS_DIMENS_TOP - (y + ICON_OFFSET_Y) * 0.5f;
    WriteRect();
    MoveIconRelative(x, y);
    if (mpCursor.game_object) Turn(*mpCursor.game_object, mPlayerRot.y + town.MapNorthRot + town.TownDbgRot.y);
    ShowPlayerMarker(interior);
}

void MiniMap::PlaceDungeonCursor() {
    const DNGMAP_BASEINFO* image = guidmap::GetNowActiveDngBaseInfo(mPlayerPos);
    // With no picture for this position, the cut, the icons and the cursor stay as they were.
    if (!image) return;
    // Distance from the picture's center in picture units: x = 300 with a center of 100 and a
    // scale of 0.5 gives 100.
    const float a = (mPlayerPos.x - image->center_offset[0]) * image->scale[0];
    const float c = (mPlayerPos.z - image->center_offset[1]) * image->scale[1];
    const float r = guidmap::DngCurRotOffset();
    // Each axis turns with itself only, as the pictures were drawn for.
    const float x = a * std::cos(r) - a * std::sin(r) + DUNGEON_OFFSET_X;
    // With r = 0 this is DUNGEON_OFFSET_Y - c, and x above is a + DUNGEON_OFFSET_X.
    const float y = DUNGEON_OFFSET_Y - (c * std::sin(r) + c * std::cos(r));
    mRectOuter.x = mPictureOrigin.x + (x + ICON_OFFSET_X) * 0.5f;
    mRectOuter.y = mPictureOrigin.y + (y + ICON_OFFSET_Y) * -0.5f;
    WriteRect();
    MoveIconRelative(x, y);
    if (mpCursor.game_object) Turn(*mpCursor.game_object, mPlayerRot.y + r);
}

void MiniMap::MoveIconRelative(float px, float py) {
    // The shorter list sets the end, so an index is valid in both.
    for (std::size_t i = 0; i < mListIconObjClone.size() && i < mListIconPosBase.size(); ++i)
        MoveIconRelativeSub(mListIconObjClone[i], mListIconPosBase[i], px, py);
    if (mIsShip) {
        // The ship is hidden in this world although mIsShip stays set, so the test is made at each
        // placement.
        if (kx_mapinfo::IsYamiWorld(mDispMapNo)) {
            Show(mpIconShip.game_object, false);
        } else {
            MoveIconRelativeSub(mpIconShip, mIconShipPos, px, py);
        }
    }
    if (mIsHikariKouro) MoveIconRelativeSub(mpIconHikariKouro, mIconHikariKouroPos, px, py);
    if (mIsAnkoku) MoveIconRelativeSub(mpIconAnkoku, mIconAnkokuPos, px, py);
}

void MiniMap::MoveIconRelativeSub(const MapSprite& icon, Vec3 base, float px, float py) {
    if (!icon.game_object) return;
    // The icon lies as far from the resting point as its base lies from the player. When both are
    // equal it sits at (-ICON_OFFSET_X, -ICON_OFFSET_Y); a player 10 further right moves it 10 to
    // the left.
    icon.game_object->set_localPosition(Vec3(-ICON_OFFSET_X - (px - base.x), -ICON_OFFSET_Y - (py - base.y), 0.0f));
    // Placing also shows the icon, which is why the callers test their flags first.
    icon.game_object->set_active(true);
}

}  // namespace kx
