#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "ui/framework/abstract_get_set_list_page.hpp"
#include "ui/framework/color_changer.hpp"
#include "ui/framework/gui_delay_window.hpp"
#include "ui/framework/list_page_data.hpp"
#include "ui/framework/list_window_base.hpp"

namespace engine {
class BoxCollider;
}

namespace kx {

class DescriptionTag;
class PrefabChildTag;
class UIButtonInvoke;
class UIAreaItemPanelRadioButton;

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
    /// Names `callMethod` of `callTarget` as what hears the end of the tag's tween `twn_list_id`, and plays that
    /// tween forward (`sw`) or backward. Throws RangeError for a tween the tag lacks.
    void MoveWindowAndFinished(bool sw, engine::Object* callTarget, std::string_view callMethod, int twn_list_id);
    /// Puts the window in view, or out of it, at once: no slide is left running.
    void PlaceAtOnce(bool open);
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
    void SetEnable(bool enb);
    /// The text with its message tags replaced, as a message window would show it.
    static std::u16string ParseTag(std::u16string_view text);

    // The lists of the window's tag, whole or one element; an index outside a list throws RangeError.
    const std::vector<Link<engine::UITweener>>& GetTweenList() const;
    Link<engine::UITweener> GetTween(int lno) const;
    const std::vector<Link<UIAreaItemPanelRadioButton>>& GetAreaPanelList() const;
    Link<UIAreaItemPanelRadioButton> GetAreaPanel(int lno) const;
    const std::vector<Link<UIButtonInvoke>>& GetInvokeList() const;
    Link<UIButtonInvoke> GetInvoke(int lno) const;
    const std::vector<Link<engine::UILabel>>& GetTextList() const;
    Link<engine::UILabel> GetText(int lno) const;
    const std::vector<Link<PrefabChildTag>>& GetPrefabChildList() const;
    Link<PrefabChildTag> GetPrefabChild(int lno) const;
    const std::vector<Link<engine::Object>>& GetOtherGameObjectList() const;
    Link<engine::Object> GetOtherGameObject(int lno) const;
    /// The description tag of area item panel `lno`.
    Link<DescriptionTag> GetDescriptionTag(int lno) const;

private:
    const PrefabTag& Tag() const;

    GUIDelayWindow* window = nullptr;  // the owner, which outlives this
    bool openFlg = false;
    bool moveFlg = false;
    ColorChanger colorChanger;
    std::vector<Link<engine::BoxCollider>> boxcol_list;
    std::vector<bool> enabled_list;
};

/// What every window of the record screen, list or not, has of its utility: the slide's state and end, the colliders
/// it remembers, and its destruction.
template <class Window>
class RecordOfBattleUtilityWindow : public Window {
public:
    void Init() override {
        GUIDelayWindow::Init();
        windowUtility.set_Window(this);
    }
    void Dispose() override {
        windowUtility.ClearColliderListInfo();
        Window::Dispose();
    }
    bool IsMove() const { return windowUtility.IsMove(); }
    bool IsOpen() const { return windowUtility.IsOpen(); }
    void MoveFinishCallback() { windowUtility.MoveFinishCallback(); }
    void Destroy() { windowUtility.Destroy(); }
    RecordOfBattleWindowUtility& WindowUtility() { return windowUtility; }

protected:
    RecordOfBattleWindowUtility windowUtility;
};

/// A window of the record screen that is no list: it slides in and out by its first tween.
class RecordOfBattleWindowBase : public RecordOfBattleUtilityWindow<GUIDelayWindow> {
public:
    static void Describe(engine::Class<RecordOfBattleWindowBase>& c);

    /// False when the window is already so.
    virtual bool Open();
    virtual bool Close();
};

/// The base of the record screen's page windows: a list window that slides in and out by its first tween and locks
/// its touch areas while a press waits for its controller.
class RecordOfBattleListWindowBase : public RecordOfBattleUtilityWindow<ListWindowBase> {
public:
    static void Describe(engine::Class<RecordOfBattleListWindowBase>& c);

    /// False when the window is already so.
    virtual bool Open();
    virtual bool Close();

    /// Binds the list and the panels, each of whose taps calls this window; the first panel is current.
    void InitItemList(UxCircularListManager* targetListManager,
                      std::span<const Link<UIAreaItemPanelRadioButton>> targetAreaItemPanel) override;
    void InitCircularManager(UxCircularListManager* targetListManager) { circularManager = targetListManager; }
    /// Binds the panels afresh, each of whose taps calls this window; the first panel is current.
    void InitListItem(std::span<const Link<UIAreaItemPanelRadioButton>> targetAreaItemPanel);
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
    /// Area item panel `index` of the tag, or null.
    UIAreaItemPanelRadioButton* Panel(int index) const;
    engine::UILabel* GetText(const PrefabChildTag& tag, int index) const;

protected:
    /// The tag's first circular list and its first `panels` item panels become the window's list, the first panel
    /// current; nothing without a tag.
    void BindTagList(int panels);
    /// Each turn of the list's page, either way, calls `onTurn`, over `panels` pages that stand on the screen; nothing
    /// without a list.
    void ListenToPageTurns(const WhenChangePage& onTurn, int panels);
    /// Plays the tag's special tween `index` forward or backward; nothing without one.
    void PlaySpecialTween(int index, bool forward);
    /// The selected line's place in the whole list of pages of `perPage` lines: 0 with no line selected on page 0,
    /// and on a later page the line before its first.
    int SelectIndexOf(int perPage) const;
    /// A blank page coming up clears the touched line.
    void ClearTouchOnBlankPage(bool sw);
    /// Draws logical page `page` on `panel`; with `blankHandler` a page without lines clears the touched one.
    virtual void DrawPage(UIAreaItemPanelRadioButton&, int, bool) {}
    /// The turn of the page: panel `physical` becomes the current one and shows logical page `logical`. Null without
    /// that panel. `selected` tells whether a line was selected before.
    UIAreaItemPanelRadioButton* TurnToPage(int physical, int logical, bool& selected);
    /// Puts the cursor back on line `lastCursor` of the current panel, as its first active line; with `touch` the line
    /// is also touched where the list takes touches. Nothing below 0.
    void RestoreCursorOnLine(int lastCursor, bool touch);
    /// Builds the pages of `perPage` lines from the window's first `count` lines through the page source `Page`, and
    /// gives the page manager their number; `counter` hears of each page shown. Returns the number of pages.
    template <class Page, class Data>
    int BuildPages(const std::vector<Ref<Data>>& lines, int count, int perPage,
                   PageCounter::ControlOtherDelegate counter = {}) {
        const int pages = (count + perPage - 1) / perPage;
        listPageData = ListPageData::Create(pages, perPage, {&Data::Create});
        Page filler;
        filler.SetGUIWindow(this);
        filler.SetItemData(&lines);
        filler.SetListPageData(*listPageData, {&filler, &Page::GetBagItemData}, count);
        if (circularManager) {
            circularManager->SetLogicalPageNum(pages);
            circularManager->ResetPageManager();
            circularManager->InitPageNum(counter, PageCounter::PageNumberDisp::Text);
        }
        return pages;
    }
    /// Where the cursor goes in pages just built. After a sort that asked to follow the last selected item, onto
    /// that item, which `findLast` (page, line) finds, or else the first place; otherwise the record's place, corrected
    /// into the pages or forgotten; a record not yet set starts at the first place. The sort's request is used up.
    static void PlaceCursor(AbstractGetSetListPage& source, const ListPageData& pages, CursorRecordData* record,
                            CursorSortRecordData* sorted = nullptr,
                            const std::function<bool(int& page, int& line)>& findLast = {});
    /// Shows the pages just built from the record's page on, with the cursor on its line; returns that page.
    int ShowPagesFromRecord(const CursorRecordData* record);
    /// After a turn with a line selected: the first line of the new page is, and is touched where the list is.
    void SelectFirstLine(UIAreaItemPanelRadioButton& panel);

private:
    bool Slide(bool open);
};

}  // namespace kx
