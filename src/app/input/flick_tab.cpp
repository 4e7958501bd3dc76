/*
 * Turns flicks and button presses into the sliding of the shortcut strip. Input waits in inputData
 * until UpdateFlickInputProcess hands one direction to OnFlick, which decides between opening and
 * closing, and MoveWindow then plays the tweens and sets the colliders. The state they share is
 * tabStatus, which is also the number of shortcuts the strip was opened with, so that closing
 * finds the same tween again. Init must run first, since the other steps use the links it fetches.
 */
#include "app/input/flick_tab.hpp"

#include "engine/ui/ui_tweener.hpp"
#include "menu/field/field_controller.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/debug.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ui_button_invoke.hpp"

namespace kx {
namespace {

struct ShortCutButtonData {
    FlickTab::ButtonIndex button;
    bool (FlickTab::*mayShow)() const;
};

// In the order in which they lie on the strip.
constexpr ShortCutButtonData iconOnTabTBLX[] = {
    {FlickTab::ButtonIndex::Vovav, &FlickTab::IsEnableVovav},
    {FlickTab::ButtonIndex::Vezivuz, &FlickTab::IsEnableVezivuz},
    {FlickTab::ButtonIndex::Drovak, &FlickTab::IsEnableVexcat},
};

// The table has three shortcuts, which take places 0 to 2 at most, so place 3 never collides with
// one on the strip. A longer table needs another parking place.
constexpr int kParked = FlickTab::Pos4;

// Both range tests depend on the order of the enumerators in UIFlickDir.
bool IsRightward(UIFlickDir dir) { return dir >= UIFlickDir::UpRight && dir <= UIFlickDir::DownRight; }
bool IsLeftward(UIFlickDir dir) { return dir >= UIFlickDir::DownLeft && dir <= UIFlickDir::UpLeft; }

}  // namespace

void FlickTab::Init() {
    buttonPanel = FieldGUIManager::Controller()->ButtonPanel();
    childTag = buttonPanel->GetFlickTabPrefabChildTag();
    flickTabObject = GetButtonPanelWindowBtn(ButtonIndex::FlickTab);
    flickTabTweenList = childTag->tweenList;
    flickTabAreaObject = childTag->object().GetInTree<FlickTabArea>(engine::Search::InactiveToo);
    // The callback tests its link to the tab on each call, so a flick that comes after the tab is
    // gone is dropped.
    flickTabAreaObject->SetOnFlickDelegate([self = Link<FlickTab>(this)](UIFlickDir dir) {
        if (self) self->SendFlickInputSuccess(dir);
    });
    flickTabAreaObject->SetFlickAreaUpdate(true);
    SetIconOnFlickTab();
    SetFirstPersonViewDispObjs(false);
    tabStatus = Close;
    UIButtonInvoke::SetInvokeParameter(engine::At(childTag->setInvokeList, TabBtnInvoke), FieldGUIManager::Get(),
                                       "SendFlickTabMove", 0.0f);
}

UIFlickDir FlickTab::DirectionTo(bool open) const {
    // The inverse of the test in OnFlick, so the result leads to the wanted action there.
    // Unmirrored, open gives Left and close gives Right; mirrored, the two swap.
    return open != flickTabAreaObject->IsMirror() ? UIFlickDir::Left : UIFlickDir::Right;
}

// The direction is fixed at the press, from the state the tab has then.
void FlickTab::SendFlickTabMove() { SetFlickInput(FlickTabInput::Button, DirectionTo(IsClosed())); }

void FlickTab::UpdateFlickInputProcess() {
    // Slots are searched in the order of FlickTabInput, so a button press wins over a flick of the
    // same frame.
    const auto input = std::find_if(inputData.begin(), inputData.end(), [](const auto& slot) { return slot.enable; });
    if (input != inputData.end()) OnFlick(input->dir, false);
    // The losing input is dropped as well; otherwise it would move the tab back a frame later.
    ClearInputData();
}

void FlickTab::ClearInputStatus() {
    if (flickTabAreaObject) flickTabAreaObject->ClearInputStatus();
}

void FlickTab::OnFlick(UIFlickDir dir, bool quick) {
    if (!IsLeftward(dir) && !IsRightward(dir)) return;
    const bool open = IsLeftward(dir) != flickTabAreaObject->IsMirror();
    int buttonCount = 0;
    // When closing, buttonCount stays 0 and MoveWindow takes the count from tabStatus.
    if (open ? OpenAction(buttonCount) : CloseAction()) MoveWindow(open, buttonCount, quick);
}

bool FlickTab::OpenAction(int& buttonCount) {
    if (IsOpened()) return false;
    // Icons are laid out anew at each opening, because the shortcuts that may be shown can have
    // changed since the last one.
    buttonCount = SetIconOnFlickTab();
    Debug::AssertMsg(buttonCount > 0, "Icon is none.");
    return buttonCount > 0;
}

void FlickTab::MoveWindow(bool open, int buttonCount, bool quick) {
    // A tab opened with 2 shortcuts has tabStatus 2, so it closes with the tween for 2. If it is
    // closed already, the count stays 0 and the next line returns.
    if (!open && buttonCount < Open) buttonCount = tabStatus;
    if (buttonCount < Open || buttonCount > OpenMax) return;

    // A tween on an inactive object does nothing.
    const bool wake = !open && quick && !flickTabObject->active();
    if (wake) flickTabObject->set_active(true);
    Slide(buttonCount, open, quick);
    if (wake) flickTabObject->set_active(false);

    // Set only after the count has been read from it above.
    tabStatus = open ? buttonCount : Close;
    flickTabAreaObject->SetFlickAreaCollider(open ? FlickTabArea::kOpenBox : FlickTabArea::kClosedBox);
    if (const auto box = flickTabObject->Get<engine::BoxCollider>()) box->set_enabled(open);
}

void FlickTab::Slide(int buttonCount, bool forward, bool quick) {
    // Each count has its own move tween: 3 shortcuts give index 2, MoveTween3. The mark's tween
    // runs along with it, in the same direction.
    for (const int index : {MoveTween1 + buttonCount - 1, int{MarkRotateTween}}) {
        engine::UITweener& tween = *engine::At(flickTabTweenList, index);
        quick ? tween.PlayImmediate(forward) : tween.Play(forward);
    }
}

// Ignores a negative count, a closed tab and an unchanged count; 0 just closes. The argument only
// decides whether to reopen: the new count comes from SetIconOnFlickTab.
void FlickTab::UpdateFlickTabStatus(int buttonCount) {
    if (buttonCount < 0 || IsClosed() || buttonCount == tabStatus) return;
    // Must come before reopening, since OpenAction refuses a tab that is open.
    ForceOpenClose(false, true);
    if (buttonCount > 0) ForceOpenClose(true, true);
}

void FlickTab::SetFirstPersonViewDispObjs(bool firstPerson) {
    engine::At(childTag->otherGameObjectList, TabEdgeObj)->set_active(!firstPerson);
    flickTabAreaObject->SetFlickCollider(!firstPerson);
}

// If only the first shortcut may not be shown, it goes to place 3, the others to 0 and 1, and the
// result is 2. An icon that cannot be placed uses up no place, so no gap is left.
int FlickTab::SetIconOnFlickTab() {
    int placed = 0;
    for (const auto& [button, mayShow] : iconOnTabTBLX) {
        if (!(this->*mayShow)()) {
            SetDispIcon(button, kParked);
        } else if (SetDispIcon(button, placed)) {
            ++placed;
        }
    }
    return placed;
}

bool FlickTab::SetDispIcon(ButtonIndex button, int position) {
    const Link<engine::Object> icon = GetButtonPanelWindowBtn(button);
    // Fails without moving anything for a button outside the table, a missing icon or a place the
    // template lacks.
    if (SearchEnumIndex(button) < 0 || !icon || !engine::HasIndex(childTag->positionList, position)) return false;
    icon->set_localPosition(childTag->positionList[position]->localPosition());
    return true;
}

// Asks only the conditions and moves nothing, so it also counts a shortcut whose icon could not be
// placed.
int FlickTab::GetDispIconNum() const {
    return static_cast<int>(std::count_if(std::begin(iconOnTabTBLX), std::end(iconOnTabTBLX),
                                          [this](const auto& shortcut) { return (this->*shortcut.mayShow)(); }));
}

bool FlickTab::IsEnableDispIcon(ButtonIndex button) const {
    const int index = SearchEnumIndex(button);
    return index >= 0 && (this->*iconOnTabTBLX[index].mayShow)();
}

int FlickTab::SearchEnumIndex(ButtonIndex button) {
    for (int i = 0; i < engine::Count(iconOnTabTBLX); ++i) {
        if (iconOnTabTBLX[i].button == button) return i;
    }
    return -1;
}

Link<engine::Object> FlickTab::GetButtonPanelWindowBtn(ButtonIndex button) const {
    return buttonPanel ? buttonPanel->GetOtherGameObjectList(button) : nullptr;
}

}  // namespace kx
