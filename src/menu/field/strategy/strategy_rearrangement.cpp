/*
 * Runs the party order screen: members tapped one by one move from the list of rows into numbered
 * slots, and the finished order is written to the save. The window holds the order lists and
 * places rows, faces and markers, while the flow at the end drives it through a status machine.
 * Tap handlers just record a target, lock input and request a status; the work is done in
 * UpdateStatus, which unlocks input once the screen can take another tap. List entries are party
 * orders (row numbers), whereas faces are kept by unit id, so GetUnitIDByOrder sits between the
 * two. The flow must set rearrangementNum before it calls the window's Init.
 */
#include "menu/field/strategy/strategy_rearrangement.hpp"

#include <algorithm>

#include "app/field/kx_main_save.hpp"
#include "app/input/touch_game_utility.hpp"
#include "menu/field/strategy/menu_parts.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_event_driven.hpp"
#include "save/kx_save_data.hpp"
#include "save/user_data.hpp"
#include "ui/framework/gui_utility.hpp"

namespace kx {
namespace {

using Status = StrategyRearrangementStatus;
using Window = StrategyRearrangementWindow;
using namespace menu_parts;

void Erase(std::vector<int>& list, int value) { std::erase(list, value); }
bool Contains(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

// Yields null both for an index outside the list and for an empty link, so callers need a single
// null test.
template <class T>
T* ItemAt(const std::vector<Link<T>>& list, int index) {
    return engine::HasIndex(list, index) ? list[static_cast<size_t>(index)].get() : nullptr;
}

void ResetTabs(bool show) {
    if (FieldCharacterTabWindow* tab = TabWindow()) {
        tab->ChangeTabKind(false, false);
        tab->ShowChar(show);
    }
}

}  // namespace

// The window.

engine::Object* Window::Row(int index) const {
    if (!windowPrefabTag) return nullptr;
    PrefabChildTag* child = ItemAt(windowPrefabTag->prefabChildList, index);
    return child ? &child->object() : nullptr;
}

// Slot places are looked up before anything is laid out, because SetFaceAfterSelection reads
// btnPos.
void Window::Init() {
    // Faces by unit id.
    SetFaceButtonObj(0, btnCorinObj);
    // Object indices do not run in unit id order: units 0 to 3 map to objects 4, 7, 5 and 6. A
    // loop over consecutive indices would give units the wrong faces.
    SetFaceButtonObj(1, btnBrumoObj);
    SetFaceButtonObj(2, btnTansyObj);
    SetFaceButtonObj(3, btnOrvelObj);
    for (int slot = 0; slot < kSlots; ++slot)
        btnPos[static_cast<size_t>(slot)] =
            windowPrefabTag ? ItemAt(windowPrefabTag->positionList, MiniPanel01Pos + slot) : nullptr;
    SetRearrangementPartyStatus();
    InitFaceAfterSelection();
    // SetCurrentNumber compares against this count, so it has to be set before the first marker is
    // lit. With fewer than two members the markers stay off.
    radioButtonValidNum = rearrangementNum;
    if (radioButtonValidNum > 1) SetCurrentNumber(0);
}

void Window::SetFaceButtonObj(int unitId, int objectIndex) {
    engine::Object* face = windowPrefabTag ? ItemAt(windowPrefabTag->otherGameObjectList, objectIndex) : nullptr;
    restoreBtnObj[static_cast<size_t>(unitId)] = face;
    faceBtnInvoke[static_cast<size_t>(unitId)] = face ? face->Get<UIButtonInvoke>() : nullptr;
}

void Window::SetRearrangementPartyStatus() {
    pUserMan = &kx_main::SaveData().UserData;
    for (int i = 0; i < rearrangementNum && i < kSlots; ++i) SetPartyPlayerStatus(i);
    InitListItemOrder();
}

// Row index shows the member at that party order. Without a row or a valid unit the row's contents
// are left untouched.
void Window::SetPartyPlayerStatus(int index) {
    PrefabChildTag* row = windowPrefabTag ? ItemAt(windowPrefabTag->prefabChildList, index) : nullptr;
    const int unit = GUIUtility::GetUnitIDByOrder(index);
    if (!row || !pUserMan || !IsCharaId(unit)) return;
    if (engine::UISprite* face = ItemAt(row->spriteList, Face))
        face->spriteName = std::string(SetUnitIDToFaceSpriteName(unit));
    const auto label = [row](int i) { return ItemAt(row->textList, i); };
    SetTagString(label(NAME), 0, pUserMan->GetName(unit), true);
    SetTagValue(label(LV), 0, pUserMan->GetLevel(unit, 1), true);
    SetTagValue(label(HPVALUE), 1, pUserMan->GetHp(unit), true);
    SetTagValue(label(HPMAX), 2, pUserMan->GetHpMax(unit), true);
    SetTagValue(label(MPVALUE), 3, pUserMan->GetMp(unit), true);
    SetTagValue(label(MPMAX), 4, pUserMan->GetMpMax(unit), true);
    SetTagValue(label(ATTACK), 5, pUserMan->GetCharaParamOne(unit, KX_PERSON_PARAM_POWER, true), true);
    SetTagValue(label(DEFENCE), 6, pUserMan->GetCharaParamOne(unit, KX_PERSON_PARAM_MAMORI, true), true);
    // One colour, taken from the unit's HP, goes on all of the row's labels, name and level
    // included.
    const Color color = GUIUtility::GetHPColor(unit);
    for (const Link<engine::UILabel>& text : row->textList)
        if (text) text->color = color;
}

// Starts with each member unplaced. From here on a party order sits in either currentOrderList or
// decideOrderList, never both, and recordOrderList holds the same members as decideOrderList.
void Window::InitListItemOrder() {
    originalOrderList.clear();
    currentOrderList.clear();
    decideOrderList.clear();
    recordOrderList.clear();
    for (int i = 0; i < rearrangementNum; ++i) {
        originalOrderList.push_back(i);
        currentOrderList.push_back(i);
    }
    // All four rows are parked first, so rows beyond the party's size stay out of view. A party of
    // three brings back rows 0 to 2 and leaves row 3 outside.
    for (int i = 0; i < kSlots; ++i) SetListItemPositionOutside(i);
    engine::UILabel* none = windowPrefabTag ? ItemAt(windowPrefabTag->textList, NoLivesLabel) : nullptr;
    // A party of none or one has nothing to reorder: the message is shown and the rows stay
    // outside, out of reach of taps.
    if (rearrangementNum < 2) {
        if (none) SetLabelText(none, kTooFewMessage);
        return;
    }
    for (int k = 0; k < rearrangementNum; ++k) SetListItemPositionByOrder(k, k);
    if (none) SetLabelText(none, MaybeText(u""));
}

void Window::InitFaceAfterSelection() {
    for (int unit = 0; unit < kSlots; ++unit) ResetFaceAfterSelection(unit);
    SetCurrentNumber(INVALID_INDEX);
}

std::string_view Window::SetUnitIDToFaceSpriteName(int unitId) const {
    return engine::HasIndex(faceTBL, unitId) ? faceTBL[static_cast<size_t>(unitId)] : std::string_view{};
}

void Window::ResetFaceAfterSelection(int unitId) {
    if (!engine::HasIndex(restoreBtnObj, unitId)) return;
    if (engine::Object* face = restoreBtnObj[static_cast<size_t>(unitId)].get())
        face->set_localPosition(outsidePosition);
}

// Puts the unit's face on the slot and points its button at the operation that takes this member
// back. The name is built from the party order, not the unit id: unit 3 at party order 2 gets
// "PressRestoreIdx2", which must match a name registered in StrategyRearrangement::Describe.
void Window::SetFaceAfterSelection(int slot, int unitId, int index) {
    if (!engine::HasIndex(restoreBtnObj, unitId) || !engine::HasIndex(btnPos, slot)) return;
    engine::Object* face = restoreBtnObj[static_cast<size_t>(unitId)].get();
    const engine::Object* place = btnPos[static_cast<size_t>(slot)].get();
    if (face && place) face->set_localPosition(place->localPosition());
    if (UIButtonInvoke* invoke = faceBtnInvoke[static_cast<size_t>(unitId)].get())
        invoke->methodToInvoke = fmt::format("PressRestoreIdx{0}", index);
}

void Window::SetListItemPositionOutside(int index) {
    if (engine::Object* row = Row(index)) row->set_localPosition(outsidePosition);
}

void Window::SetListItemPositionByOrder(int position, int index) {
    engine::Object* row = Row(index);
    const engine::Object* place = windowPrefabTag ? ItemAt(windowPrefabTag->positionList, Pos1 + position) : nullptr;
    if (row && place) row->set_localPosition(place->localPosition());
}

// Lights the marker of the slot to be filled next and turns the others off. An index outside 0 to
// radioButtonValidNum - 1, such as INVALID_INDEX, turns all of them off.
void Window::SetCurrentNumber(int index) {
    if (!windowPrefabTag) return;
    for (int marker = 0; marker < kSlots; ++marker)
        if (engine::Object* obj = ItemAt(windowPrefabTag->otherGameObjectList, MiniPanel1 + marker))
            obj->set_active(index >= 0 && index < radioButtonValidNum && marker == index);
}

// Moves a member from the unplaced list to the next slot. A second tap on the same row finds it
// gone from currentOrderList and changes nothing.
bool Window::DeleteListItem(int index) {
    if (!Contains(currentOrderList, index)) return false;  // placed already, or no member
    decideOrderList.push_back(index);
    recordOrderList.push_back(index);
    Erase(currentOrderList, index);
    SetListItemPositionOutside(index);
    SetFaceAfterSelection(engine::Count(decideOrderList) - 1, GUIUtility::GetUnitIDByOrder(index), index);
    AfterChange();
    return true;
}

int Window::GetDecideOrder(int k) const {
    return engine::HasIndex(decideOrderList, k) ? decideOrderList[static_cast<size_t>(k)] : INVALID_INDEX;
}

bool Window::UndoListItem() {
    if (recordOrderList.empty()) return false;
    const int last = recordOrderList.back();
    recordOrderList.pop_back();
    Erase(decideOrderList, last);
    // Appending is enough, since SetCurrentOrderList walks originalOrderList and does not depend
    // on the order in here.
    currentOrderList.push_back(last);
    AfterChange();
    return true;
}

// Unlike UndoListItem this can take a member out of the middle. It must leave recordOrderList as
// well, or a later undo would bring back a member that is already unplaced.
bool Window::RestoreListItem(int index) {
    if (recordOrderList.empty() || !Contains(decideOrderList, index)) return false;
    Erase(decideOrderList, index);
    Erase(recordOrderList, index);
    currentOrderList.push_back(index);
    AfterChange();
    return true;
}

// With three members and two placed, marker 2 is lit for the last slot; with all three placed no
// marker is lit.
void Window::AfterChange() {
    const int placed = engine::Count(decideOrderList);
    SetCurrentNumber(placed < radioButtonValidNum ? placed : INVALID_INDEX);
    SetCurrentOrderList();
    SetMinPanelOrder();
}

// Closes the gaps while keeping the party's present order. With members 0 to 3 and 1 placed, rows
// 0, 2 and 3 go to positions 0, 1 and 2; taking 1 back returns it to position 1.
void Window::SetCurrentOrderList() {
    int position = 0;
    for (const int member : originalOrderList)
        if (Contains(currentOrderList, member)) SetListItemPositionByOrder(position++, member);
}

void Window::SetMinPanelOrder() {
    // Faces are parked before being dealt out again, otherwise a member just taken back would keep
    // its face in a slot. If the placed order 2, 0, 3 loses member 0, member 3 moves from slot 2
    // to slot 1 and its button is set anew.
    for (int unit = 0; unit < kSlots; ++unit) ResetFaceAfterSelection(unit);
    for (int k = 0; k < engine::Count(decideOrderList); ++k) {
        const int member = decideOrderList[static_cast<size_t>(k)];
        SetFaceAfterSelection(k, GUIUtility::GetUnitIDByOrder(member), member);
    }
}

// The flow.

void StrategyRearrangement::Describe(engine::Class<StrategyRearrangement>& c) {
    c.Base<StateFieldFlowBase>();
    c.Field("windowControl", &StrategyRearrangement::windowControl);
    for (int i = 0; i < Window::kSlots; ++i) {
        // The index is captured by value, so each operation keeps its own number after the loop
        // ends.
        c.Operation("PressIndex" + std::to_string(i), [i](StrategyRearrangement& f) { f.SetRearrangementTarget(i); });
        c.Operation("PressRestoreIdx" + std::to_string(i),
                    [i](StrategyRearrangement& f) { f.RestoreRearrangementTarget(i); });
    }
}

void StrategyRearrangement::StartMenu() {
    RegisterFlow(*this, object().name);
    Begin();
}

void StrategyRearrangement::Begin() {
    StateFieldFlowBase::Begin();
    LockInputFieldFlow();
    LoadWindows(*this, {windowControl.get()});
    // The tap handlers refuse a new target while one is pending, so a leftover value from an
    // earlier visit would block them.
    targetDeleteValue = targetRestoreValue = INVALID_INDEX;
    StartStatusFromInit();
    EnableUIPanel(true);
}

void StrategyRearrangement::End() { StateFieldFlowBase::End(); }

// Accepted only while waiting for a command and with no placement pending, so a quick second tap
// cannot replace the first target.
void StrategyRearrangement::SetRearrangementTarget(int index) {
    if (currentStatus != Status::WaitCommand || targetDeleteValue != INVALID_INDEX) return;
    targetDeleteValue = index;
    LockInputFieldFlow();
    SetNextStatus(Status::Rearrangement);
}

void StrategyRearrangement::RestoreRearrangementTarget(int index) {
    if (currentStatus != Status::WaitCommand || targetRestoreValue != INVALID_INDEX) return;
    targetRestoreValue = index;
    LockInputFieldFlow();
    SetNextStatus(Status::RestoreRearrangement);
}

// Back takes one placement back at a time; Undo leaves the screen once there is none left.
void StrategyRearrangement::BackButton() {
    if (currentStatus != Status::WaitCommand) return;
    LockInputFieldFlow();
    SetNextStatus(Status::UndoRearrangement);
}

void StrategyRearrangement::Quit() {
    if (windowControl && windowControl->IsCreateWindow) windowControl->MoveWindowAndDestroy();
}

void StrategyRearrangement::BringInBack(int) { Slide(windowControl.get(), true); }

// Runs once the window has been created. Input locked in Begin is released here, after the rows
// are laid out.
void StrategyRearrangement::BeginProc() {
    ResetTabs(false);
    windowControl->rearrangementNum = TouchGameUtility::GetCurrentPartyPlayerNum();
    windowControl->Init();
    windowControl->MoveWindow(true);
    TitleBar(kTitleMessage);
    UnlockInputFieldFlow();
    SetNextStatus(Status::WaitCommand);
}

// Turns the placed party orders into unit ids, with -1 in entries past the last placed member. If
// the taps were 2, 0, 1, the line starts with the unit now third, then the first, then the second.
void StrategyRearrangement::Save() {
    std::array<int, kCharaCount> line{};
    for (int k = 0; k < kCharaCount; ++k) {
        const int order = windowControl->GetDecideOrder(k);
        line[static_cast<size_t>(k)] = order == INVALID_INDEX ? -1 : GUIUtility::GetUnitIDByOrder(order);
    }
    kx_main::SaveData().UserData.SetPartyLine_New(line);
    // The command menu's party change reloads the leader if need be and closes the menu.
    if (CMenuEventDriven* driver = kx_menu::GetMenuDriver()) driver->Drive(MENUEVID_TAC_PARTYCHANGE_WAIT, true);
    if (FieldCharacterTab* tabs = Tabs()) tabs->SetOutCloseOutBackClose();
}

void StrategyRearrangement::Rearrange() {
    // The exchange clears the pending target as it is read, which lets SetRearrangementTarget
    // accept the next tap.
    windowControl->DeleteListItem(std::exchange(targetDeleteValue, INVALID_INDEX));
    // The second test keeps a party of one or none from being saved, as its end condition can be
    // met with one placement or none at all. When the order is saved, this path returns with input
    // still locked.
    if (windowControl->IsEndRearrangement() && windowControl->IsEnableRearrangementWindow()) {
        Save();
        SetNextStatus(Status::EndRearrangement);
        return;
    }
    UnlockInputFieldFlow();
    SetNextStatus(Status::WaitCommand);
}

void StrategyRearrangement::Undo() {
    if (windowControl && windowControl->UndoListItem()) {
        UnlockInputFieldFlow();
        SetNextStatus(Status::WaitCommand);
        return;
    }
    // Nothing was left to undo, so the window slides away, the tabs return and the host menu is
    // told to go back. The save is not touched.
    if (windowControl && windowControl->IsCreateWindow) windowControl->MoveWindowAndDisablePanel(false);
    ResetTabs(true);
    if (const Link<FieldGUIMenu> menu = Host()) menu->BackStateFlow(StateMenu::BACKSTATE_CONFIRM, false);
    UnlockInputFieldFlow();
    SetNextStatus(Status::End);
}

void StrategyRearrangement::UpdateStatus() {
    switch (currentStatus) {
        case Status::Init: CreateWindowsOnceLoaded({windowControl.get()}); break;
        case Status::Begin:
            if (WindowsCreated({windowControl.get()})) BeginProc();
            break;
        case Status::Rearrangement: Rearrange(); break;
        case Status::UndoRearrangement: Undo(); break;
        case Status::RestoreRearrangement:
            if (windowControl) windowControl->RestoreListItem(std::exchange(targetRestoreValue, INVALID_INDEX));
            UnlockInputFieldFlow();
            SetNextStatus(Status::WaitCommand);
            break;
        // Restores the tabs and slides the window out, then shares the common finish handling
        // below.
        case Status::Finish:
            ResetTabs(true);
            Slide(windowControl.get(), false);
            [[fallthrough]];
        default: UpdateFinishAndExit(); break;
    }
    ChangeNextStatus();
}

}  // namespace kx
