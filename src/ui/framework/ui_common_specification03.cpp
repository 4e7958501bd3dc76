/*
 * Colours the labels and sprites of a list by an HP rate. SetTarget stores the list, and
 * SetFontColorByRate hands its tags one by one to Colorize in the base class. Colorize looks up
 * the colour and reaches the labels and sprites through the virtual counts and getters, so a
 * subclass only has to say where its tags come from and how to read them.
 */
#include "ui/framework/ui_common_specification03.hpp"

#include "port/debug.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ux_global_setting.hpp"

namespace kx {
namespace {

// Gives null for an index outside the list. The base count of 1 relies on this: for an empty list
// Colorize asks for entry 0, gets null and skips it.
template <class T>
Link<T> EntryOrNull(const std::vector<Link<T>>& list, int index) {
    return engine::HasIndex(list, index) ? list[index] : nullptr;
}

// On a mismatch this reports the complaint and gives an empty form, so the caller's former target
// is dropped and not kept.
template <class Form>
Form FormOrNone(const UICommonSpecification03Base::Target& target, std::string_view complaint) {
    const Form* form = std::get_if<Form>(&target);
    Debug::AssertMsg(form != nullptr, complaint);
    return form ? *form : Form();
}

}  // namespace

void UICommonSpecification03Base::Colorize(const TagBase* tag, float rate) const {
    if (!tag) return;
    const Color color = UxGlobalSetting::GetFontColorByHpRate(rate);
    for (int i = 0; i < GetLabelNum(*tag); ++i) {
        if (const auto label = GetLabel(*tag, i)) label->color = color;
    }
    for (int i = 0; i < GetSpriteNum(*tag); ++i) {
        if (const auto sprite = GetSprite(*tag, i)) sprite->color = color;
    }
}

void UICommonSpecification03::SetTarget(const Target& target) {
    targetAreaItemPanel = FormOrNone<decltype(targetAreaItemPanel)>(target, "target is not UIAreaItemPanelRadioButton");
}

void UICommonSpecification03::SetFontColorByRate(float rate) {
    if (!targetAreaItemPanel) return;
    for (const auto& item : targetAreaItemPanel->listItems) {
        // An entry without a ListItemTag gives a null tag, which Colorize ignores.
        if (item) Colorize(item->object().Get<ListItemTag>(), rate);
    }
}

Link<engine::UILabel> UICommonSpecification03::GetLabel(const TagBase& tag, int index) const {
    // A cast to a reference throws for any other kind of tag, so callers must pass a ListItemTag,
    // as SetFontColorByRate does.
    return EntryOrNull(dynamic_cast<const ListItemTag&>(tag).textList, index);
}

Link<engine::UISprite> UICommonSpecification03::GetSprite(const TagBase& tag, int index) const {
    return EntryOrNull(dynamic_cast<const ListItemTag&>(tag).spriteList, index);
}

void UICommonSpecification03PrefabChild::SetTarget(const Target& target) {
    targetPrefabChildList = FormOrNone<decltype(targetPrefabChildList)>(target, "target is not PrefabChildTag[] ");
}

void UICommonSpecification03PrefabChild::SetFontColorByRate(float rate) {
    for (const auto& tag : targetPrefabChildList) Colorize(tag, rate);
}

int UICommonSpecification03PrefabChild::GetLabelNum(const TagBase& tag) const {
    // Replaces the base count of 1, while the sprite count keeps it: a tag with three labels and
    // two sprites gets three labels and one sprite coloured.
    return engine::Count(dynamic_cast<const PrefabChildTag&>(tag).textList);
}

Link<engine::UILabel> UICommonSpecification03PrefabChild::GetLabel(const TagBase& tag, int index) const {
    return EntryOrNull(dynamic_cast<const PrefabChildTag&>(tag).textList, index);
}

Link<engine::UISprite> UICommonSpecification03PrefabChild::GetSprite(const TagBase& tag, int index) const {
    return EntryOrNull(dynamic_cast<const PrefabChildTag&>(tag).spriteList, index);
}

}  // namespace kx
