/*
 * Keeps a shared registry of radio button groups by id, where GetGroup adds a missing group while
 * SearchGroup and GetSelected just look.
 */
#include "ui/framework/radio_button_group.hpp"

#include "ui/framework/ui_radio_button.hpp"

namespace kx {
namespace {

constexpr int kFirstNodeId = -1000;

std::map<int, Ref<RadioButtonGroup>>& groups() { return engine::Immortal<std::map<int, Ref<RadioButtonGroup>>>(); }

}  // namespace

// Counts down from -1000, so serial 25 gives -1025.
int RadioButtonGroup::IdOf(const engine::Object& parent) { return kFirstNodeId - parent.serial(); }

Ref<RadioButtonGroup> RadioButtonGroup::GetGroup(int id) {
    // operator[] inserts a null entry for a new id, and the next line fills it.
    Ref<RadioButtonGroup>& group = groups()[id];
    if (!group) group = MakeRef<RadioButtonGroup>(id);
    return group;
}

Ref<RadioButtonGroup> RadioButtonGroup::SearchGroup(int id) {
    const auto found = groups().find(id);
    return found == groups().end() ? nullptr : found->second;
}

Link<IRadioButton> RadioButtonGroup::GetSelected(int id) {
    const auto group = SearchGroup(id);
    if (!group) return nullptr;
    const auto on = std::ranges::find_if(group->buttons, [](const auto& button) { return button && button->Value(); });
    return on == group->buttons.end() ? nullptr : *on;
}

void RadioButtonGroup::DestroyRadioButtonGroup(int id) {
    // Members may still hold the group, so its list is emptied as well as taken out of the
    // registry; an unknown id changes nothing.
    if (const auto removed = groups().extract(id)) removed.mapped()->buttons.clear();
}

void RadioButtonGroup::RemoveAllGroup() { groups().clear(); }

}  // namespace kx
