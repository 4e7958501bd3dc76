#pragma once

#include <string_view>

#include "ui/framework/color_changer.hpp"
#include "ui/framework/gui_delay_window.hpp"
#include "ui/framework/prefab_tag.hpp"

namespace kx {

class UIButtonInvoke;
class UIAreaItemPanelRadioButton;

/// A window or 3D piece of the alchemy pot screen. It opens and closes by a tween of its stored object chosen by
/// number; the owner destroys it once IsMove is false.
class AlchemyWindowBase : public GUIDelayWindow {
public:
    enum class ColorChangeType { None, Widget, Renderer };

    static void Describe(engine::Class<AlchemyWindowBase>& c);

    /// Both do nothing and give false when the window is already so.
    virtual bool Open(int move_no) { return Slide(true, move_no); }
    virtual bool Close(int move_no) { return Slide(false, move_no); }
    using GUIDelayWindow::MoveWindowAndFinished;
    virtual void MoveWindowAndFinished(bool forward, engine::Object* receiver, std::string_view method,
                                       int tweenIndex) {
        PlayTagTween(tweenIndex, forward, receiver, method);
    }
    virtual void SetEnable(bool enable) { EnableObject(object(), enable); }
    void MoveFinishCallback() { moveFlg = false; }

    bool IsMove() const { return moveFlg; }
    bool IsOpen() const { return openFlg; }
    /// Ends the instance 1/60 s later and sends the finished invokes.
    void Destroy() { GUIDelayWindow::TweenFinished(); }
    void SetActivity(bool active);

    // The lists of the tag. An index outside one throws RangeError.
    const auto& GetPrefabChildList() const { return windowPrefabTag->prefabChildList; }
    const auto& GetTweenList() const { return windowPrefabTag->tweenList; }
    const auto& GetInvokeList() const { return windowPrefabTag->setInvokeList; }
    const auto& GetTextList() const { return windowPrefabTag->textList; }
    const auto& GetOtherGameObjectList() const { return windowPrefabTag->otherGameObjectList; }
    Link<PrefabChildTag> GetPrefabChild(int index) const { return engine::At(GetPrefabChildList(), index); }
    Link<UIButtonInvoke> GetInvoke(int index) const { return engine::At(GetInvokeList(), index); }
    Link<engine::UILabel> GetText(int index) const { return engine::At(GetTextList(), index); }

    void EnableObjectColor(engine::Object& target, bool enable, ColorChangeType type);
    void EnableObjectColor2d(engine::Object& target, bool enable);
    /// The same for the mesh renderers under the object, by their tint.
    void EnableObjectColor3d(engine::Object& target, bool enable);
    static void EnableObjectCollider(engine::Object& target, bool enable);
    void EnableObject(engine::Object& target, bool enable);

protected:
    void Dispose() override;

    bool openFlg = false;
    bool moveFlg = false;
    ColorChanger colorChanger;
    ColorChanger3d colorChanger3d;

private:
    bool Slide(bool open, int move_no);
};

/// The pot's first window: recipe alchemy or free alchemy.
class AlchemyPotTopWindow : public AlchemyWindowBase {
public:
    enum class TopMenuPressBtnc { None, Recipe, Free };
    enum eInvoke { RecipeBtn = 0, FreeBtn = 1 };
    static constexpr std::string_view kLockName = "kx.AlchemyPotTopWindow";

    static void Describe(engine::Class<AlchemyPotTopWindow>& c);

    /// A press locks input until the top controller has taken it.
    void PressRecipeBtn() { Press(TopMenuPressBtnc::Recipe); }
    void PressFreeBtn() { Press(TopMenuPressBtnc::Free); }
    bool Open() { return Open(0); }
    bool Close() { return Close(0); }
    bool Open(int move_no) override;
    bool Close(int move_no) override;
    void ClearPress() { pressBtn = TopMenuPressBtnc::None; }
    TopMenuPressBtnc PressBtn() const { return pressBtn; }

protected:
    void PostCreate() override;

private:
    void Press(TopMenuPressBtnc press);

    TopMenuPressBtnc pressBtn = TopMenuPressBtnc::None;
};

}  // namespace kx
