#pragma once

#include "mapscreen/gui_map_detail.hpp"
#include "ui/framework/captured_bg_ux.hpp"

namespace kx {

/// The world map's window.
class GUIMapWorldWindow : public GUIDelayWindow {};

/// The world map: the world view of the whole field and the local view of the blocks round the player, with the
/// places, the ship, the light route and the dark body, switched by a cross-fade.
class GUIMapWorld : public GUIMapDetailBase {
public:
    using Status = GUIMapWorldStatus;
    using FadeFuncion = GUIMap::FadeFuncion;

    struct MapIconName {
        int mapNo;
        const char* pointName;
    };
    struct MapIcon {
        Link<engine::Object> gameObject;
        int mapNo = 0;
    };

    static constexpr int TandD_MAP_ICON_MAX = 43;
    static constexpr float WORLD_MAP_RATE_X = 1.25f, WORLD_MAP_RATE_Y = 1.1383928f;
    static constexpr float WORLD_MAP_OFFSET_Y = 38.0f;
    static constexpr float localMapScale = 1.5f;
    /// The world field: 28 × 22 blocks of 4000 units, 200 metres at 20 units a metre.
    static constexpr float WORLD_OBJECT_BLOCK_SIZE = 4000.0f;
    static constexpr int WORLD_OBJECT_BLOCK_NUM_X = 28, WORLD_OBJECT_BLOCK_NUM_Z = 22;
    static constexpr float WORLD_OBJECT_SCALE_X = WORLD_OBJECT_BLOCK_SIZE * WORLD_OBJECT_BLOCK_NUM_X;  // 112000
    static constexpr float WORLD_OBJECT_SCALE_Z = WORLD_OBJECT_BLOCK_SIZE * WORLD_OBJECT_BLOCK_NUM_Z;  // 88000
    /// The local tiles: rows lettered from 'a', and columns.
    static constexpr char MAP_CODE_MIN = 'a';
    static constexpr int MAP_CODE_NUM = 6, MAP_INDEX_NUM = 7, AROUND_MAP_NUM = 1;
    static const std::array<MapIconName, TandD_MAP_ICON_MAX> MapIconNameTBL;

    static void Describe(engine::Class<GUIMapWorld>& c);

    static float CONV_FLDtoGUIDMAP_X(float x) { return x / WORLD_OBJECT_SCALE_X * 488.0f - 4.0f; }
    static float CONV_FLDtoGUIDMAP_Y(float z) { return z / WORLD_OBJECT_SCALE_Z * 414.0f - 18.0f; }

    void OnInit(GUIMapWindow* mapTopWindow, FieldCloseButtonWindow* closeBtn) override;
    bool IsThereCloseButton() override;
    void OnClose() override;
    void OnSwitchIconVisible() override;
    void OnExchangeWorldLocal();
    void OnDestroyInner() override;

    void SetOpenFadeOutDelegate(FadeFuncion f) { openFadeOut = std::move(f); }
    void SetCloseFadeOutDelegate(FadeFuncion f) { closeFadeOut = std::move(f); }
    void CallOpenFadeOutDelegate();
    void CallCloseFadeOutDelegate();
    void ToggleCurrentStatus(Status a, Status b);
    void ResetLocalMapPos();

    bool IsLocalMap() const { return isLocalMap; }

    Link<GUIMapWorldWindow> windowControl;

    static inline int interior = 0;
    static inline Vec2 calc_offset{0.0f};
    static inline std::array<int, 2> MapTexPutPos{}, MapTexPutIndex{};

protected:
    int CloseFadeOutStatus() const override { return static_cast<int>(Status::CloseFadeOut); }
    int FirstIdleStatus() const override {
        return isLocalMap ? static_cast<int>(Status::UpdateLocalMap) : static_cast<int>(Status::UpdateSmallMap);
    }
    GUIDelayWindow* OwnWindow() const override;
    void PostOpenFadeOutStep() override { CallOpenFadeOutDelegate(); }
    void PostCreateStep() override;
    void ShowFieldName();
    void PostCloseFadeOutStep() override;
    /// Takes the screen down: the background, the map top, the world map window and the captured picture.
    void ResetMapDrawItem();
    /// The controlled character's position and rotation into `playerPos` and `playerRot`.
    void GetPlayerInfo();
    void EveryStep() override;
    engine::Object* ZoomTarget() const override { return smallMap.get(); }
    engine::Object* ZoomPicture() const override;

private:
    void OnDestroy() override { OnDestroyInner(); }
    void LocalTileInfo();
    void SetMapDrawItem();
    void ExchangeMapDrawItem();
    void StepCrossFade();
    Link<engine::Object> Layer(bool local, std::string_view name) const;

    bool isLocalMap = false, isCapturedStart = false;
    Vec3 playerPos{0.0f}, playerRot{0.0f}, localMapSize{0.0f}, mapAlphaFadeCapturePos{0.0f};
    Link<CapturedBgUx> capturedBgUx;
    CapturedBgUxFade capturedBgUxFade;
    bool crossFadeLock = false;
    int crossFadeFrame = -1;  // the frame of the press that started the running cross-fade
    Link<engine::Object> worldMap, bigMap, bigMapAll, smallMap, bigMapPanel, bigMapIcon, smallMapPanel, smallMapIcon,
        mapAlphaFadeCapture;
    std::array<MapIcon, TandD_MAP_ICON_MAX> mBigMapIcon{}, mSmallMapIcon{};
    FadeFuncion openFadeOut, closeFadeOut;
};

}  // namespace kx
