/*
 * Gives the windows and 3D pieces of the pot screen their slides, their dimming and their touch
 * switching, and wires the two buttons of the top window. Slide plays a tween of the tag and names
 * MoveFinishCallback as its end, and IsMove stays true until that has run. A press on the top
 * window is kept in pressBtn under an input lock until the owner has read it.
 */
#include "alchemy/alchemy_window_base.hpp"

#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_widget.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/ui_button_invoke.hpp"

namespace kx {

void AlchemyWindowBase::Describe(engine::Class<AlchemyWindowBase>& c) {
    c.Base<GUIDelayWindow>();
    // The string must stay the same as the one that Slide hands to the tween, or the end of a
    // slide would not find its method.
    c.Operation("MoveFinishCallback", &AlchemyWindowBase::MoveFinishCallback);
}

bool AlchemyWindowBase::Slide(bool open, int move_no) {
    if (openFlg == open) return false;
    moveFlg = true;
    // This call is virtual, so a piece can move in its own way and still share the two flags.
    MoveWindowAndFinished(open, &object(), "MoveFinishCallback", move_no);
    openFlg = open;
    return true;
}

void AlchemyWindowBase::SetActivity(bool active) { object().set_active(active); }

void AlchemyWindowBase::EnableObjectColor(engine::Object& target, bool enable, ColorChangeType type) {
    if (type == ColorChangeType::Widget) EnableObjectColor2d(target, enable);
    if (type == ColorChangeType::Renderer) EnableObjectColor3d(target, enable);
}

void AlchemyWindowBase::EnableObjectColor3d(engine::Object& target, bool enable) {
    for (engine::Renderer* renderer : target.GetAllInTree<engine::Renderer>()) {
        if (enable)
            colorChanger3d.Revert(renderer);
        else
            colorChanger3d.ChangeBrightness(renderer, ColorChangerSettings::DEFAULT_DARKNESS_RATE());
    }
}

void AlchemyWindowBase::EnableObjectColor2d(engine::Object& target, bool enable) {
    for (engine::UIWidget* widget : target.GetAllInTree<engine::UIWidget>()) {
        if (enable)
            colorChanger.Revert(widget);
        else
            colorChanger.ChangeBrightness(widget, ColorChangerSettings::DEFAULT_DARKNESS_RATE(), false);
    }
}

void AlchemyWindowBase::EnableObjectCollider(engine::Object& target, bool enable) {
    GUIUtility::EnableObjectCollider(target, enable);
}

void AlchemyWindowBase::EnableObject(engine::Object& target, bool enable) {
    // Widgets alone are dimmed here. A piece made of meshes has to call EnableObjectColor3d
    // itself.
    EnableObjectColor2d(target, enable);
    EnableObjectCollider(target, enable);
}

void AlchemyWindowBase::Dispose() {
    // The saved colours belong to widgets and renderers of the instance that is ending, so they
    // are dropped with it.
    colorChanger = {};
    colorChanger3d = {};
    GUIDelayWindow::Dispose();
}

void AlchemyPotTopWindow::Describe(engine::Class<AlchemyPotTopWindow>& c) {
    c.Base<AlchemyWindowBase>();
    c.Operation("PressRecipeBtn", &AlchemyPotTopWindow::PressRecipeBtn);
    c.Operation("PressFreeBtn", &AlchemyPotTopWindow::PressFreeBtn);
}

bool AlchemyPotTopWindow::Open(int move_no) {
    // An old press is forgotten even if the window is already open, so it cannot choose a mode on
    // the next visit.
    pressBtn = TopMenuPressBtnc::None;
    return AlchemyWindowBase::Open(move_no);
}

bool AlchemyPotTopWindow::Close(int move_no) {
    pressBtn = TopMenuPressBtnc::None;
    return AlchemyWindowBase::Close(move_no);
}

void AlchemyPotTopWindow::Press(TopMenuPressBtnc press) {
    pressBtn = press;
    // ClearPress does not lift this lock; whoever takes the press must also release kLockName.
    engine::UICamera::LockInput(kLockName);
}

void AlchemyPotTopWindow::PostCreate() {
    AlchemyWindowBase::PostCreate();
    const auto& invokes = GetInvokeList();
    // The method names must match those in Describe. A list too short for a button leaves that
    // button unwired instead of throwing.
    if (engine::HasIndex(invokes, RecipeBtn))
        UIButtonInvoke::SetInvokeParameter(invokes[RecipeBtn].get(), this, "PressRecipeBtn", 0.0f);
    if (engine::HasIndex(invokes, FreeBtn))
        UIButtonInvoke::SetInvokeParameter(invokes[FreeBtn].get(), this, "PressFreeBtn", 0.0f);
}

}  // namespace kx
