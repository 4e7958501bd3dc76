#pragma once

#include <string_view>

#include "ui/framework/color_changer.hpp"
#include "ui/framework/gui_delay_window.hpp"
#include "ui/framework/prefab_tag.hpp"

namespace kx {

class DescriptionTag;
class UIAreaItemPanelRadioButton;
class UIButtonInvoke;

/// What a list window of the pot has of the pot's windows, whose base it cannot take: it opens and closes the window
/// by a tween of its tag, dims its widgets and switches its touch areas. The window's own MoveFinishCallback must
/// forward here, as the tweens call the window's object. Every call is a no-op until Window is set.
class AlchemyPotWindowUtility {
public:
    GUIDelayWindow* Window() const { return window.get(); }
    void set_Window(GUIDelayWindow* target) { window = target; }

    void SetActivity(bool active);
    /// Both do nothing and give false when the window is already so.
    bool Open(int move_no) { return Slide(true, move_no); }
    bool Close(int move_no) { return Slide(false, move_no); }
    void MoveWindowAndFinished(bool forward, engine::Object* receiver, std::string_view method, int tweenIndex);
    void MoveFinishCallback() { moveFlg = false; }
    bool IsMove() const { return moveFlg; }
    bool IsOpen() const { return openFlg; }
    /// Ends the window's instance as a finished slide-out does.
    void Destroy();

    // The lists of the window's tag, and their elements; null or empty where the tag lacks them.
    Link<PrefabChildTag> GetPrefabChild(int index) const;
    Link<engine::UITweener> GetTween(int index) const;
    Link<UIAreaItemPanelRadioButton> GetAreaPanel(int index) const;
    Link<engine::Object> GetOtherGameObject(int index) const;
    Link<UIButtonInvoke> GetInvoke(int index) const;
    Link<engine::UILabel> GetText(int index) const;
    Link<DescriptionTag> GetDescriptionTag(int index) const;
    std::span<const Link<PrefabChildTag>> GetPrefabChildList() const;
    std::span<const Link<engine::UITweener>> GetTweenList() const;
    std::span<const Link<UIAreaItemPanelRadioButton>> GetAreaPanelList() const;
    std::span<const Link<engine::Object>> GetOtherGameObjectList() const;
    std::span<const Link<UIButtonInvoke>> GetInvokeList() const;
    std::span<const Link<engine::UILabel>> GetTextList() const;

    /// Dimming sets a widget's brightness to the darkness rate, but a name or count label keeps its own shade under
    /// it: its brightness is multiplied by the rate. Enabling puts back the colours from before the first dimming.
    void EnableObjectColor(engine::Object& target, bool enable);
    static void EnableObjectCollider(engine::Object& target, bool enable);
    void EnableObject(engine::Object& target, bool enable);
    /// On the window's own object.
    void SetEnable(bool enable);

private:
    bool Slide(bool open, int move_no);
    PrefabTag* Tag() const;

    Link<GUIDelayWindow> window;
    bool openFlg = false;
    bool moveFlg = false;
    ColorChanger colorChanger;
};

}  // namespace kx
