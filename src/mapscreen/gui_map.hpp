#pragma once

#include <functional>

#include "app/input/physical_button_manager.hpp"
#include "ui/framework/gui_delay_window.hpp"
#include "ui/framework/state_flow_base.hpp"

namespace kx {

class FieldCloseButtonWindow;
class GUIMapDetailBase;
class GUIMapTownAndDungeon;
class GUIMapWorld;

enum class GUIMapMode { None, World, TownAndDungeon };
enum class GUIMapEntrance { None, Field, Item };
enum class GUIMapStatus { None = 0, Init = 1, Update = 2, Term = 3 };
enum class GUIMapCommonStatus { None = 0 };
/// What a detail reports to the screen as it opens and closes.
enum class GUIMapUpdateRetCmd { None, OpenFadeOut, PostOpenFadeOut, CloseFadeOut, PostCloseFadeOut, End };

/// The map top window: the icon, zoom and world-or-local buttons and the zoom bar.
class GUIMapWindow : public GUIDelayWindow {};

/// Holds the two details and forwards to the one that the map mode chose. Its own status machine is never stepped.
class GUIMapCommon : public StateFlowBaseTemplate<GUIMapCommon, GUIMapCommonStatus> {
public:
    static void Describe(engine::Class<GUIMapCommon>& c);

    void OnInit(GUIMapMode mode, GUIMapWindow* mapTopWindow, FieldCloseButtonWindow* closeBtn);
    GUIMapUpdateRetCmd OnUpdateDetail();
    /// Reaches the detail's close once per screen.
    void CloseButton() override { StateFlowBase::CloseButton(); }
    virtual bool IsThereCloseButton();

    Link<GUIMapDetailBase> mapDetail;
    Link<GUIMapWorld> mapWorld;
    Link<GUIMapTownAndDungeon> mapTownAndDungeon;

protected:
    void Quit() override;
    void OnDestroyInner() override;
};

/// The full-screen map over the field: the world map, or the map of the town or dungeon the party is in.
class GUIMap : public StateFlowBaseTemplate<GUIMap, GUIMapStatus>, public IPhysicalBackButton {
public:
    /// Called once at the end of a fade; may be empty.
    using FadeFuncion = std::function<void()>;

    static void Describe(engine::Class<GUIMap>& c);

    /// How it starts when it next opens; kept between screens.
    static inline GUIMapMode gMapMode = GUIMapMode::None;
    static inline GUIMapEntrance gMapEntrance = GUIMapEntrance::None;
    /// The mode of the screen that is open or was open last.
    static inline GUIMapMode mapMode = GUIMapMode::None;

    /// Makes the screen from its stored object, which is resident. The delegates run after the opening and the
    /// closing fade-out. Without the stored object nothing opens, and the map command ends at once.
    static void Create(GUIMapMode mode, GUIMapEntrance entrance, FadeFuncion openFadeOutEndFunc,
                       FadeFuncion closeFadeOutEndFunc);
    static void SetMapMode(GUIMapMode mode) { mapMode = mode; }
    void SetMapEntrance(GUIMapEntrance entrance) { mapEntrance = entrance; }

    void StartMap();
    void EndMap();
    void FieldOff();
    void FieldOn();
    void DestroyMapTopWindow();
    void ProcessRetCmd(GUIMapUpdateRetCmd cmd);

    void CloseButton() override { StateFlowBase::CloseButton(); }
    void OnClickPhysicalBackButton() override;
    bool CanOpenQuitDialog() override { return false; }

    GUIMapStatus CurrentStatus() const { return currentStatus; }
    /// A screen has been made and starts in the next frame: the map is as good as open.
    static bool IsStarting() { return Get() && Get()->currentStatus == GUIMapStatus::None; }
    GUIMapEntrance MapEntrance() const { return mapEntrance; }

    Link<GUIMapCommon> mapCommon;
    Link<GUIMapWindow> windowControl;
    Link<FieldCloseButtonWindow> closeBtn;

protected:
    void UpdateStatus() override;
    void Quit() override;
    void OnDestroyInner() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void Lock();
    void Unlock();

    GUIMapEntrance mapEntrance = GUIMapEntrance::None;
    /// Whether this screen holds its own input lock, so that every way out gives it back.
    bool holdsLock = false;
    bool closing = false;  ///< from the close on: touches that its lock meets are held for the field
    bool fieldIsOff = false;
    bool pushedInterface = false;
};

}  // namespace kx
