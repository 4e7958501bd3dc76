#pragma once

#include "alchemy/alchemy_pot_window_utility.hpp"
#include "ui/framework/list_window_base.hpp"

namespace kx {

/// The base of the pot's list windows, which must be the framework's list windows: the pot's opening, closing and
/// dimming come through its utility.
class AlchemyPotListWindowBase : public ListWindowBase {
public:
    static void Describe(engine::Class<AlchemyPotListWindowBase>& c);

    void Init() override { windowUtility.set_Window(this); }
    AlchemyPotWindowUtility& WindowUtility() { return windowUtility; }

    /// Also makes the window's list utility anew.
    using ListWindowBase::InitItemList;
    void InitItemList(UxCircularListManager* targetListManager,
                      std::span<const Link<UIAreaItemPanelRadioButton>> targetAreaItemPanel) override;
    /// Has each panel's taps call ActiveItemItem and TwiceTapItem here, and makes its first line the active one.
    void InitListItem(std::span<const Link<UIAreaItemPanelRadioButton>> panels);
    void TwiceTapItem() override {}

    bool Open(int move_no) { return windowUtility.Open(move_no); }
    bool Close(int move_no) { return windowUtility.Close(move_no); }
    void MoveFinishCallback() { windowUtility.MoveFinishCallback(); }
    bool IsMove() const { return windowUtility.IsMove(); }
    bool IsOpen() const { return windowUtility.IsOpen(); }
    void Destroy() { windowUtility.Destroy(); }
    void SetActivity(bool active) { windowUtility.SetActivity(active); }

    /// Line `line` of the panel: its colours dimmed or restored, its touch areas closed or opened.
    void SetEnableListLine(UIAreaItemPanelRadioButton& panel, int line, bool colorEnable, bool touchEnable);
    /// Every line of the current panel blinks again in white; false when there is no panel or it has no lines.
    bool RestartCursorBlinkAll();
    void EnableObject(engine::Object& target, bool enable) { windowUtility.EnableObject(target, enable); }
    void SetEnable(bool enable) { windowUtility.SetEnable(enable); }
    /// The flick area on the list manager judges flicks, or not.
    void SetListFlickAreaEnable(bool enable);

protected:
    void Dispose() override;

    AlchemyPotWindowUtility windowUtility;
};

/// Marks the character tabs' object of a pot screen's stored object; it does nothing.
class AlchemyPotCharTabWindow : public engine::Component {
public:
    static void Describe(engine::Class<AlchemyPotCharTabWindow>& /*c*/) {}
};

namespace alchemy_list {

/// The shared bodies of the list windows' operations.
void SetEnableListLine(AlchemyPotWindowUtility& utility, UIAreaItemPanelRadioButton& panel, int line, bool colorEnable,
                       bool touchEnable);
bool RestartCursorBlinkAll(UIAreaItemPanelRadioButton* panel);
void SetListFlickAreaEnable(UxCircularListManager* list, bool enable);

}  // namespace alchemy_list

}  // namespace kx
