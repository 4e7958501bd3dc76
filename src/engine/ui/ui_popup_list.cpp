/*
 * Builds a drop-down list under a button when it is clicked and tears it down when something in it
 * is tapped. Open creates one child object that holds the background, a touch area for each item
 * and one for everything outside; each area carries a PopupItem, which hands its index back to
 * Pick. Pick closes the list, then stores the selection and tells the listeners.
 */
#include "engine/ui/ui_popup_list.hpp"

#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_buttons.hpp"
#include "engine/ui/ui_tools.hpp"

namespace engine {
namespace {

constexpr float kRowHeight = 64.0f;
constexpr float kPadding = 12.0f;
constexpr float kInFront = -20.0f;
constexpr Vec2 kWholeScreen(4000.0f);

class PopupItem : public Component {
public:
    static void Describe(Class<PopupItem>& c) {
        c.Operation("OnClick", [](PopupItem& item) { item.list->Pick(item.index); });
    }

    Link<UIPopupList> list;
    int index = -1;
};

UIPopupList::PlaySoundDelegate& PlaySoundMethod() { return Immortal<UIPopupList::PlaySoundDelegate, UIPopupList>(); }

}  // namespace

void UIPopupList::Describe(Class<UIPopupList>& c) {
    c.Field("items", &UIPopupList::items);
    c.Field("selection", &UIPopupList::m_selection);
    c.Field("textLabel", &UIPopupList::textLabel);
    c.Field("atlas", &UIPopupList::atlas);
    c.Field("backgroundSprite", &UIPopupList::backgroundSprite);
    c.Field("eventReceiver", &UIPopupList::eventReceiver);
    c.Field("functionName", &UIPopupList::functionName);
    c.Operation("OnClick", &UIPopupList::Open);
}

void UIPopupList::SetPlaySoundMethod(PlaySoundDelegate method) { PlaySoundMethod() = std::move(method); }

// Listeners are told even when the text is the same as before. The member and the label are set
// first, so a listener already finds the new selection in both.
void UIPopupList::set_selection(std::string selection) {
    m_selection = std::move(selection);
    if (textLabel) textLabel->set_text(m_selection);
    onSelectionChange(m_selection);
    if (eventReceiver && !functionName.empty()) eventReceiver->Send(functionName, m_selection);
}

void UIPopupList::Open() {
    const auto button = object().Get<BoxCollider>();
    // The collider gives the list its place and width, and the text label gives the rows their
    // font and size, so without either there is nothing to build from.
    if (!enabled() || isOpen() || items.empty() || !textLabel || !button) return;
    m_list = ui_tools::AddChild(object(), "Drop-down List");
    m_list->set_localPosition(button->center + Vec3(0.0f, -button->size.y * 0.5f, kInFront));
    // Index -1 makes a tap here close the list without a choice. The area lies at z 1, behind the
    // rows at 0, so that it does not cover them.
    AddTouchArea(-1, {0.0f, 0.0f, 1.0f}, kWholeScreen);

    const auto background = ui_tools::AddSprite(*m_list, atlas, backgroundSprite);
    background->pivot = UIWidget::Pivot::Top;
    // With a top pivot the background grows downwards from the button's lower edge; three items
    // make it 3 * 64 + 2 * 12 = 216 high.
    background->object().set_localScale({button->size.x, kRowHeight * Count(items) + 2.0f * kPadding, 1.0f});
    for (int i = 0; i < Count(items); ++i) {
        // Positions are the centres of the rows: -12 - 32 = -44 for the first, -108 for the
        // second.
        Object& row = AddTouchArea(i, {0.0f, -kPadding - kRowHeight * (i + 0.5f), 0.0f}, {button->size.x, kRowHeight});
        const auto label = ui_tools::AddChild(row, "Label")->Add<UILabel>();
        label->object().set_localScale(textLabel->object().localScale());
        label->font = textLabel->font;
        label->set_text(items[i]);
    }
}

Object& UIPopupList::AddTouchArea(int index, Vec3 position, Vec2 size) {
    Object& area = *ui_tools::AddChild(*m_list, index < 0 ? "Outside" : fmt::format("Item{}", index));
    area.set_localPosition(position);
    area.Add<BoxCollider>()->size = {size, 0.0f};
    const auto item = area.Add<PopupItem>();
    item->list = this;
    item->index = index;
    return area;
}

void UIPopupList::Close() {
    if (m_list) m_list->Destroy();
    m_list = nullptr;
}

void UIPopupList::Pick(int index) {
    Close();
    // Checked against the items as they are now, since they may have changed while the list was
    // open.
    if (!HasIndex(items, index)) return;
    set_selection(items[index]);
    for (const auto& sound : object().GetAll<UIButtonSound>()) {
        if (sound->trigger == UIButtonSound::Trigger::OnClick) PlaySoundMethod()(sound->seId);
    }
}

}  // namespace engine
