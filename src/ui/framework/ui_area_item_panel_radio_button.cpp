#include "ui/framework/ui_area_item_panel_radio_button.hpp"

#include "engine/ui/ui_camera.hpp"
#include "port/debug.hpp"

namespace kx {

using engine::UICamera;

bool UIAreaItemPanelRadioButton::IsTouchNow() const { return UICamera::InputCount() > 0; }

bool UIAreaItemPanelRadioButton::CheckTouch() {
    const bool blocked = IsEnableBlockInput() && UICamera::IsBlockInput();
    switch (checkSelectType) {
        case CHECK_SELECT_TYPE::PRESSING:
            if (IsTouchNow() && !blocked && CheckTouchOn()) return pressedOnEntry = true;
            if (std::exchange(pressedOnEntry, false)) nowTouchPos = FollowEntry(nowTouchPos);
            return false;
        // The tracker runs while blocked too, so that it reports no stale release afterwards.
        case CHECK_SELECT_TYPE::RELEASED: return CheckTouchOff() && !blocked;
    }
    return false;
}

std::optional<Vec2> UIAreaItemPanelRadioButton::FindTouchOnEntry() {
    const auto& hits = UICamera::GetRayHitInf();
    for (int i = 0; i < hits.GetRayHitObjectCount(); ++i) {
        const auto hit = hits.GetRayHitObject(i);
        for (int entry = 0; entry < engine::Count(listItems); ++entry) {
            const auto& item = listItems[entry];
            if (!item || &item->object() != hit.hitObject) continue;
            // The input camera hit the entry where the last picture showed it; a sliding panel has carried it on
            // since, and the finger is on it wherever it stands now.
            const auto area = EntryArea(item);
            Vec2 position(hit.hitPosition);
            if (area && !area->Contains(position)) position = area->center();
            touchedEntry = area ? entry : -1;
            if (area) touchedOffset = position - Vec2(area->x, area->y);
            return position;
        }
    }
    return std::nullopt;
}

// A panel that slides, as one coming in does, carries the entry from under a finger that has stopped: the entry the
// finger was last on is the one it chose, wherever that entry has gone since.
Vec2 UIAreaItemPanelRadioButton::FollowEntry(Vec2 position) const {
    if (!engine::HasIndex(listItems, touchedEntry)) return position;
    const auto area = EntryArea(listItems[touchedEntry]);
    return area ? Vec2(area->x, area->y) + touchedOffset : position;
}

bool UIAreaItemPanelRadioButton::CheckTouchOn() {
    const auto position = FindTouchOnEntry();
    nowTouchPos = position.value_or(nowTouchPos);
    return position.has_value();
}

bool UIAreaItemPanelRadioButton::CheckTouchOff() {
    using enum CheckTouchStatus;
    const bool wasDown = std::exchange(lastInputCount, UICamera::InputCount()) > 0;
    if (lastInputCount > 0) {
        checkTouchStatus = wasDown ? ContinueTouch : JustTouchOn;
        lastTouchPos = FindTouchOnEntry();
    } else {
        checkTouchStatus = wasDown ? JustTouchOff : ContinueNoTouch;
    }
    if (checkTouchStatus != JustTouchOff || !lastTouchPos) return false;
    nowTouchPos = FollowEntry(*std::exchange(lastTouchPos, std::nullopt));
    return true;
}

bool UIAreaItemPanelRadioButton::GetControlIsEnabled(const UIRadioButton& target) const {
    UIDebug::LogWarning("override GetControlIsEnabled");
    return target.controlIsEnabled();
}

void UIAreaItemPanelRadioButton::SetControlIsEnabled(UIRadioButton& target, bool sw) {
    UIDebug::LogWarning("override SetControlIsEnabled");
    target.set_controlIsEnabled(sw);
}

void UIAreaItemPanelRadioButton::SetColor(UIRadioButton&, Color) { UIDebug::LogWarning("override SetColor"); }

void UIAreaItemPanelRadioButton::DisableListbaseItem(bool sw) {
    for (int i = 0; i < engine::Count(listItems); ++i) DisableListbaseItem(i, sw);
}

void UIAreaItemPanelRadioButton::DisableListbaseItem(int index, bool sw) {
    ListItemEnable(index, sw);
    if (const auto item = GetRadioButtonInList(index)) item->set_controlIsEnabled(sw);
}

int UIAreaItemPanelRadioButton::SetFirstActiveRadioButton(int index) {
    if (!engine::HasIndex(listItems, index)) return SELECT_INDEX_INVALID;
    const int count = engine::Count(listItems);
    for (int tried = 0; tried < count; ++tried) {
        const int place = (index + tried) % count;
        if (!listItems[place] || !listItems[place]->controlIsEnabled()) continue;
        listItems[place]->set_Value(true);
        return place;
    }
    return SELECT_INDEX_INVALID;
}

void UIAreaItemPanelRadioButton::Reset() {
    ResetNowTouchButtonFromOutside(true);
    DisableListbaseItem(true);
}

}  // namespace kx
