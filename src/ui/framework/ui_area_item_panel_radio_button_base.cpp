/*
 * Turns touches on a page of radio buttons into one touched entry and calls to named handlers.
 * OnUpdate runs a small state machine on _step: a touch leads from WAIT into a search, and the end
 * of the touch either decides at once or leaves DECIDE or ACTIVE for the next update. CheckTouch,
 * supplied by a derived class, refreshes nowTouchPos, and SearchTouchObject turns that point into
 * an entry through its box collider. Screens can change the touched entry from outside, even from
 * within a handler, so the order in which _step is written and handlers are called matters
 * throughout.
 */
#include "ui/framework/ui_area_item_panel_radio_button_base.hpp"

#include "app/input/touch_input_event_base.hpp"
#include "engine/ui/ui_camera.hpp"
#include "port/debug.hpp"
#include "sound/front/gui_sound.hpp"
#include "text/desc/description_tag.hpp"
#include "ui/framework/gui_utility.hpp"

namespace kx {

using Panel = UIAreaItemPanelRadioButtonBase;

std::span<const engine::EnumName<AreaItemTAPACTIVE>> EnumNames(AreaItemTAPACTIVE) {
    using enum AreaItemTAPACTIVE;
    // Static because the returned span points into this table; a plain local array would be gone
    // once the function returns.
    static constexpr engine::EnumName<AreaItemTAPACTIVE> kNames[] = {{"ONCE", ONCE}, {"TWICE", TWICE}};
    return kNames;
}

std::span<const engine::EnumName<Panel::CHECK_SELECT_TYPE>> EnumNames(Panel::CHECK_SELECT_TYPE) {
    using enum Panel::CHECK_SELECT_TYPE;
    static constexpr engine::EnumName<Panel::CHECK_SELECT_TYPE> kNames[] = {{"PRESSING", PRESSING},
                                                                            {"RELEASED", RELEASED}};
    return kNames;
}

// Each string is separate from the member it is paired with, so renaming a member leaves the
// registered name as it was. State that belongs to a running touch, such as nowTouchPos and _step,
// is not registered.
void Panel::Describe(engine::Class<Panel>& c) {
    c.Field("checkSelectType", &Panel::checkSelectType);
    c.Field("tapDecideAction", &Panel::tapDecideAction);
    c.Field("listItems", &Panel::listItems);
    c.Field("listItemsOpt", &Panel::listItemsOpt);
    c.Field("listItemsIndex", &Panel::listItemsIndex);
    c.Field("activeScriptWithMethodToInvoke", &Panel::activeScriptWithMethodToInvoke);
    c.Field("activeMethodToInvoke", &Panel::activeMethodToInvoke);
    c.Field("selectScriptWithMethodToInvoke", &Panel::selectScriptWithMethodToInvoke);
    c.Field("selectMethodToInvoke", &Panel::selectMethodToInvoke);
    c.Field("twiceTapScriptWithMethodToInvoke", &Panel::twiceTapScriptWithMethodToInvoke);
    c.Field("twiceTapMethodToInvoke", &Panel::twiceTapMethodToInvoke);
    c.Field("releaseScriptWithMethodToInvoke", &Panel::releaseScriptWithMethodToInvoke);
    c.Field("releaseMethodToInvoke", &Panel::releaseMethodToInvoke);
    c.Field("soundToPlay", &Panel::soundToPlay);
    c.Field("soundOnTwiceTap", &Panel::soundOnTwiceTap);
    c.Field("ClearInfoOnDisable", &Panel::ClearInfoOnDisable);
    c.Field("onOutAreaTouchDeactiveOnOnceMode", &Panel::onOutAreaTouchDeactiveOnOnceMode);
    c.Field("playInvokeOnPress", &Panel::playInvokeOnPress);
    c.Field("listSelectEnabled", &Panel::listSelectEnabled);
    c.Field("activeFirstButton", &Panel::activeFirstButton);
    c.Field("activeFirstMethodCall", &Panel::activeFirstMethodCall);
    c.Field("hormingObject", &Panel::hormingObject);
    c.Field("hormingDirX", &Panel::hormingDirX);
    c.Field("hormingDirY", &Panel::hormingDirY);
    c.Field("descriptionTag", &Panel::descriptionTag);
    c.Operation("SelectNextButton", &Panel::SelectNextButton);
    c.Operation("SelectBackButton", &Panel::SelectBackButton);
}

void Panel::SetButtonActive(UIRadioButton&, bool) { UIDebug::Log("SetButtonActive"); }

// With this answer DisableAll finds nothing to disable, so a derived class has to override it
// together with SetControlIsEnabled for either to have an effect.
bool Panel::GetControlIsEnabled(const UIRadioButton&) const {
    UIDebug::Log("GetControlIsEnabled");
    return false;
}

void Panel::SetControlIsEnabled(UIRadioButton&, bool) { UIDebug::Log("SetControlIsEnabled"); }

void Panel::SetColor(UIRadioButton&, Color) { UIDebug::Log("SetColor"); }

void Panel::OnEnable() {
    _step = ACTION_STEP::WAIT;
    alreadyTwiceTap = false;
    // Returns before onEnableSetTouchButton is read, so a button stored there stays pending while
    // activeFirstButton is set.
    if (activeFirstButton) return SettingActiveFirstButton();
    DropTouchButton();
    // The exchange empties the link, so the stored button is touched on one enable only.
    // SetTouchButton ignores null, which covers the case where none was stored.
    SetTouchButton(std::exchange(onEnableSetTouchButton, nullptr), false, false, false);
}

void Panel::OnDisable() {
    alreadyTwiceTap = false;
    if (ClearInfoOnDisable) ClearTouchInfo();
    // Runs after the clearing, so in ONCE mode the first button ends up touched again, and its
    // handler is sent here too if activeFirstMethodCall is set.
    SettingActiveFirstButton();
    _step = ACTION_STEP::WAIT;
}

void Panel::OnUpdate() {
    if (!listSelectEnabled) return;
    switch (_step) {
        case ACTION_STEP::WAIT:
            // Both steps call CheckTouch again in the same update. When the panel acts on release,
            // the first call reports the lift and the second already returns false, so the whole
            // tap is searched and ended within this one update. In TWICE mode, an entry already
            // touched makes this a possible second tap.
            if (CheckTouch()) isTwice() && nowTouchButton() ? StepSearch2Tap() : StepSearch();
            break;
        case ACTION_STEP::SEARCH: StepSearch(); break;
        case ACTION_STEP::SEARCH2TAP: StepSearch2Tap(); break;
        case ACTION_STEP::DECIDE:
            // Back to WAIT before the handler is called, so that a step set by the handler is not
            // overwritten.
            _step = ACTION_STEP::WAIT;
            SendSelect();
            break;
        case ACTION_STEP::ACTIVE:
            _step = ACTION_STEP::WAIT;
            SetTwiceTapObject(true);
            break;
        case ACTION_STEP::NUM: break;
    }
}

void Panel::StepSearch2Tap() {
    _step = ACTION_STEP::SEARCH2TAP;
    const bool onEntry = CheckTouch();
    // Must follow CheckTouch, which updates nowTouchPos.
    const bool onTouched = CheckTouchButton(nowTouchButton(), nowTouchPos);
    if (onEntry) {
        if (onTouched) return;
        alreadyTwiceTap = false;
        // The finger moved to a different entry, so this becomes a first tap on that one.
        return StepSearch();
    }

    _step = ACTION_STEP::WAIT;
    // The finger is still down but has left the entries: the second tap is dropped without
    // deciding, and the touched entry stays.
    if (IsTouchNow()) return;
    if (!onTouched) {
        alreadyTwiceTap = false;
        // The finger rose over another entry, which is now touched; its select handler follows in
        // the next update through DECIDE.
        if (SearchTouchObject(nowTouchPos, true) >= 0) _step = ACTION_STEP::DECIDE;
        HormingNowTouchButton();
    } else if (!alreadyTwiceTap) {
        OnTwiceTapTriggerActive();
        SetTwiceTapObject(true);
        // Further taps on the same entry are ignored until the flag is reset, for example by
        // touching another entry or enabling the panel again. Without a handler the flag stays
        // false, so each such tap plays the sound again.
        if (twiceTapScriptWithMethodToInvoke) alreadyTwiceTap = true;
    }
}

void Panel::StepSearch() {
    _step = ACTION_STEP::SEARCH;
    if (!CheckTouch()) return EndSearch();
    // No follower move is asked for here, since the follower tracks the finger below while it is
    // down and snaps to the entry in EndSearch.
    SearchTouchObject(nowTouchPos, false);
    // The entry's handler may mark it touched from outside, as the battle's target choice does with the group that it
    // lights, which sets the panel waiting again. The finger is still on the panel, so the tap goes on: its release
    // decides in one tap. Left waiting, a tap whose finger rose in the next frame was lost there, and only one held
    // into a third frame found its way back to the search.
    if (!isTwice() && _step == ACTION_STEP::WAIT) _step = ACTION_STEP::SEARCH;
    // The follower lives in the layout, not in screen pixels.
    if (!hormingObject) return;
    if (const auto finger = engine::UICamera::WorldPointOf(nowTouchPos, object().layer)) MatchHormingObject(*finger);
}

void Panel::EndSearch() {
    _step = ACTION_STEP::WAIT;
    if (isTwice()) {
        // nowTouchPos still holds the last point on an entry, so in TWICE mode a finger that slid
        // off into empty space normally still selects that entry.
        const bool found = SearchTouchObject(nowTouchPos, true) >= 0;
        if (!found) SendRelease();
        HormingNowTouchButton();
        if (found) SendSelect();
        return;
    }

    const bool slidOff = IsTouchNow();
    // A finger still down means that it slid off, so ONCE mode does not decide. Lifting on an
    // entry decides it in the next update through ACTIVE.
    if (!slidOff && SearchTouchObject(nowTouchPos, true) >= 0) {
        OnOnceTapTriggerActive();
        // Written after the trigger call, so it replaces a step that the trigger may have set.
        _step = ACTION_STEP::ACTIVE;
    } else if (!slidOff || onOutAreaTouchDeactiveOnOnceMode) {
        Deselect();
        SendRelease();
    }
    // After Deselect there is no touched entry and the follower stays where it is. If the entry
    // was kept, the follower returns from the finger to it.
    HormingNowTouchButton();
}

void Panel::SendSelect() { InvokeByName(selectScriptWithMethodToInvoke, selectMethodToInvoke, 0.0f); }

void Panel::SendRelease() { InvokeByName(releaseScriptWithMethodToInvoke, releaseMethodToInvoke, 0.0f); }

std::optional<Rect> Panel::EntryArea(const UIRadioButton* btn) const {
    const auto box = btn ? btn->object().Get<engine::BoxCollider>() : nullptr;
    if (!box || !box->enabled()) return std::nullopt;
    // Scale and rotation are not applied. A box of size 100 by 50 centred on an object at (200,
    // 300) gives the corner (150, 275) and an area 101 wide and 50 high, which is then converted
    // to screen pixels.
    const Vec3 corner = btn->object().position() + box->center - box->size * 0.5f;
    const Rect area{corner.x, corner.y, box->size.x + 1.0f, box->size.y};
    using namespace TouchInputEventBase;
    return ConvertBaseToRealRect(ConvertAxisGUIToStage(AdjustPos(area, true)));
}

bool Panel::CheckTouchButton(const UIRadioButton* btn, Vec2 pos) const {
    const auto area = EntryArea(btn);
    return area && area->Contains(pos);
}

// Where boxes overlap, the entry listed first wins. An entry that is already touched is not
// touched again, so a resting finger does not repeat the handler and the sound in every update;
// its place is returned all the same.
int Panel::SearchTouchObject(Vec2 pos, bool hormingFg) {
    for (int i = 0; i < engine::Count(listItems); ++i) {
        if (!CheckTouchButton(listItems[i], pos)) continue;
        if (listItems[i] != nowTouchButton()) SetTouchButton(listItems[i], true, hormingFg, true);
        return i;
    }
    return SELECT_INDEX_INVALID;
}

void Panel::set_nowTouchButton(UIRadioButton* button) {
    nowTouchButtonChangeImage = button;
    // Kept for CallActiveListItem. A null button leaves the previous link in place.
    if (playInvokeOnPress && button) nowTouchButtonInvoke = button->object().Get<UIButtonInvoke>();
}

void Panel::SetTouchButton(UIRadioButton* btnObj, bool enableInvoke, bool hormingFg, bool soundFg) {
    if (!btnObj) return;
    set_nowTouchButton(btnObj);
    SetButtonActive(*btnObj, true);
    // The touched entry and its index are set before the handler is called, so the handler can
    // read both. An unlisted button gives -1.
    selectButtonIndex = SearchButtonIndexInList(btnObj);
    if (enableInvoke) {
        if (activeScriptWithMethodToInvoke) {
            InvokeByName(activeScriptWithMethodToInvoke, activeMethodToInvoke, 0.0f);
        } else {
            CallActiveListItem();
        }
        MoveDescriptionWindow(true);
        if (soundFg) GUISound::PlaySystemSe(soundToPlay);
    }
    if (hormingFg) MatchHormingObject(btnObj->object().position());
}

void Panel::SetTwiceTapObject(bool soundFg) {
    if (soundFg) {
        // NONE on the entry, or no touched entry, falls back to the panel's own sound.
        const int own = nowTouchButton() ? nowTouchButton()->soundOnTwiceTap : SystemSeCall::NONE;
        GUISound::PlaySystemSe(own != SystemSeCall::NONE ? own : soundOnTwiceTap);
    }
    InvokeByName(twiceTapScriptWithMethodToInvoke, twiceTapMethodToInvoke, 0.0f);
}

void Panel::CallActiveListItem() {
    if (nowTouchButtonInvoke) nowTouchButtonInvoke->StartInvoke();
}

// Leaves selectButtonIndex alone; Deselect clears that as well.
void Panel::DropTouchButton() {
    if (const auto touched = nowTouchButton()) SetButtonActive(*touched, false);
    set_nowTouchButton(nullptr);
}

void Panel::Deselect() {
    DropTouchButton();
    selectButtonIndex = SELECT_INDEX_INVALID;
}

void Panel::ClearTouchInfo() {
    set_nowTouchButton(nullptr);
    // Goes through the object's children, not listItems, so a listed entry that sits elsewhere in
    // the scene keeps its look.
    for (const auto& child : object().Children()) {
        if (const auto button = child ? child->Get<UIRadioButton>() : nullptr) SetButtonActive(*button, false);
    }
}

void Panel::SettingActiveFirstButton() {
    if (!activeFirstButton) return;
    if (!isTwice()) return SetTouchButton(activeFirstButton, activeFirstMethodCall, true, false);
    SetButtonActive(*activeFirstButton, true);
    DropTouchButton();
}

void Panel::ItemActivate(UIRadioButton* btnObj, bool enableInvoke) {
    if (isTwice()) {
        // Dropping comes first: if btnObj is the touched entry, the reverse order would leave it
        // looking inactive.
        DropTouchButton();
        if (btnObj) SetButtonActive(*btnObj, true);
    } else {
        SetTouchButton(btnObj, enableInvoke, true, false);
    }
    _step = ACTION_STEP::WAIT;
}

void Panel::SelectNeighbour(int offset) {
    if (!nowTouchButton()) return;
    // Looked up afresh, because set_selectBtnIndex can change the index without changing the
    // touched entry.
    selectButtonIndex = SearchButtonIndexInList(nowTouchButton());
    if (selectButtonIndex < 0) return;
    const int count = engine::Count(listItems);
    // Adding count keeps the left side from going negative. With 5 entries, going back from 0
    // gives (0 - 1 + 5) % 5 = 4, and going on from 4 gives 0. An empty slot there leaves the
    // touched entry as it was.
    SetTouchButton(listItems[(selectButtonIndex + offset + count) % count], true, true, false);
}

void Panel::SetNowTouchButtonFromOutside(int listItemindex) {
    UIDebug::Log("SetNowTouchButtonFromOutside", listItemindex);
    const auto button = GetRadioButtonInList(listItemindex);
    if (!button) return;
    DropTouchButton();
    SetTouchButton(button, false, false, false);
    _step = ACTION_STEP::WAIT;
}

void Panel::SetSelectButton(int index, bool active, bool tapActive) {
    const auto button = GetRadioButtonInList(index);
    if (!button) return;
    SetButtonActive(*button, true);
    // With active false the entry looks active but is not touched, so in TWICE mode the next tap
    // on it counts as a first one.
    set_nowTouchButton(active ? button.get() : nullptr);
    tapDecideAction = tapActive ? AreaItemTAPACTIVE::TWICE : AreaItemTAPACTIVE::ONCE;
    selectButtonIndex = index;
    alreadyTwiceTap = false;
}

void Panel::ResetNowTouchButtonFromOutside(bool infoClearFlag) {
    if (infoClearFlag) {
        Deselect();
        _step = ACTION_STEP::WAIT;
    }
    alreadyTwiceTap = false;
}

void Panel::ListSelectEnable(bool enable) {
    // Only a real change resets the step, which also discards a decision waiting for the next
    // update. Repeating the current value does not disturb a tap in progress.
    if (std::exchange(listSelectEnabled, enable) != enable) _step = ACTION_STEP::WAIT;
}

Link<UIRadioButton> Panel::GetRadioButtonInList(int index) const {
    return engine::HasIndex(listItems, index) ? listItems[index] : nullptr;
}

int Panel::SearchButtonIndexInList(const UIRadioButton* radioBtn) const {
    const auto found = std::ranges::find(listItems, radioBtn, &Link<UIRadioButton>::get);
    return found == listItems.end() ? SELECT_INDEX_INVALID : static_cast<int>(found - listItems.begin());
}

void Panel::EnableListItems(bool sw) {
    for (const auto& item : listItems) {
        if (item) item->object().set_active(sw);
    }
}

void Panel::ListItemEnable(int index, bool f) {
    if (const auto item = GetRadioButtonInList(index)) GUIUtility::SetEnableCollider(&item->object(), f);
}

void Panel::DisableAll() {
    for (const auto& item : listItems) {
        if (item && GetControlIsEnabled(*item)) SetControlIsEnabled(*item, false);
    }
}

// Works only on entries whose state differs from the wanted one, so colours and touch are left
// alone elsewhere. An index outside the list matches no entry, and every enabled one is then
// disabled.
void Panel::Enable(int index) {
    for (int i = 0; i < engine::Count(listItems); ++i) {
        const auto item = listItems[i];
        const bool wanted = i == index;
        if (!item || GetControlIsEnabled(*item) == wanted) continue;
        SetControlIsEnabled(*item, wanted);
        SetColor(*item, wanted ? engine::kWhite : disableColor);
        if (wanted) SetNowTouchButtonFromOutside(index);
    }
}

// The member pointer picks trueColor or falseColor. Only the tween's end points change; it is not
// started here.
void Panel::CopyTweenColor(int index, UIRadioButton::ColorFromTo UIRadioButton::*look) {
    const auto item = GetRadioButtonInList(index);
    if (!item || !item->targetTweenColor) return;
    item->targetTweenColor->from = ((*item).*look).from;
    item->targetTweenColor->to = ((*item).*look).to;
}

void Panel::SetAllFalseColor() {
    for (int i = 0; i < engine::Count(listItems); ++i) SetFalseColor(i);
}

// Sizes both lists to match listItems and sets all their values to 0, discarding what they held,
// so fill them afterwards.
void Panel::CreateListItemsOpt() {
    listItemsOpt.assign(listItems.size(), 0);
    listItemsIndex.assign(listItems.size(), 0);
}

void Panel::HormingNowTouchButton() {
    if (nowTouchButton()) MatchHormingObject(nowTouchButton()->object().position());
}

void Panel::MatchHormingObject(Vec2 targetPos) {
    if (!hormingObject) return;
    const Vec3 own = hormingObject->position();
    // A switched-off axis keeps the follower's own value, and z is never changed. With only
    // hormingDirX on, a follower at (10, 20, 5) and a target at (100, 200) give (100, 20, 5).
    hormingObject->set_position({hormingDirX ? targetPos.x : own.x, hormingDirY ? targetPos.y : own.y, own.z});
}

bool Panel::IsEnableMoveDescriptionWindow() const {
    return descriptionTag && !descriptionTag->tweenList.empty() && descriptionTag->tweenList.front();
}

void Panel::MoveDescriptionWindow(bool sw) {
    if (IsEnableMoveDescriptionWindow()) descriptionTag->tweenList.front()->Play(sw);
}

}  // namespace kx
