/*
 * Drives a window from outside, through a pointer to it and the lists of its prefab tag. Open and
 * Close both end in Slide, which raises moveFlg and plays a tween; IsMove falls again when the end
 * of that tween reaches MoveFinishCallback. The getters go through Tag, so a missing window and a
 * missing tag both come out as null or an empty span. Dimming and enabling must use the same
 * instance, because its colorChanger holds the colours to put back.
 */
#include "alchemy/alchemy_pot_window_utility.hpp"

#include <array>

#include "engine/scene/object.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "engine/ui/ui_widget.hpp"
#include "text/desc/description_tag.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ui_button_invoke.hpp"

namespace kx {
namespace {

// Labels whose shade tells something (a name, a count): dimming keeps that shade.
constexpr std::array<std::string_view, 3> kShadedLabels = {"Label_Item", "Label_Name", "Label_Point"};

}  // namespace

PrefabTag* AlchemyPotWindowUtility::Tag() const { return window ? window->windowPrefabTag.get() : nullptr; }

void AlchemyPotWindowUtility::SetActivity(bool active) {
    if (window) window->object().set_active(active);
}

bool AlchemyPotWindowUtility::Slide(bool open, int move_no) {
    // A repeated call leaves before the flags are touched: a second Open during the opening slide
    // gives false and does not restart the tween.
    if (openFlg == open) return false;
    moveFlg = true;
    MoveWindowAndFinished(open, window ? &window->object() : nullptr, "MoveFinishCallback", move_no);
    // This turns when the slide starts, not when it ends, so IsOpen tells where the window is
    // heading. Ask IsMove as well to know that it has arrived.
    openFlg = open;
    return true;
}

void AlchemyPotWindowUtility::MoveWindowAndFinished(bool forward, engine::Object* receiver, std::string_view method,
                                                    int tweenIndex) {
    const Link<engine::UITweener> tween = GetTween(tweenIndex);
    if (!tween) return;
    // The window needs no check of its own here, since GetTween finds a tween through the window's
    // tag alone. The receiver is set before Play so that the end of this very run is reported.
    window->SetPrefabTagTweenWhinished(tweenIndex, receiver, method);
    tween->Play(forward);
}

void AlchemyPotWindowUtility::Destroy() {
    // The qualified name calls GUIDelayWindow's own version even where the window's class
    // overrides TweenFinished.
    if (window) window->GUIDelayWindow::TweenFinished();
}

Link<PrefabChildTag> AlchemyPotWindowUtility::GetPrefabChild(int index) const {
    // An index that the list lacks gives null, whereas the getter of the same name in
    // AlchemyWindowBase throws.
    return Tag() ? engine::EntryOr(Tag()->prefabChildList, index) : nullptr;
}
Link<engine::UITweener> AlchemyPotWindowUtility::GetTween(int index) const {
    return Tag() ? engine::EntryOr(Tag()->tweenList, index) : nullptr;
}
Link<UIAreaItemPanelRadioButton> AlchemyPotWindowUtility::GetAreaPanel(int index) const {
    return Tag() ? engine::EntryOr(Tag()->areaItemPanelList, index) : nullptr;
}
Link<engine::Object> AlchemyPotWindowUtility::GetOtherGameObject(int index) const {
    return Tag() ? engine::EntryOr(Tag()->otherGameObjectList, index) : nullptr;
}
Link<UIButtonInvoke> AlchemyPotWindowUtility::GetInvoke(int index) const {
    return Tag() ? engine::EntryOr(Tag()->setInvokeList, index) : nullptr;
}
Link<engine::UILabel> AlchemyPotWindowUtility::GetText(int index) const {
    return Tag() ? engine::EntryOr(Tag()->textList, index) : nullptr;
}
Link<DescriptionTag> AlchemyPotWindowUtility::GetDescriptionTag(int index) const {
    const Link<UIAreaItemPanelRadioButton> panel = GetAreaPanel(index);
    return panel ? panel->descriptionTag : nullptr;
}

std::span<const Link<PrefabChildTag>> AlchemyPotWindowUtility::GetPrefabChildList() const {
    // The span looks into the tag's own list and copies nothing, so it must not be kept beyond the
    // life of the tag.
    return Tag() ? std::span<const Link<PrefabChildTag>>(Tag()->prefabChildList)
                 : std::span<const Link<PrefabChildTag>>();
}
std::span<const Link<engine::UITweener>> AlchemyPotWindowUtility::GetTweenList() const {
    return Tag() ? std::span<const Link<engine::UITweener>>(Tag()->tweenList)
                 : std::span<const Link<engine::UITweener>>();
}
std::span<const Link<UIAreaItemPanelRadioButton>> AlchemyPotWindowUtility::GetAreaPanelList() const {
    return Tag() ? std::span<const Link<UIAreaItemPanelRadioButton>>(Tag()->areaItemPanelList)
                 : std::span<const Link<UIAreaItemPanelRadioButton>>();
}
std::span<const Link<engine::Object>> AlchemyPotWindowUtility::GetOtherGameObjectList() const {
    return Tag() ? std::span<const Link<engine::Object>>(Tag()->otherGameObjectList)
                 : std::span<const Link<engine::Object>>();
}
std::span<const Link<UIButtonInvoke>> AlchemyPotWindowUtility::GetInvokeList() const {
    return Tag() ? std::span<const Link<UIButtonInvoke>>(Tag()->setInvokeList)
                 : std::span<const Link<UIButtonInvoke>>();
}
std::span<const Link<engine::UILabel>> AlchemyPotWindowUtility::GetTextList() const {
    return Tag() ? std::span<const Link<engine::UILabel>>(Tag()->textList) : std::span<const Link<engine::UILabel>>();
}

void AlchemyPotWindowUtility::EnableObjectColor(engine::Object& target, bool enable) {
    const float rate = ColorChangerSettings::DEFAULT_DARKNESS_RATE();
    for (engine::UIWidget* widget : target.GetAllInTree<engine::UIWidget>()) {
        if (enable) {
            colorChanger.Revert(widget);
            continue;
        }
        const std::string& name = widget->object().name;
        // Were the rate 0.5, a Label_Name of brightness 0.6 would go to 0.3 and a plain widget to
        // 0.5, so a greyed name still differs from a white one when both are dimmed.
        const bool shaded = std::ranges::find(kShadedLabels, name) != kShadedLabels.end();
        colorChanger.ChangeBrightness(widget, rate, shaded);
    }
}

void AlchemyPotWindowUtility::EnableObjectCollider(engine::Object& target, bool enable) {
    GUIUtility::EnableObjectCollider(target, enable);
}

void AlchemyPotWindowUtility::EnableObject(engine::Object& target, bool enable) {
    EnableObjectColor(target, enable);
    EnableObjectCollider(target, enable);
}

void AlchemyPotWindowUtility::SetEnable(bool enable) {
    if (window) EnableObject(window->object(), enable);
}

}  // namespace kx
