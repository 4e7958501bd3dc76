#pragma once

#include <string_view>
#include <vector>

#include "ui/framework/color_changer.hpp"
#include "ui/framework/gui_delay_window.hpp"
#include "ui/framework/list_window_base.hpp"

namespace engine {
class BoxCollider;
}

namespace kx {

class PrefabChildTag;

/// One window's slide and the saved state of its touch colliders.
class RecordOfBattleWindowUtility {
public:
    GUIDelayWindow* Window() const { return window; }
    void set_Window(GUIDelayWindow* w) { window = w; }
    bool IsMove() const { return moveFlg; }
    bool IsOpen() const { return openFlg; }
    void MoveFinishCallback() { moveFlg = false; }
    void set_Open(bool open) { openFlg = open; }
    void set_Move(bool move) { moveFlg = move; }

    /// Plays the window's move tween forward to open it or backward to close it, and hears when it ends; false when
    /// the window is already so. Every window of the screen slides by its tween 0, the only `move_no` given.
    bool Slide(bool open, int move_no);
    bool Open(int move_no) { return Slide(true, move_no); }
    bool Close(int move_no) { return Slide(false, move_no); }
    /// Ends the window's instance at once and makes its finish calls; nothing for a window not created.
    void Destroy();
    void SetActivity(bool active);
    /// Dims the widgets under `go`, or gives them their colours back.
    void EnableObjectColor(engine::Object& go, bool enb);
    /// Records every touch collider under `go` with its state, then sets them all to `enb`.
    void EnableObjectCollider(engine::Object& go, bool enb);
    /// Gives the recorded colliders that still exist their recorded states; the record stays.
    void RevertObjectCollider();
    void ClearColliderListInfo();
    /// Whether every touch collider under `go` is enabled (true when there is none).
    static bool IsEnableObjetCollider(engine::Object& go);
    void EnableObject(engine::Object& go, bool enb);

private:
    GUIDelayWindow* window = nullptr;  // the owner, which outlives this
    bool openFlg = false;
    bool moveFlg = false;
    ColorChanger colorChanger;
    std::vector<Link<engine::BoxCollider>> boxcol_list;
    std::vector<bool> enabled_list;
};

/// A window of the record screen that is no list: it slides in and out by its first tween.
class RecordOfBattleWindowBase : public GUIDelayWindow {
public:
    static void Describe(engine::Class<RecordOfBattleWindowBase>& c);

    void Init() override;
    void Dispose() override;
    bool IsMove() const { return windowUtility.IsMove(); }
    bool IsOpen() const { return windowUtility.IsOpen(); }
    /// False when the window is already so.
    virtual bool Open();
    virtual bool Close();
    void MoveFinishCallback() { windowUtility.MoveFinishCallback(); }
    void Destroy() { windowUtility.Destroy(); }
    RecordOfBattleWindowUtility& WindowUtility() { return windowUtility; }

protected:
    RecordOfBattleWindowUtility windowUtility;
};

/// The base of the record screen's page windows: a list window that slides in and out by its first tween and locks
/// its touch areas while a press waits for its controller.
class RecordOfBattleListWindowBase : public ListWindowBase {
public:
    static void Describe(engine::Class<RecordOfBattleListWindowBase>& c);

    void Init() override;
    void Dispose() override;
    bool IsMove() const { return windowUtility.IsMove(); }
    bool IsOpen() const { return windowUtility.IsOpen(); }
    /// False when the window is already so.
    virtual bool Open();
    virtual bool Close();
    void MoveFinishCallback() { windowUtility.MoveFinishCallback(); }
    void Destroy() { windowUtility.Destroy(); }
    RecordOfBattleWindowUtility& WindowUtility() { return windowUtility; }

    /// Binds the list and the panels, each of whose taps calls this window; the first panel is current.
    void InitItemList(UxCircularListManager* targetListManager,
                      std::span<const Link<UIAreaItemPanelRadioButton>> targetAreaItemPanel) override;
    void InitCircularManager(UxCircularListManager* targetListManager) { circularManager = targetListManager; }
    void ActiveItemItem() override { ListWindowBase::ActiveItemItem(); }
    void TwiceTapItem() override {}
    /// Restores or dims the line's widgets and switches its touch colliders.
    void SetEnableListLine(UIAreaItemPanelRadioButton& area, int line, bool enb_col, bool enb_inv);
    /// Lights the cursor of every line of the current panel again; false without a panel or a line.
    bool RestartCursorBlinkAll();
    void EnableObject(engine::Object& go, bool enb) { windowUtility.EnableObject(go, enb); }
    static bool IsEnableObjetCollider(engine::Object& go) {
        return RecordOfBattleWindowUtility::IsEnableObjetCollider(go);
    }
    void SetEnable(bool enb);
    /// Allows flicks on the list, and its flick collider; nothing without a list that has a flick area.
    void SetListFlickAreaEnable(bool enb);
    /// Hides the list's description and forgets the last touched line.
    void ResetDispBtnStyle();
    /// The press rule of the list windows: a press that passes gives the colliders back and clears the common
    /// press; any other locks every collider of the window until the controller has answered.
    void ApplyPress(bool passes);

    /// Null when the window is not created or the tag has no such part.
    PrefabChildTag* GetPrefabChild(int index) const;
    engine::UILabel* GetText(const PrefabChildTag& tag, int index) const;

protected:
    RecordOfBattleWindowUtility windowUtility;

private:
    bool Slide(bool open);
};

}  // namespace kx
