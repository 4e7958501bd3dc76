#pragma once

#include "facility/name_shop.hpp"
#include "ui/framework/color_changer.hpp"
#include "ui/framework/gui_delay_window.hpp"

namespace kx {

class DescriptionTag;

/// The slide of the facility windows, over any kind of delayed window: Open and Close play a tween of the window's
/// tag, and the window knows whether it is open and whether it still moves.
template <class Window>
class SlidingWindow : public Window {
public:
    // `move_no` is the tween to play. Both do nothing and give false when the window is already so.
    virtual bool Open(int move_no = 0) { return Slide(true, move_no); }
    virtual bool Close(int move_no = 0) { return Slide(false, move_no); }

    using GUIDelayWindow::MoveWindowAndFinished;
    virtual void MoveWindowAndFinished(bool sw, engine::Object* callTarget, std::string_view callMethod,
                                       int tweenIndex) {
        this->PlayTagTween(tweenIndex, sw, callTarget, callMethod);
    }
    void MoveFinishCallback() { moveFlg = false; }

    bool IsMove() const { return moveFlg; }
    bool GetMove() const { return moveFlg; }
    /// From the start of the opening slide to the start of the closing one.
    bool IsOpen() const { return openFlg; }
    bool GetOpen() const { return openFlg; }

    /// Ends the instance, not this component, and makes the calls of `finishedInvoke`.
    void Destroy() { this->GUIDelayWindow::TweenFinished(); }

protected:
    bool openFlg = false;
    bool moveFlg = false;

private:
    bool Slide(bool open, int move_no) {
        if (openFlg == open) return false;
        moveFlg = true;
        MoveWindowAndFinished(open, &this->object(), "MoveFinishCallback", move_no);
        openFlg = open;
        return true;
    }
};

/// The sliding window of the facility screens, and of many others. Its owner calls Open, reads its buttons, calls
/// Close, and calls Destroy once IsMove is false.
class ShopDelayWindow : public SlidingWindow<GUIDelayWindow> {
public:
    static void Describe(engine::Class<ShopDelayWindow>& c);

    using GUIDelayWindow::Load;
    /// Whether the template is loaded. It never waits, as loads take frames.
    bool Load(bool wait);

    // The lists of the tag. An index outside one throws RangeError.
    const auto& GetPrefabChildList() const { return windowPrefabTag->prefabChildList; }
    const auto& GetTweenList() const { return windowPrefabTag->tweenList; }
    const auto& GetAreaPanelList() const { return windowPrefabTag->areaItemPanelList; }
    const auto& GetOtherGameObjectList() const { return windowPrefabTag->otherGameObjectList; }
    const auto& GetInvokeList() const { return windowPrefabTag->setInvokeList; }
    const auto& GetTextList() const { return windowPrefabTag->textList; }
    Link<PrefabChildTag> GetPrefabChild(int index) const { return engine::At(GetPrefabChildList(), index); }
    Link<engine::UITweener> GetTween(int index) const { return engine::At(GetTweenList(), index); }
    Link<UIAreaItemPanelRadioButton> GetAreaPanel(int index) const { return engine::At(GetAreaPanelList(), index); }
    Link<engine::Object> GetOtherGameObject(int index) const { return engine::At(GetOtherGameObjectList(), index); }
    Link<UIButtonInvoke> GetInvoke(int index) const { return engine::At(GetInvokeList(), index); }
    Link<engine::UILabel> GetText(int index) const { return engine::At(GetTextList(), index); }
    Link<DescriptionTag> GetDescriptionTag(int index) const;

    /// Dims the widgets under an object, but for `excluded`, or gives them their earlier colours back.
    void EnableObjectColor(engine::Object& target, bool enable, ColorChanger::Widgets excluded = {});
    static void EnableObjectCollider(engine::Object& target, bool enable);
    void EnableObject(engine::Object& target, bool enable, ColorChanger::Widgets excluded = {});
    void SetEnableExclude(bool enable, ColorChanger::Widgets excluded) { EnableObject(object(), enable, excluded); }
    /// The whole window; enabling gives full brightness, not the earlier colours.
    virtual void SetEnable(bool enable);

protected:
    ColorChanger colorChanger;
};

/// Adds the reading of a command button, whose press shows for exactly one frame.
class ShopCmnBtnWindow : public ShopDelayWindow {
public:
    nameShop::ePressCmnBtn PressBtn() const { return pressBtn; }
    nameShop::ePressCmnBtn GetPressBtn() const { return pressBtn; }
    bool IsPressBackBtn() const { return pressBtn == nameShop::ePressCmnBtn::Back; }
    bool IsPressCloseBtn() const { return pressBtn == nameShop::ePressCmnBtn::Close; }

protected:
    void UpdateInner() override;

    /// What a subclass's button handlers set.
    nameShop::ePressCmnBtn dataBtn{};

private:
    nameShop::ePressCmnBtn oldBtn{}, pressBtn{};
};

}  // namespace kx
