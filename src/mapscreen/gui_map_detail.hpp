#pragma once

#include "mapscreen/gui_map.hpp"

namespace engine {
class Object;
}

namespace kx {

class FieldCloseButtonWindow;
class GUIScaleMapSlider;

/// The statuses that both details step through as they open and close, one a step. The world map has one more idle
/// status, UpdateLocalMap, which moves its closing statuses one up.
#define KX_MAP_DETAIL_OPENING                                                                                          \
    None = 0, OpenFadeOut, WaitOpenFadeOut, PostOpenFadeOut, Load, WaitLoad, PostLoad, Create, WaitCreate, PostCreate, \
    OpenFadeIn, WaitOpenFadeIn, PostOpenFadeIn, UpdateSmallMap, UpdateBigMap
#define KX_MAP_DETAIL_CLOSING \
    CloseFadeOut, WaitCloseFadeOut, PostCloseFadeOut, CloseFadeIn, WaitCloseFadeIn, PostCloseFadeIn

enum class GUIMapTownAndDungeonStatus { KX_MAP_DETAIL_OPENING, KX_MAP_DETAIL_CLOSING };
enum class GUIMapWorldStatus { KX_MAP_DETAIL_OPENING, UpdateLocalMap, KX_MAP_DETAIL_CLOSING };

#undef KX_MAP_DETAIL_OPENING
#undef KX_MAP_DETAIL_CLOSING

/// What both map details share: the open and close sequence, the zoom and the icon switch.
class GUIMapDetailBase : public engine::Component {
public:
    static constexpr int FADE_FRAME_COUNT = 8;
    static constexpr float MAP_SLIDE_CORRECT = 1.1f;
    static constexpr float MAP_ORIGIN_OFFSET_Y = 38.0f;

    static void Describe(engine::Class<GUIMapDetailBase>& c);

    virtual void OnDestroyInner() {}
    virtual void OnInit(GUIMapWindow* mapTopWindow, FieldCloseButtonWindow* closeBtn);
    /// One step of the sequence, called by the screen (named apart from the engine's own frame step).
    virtual GUIMapUpdateRetCmd OnUpdateDetail();
    virtual void OnClose() {}
    virtual void OnSwitchIconVisible() {}
    virtual void OnPlusMinus();
    virtual bool IsThereCloseButton() { return true; }

    void OnPlus();
    void OnMinus();
    /// While zoomed, moves the map by a finger's move between two world points: up and down by itself, as far as its
    /// picture still fills the map's area, and sideways through the zoom bar's button, which the map follows.
    void DragMap(Vec3 fromWorld, Vec3 toWorld);
    /// The status as a number; both details' enumerations agree up to UpdateBigMap.
    int Status() const { return status; }

    /// Toggles a label between two common messages: the first, unless it shows the first already.
    static void ToggleLabel(engine::Object* label, int first, int second);

protected:
    static constexpr int kUpdateSmallMap = 13, kUpdateBigMap = 14;

    /// The status that closing starts from, and that the world map's extra idle status moves up.
    virtual int CloseFadeOutStatus() const { return 15; }
    /// The detail's own window, loaded and made with the map top and the close button.
    virtual GUIDelayWindow* OwnWindow() const = 0;
    virtual void PostOpenFadeOutStep() {}
    /// False while the detail still waits for what it reads before it is made.
    virtual bool LoadStep() { return true; }
    virtual void PostCreateStep() {}
    virtual void PostCloseFadeOutStep() {}
    virtual int FirstIdleStatus() const { return kUpdateSmallMap; }
    virtual void EveryStep() {}
    /// The object that zooms, and the zoom bar.
    virtual engine::Object* ZoomTarget() const = 0;
    /// The picture that a zoomed map is dragged over, a child of the zoom target.
    virtual engine::Object* ZoomPicture() const { return nullptr; }

    void ScaleMap();
    void SetSlideBar();
    void SlideMap();
    /// Finds the map top's buttons and binds them to this detail's handlers.
    void FindMapTop();
    void SetActive(const Link<engine::Object>& object, bool active);
    void SetStatus(int next) { status = next; }
    /// Takes the map top window and the close button down at once.
    void DestroyMapTop();
    /// The parent object's map screen.
    Link<GUIMap> Screen() const;
    /// The object of that name: the window's instance itself, or one below it.
    static Link<engine::Object> WindowPart(const Link<engine::Object>& instance, std::string_view name);

    int status = 0;
    GUIMapWindow* pMapTopWindow = nullptr;
    FieldCloseButtonWindow* pCloseBtn = nullptr;
    Vec3 mapPosDefault{0.0f};
    Link<engine::Object> guiMap, guiMapWindow, mapTop, plusButton, minusButton, switchButton, iconButton, slideBar;

private:
    /// Statuses relative to closing.
    int Closing(int step) const { return CloseFadeOutStatus() + step; }
    /// Dims the zoom button that has nothing left to do at this size: plus while zoomed, minus while not.
    void ShowZoomLimit();

    bool failedLoad = false;
    int fadeWait = 0;
    int zoomShownFor = 0;
};

}  // namespace kx
