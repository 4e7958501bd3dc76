/*
 * Leads the player through giving battle orders to a range of party members, one at a time.
 * UpdateStatus is the state machine: it waits for the windows to load, creates them, shows the
 * buttons and rests in WaitCommand. A button either records an order at once or hands over to
 * BattleMenuProcess with callbacks and waits for IsActionSetting to clear; SetNextStep then moves
 * to the next member able to act. After the last one, EndRange copies the orders and gives control
 * back to the top menu. Window slides report their end through messages sent by name.
 * SetPlayerIndex has to set the range before StartMenu.
 */
#include "battle/ui/battle_command_menu.hpp"

#include "battle/ui/abnormal_status_utility.hpp"
#include "battle/ui/battle_command_routine.hpp"
#include "battle/ui/battle_gui_main.hpp"
#include "battle/ui/battle_gui_menu.hpp"
#include "battle/ui/battle_menu_process.hpp"
#include "battle/ui/battle_top_menu.hpp"
#include "battle/ui/list_and_chara_select_window.hpp"
#include "battle/ui/monster_select_window.hpp"
#include "engine/scene/class.hpp"
#include "engine/ui/ui_camera.hpp"
#include "ui/framework/common_windows.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/tween_players.hpp"
#include "ui/framework/ui_button_invoke.hpp"

namespace kx {
namespace {

using Status = BattleCommandMenu_V2Status;
using Window = BattleCommandMenu_V2_Window;

/// The window is of no use: there is none, it names no template, or its template could not be read (which was
/// reported).
bool IsAbsent(const GUIDelayWindow* window) {
    // Either a template file name or a windowPrefab set directly is enough for the window to be
    // usable.
    return !window || window->IsLoadFailed() ||
           (window->GetRealWindowPrefabFilename().empty() && !window->windowPrefab);
}
bool IsUp(const GUIDelayWindow* window) { return window && window->IsCreateWindow && window->windowInstance; }
// An absent window counts as settled; otherwise one that never loads would hold the flow in Init
// for good.
bool IsSettled(const GUIDelayWindow* window) { return IsAbsent(window) || window->IsLoaded(); }

void CreateWhenLoaded(GUIDelayWindow* window) {
    // Does nothing for a window that is already created, still loading or failed, so repeated
    // calls do not create it twice.
    if (window && !window->IsCreateWindow && window->IsLoaded() && !window->IsLoadFailed()) window->CreateStart();
}

/// Slides a made window that has its slide; nothing otherwise.
void Slide(GUIDelayWindow* window, bool in) {
    if (IsUp(window) && window->windowPrefabTag && !window->windowPrefabTag->tweenList.empty()) window->MoveWindow(in);
}

// Groups 2 to 5 are the ones whose target may be put back as attack history; 1 and 6, for example,
// are refused.
bool IsMonsterGroup(int groupId) { return groupId >= 2 && groupId <= 5; }

}  // namespace

// ---- The command window ----

void BattleCommandMenu_V2_Window::Describe(engine::Class<BattleCommandMenu_V2_Window>& c) {
    c.Base<GUIDelayWindow>();
    c.Field("tweenPlayGroup", &BattleCommandMenu_V2_Window::tweenPlayGroup);
    c.Field("keepBtnInf", &BattleCommandMenu_V2_Window::keepBtnInf);
}

PrefabChildTag* BattleCommandMenu_V2_Window::Child(int index) const {
    // Null until the window's tag exists, so each caller checks the result before using it.
    return windowPrefabTag ? engine::EntryOr(windowPrefabTag->prefabChildList, index).get() : nullptr;
}

void BattleCommandMenu_V2_Window::PostCreate() {
    // Both parts of the template are optional. A missing one leaves its links empty, and the
    // methods that use them then have nothing to act on.
    if (PrefabChildTag* const buttons = Child(ChildButtons)) {
        SetInvoke(buttons->setInvokeList);
        SetInvokeButton(engine::EntryOr(buttons->setInvokeList, Invoke_Keep).get(), keepBtnInf);
        SetLabelText(engine::EntryOr(buttons->textList, Text_Keep).get(), kKeepCaption);
        // Inactive objects are collected too, so parts that are hidden at creation are still
        // dimmed and blocked along with the rest.
        widgetsInTarget = buttons->object().GetAllInTree<engine::UIWidget>(engine::Search::InactiveToo);
        colliderInTarget = buttons->object().GetAllInTree<engine::BoxCollider>(engine::Search::InactiveToo);
    }
    if (PrefabChildTag* const strip = Child(ChildStrategy)) {
        if (const Link<engine::Object> symbol = engine::EntryOr(strip->otherGameObjectList, SymbolSprite))
            symbolSprite = symbol->Get<engine::UISprite>();
        currentActionText = engine::EntryOr(strip->textList, ActionText);
    }
}

void BattleCommandMenu_V2_Window::Dispose() {
    // The links into the window's tree are dropped before the base class disposes of it, so a
    // later call to set the symbol or text finds null and does nothing.
    symbolSprite = nullptr;
    currentActionText = nullptr;
    widgetsInTarget.clear();
    colliderInTarget.clear();
    GUIDelayWindow::Dispose();
}

void BattleCommandMenu_V2_Window::SetCharacterSymbolColor(int order) {
    // Swaps the sprite by name rather than tinting it; the top menu window supplies the name, so
    // both show the same symbol for a member.
    if (symbolSprite)
        symbolSprite->spriteName = std::string(BattleTopMenu_V2_Window::GetCharacterSymbolSpriteName(order));
}

void BattleCommandMenu_V2_Window::SetCharacterCurrentActionText(std::u16string_view text) {
    if (!currentActionText) return;
    SetTagString(currentActionText.get(), 0, text, false);
    SetLabelText(currentActionText.get(), kCurrentActionMessage);
}

void BattleCommandMenu_V2_Window::SetCommandMenuBrightness(float rate) {
    // Dimming and blocking go together: the colliders are switched off so that the darkened
    // buttons take no taps. ResetCommandMenuBrightness undoes both halves.
    colorChanger->ChangeBrightness(widgetsInTarget, rate, false);
    for (const auto& collider : colliderInTarget)
        if (collider) collider->set_enabled(false);
}

void BattleCommandMenu_V2_Window::ResetCommandMenuBrightness() {
    // Also called when nothing may have been dimmed, as on entering Begin or WindowClose, so that
    // the buttons are bright and tappable whatever came before.
    colorChanger->Revert(widgetsInTarget);
    for (const auto& collider : colliderInTarget)
        if (collider) collider->set_enabled(true);
}

void BattleCommandMenu_V2_Window::PlayStripTween(int index, bool forward, engine::Object* receiver,
                                                 std::string_view method) {
    PrefabChildTag* const strip = Child(ChildStrategy);
    engine::UITweener* const tween = strip ? engine::EntryOr(strip->tweenList, index).get() : nullptr;
    if (!tween) return;
    // The receiver is set before the tween starts, so that its end cannot be missed. If there is
    // no such tween the method has already returned, and the receiver is not told.
    SetTweenFinished(tween, receiver, method);
    tween->Play(forward);
}

void BattleCommandMenu_V2_Window::MoveDelayPlayWindow(bool forward) {
    // Puts the strip back in place whichever way the window goes, since MovePanelStrategy may have
    // slid it out.
    PlayStripTween(TweenSlideReset, true);
    TweenPlayBase* const player =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->tweenSpecialPlayList, DelayPlay).get() : nullptr;
    if (!player) return;
    forward ? player->PlayForward() : player->PlayReverse();
}

void BattleCommandMenu_V2_Window::MoveDelayPlayWindow(bool forward, engine::Object* receiver, std::string_view method) {
    // The receiver is used only on the way out; sliding in ignores it.
    if (forward) return MoveDelayPlayWindow(true);
    PlayStripTween(TweenSlideReset, true);
    TweenPlayBase* const base =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->tweenSpecialPlayList, DelayPlay).get() : nullptr;
    // Only a TweenDelayPlay can report its end here. Another kind of player, or one with an empty
    // list, is treated as having no slide: it is not played and the receiver is told straight
    // away.
    auto* const player = dynamic_cast<TweenDelayPlay*>(base);
    if (!player || player->delayPlayTweenList.empty()) {
        // No slide to wait for: the receiver hears at once.
        if (receiver && !method.empty()) receiver->Send(method);
        return;
    }
    // The receiver is tied to DelayIndex::Max and hears through the message named by method, so
    // that name has to be registered on the receiver's side.
    player->PlayReverse(TweenDelayPlay::DelayIndex::Max, receiver, method);
}

void BattleCommandMenu_V2_Window::MoveWindowFTL(bool forward) {
    PrefabChildTag* const strip = Child(ChildStrategy);
    if (engine::UITweener* const reset = strip ? engine::EntryOr(strip->tweenList, TweenSlideReset).get() : nullptr)
        reset->PlayImmediate(true);
    // This tween runs against the flag: forward true plays it with false, and forward false with
    // true.
    if (engine::UITweener* const tween =
            windowPrefabTag ? engine::EntryOr(windowPrefabTag->tweenList, MoveTweenReset).get() : nullptr)
        tween->PlayImmediate(!forward);
}

void BattleCommandMenu_V2_Window::MovePanelStrategy(bool forward) {
    // The strip has one tween for each way, both played forwards, while the arrow has a single
    // tween that is played in either direction.
    PlayStripTween(forward ? TweenSlideOut : TweenSlideIn, true);
    MoveArrow(forward);
}

void BattleCommandMenu_V2_Window::MoveArrow(bool forward) {
    if (engine::UITweener* const arrow =
            windowPrefabTag ? engine::EntryOr(windowPrefabTag->tweenList, ArrowTween).get() : nullptr)
        arrow->Play(forward);
}

void BattleCommandMenu_V2_Window::PlayGroup(bool forward, GroupIndex group, std::string_view method) {
    const Link<BattleCommandMenu_V2> menu = BattleCommandMenu_V2::Get();
    TweenPlayGroup* const player = engine::EntryOr(tweenPlayGroup, P0).get();
    // Looks for at least one tween of the group in this window, inactive objects included, because
    // a player with nothing to play would never report back.
    const bool hasTweens =
        player && std::ranges::any_of(object().GetAllInTree<engine::UITweener>(engine::Search::InactiveToo),
                                      [&](const Link<engine::UITweener>& t) { return t->tweenGroup == group; });
    if (!hasTweens) {
        // Nothing plays, so nothing would report: the menu hears at once.
        if (menu && !method.empty()) menu->object().Send(method);
        return;
    }
    // The player is shared by the groups, so its target, group and receiver are set anew each time
    // before it is started.
    player->tweenTarget = &object();
    player->tweenGroup = group;
    player->playDirection = engine::PlayDirection::Forward;
    player->resetOnPlay = true;
    player->includeChildren = true;
    // Without a method name the receiver is cleared, so that one left from an earlier group is not
    // called again.
    player->eventReceiver = menu && !method.empty() ? Link<engine::Object>(&menu->object()) : nullptr;
    player->callWhenFinished = std::string(method);
    // The way to play is chosen by the message sent, not by playDirection, which stays Forward for
    // both.
    player->object().Send(forward ? "PlayForward" : "PlayReverse");
}

// ---- The status rows over the character tab ----

void BattleCharacterTabPlayerStatusWindow::Describe(engine::Class<BattleCharacterTabPlayerStatusWindow>& c) {
    c.Base<CharacterTabPlayerStatusWindow>();
}

void BattleCharacterTabPlayerStatusWindow::PostCreate() { autoUpdate = false; }

void BattleCharacterTabPlayerStatusWindow::LateUpdateInner() {
    if (!windowPrefabTag || !tabWindow) return;
    // Keeps each status row beside its member's name as the tab moves. A member whose name object
    // or row is missing is skipped without stopping the others.
    for (int order = 0; order < BattleTopMenu_V2_Window::kMembers; ++order) {
        engine::Object* const name = tabWindow->GetNameObject(order);
        PrefabChildTag* const row = engine::EntryOr(windowPrefabTag->prefabChildList, order).get();
        if (!name || !row) continue;
        const Link<engine::UISprite> sprite = engine::EntryOr(row->spriteList, 0);
        // Moves the row right by half the sprite's width scale: a name at x 1.0 and a scale of 0.2
        // put the row at 1.1. The row keeps its own z, so its depth does not change.
        const float half = sprite ? sprite->object().localScale().x * 0.5f : 0.0f;
        const Vec3 at = row->object().position();
        row->object().set_position(Vec3(name->position().x + half, name->position().y, at.z));
    }
}

bool BattleCharacterTabPlayerStatusWindow::GetDispStatusInfo(int charaId, MaybeText& text, std::string& spriteName) {
    return AbnormalStatusUtility::GetDisplayBattleInfo(charaId, text, spriteName);
}

// ---- The flow ----

BattleCommandMenu_V2::BattleCommandMenu_V2() = default;
// attackRoutine is held by a unique_ptr, which needs the complete type when it is destroyed, so
// the destructor is defined where that type is known.
BattleCommandMenu_V2::~BattleCommandMenu_V2() = default;

void BattleCommandMenu_V2::Describe(engine::Class<BattleCommandMenu_V2>& c) {
    c.Base<StateBattleFlowBase>();
    c.Field("windowControl", &BattleCommandMenu_V2::windowControl);
    c.Field("toolCommandMenu", &BattleCommandMenu_V2::toolCommandMenu);
    c.Field("magicCommandMenu", &BattleCommandMenu_V2::magicCommandMenu);
    c.Field("skillCommandMenu", &BattleCommandMenu_V2::skillCommandMenu);
    c.Field("strategyCommandMenu", &BattleCommandMenu_V2::strategyCommandMenu);
    c.Field("backButtonWindow", &BattleCommandMenu_V2::backButtonWindow);
    c.Field("backCloseButtonWindow", &BattleCommandMenu_V2::backCloseButtonWindow);
    c.Field("monsterSelectWindow", &BattleCommandMenu_V2::monsterSelectWindow);
    c.Field("listAndCharWindow", &BattleCommandMenu_V2::listAndCharWindow);
    c.Field("screenTitleWindow", &BattleCommandMenu_V2::screenTitleWindow);
    // These strings are how messages find the menu. "FinishPlayMove" and "WhenFinishSetTitleBar"
    // are sent by name from this code, so a renamed entry here has to be renamed there too; the
    // compiler will not notice a mismatch.
    c.Operation("PressAttack", &BattleCommandMenu_V2::PressAttack);
    c.Operation("PressTool", &BattleCommandMenu_V2::PressTool);
    c.Operation("PressMagic", &BattleCommandMenu_V2::PressMagic);
    c.Operation("PressSkill", &BattleCommandMenu_V2::PressSkill);
    c.Operation("PressStrategy", &BattleCommandMenu_V2::PressStrategy);
    c.Operation("PressDefense", &BattleCommandMenu_V2::PressDefense);
    c.Operation("PressCharge", &BattleCommandMenu_V2::PressCharge);
    c.Operation("PressKeep", &BattleCommandMenu_V2::PressKeep);
    c.Operation("WhenEndSetAction", &BattleCommandMenu_V2::WhenEndSetAction);
    c.Operation("WhenFinishSetTitleBar", &BattleCommandMenu_V2::WhenFinishSetTitleBar);
    c.Operation("WhenFinishMonsterSelect", &BattleCommandMenu_V2::WhenFinishMonsterSelect);
    c.Operation("FinishPlayMove", &BattleCommandMenu_V2::FinishPlayMove);
    c.Operation("MoveWindowAndDestroyFinish", &BattleCommandMenu_V2::MoveWindowAndDestroyFinish);
}

void BattleCommandMenu_V2::OnCreate() {
    // PressAttack passes raw pointers to this routine into its callbacks, so it has to exist
    // before a button can be pressed and last as long as the menu.
    attackRoutine = std::make_unique<BattleCommandMenuAttackRoutine>();
    InitInstance(this);
    // UpdateStatus has no case for None, so the menu stays idle until Begin sets the first status.
    currentStatus = Status::None;
}

BattleMenuProcess* BattleCommandMenu_V2::GetProcess() { return BattleGUIMenu::Process(); }

void BattleCommandMenu_V2::SetPlayerIndex(int first, int count) {
    // The range is half open: first 0 and count 4 cover orders 0 to 3. The first member is taken
    // as given, with no CanAction check, so the caller should pass one who can act.
    targetPlayerOrder = beginPlayerOrder = first;
    endPlayerOrder = first + count;
}

void BattleCommandMenu_V2::StartMenu() {
    // The back, close and bring-back handlers are registered before the flow begins, so they are
    // in place by the time the buttons appear. Without a host the flow still starts.
    if (const Link<BattleGUIMenu> host = BattleGUIMenu::Get())
        host->SetStateFlow(object().name, this, {this, &BattleCommandMenu_V2::BackButton},
                           {this, &BattleCommandMenu_V2::CloseButton}, {this, &BattleCommandMenu_V2::BringInBack});
    Begin();
}

void BattleCommandMenu_V2::Begin() {
    StateBattleFlowBase::Begin();
    // Loading is requested before the status is set to Init, since the first thing Init does is
    // wait for these windows to settle.
    PreLoad();
    StartStatusFromInit();
    EnableUIPanel(true);
}

void BattleCommandMenu_V2::End() { StateBattleFlowBase::End(); }

void BattleCommandMenu_V2::PreLoad() {
    // The same windows are listed in UnloadForPreLoad, in WindowsSettled and in the Begin step. A
    // new window has to be added to each of them, or the flow may go on before it is ready or
    // leave it loaded.
    for (GUIDelayWindow* const window :
         {static_cast<GUIDelayWindow*>(windowControl.get()), static_cast<GUIDelayWindow*>(backButtonWindow.get()),
          static_cast<GUIDelayWindow*>(backCloseButtonWindow.get()),
          static_cast<GUIDelayWindow*>(listAndCharWindow.get()), static_cast<GUIDelayWindow*>(screenTitleWindow.get())})
        if (window) window->Load();
    // Kept out of the list because it is not handled as a GUIDelayWindow and has its own calls for
    // loading and creation.
    if (monsterSelectWindow) monsterSelectWindow->Load();
}

void BattleCommandMenu_V2::UnloadForPreLoad() {
    for (GUIDelayWindow* const window :
         {static_cast<GUIDelayWindow*>(windowControl.get()), static_cast<GUIDelayWindow*>(backButtonWindow.get()),
          static_cast<GUIDelayWindow*>(backCloseButtonWindow.get()),
          static_cast<GUIDelayWindow*>(listAndCharWindow.get()), static_cast<GUIDelayWindow*>(screenTitleWindow.get())})
        if (window) window->Unload();
    if (monsterSelectWindow) monsterSelectWindow->Unload();
}

bool BattleCommandMenu_V2::WindowsSettled() const {
    for (const GUIDelayWindow* const window : {static_cast<const GUIDelayWindow*>(windowControl.get()),
                                               static_cast<const GUIDelayWindow*>(backButtonWindow.get()),
                                               static_cast<const GUIDelayWindow*>(backCloseButtonWindow.get()),
                                               static_cast<const GUIDelayWindow*>(listAndCharWindow.get()),
                                               static_cast<const GUIDelayWindow*>(screenTitleWindow.get())})
        if (!IsSettled(window)) return false;
    // No monster window at all is fine; one that exists must have finished loading.
    return !monsterSelectWindow || monsterSelectWindow->IsLoaded();
}

CharacterTabWindow* BattleCommandMenu_V2::TopMenuCharacterTab() const {
    const Link<BattleTopMenu_V2> top = BattleTopMenu_V2::Get();
    // Null unless the top menu exists and its tab window has been created, so callers test the
    // pointer before using it.
    return top && IsUp(top->characterTab.get()) ? top->characterTab.get() : nullptr;
}

bool BattleCommandMenu_V2::IsThereLaterActor() const {
    // Starts after the current member and stops before endPlayerOrder. With target 1 and end 4, it
    // is true when order 2 cannot act but order 3 can.
    for (int order = targetPlayerOrder + 1; order < endPlayerOrder; ++order)
        if (BattleGUIMain::CanAction(order)) return true;
    return false;
}

void BattleCommandMenu_V2::ShowCurrentMember() {
    if (windowControl) windowControl->SetCharacterSymbolColor(targetPlayerOrder);
    if (BattleMenuProcess* const process = GetProcess()) {
        // The text has to be rebuilt first: SetCurrentActionText shows only what was stored by
        // that call, and would otherwise show the old order.
        process->SetPlayerActionText(targetPlayerOrder);
        process->SetCurrentActionText(targetPlayerOrder);
    }
}

void BattleCommandMenu_V2::UpdateStatus() {
    // Handles one status per call. Each way out of the switch reaches ChangeNextStatus, the early
    // return in Begin included, so a status requested by a button or a callback is picked up on
    // the next update at the latest.
    switch (currentStatus) {
        case Status::Init:
            if (!WindowsSettled()) break;
            // Past this check windowControl is known to exist, which is why the later steps use it
            // without testing for null.
            if (IsAbsent(windowControl.get())) {
                // The buttons cannot be shown: what was given stands, and the top menu comes back.
                PlayerCommandSelectEnd();
                EndProcess();
                SetNextStatus(Status::End);
                break;
            }
            for (GUIDelayWindow* const window : {static_cast<GUIDelayWindow*>(windowControl.get()),
                                                 static_cast<GUIDelayWindow*>(backButtonWindow.get()),
                                                 static_cast<GUIDelayWindow*>(backCloseButtonWindow.get()),
                                                 static_cast<GUIDelayWindow*>(listAndCharWindow.get())})
                CreateWhenLoaded(window);
            SetNextStatus(Status::Init2);
            break;
        case Status::Init2:
            // The monster window and the title are created one step after the others, and Begin
            // then waits for both.
            if (monsterSelectWindow && !monsterSelectWindow->IsCreateWindow()) monsterSelectWindow->CreateStart();
            CreateWhenLoaded(screenTitleWindow.get());
            SetNextStatus(Status::Begin);
            break;
        case Status::Begin: {
            // A present window that is not up yet keeps the status at Begin, so the check is
            // repeated on the next update. Absent windows are passed over and do not block the
            // flow.
            for (const GUIDelayWindow* const window : {static_cast<const GUIDelayWindow*>(windowControl.get()),
                                                       static_cast<const GUIDelayWindow*>(backButtonWindow.get()),
                                                       static_cast<const GUIDelayWindow*>(backCloseButtonWindow.get()),
                                                       static_cast<const GUIDelayWindow*>(listAndCharWindow.get()),
                                                       static_cast<const GUIDelayWindow*>(screenTitleWindow.get())})
                if (!IsAbsent(window) && !IsUp(window)) return ChangeNextStatus();
            if (monsterSelectWindow && !monsterSelectWindow->IsCreateWindow()) break;
            if (monsterSelectWindow) monsterSelectWindow->ClearHistory(targetPlayerOrder);
            ShowCurrentMember();
            windowControl->ResetCommandMenuBrightness();
            windowControl->MoveDelayPlayWindow(true);
            if (CharacterTabWindow* const tab = TopMenuCharacterTab()) {
                // Input is turned off and the whole tab disabled before the current member is
                // enabled; the other way round, the member's highlight would be lost again.
                tab->InputEnabled(false);
                tab->DisableCharacterTab();
                tab->EnableCharacterTab(targetPlayerOrder);
            }
            if (const Link<BattleTopMenu_V2> top = BattleTopMenu_V2::Get(); top && top->windowControl)
                top->windowControl->MoveCharacterTab(true);
            SetCancelAreaActive(true);
            SetNextStatus(Status::WaitCommand);
            break;
        }
        case Status::WindowClose:
            // PlayGroup may send FinishPlayMove before it returns, when the group has no tweens.
            // The flag is therefore cleared and the next status set first; clearing it afterwards
            // would lose the signal, and WindowOpen would wait for ever.
            isEndPlayMove = false;
            windowControl->ResetCommandMenuBrightness();
            SetNextStatus(Status::WindowOpen);
            windowControl->PlayGroup(true, Window::CloseAction, "FinishPlayMove");
            break;
        case Status::WindowOpen:
            // Waits for the closing group to end, then clears the flag again because the opening
            // group reports through the same one.
            if (!isEndPlayMove) break;
            isEndPlayMove = false;
            windowControl->ResetCommandMenuBrightness();
            SetNextStatus(Status::WaitWindow);
            windowControl->PlayGroup(true, Window::OpenAction, "FinishPlayMove");
            // The new member's symbol and text are filled in only after the old panel has closed.
            ShowCurrentMember();
            if (CharacterTabWindow* const tab = TopMenuCharacterTab()) tab->EnableCharacterTab(targetPlayerOrder);
            SetCancelAreaActive(true);
            break;
        case Status::WaitWindow:
            if (!isEndPlayMove) break;
            // Releases the lock taken by PressKeep, PressDefense or PressCharge, now that the
            // panel is open and can take the next tap.
            UnlockInputForTapCommandButton();
            SetNextStatus(Status::WaitCommand);
            break;
        // Attack and the list commands slid the buttons away, so they are slid back in here
        // instead of running the close and open groups.
        case Status::ForAttack:
        case Status::ForListSel: ReturnToCommand(); break;
        case Status::SetNext: SetNextStep(); break;
        case Status::Attack:
        case Status::Tool:
        case Status::Magic:
        case Status::Strategy:
        case Status::Skill:
            // The flag was set when the button was pressed. Until it is cleared the order is still
            // being chosen and the status stays as it is.
            if (!IsActionSetting) SetNextStatus(Status::SetNext);
            break;
        case Status::Finish:
            Debug::Log("Finish!");
            SetNextStatus(Status::Exit);
            break;
        case Status::Exit:
            // Exit is visited on each update while it lasts, and the flag keeps the finish
            // delegate from running again.
            if (!isRunFinishDelegate) RunFinishDelegate();
            break;
        default: break;
    }
    ChangeNextStatus();
}

void BattleCommandMenu_V2::ReturnToCommand() {
    ShowCurrentMember();
    if (CharacterTabWindow* const tab = TopMenuCharacterTab()) tab->EnableCharacterTab(targetPlayerOrder);
    SetCancelAreaActive(true);
    windowControl->ResetCommandMenuBrightness();
    windowControl->MoveDelayPlayWindow(true);
    // Attack and list commands take no lock, in which case this call does nothing.
    UnlockInputForTapCommandButton();
    SetNextStatus(Status::WaitCommand);
}

void BattleCommandMenu_V2::SetNextStep() {
    // Steps at least once, then on past members who cannot act: from order 0 with order 1 unable
    // to act, the next one is 2.
    do {
        ++targetPlayerOrder;
    } while (targetPlayerOrder < endPlayerOrder && !BattleGUIMain::CanAction(targetPlayerOrder));
    if (targetPlayerOrder >= endPlayerOrder) {
        EndRange();
        // No panel opens after the last member, so WaitWindow will not release the lock. Without
        // this call, input would stay blocked after the menu has ended.
        UnlockInputForTapCommandButton();
        return;
    }
    if (monsterSelectWindow) monsterSelectWindow->ClearHistory(targetPlayerOrder);
    // The button that was pressed left its type here. It decides how the buttons come back: by a
    // slide if they were slid out, or by closing and opening the panel if they stayed in place.
    switch (v2CommandAnimeType) {
        case V2AnimType::ForListSel: SetNextStatus(Status::ForListSel); break;
        case V2AnimType::ForAttack: SetNextStatus(Status::ForAttack); break;
        default: SetNextStatus(Status::WindowClose); break;
    }
}

void BattleCommandMenu_V2::EndRange() {
    // The orders are copied before EndProcess runs, because that calls the end delegate, which
    // should find them already decided.
    PlayerCommandSelectEnd();
    EndProcess();
    SetNextStatus(Status::End);
}

// ---- The buttons ----

void BattleCommandMenu_V2::PressKeep() {
    if (currentStatus != Status::WaitCommand) return;
    // The lock covers the whole change of panel, from this tap to the end of WaitWindow or of the
    // range, so that a second tap cannot set an order for the wrong member. PressDefense and
    // PressCharge follow the same steps.
    LockInputForTapCommandButton();
    v2CommandAnimeType = V2AnimType::Normal;
    if (BattleMenuProcess* const process = GetProcess()) process->BattleCommandKeep();
    SetNextStatus(Status::SetNext);
}

void BattleCommandMenu_V2::PressDefense() {
    if (currentStatus != Status::WaitCommand) return;
    LockInputForTapCommandButton();
    v2CommandAnimeType = V2AnimType::Normal;
    if (BattleMenuProcess* const process = GetProcess()) process->BattleCommandDefence();
    SetNextStatus(Status::SetNext);
}

void BattleCommandMenu_V2::PressCharge() {
    if (currentStatus != Status::WaitCommand) return;
    LockInputForTapCommandButton();
    v2CommandAnimeType = V2AnimType::Normal;
    if (BattleMenuProcess* const process = GetProcess()) process->BattleCommandStore();
    SetNextStatus(Status::SetNext);
}

void BattleCommandMenu_V2::PressAttack() {
    BattleMenuProcess* const process = GetProcess();
    if (currentStatus != Status::WaitCommand || !process) return;
    // Type, flag and status are set before the process is called, so that a callback arriving
    // during the call already finds them right.
    v2CommandAnimeType = V2AnimType::ForAttack;
    IsActionSetting = true;
    SetCancelAreaActive(false);
    SetNextStatus(Status::Attack);
    BattleCommandMenuAttackRoutine* const routine = attackRoutine.get();
    process->BattleCommandAttack(
        {routine, &BattleCommandMenuAttackRoutine::AttackActionMoveWindow},
        {this, &BattleCommandMenu_V2::WhenEndSetAction},
        IsThereLaterActor()
            ? BattleMenuProcess::DecideMethod(routine, &BattleCommandMenuAttackRoutine::WhenAttackDecide)
            : BattleMenuProcess::DecideMethod(routine, &BattleCommandMenuAttackRoutine::WhenAttackDecideLastPlayer));
}

void BattleCommandMenu_V2::StartListCommand(BattleCommandMenu_V2Status next) {
    BattleMenuProcess* const process = GetProcess();
    if (currentStatus != Status::WaitCommand || !process) return;
    // Worked out here, while targetPlayerOrder still points at the member whose order is being
    // chosen.
    const bool last = !IsThereLaterActor();
    const BattleMenuProcess::EndMethod end{this, &BattleCommandMenu_V2::WhenEndSetAction};
    // A command whose list flow is not in the scene cannot be entered.
    switch (next) {
        case Status::Tool:
            if (!toolCommandMenu) return;
            break;
        case Status::Magic:
            if (!magicCommandMenu) return;
            break;
        case Status::Skill:
            if (!skillCommandMenu) return;
            break;
        case Status::Strategy:
            if (!strategyCommandMenu) return;
            break;
        default: return;
    }
    // Nothing is changed before this point, so a press that is refused above leaves the menu
    // waiting for a command.
    v2CommandAnimeType = V2AnimType::ForListSel;
    IsActionSetting = true;
    SetCancelAreaActive(false);
    SetNextStatus(next);
    switch (next) {
        case Status::Tool:
            // Tools pass no decide callback, even for the last member; the other three lists pass
            // one only when nobody later in the range can act.
            process->BattleCommandTool({toolCommandMenu.get(), &BattleCommandMenuTool::ActionMoveWindow}, end, nullptr);
            break;
        case Status::Magic: {
            BattleCommandMenuMagic* const flow = magicCommandMenu.get();
            process->BattleCommandMagic(
                {flow, &BattleCommandMenuMagic::ActionMoveWindow}, end,
                last ? BattleMenuProcess::DecideMethod(flow, &BattleCommandMenuMagic::WhenDecide) : nullptr);
            break;
        }
        case Status::Skill: {
            BattleCommandMenuSkill* const flow = skillCommandMenu.get();
            process->BattleCommandSkill(
                {flow, &BattleCommandMenuSkill::ActionMoveWindow}, end,
                last ? BattleMenuProcess::DecideMethod(flow, &BattleCommandMenuSkill::WhenDecide) : nullptr);
            break;
        }
        // Only Strategy can arrive here, since the first switch has returned for any other status.
        default: {
            BattleCommandMenuStrategy* const flow = strategyCommandMenu.get();
            process->BattleCommandStrategy(
                {flow, &BattleCommandMenuStrategy::ActionMoveWindow}, end,
                last ? BattleMenuProcess::DecideMethod(flow, &BattleCommandMenuStrategy::WhenDecide) : nullptr);
            break;
        }
    }
}

void BattleCommandMenu_V2::PressTool() { StartListCommand(Status::Tool); }
void BattleCommandMenu_V2::PressMagic() { StartListCommand(Status::Magic); }
void BattleCommandMenu_V2::PressSkill() { StartListCommand(Status::Skill); }
void BattleCommandMenu_V2::PressStrategy() { StartListCommand(Status::Strategy); }

void BattleCommandMenu_V2::BackButton() {
    Debug::Log("BackButton: {0}", static_cast<int>(currentStatus));
    // Shows the plain back button for now. The paths that return to command entry bring the
    // back-and-close button in again, the attack branch below and WindowOpen for an earlier
    // member.
    SetCancelAreaActive(false);
    switch (currentStatus) {
        case Status::WaitCommand: {
            // Puts back the mark of this member's stored order before leaving, since it was
            // cleared when the member came up.
            RestoreAttackHistory(targetPlayerOrder);
            // Skips members who cannot act: from order 2 with order 1 unable to act, back leads to
            // order 0. It never goes below the first order of the range.
            int earlier = targetPlayerOrder - 1;
            while (earlier >= beginPlayerOrder && !BattleGUIMain::CanAction(earlier)) --earlier;
            if (earlier >= beginPlayerOrder) {
                targetPlayerOrder = earlier;
                if (monsterSelectWindow) monsterSelectWindow->ClearHistory(targetPlayerOrder);
                SetNextStatus(Status::WindowClose);
            } else {
                // Back past the first member: what was entered so far stands.
                EndRange();
            }
            break;
        }
        case Status::Attack:
            // Backing out of target selection stays with the same member; only the choice in
            // progress is given up.
            RestoreAttackHistory(targetPlayerOrder);
            if (BattleMenuProcess* const process = GetProcess()) process->BackBattleCommandAttack();
            SetCancelAreaActive(true);
            SetNextStatus(Status::WaitCommand);
            break;
        case Status::Defence:
        case Status::Tool:
        case Status::Magic:
        case Status::Strategy:
        case Status::Skill:
            // The open list's flow takes the back key.
            Debug::Assert(false, "BackButton in a list command");
            break;
        default: break;
    }
}

void BattleCommandMenu_V2::CloseButton() {
    if (currentStatus != Status::WaitCommand) return;
    Debug::Log("Cancel: WaitCommand Press!");
    // Unlike the back button, this leaves the whole range at once. The orders entered so far are
    // still taken over, since EndRange copies them.
    RestoreAttackHistory(targetPlayerOrder);
    EndRange();
}

void BattleCommandMenu_V2::BringInBack(int /*type*/) {
    // Goes straight to WaitCommand without passing through Begin, so the windows are not created
    // or slid in again.
    if (BattleMenuProcess* const process = GetProcess()) process->WhenBringInBack();
    SetNextStatus(Status::WaitCommand);
}

void BattleCommandMenu_V2::WhenFinishSetTitleBar() {
    // Called by message once the buttons have slid out, so the title label comes on only after
    // they are gone.
    if (IsUp(screenTitleWindow.get())) screenTitleWindow->EnableBattleCommandLabel(true);
}

void BattleCommandMenu_V2::SetCancelAreaActive(bool active) {
    // The two buttons stand in for each other: active slides the back-and-close button in and the
    // plain back button out, and inactive does the reverse. Hiding both takes separate calls, as
    // at the end of EndProcess.
    Slide(backButtonWindow.get(), !active);
    Slide(backCloseButtonWindow.get(), active);
}

void BattleCommandMenu_V2::MoveWindowCommonForProcess(bool forward) {
    if (windowControl) {
        // Forward means entering a list: the buttons go out, the title follows when they are done,
        // the list comes in and the plain back button is shown. Going back reverses this, and the
        // title is switched off at once without waiting for the slide.
        if (forward) {
            windowControl->MoveDelayPlayWindow(false, &object(), "WhenFinishSetTitleBar");
        } else {
            windowControl->MoveDelayPlayWindow(true);
            if (IsUp(screenTitleWindow.get())) screenTitleWindow->EnableBattleCommandLabel(false);
        }
    }
    if (IsUp(listAndCharWindow.get())) listAndCharWindow->MoveWindow(forward);
    SetCancelAreaActive(!forward);
}

void BattleCommandMenu_V2::StartMonsterSelect() {
    if (windowControl) windowControl->MoveDelayPlayWindow(false);
}

void BattleCommandMenu_V2::EndMonsterSelect(bool decide) {
    if (monsterSelectWindow) monsterSelectWindow->EndMonsterSelect(targetPlayerOrder, decide);
}

void BattleCommandMenu_V2::ClearAttackHistory() {
    if (!monsterSelectWindow) return;
    // Called without an order, this clears the history as a whole, while the calls that pass an
    // order concern one member.
    monsterSelectWindow->ClearHistory();
    monsterSelectWindow->DeactiveAllHistories();
}

void BattleCommandMenu_V2::RestoreAttackHistory(int order) {
    const BattleMenuProcess* const process = GetProcess();
    if (!monsterSelectWindow || !process || !BattleGUIMain::CanAction(order)) return;
    const BattlePlayerCommand& record = process->GetValidPlayerMovesInputing(order);
    // A member with no order entered yet has nothing to put back.
    if (!record.isSetted) return;
    if (record.command == BattleCommand::Guard || record.command == BattleCommand::Store ||
        record.command == BattleCommand::Strategy)
        return;
    // Only monster groups 2 to 5 and the value -1 go on to the monster window. A tool or spell
    // aimed at another group, such as the party's own, leaves no mark there.
    if (!IsMonsterGroup(record.targetGroupId) && record.targetGroupId != -1) return;
    monsterSelectWindow->SetHistory(order, record.targetGroupId, record.targetGroupListId);
}

void BattleCommandMenu_V2::PlayerCommandSelectEnd() {
    BattleMenuProcess* const process = GetProcess();
    if (!process) return;
    // Copied before the texts are refreshed. The loop covers the present party, not just the range
    // of this menu, so members outside it are brought up to date as well.
    process->CopyInputingToDecide();
    const int members = GUIUtility::GetCurrentPartyPlayerNum();
    for (int order = 0; order < members; ++order) process->SetPlayerActionText(order);
}

void BattleCommandMenu_V2::EndProcess() {
    CharacterTabWindow* const tab = TopMenuCharacterTab();
    if (tab) tab->ResetCharacterTabDefaultColor();
    const Link<BattleTopMenu_V2> top = BattleTopMenu_V2::Get();
    // The top menu is told either way: by message after the buttons have slid out, or directly
    // when there is no window to slide.
    if (IsUp(windowControl.get())) {
        windowControl->MoveDelayPlayWindow(false, top ? &top->object() : nullptr, "EndPlayerBattleCommand");
    } else if (top) {
        top->EndPlayerBattleCommand();
    }
    SetCancelAreaActive(false);
    // The default colours were restored above; input and the tab itself are switched off here, so
    // no member stays selected.
    if (tab) {
        tab->InputEnabled(false);
        tab->DisableCharacterTab();
    }
    if (BattleMenuProcess* const process = GetProcess()) process->CallEndDelegate();
    // SetCancelAreaActive has just asked for the plain back button to come in, so both buttons are
    // sent out explicitly and neither is left on screen.
    Slide(backButtonWindow.get(), false);
    Slide(backCloseButtonWindow.get(), false);
}

bool BattleCommandMenu_V2::IsThereBackOrBackClose() const {
    for (GUIDelayWindow* const window : {static_cast<GUIDelayWindow*>(backButtonWindow.get()),
                                         static_cast<GUIDelayWindow*>(backCloseButtonWindow.get())})
        if (IsUp(window) && window->windowPrefabTag && !window->windowPrefabTag->tweenList.empty() &&
            window->GetMoveWindowFactor() >= 1.0f)
            return true;
    return false;
}

void BattleCommandMenu_V2::LockInputForTapCommandButton() {
    Debug::Assert(!_lockInputForTapCommandButton, "PressCommand is locked already");
    // One flag stands for one lock under this keyword. A second request adds none, so a single
    // unlock is always enough.
    if (_lockInputForTapCommandButton) return;
    engine::UICamera::LockInput(LOCK_INPUT_FOR_TAP_COMMAND_BUTTON_KEYWORD);
    _lockInputForTapCommandButton = true;
}

void BattleCommandMenu_V2::UnlockInputForTapCommandButton() {
    // Clears the flag and tells whether it was set, so callers can unlock without knowing if a
    // lock is held, and no lock is released twice.
    if (!std::exchange(_lockInputForTapCommandButton, false)) return;
    engine::UICamera::UnlockInput(LOCK_INPUT_FOR_TAP_COMMAND_BUTTON_KEYWORD);
}

void BattleCommandMenu_V2::OnDestroyInner() {
    // The lock is held by UICamera, not by this object, so it would outlast the menu and keep
    // input blocked if the menu were destroyed while holding it.
    UnlockInputForTapCommandButton();
    if (UIDebug::IsMeasuresMemoryLeak()) {
        windowControl = nullptr;
        backButtonWindow = nullptr;
        backCloseButtonWindow = nullptr;
        monsterSelectWindow = nullptr;
        listAndCharWindow = nullptr;
        screenTitleWindow = nullptr;
    }
    StateBattleFlowBase::OnDestroyInner();
}

}  // namespace kx
