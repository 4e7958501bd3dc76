/*
 * Registers the toolkit's component classes by name and hooks its input and drawing into the
 * frame. Input dispatch and drawing are separate steps in different phases, so neither calls the
 * other from here.
 */
#include "engine/ui/register.hpp"

#include "engine/scene/frame.hpp"
#include "engine/ui/active_animation.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/tweens.hpp"
#include "engine/ui/ui_buttons.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_checkbox.hpp"
#include "engine/ui/ui_draggable_panel.hpp"
#include "engine/ui/ui_draw_list.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_popup_list.hpp"
#include "engine/ui/ui_texture.hpp"

namespace engine {

// ActiveAnimation has no entry: its own Play adds it to an object through GetOrAdd. Bases such as
// UIControl and UITweener have none either; a derived class names its base in Describe.
void RegisterUi() {
    // Each string repeats the class name but is independent of it, so renaming the C++ type alone
    // leaves the registered name as it was.
    RegisterClass<BoxCollider>("BoxCollider");
    RegisterClass<TweenColor>("TweenColor");
    RegisterClass<TweenPosition>("TweenPosition");
    RegisterClass<TweenScale>("TweenScale");
    RegisterClass<UIAtlas>("UIAtlas");
    RegisterClass<UIButtonColor>("UIButtonColor");
    RegisterClass<UIButtonPlayAnimation>("UIButtonPlayAnimation");
    RegisterClass<UIButtonSound>("UIButtonSound");
    RegisterClass<UICamera>("UICamera");
    RegisterClass<UICheckbox>("UICheckbox");
    RegisterClass<UIColliderGroup>("UIColliderGroup");
    RegisterClass<UIDragPanelContents>("UIDragPanelContents");
    RegisterClass<UIDraggablePanel>("UIDraggablePanel");
    RegisterClass<UIFont>("UIFont");
    RegisterClass<UIGlyphAtlas>("UIGlyphAtlas");
    RegisterClass<UIImageButton>("UIImageButton");
    RegisterClass<UILabel>("UILabel");
    RegisterClass<UIMultiTouchOk>("UIMultiTouchOk");
    RegisterClass<UIInputBehind>("UIInputBehind");
    RegisterClass<UITakesLateDrags>("UITakesLateDrags");
    RegisterClass<UIReachesPastView>("UIReachesPastView");
    RegisterClass<UIPanel>("UIPanel");
    RegisterClass<UIPopupList>("UIPopupList");
    RegisterClass<UIScrollBar>("UIScrollBar");
    RegisterClass<UISlicedSprite>("UISlicedSprite");
    RegisterClass<UISlider>("UISlider");
    RegisterClass<UISprite>("UISprite");
    RegisterClass<UITexture>("UITexture");

    frame::AddStep(frame::Phase::Input, UICamera::Dispatch);
    // Draw needs an instance, so the lambda fetches the list each time the step runs, not once at
    // registration.
    frame::AddStep(frame::Phase::PreRender, [] { UIDrawList::Get().Draw(); });
}

}  // namespace engine
