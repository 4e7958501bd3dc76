/*
 * Runs the battle's top menu as a state machine and drives the window it shows. Init waits for the
 * windows to load and builds them, Begin slides them in, and WaitCommand holds until a button's
 * Press method picks the next status, with the decision kept in the BattleMenuProcess. Changing a
 * member's action hands over to the command menu, and EndPlayerBattleCommand leads back to
 * WaitCommand. The other choices run on to End with IsDecideCommand set, which DecideMenu
 * requires. Run and Threaten also wait for isEndPlayMove, so that the panels are gone first.
 */
#include "battle/ui/battle_top_menu.hpp"

#include "app/field/kx_main_save.hpp"
#include "arena/btl_monsterteam.hpp"
#include "battle/core/battle_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/ui/battle_command_menu.hpp"
#include "battle/ui/battle_gui_main.hpp"
#include "battle/ui/battle_gui_menu.hpp"
#include "battle/ui/battle_menu_process.hpp"
#include "battle/ui/battle_monster_name.hpp"
#include "battle/ui/monster_team_window.hpp"
#include "engine/core/clock.hpp"
#include "engine/scene/class.hpp"
#include "engine/ui/tweens.hpp"
#include "menu/field/field_character_tab.hpp"
#include "save/kx_save_data.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/tween_players.hpp"
#include "ui/framework/ui_button_invoke.hpp"

namespace kx {
namespace {

using Status = BattleTopMenu_V2Status;
using Window = BattleTopMenu_V2_Window;

void PlayTween(engine::UITweener* tween, bool forward) {
    if (tween) tween->Play(forward);
}

bool IsArenaBattle() { return kx_battle::btlMainInfo().btl_mode == KX_BATTLE_MODE::ARENAROAD; }

/// The window is of no use: there is none, it names no template, or its template could not be read (which was
/// reported).
bool IsAbsent(const GUIDelayWindow* window) {
    // A failed load counts as absent although the window object exists. Waits that skip absent
    // windows therefore go on without it instead of holding the menu for ever.
    return !window || window->IsLoadFailed() ||
           (window->GetRealWindowPrefabFilename().empty() && !window->windowPrefab);
}

// Asks for more than a present window: it must have been built and its instance must exist, since
// the slides act on that instance.
bool IsUp(const GUIDelayWindow* window) { return window && window->IsCreateWindow && window->windowInstance; }

void CreateWhenLoaded(GUIDelayWindow* window) {
    // The tests make repeated calls harmless: nothing happens before the load ends, after it
    // failed, or once the window is built.
    if (window && !window->IsCreateWindow && window->IsLoaded() && !window->IsLoadFailed()) window->CreateStart();
}

BattleMenuProcess* Process() { return BattleGUIMenu::Process(); }

void SlideOutMonsterNames() { BattleMonsterName::MoveWindow(false); }

}  // namespace

// ---- The window ----

void BattleTopMenu_V2_Window::Describe(engine::Class<BattleTopMenu_V2_Window>& c) { c.Base<GUIDelayWindow>(); }

std::string_view BattleTopMenu_V2_Window::GetCharacterSymbolSpriteName(int order) {
    // An order outside the party becomes -1, which fails the index test below like an unknown
    // character id, so both give an empty name.
    const int charaId = GUIUtility::IsPlayerIndex(order) ? kx_main::SaveData().UserData.GetPartyOrder(order) : -1;
    return engine::HasIndex(symbolName, charaId) ? symbolName[static_cast<size_t>(charaId)] : std::string_view();
}

void BattleTopMenu_V2_Window::PostCreate() {
    PrefabTag* const tag = windowPrefabTag.get();
    if (!tag) return;
    const int members = GUIUtility::GetCurrentPartyPlayerNum();
    const Link<BattleTopMenu_V2> menu = BattleTopMenu_V2::Get();
    colorChangerForCantAction.assign(kMembers, ColorChanger());
    for (int order = 0; order < kMembers; ++order) {
        const Link<PrefabChildTag> child = engine::EntryOr(tag->prefabChildList, ChildBlowBtn1 + order);
        if (!child) continue;
        actionButtonCollider[order] = child->object().Get<engine::BoxCollider>();
        // An absent member's panel is switched off before characterChild is filled, and
        // SetDispByCanAction leaves at once for an order without one. In a party of 3 that is
        // order 3.
        if (order >= members) {
            child->object().set_active(false);
            continue;
        }
        characterChild[order] = child;
        actionText[order] = engine::EntryOr(child->textList, ActionLabel);
        symbolSprite[order] = engine::EntryOr(child->spriteList, SymbolSprite);
        UIButtonInvoke::SetInvokeParameter(engine::EntryOr(child->setInvokeList, BtnInvoke).get(), menu.get(),
                                           invokeMethodList[static_cast<size_t>(order)], 0.0f);
        if (symbolSprite[order]) symbolSprite[order]->spriteName = std::string(GetCharacterSymbolSpriteName(order));
    }
    if (const Link<UIButtonInvoke> run = engine::EntryOr(tag->setInvokeList, Invoke_RunAway)) {
        m_runButton = &run->object();
        m_colliderRunButton = run->object().Get<engine::BoxCollider>();
    }
    if (const Link<UIButtonInvoke> threaten = engine::EntryOr(tag->setInvokeList, Invoke_Surprise)) {
        m_surpriseButton = &threaten->object();
        m_colliderSurpriseButton = threaten->object().Get<engine::BoxCollider>();
    }
    // The help line sits where the marker for this many members is.
    const Link<engine::UILabel> help = engine::EntryOr(tag->textList, Text_Desc);
    // The markers stand in a row, one for each party size: 1 member takes Pos_DescLabel01 itself,
    // 4 members take the third after it.
    const Link<engine::Object> marker = engine::EntryOr(tag->positionList, Pos_DescLabel01 - 1 + members);
    if (help && marker) help->object().set_position(marker->position());
    for (int player = 0; player < DelayPlayNum; ++player) {
        delayPlayer[player] = engine::EntryOr(tag->tweenSpecialPlayList, TopInDelayPlay + player).As<TweenDelayPlay>();
        if (!delayPlayer[player]) continue;
        // Switches off the slides of absent members in both players, the one for coming in and the
        // one for going out. With 3 members only entry 3 is disabled. MoveOutWindowDelay relies on
        // this flag when it looks for the slide that ends last.
        auto& entries = delayPlayer[player]->delayPlayTweenList;
        for (int order = members; order < kMembers; ++order)
            if (engine::HasIndex(entries, order)) entries[static_cast<size_t>(order)].enable = false;
    }
    panelChild = engine::EntryOr(tag->prefabChildList, ChildPanelMove);
    if (panelChild) {
        panelMoveTween = engine::EntryOr(panelChild->tweenList, MoveTween);
        charcterTabLink = engine::EntryOr(panelChild->positionList, PosCharTab);
    }
}

void BattleTopMenu_V2_Window::Dispose() {
    // Lets go of the parts that PostCreate gathered from the built window, before the base
    // disposes of the window itself. PostCreate gathers them anew for the next build.
    characterChild = {};
    actionText = {};
    symbolSprite = {};
    delayPlayer = {};
    panelChild = nullptr;
    panelMoveTween = nullptr;
    colorChangerForCantAction.clear();
    actionButtonCollider = {};
    charcterTabLink = nullptr;
    m_runButton = m_surpriseButton = nullptr;
    m_colliderRunButton = m_colliderSurpriseButton = nullptr;
    GUIDelayWindow::Dispose();
}

void BattleTopMenu_V2_Window::ChangeLabelRunButton(bool escape) {
    // The one button has two uses: true labels it for the party's escape, false for sending the
    // monster team back. The caption has to agree with the branch PressRun takes, so BeginStep
    // sets it whenever it slides the button in.
    if (windowPrefabTag)
        SetLabelText(engine::EntryOr(windowPrefabTag->textList, Text_RunAway).get(),
                     escape ? kRunCaption : kTeamBackCaption);
}

void BattleTopMenu_V2_Window::MoveRunWindow(bool forward) {
    if (windowPrefabTag) PlayTween(engine::EntryOr(windowPrefabTag->tweenList, RunBtnTween).get(), forward);
}

void BattleTopMenu_V2_Window::MoveSurpriseWindow(bool forward) {
    if (windowPrefabTag) PlayTween(engine::EntryOr(windowPrefabTag->tweenList, SurpriseBtnTween).get(), forward);
}

void BattleTopMenu_V2_Window::DispHelpMessage(bool forward) {
    if (windowPrefabTag) PlayTween(engine::EntryOr(windowPrefabTag->tweenList, ExLabelTween).get(), forward);
}

void BattleTopMenu_V2_Window::MoveCharacterTab(bool forward) { PlayTween(panelMoveTween.get(), forward); }

void BattleTopMenu_V2_Window::MoveWindowDelay(bool forward) {
    // The fight button comes with the panels but stands in the column of the run and threaten buttons, whose slides
    // start in this frame: it starts with them, or it would rise late behind them.
    if (windowPrefabTag)
        if (const Link<UIButtonInvoke> fight = engine::EntryOr(windowPrefabTag->setInvokeList, Invoke_Btn061))
            if (const auto slide = fight->object().Get<engine::TweenPosition>()) slide->Play(forward);
    // Player 0 brings the panels in, while player 1 takes them out in MoveOutWindowDelay and
    // leaves lastDir0 alone. BeginStep and WaitingTopMenu1 both ask for forward, so the second of
    // them meets an unchanged lastDir0 and depends on the reset below to play at all.
    TweenDelayPlay* const player = delayPlayer[0].get();
    if (!player) return;
    // The same way twice: it has finished that way, so it is made to play again.
    if (forward == lastDir0) player->ResetTweenFinish();
    forward ? player->PlayForward() : player->PlayReverse();
    lastDir0 = forward;
}

void BattleTopMenu_V2_Window::MoveOutWindowDelay(engine::Object* receiver, std::string_view method) {
    // Slides the panels out on player 1 and sends the method to the receiver when the last slide
    // ends. With no player, or no entry that plays, the report goes out before this call returns,
    // so a caller must have its own state ready first. A null receiver asks for no report.
    TweenDelayPlay* const player = delayPlayer[1].get();
    if (!player) {
        // Without the slide there is nothing to wait for.
        if (receiver && !method.empty()) receiver->Send(std::string(method));
        return;
    }
    // The report rides on the slide that ends last among those that play: the entries of absent members are switched
    // off, and with no delay above 0 the player names no last one, so its own choice could wait for ever.
    engine::UITweener* last = nullptr;
    float lastEnd = 0.0f;
    for (const TweenDelayPlay::TweenList& entry : player->delayPlayTweenList) {
        if (!entry.enable || !entry.tween) continue;
        // The end counts the entry's delay, the tween's own delay and its duration. Entries of
        // 0.25 + 0 + 0.25 and 0 + 0 + 0.5 both end at 0.5, and the later one in the list is then
        // taken.
        const float end = entry.delay + entry.tween->delay + entry.tween->duration;
        if (!last || end >= lastEnd) last = entry.tween.get(), lastEnd = end;
    }
    // This player runs forward on each call, so what the previous run left behind is reset before
    // it starts again.
    player->ResetTweenFinish();
    player->ResetTweenPlay();
    player->PlayForward(TweenDelayPlay::DelayIndex::Max, nullptr, {}, true);
    if (!last) {
        if (receiver && !method.empty()) receiver->Send(std::string(method));
        return;
    }
    GUIWindow::SetTweenFinished(last, receiver, method);
}

void BattleTopMenu_V2_Window::SetButtonEnabled(engine::Object* button, engine::BoxCollider* collider,
                                               ColorChanger& changer, bool enable) {
    // Look and touch change together, so a dimmed button takes no press. The changer has to be the
    // button's own, since Revert relies on what that changer noted when it darkened these widgets.
    if (button) {
        const auto widgets = button->GetAllInTree<engine::UIWidget>();
        enable ? changer.Revert(widgets)
               : changer.ChangeBrightness(widgets, ColorChangerSettings::DEFAULT_DARKNESS_RATE(), false);
    }
    if (collider) collider->set_enabled(enable);
}

void BattleTopMenu_V2_Window::SetDispByCanAction(int order) {
    if (!GUIUtility::IsPlayerIndex(order) || !characterChild[order]) return;
    const bool can = BattleGUIMain::CanAction(order);
    ColorChanger& changer = colorChangerForCantAction[static_cast<size_t>(order)];
    std::vector<Link<engine::UIWidget>> widgets = characterChild[order]->object().GetAllInTree<engine::UIWidget>();
    // The symbol keeps its colours.
    std::erase_if(widgets, [&](const Link<engine::UIWidget>& w) { return w.get() == symbolSprite[order].get(); });
    if (!can && actionText[order]) {
        // The green of an order changed in the round the member fell in is no order of this round: every member who
        // cannot act shows his last order dimmed from white alike, and gets it back white once he can act again.
        actionText[order]->color = engine::kWhite;
        // The label and the colour noted in the changer are both set to white before the dimming
        // below. With the label alone, the later Revert could bring the old green back.
        changer.RewriteRegisteredWidgetColor(actionText[order].get(), engine::kWhite);
    }
    can ? changer.Revert(widgets)
        : changer.ChangeBrightness(widgets, ColorChangerSettings::DEFAULT_DARKNESS_RATE(), false);
    // With the collider off, a member who cannot act takes no press, so his panel does not open
    // the command menu.
    if (actionButtonCollider[order]) actionButtonCollider[order]->set_enabled(can);
}

void BattleTopMenu_V2_Window::UpdateDisp() {
    // Refreshes the members present, then the two shared buttons. One member able to act is enough
    // to keep run and threaten lit: with only order 2 of 3 able, both stay on, and with nobody
    // able, both go dark. The fight button is not touched here, so a round can still be started
    // when nobody can act.
    const int members = GUIUtility::GetCurrentPartyPlayerNum();
    bool anyone = false;
    for (int order = 0; order < members && order < kMembers; ++order) {
        SetDispByCanAction(order);
        anyone = anyone || BattleGUIMain::CanAction(order);
    }
    SetEnableRunButton(anyone);
    SetEnableSurpriseButton(anyone);
}

void BattleTopMenu_V2_Window::SetEnableRunButton(bool enable) {
    SetButtonEnabled(m_runButton.get(), m_colliderRunButton.get(), m_colorChangerRunButton, enable);
}

void BattleTopMenu_V2_Window::SetEnableSurpriseButton(bool enable) {
    SetButtonEnabled(m_surpriseButton.get(), m_colliderSurpriseButton.get(), m_colorChangerSurpriseButton, enable);
}

// ---- The flow ----

void BattleTopMenu_V2::Describe(engine::Class<BattleTopMenu_V2>& c) {
    c.Base<StateBattleFlowBase>();
    c.Field("windowControl", &BattleTopMenu_V2::windowControl);
    c.Field("characterTabStatus", &BattleTopMenu_V2::characterTabStatus);
    c.Field("characterTab", &BattleTopMenu_V2::characterTab);
    c.Field("battleLoadWindow", &BattleTopMenu_V2::battleLoadWindow);
    // Operations are called by name. MoveOutWindowDelay, for one, is handed the text
    // "FinishPlayMove" and sends it to this object, so a name changed here must change in the same
    // way wherever it is passed as text.
    c.Operation("PressStartBattle", &BattleTopMenu_V2::PressStartBattle);
    c.Operation("PressRun", &BattleTopMenu_V2::PressRun);
    c.Operation("PressThreaten", &BattleTopMenu_V2::PressThreaten);
    c.Operation("PressStartMonsterTeamBattle", &BattleTopMenu_V2::PressStartMonsterTeamBattle);
    c.Operation("PressChangeActionP1", &BattleTopMenu_V2::PressChangeActionP1);
    c.Operation("PressChangeActionP2", &BattleTopMenu_V2::PressChangeActionP2);
    c.Operation("PressChangeActionP3", &BattleTopMenu_V2::PressChangeActionP3);
    c.Operation("PressChangeActionP4", &BattleTopMenu_V2::PressChangeActionP4);
    c.Operation("EndPlayerBattleCommand", &BattleTopMenu_V2::EndPlayerBattleCommand);
    c.Operation("FinishPlayMove", &BattleTopMenu_V2::FinishPlayMove);
    c.Operation("MoveWindowAndDestroyFinish", &BattleTopMenu_V2::MoveWindowAndDestroyFinish);
}

void BattleTopMenu_V2::OnCreate() {
    InitInstance(this);
    currentStatus = Status::None;
}

void BattleTopMenu_V2::StartMenu() {
    // The flow is registered with the host before it begins, so the host already has the back,
    // close and bring-back handlers when the first status runs. Without a host the menu still
    // begins.
    if (const Link<BattleGUIMenu> host = BattleGUIMenu::Get())
        host->SetStateFlow(object().name, this, {this, &BattleTopMenu_V2::BackButton},
                           {this, &BattleTopMenu_V2::CloseButton}, {this, &BattleTopMenu_V2::BringInBack});
    Begin();
}

void BattleTopMenu_V2::Begin() {
    // Asks for the three windows that the party's menu needs. The monster team's window is left
    // out because it serves only a team fight: PreLoad, PressStartBattle or BeginStep loads it
    // when one is at hand.
    StateBattleFlowBase::Begin();
    for (GUIDelayWindow* const window :
         {static_cast<GUIDelayWindow*>(windowControl.get()), static_cast<GUIDelayWindow*>(characterTabStatus.get()),
          static_cast<GUIDelayWindow*>(characterTab.get())})
        if (window) window->Load();
    StartStatusFromInit();
    EnableUIPanel(true);
}

void BattleTopMenu_V2::End() { StateBattleFlowBase::End(); }

void BattleTopMenu_V2::PreLoad() {
    if (windowControl) windowControl->Load();
    if (characterTabStatus) characterTabStatus->Load();
    if (characterTab) characterTab->Load();
    if (battleLoadWindow && IsArenaBattle()) battleLoadWindow->Load();
    if (const auto menu = BattleCommandMenu_V2::Get()) menu->PreLoad();
}

void BattleTopMenu_V2::UnloadForPreLoad() {
    if (windowControl) windowControl->Unload();
    if (characterTabStatus) characterTabStatus->Unload();
    if (characterTab) characterTab->Unload();
    // Unloaded in any battle mode, unlike the arena-only load in PreLoad, since a team called in
    // another battle may have loaded it too.
    if (battleLoadWindow) battleLoadWindow->Unload();
    if (const auto menu = BattleCommandMenu_V2::Get()) menu->UnloadForPreLoad();
}

BattleMenu BattleTopMenu_V2::DecideMenu() const {
    // The answer counts only once a decision was made for this round. Without a process it reads
    // as Battle, the same choice that DecideWithoutScreen makes.
    Debug::Assert(IsDecideCommand);
    const BattleMenuProcess* const process = Process();
    return process ? process->GetPartyMoves() : BattleMenu::Battle;
}

// Counts the members behind that order: in a party of 4, order 1 has 4 - 1 - 1 = 2 behind it, and
// the last member has 0.
int BattleTopMenu_V2::BackwardCharacterCount(int order) { return GUIUtility::GetCurrentPartyPlayerNum() - order - 1; }

bool BattleTopMenu_V2::WindowsReady() const {
    for (const GUIDelayWindow* const window : {static_cast<const GUIDelayWindow*>(windowControl.get()),
                                               static_cast<const GUIDelayWindow*>(characterTabStatus.get()),
                                               static_cast<const GUIDelayWindow*>(characterTab.get())})
        if (!IsAbsent(window) && !window->IsLoaded()) return false;
    return true;
}

void BattleTopMenu_V2::DecideWithoutScreen() {
    // The members fight by their tactics and what they were given, rather than wait for a screen that will not come.
    if (BattleMenuProcess* const process = Process()) {
        // Records the same choice as PressStartBattle and in the same order: the open moves are
        // filled in before the commands are committed. There is no window to slide, so the flow
        // goes straight to End.
        process->SetPartyMoves(BattleMenu::Battle);
        process->FillNoInputMoves();
        process->CommitPrevCommandData();
    }
    IsDecideCommand = true;
    SetNextStatus(Status::End);
}

void BattleTopMenu_V2::InitStep() {
    // Runs again on each update until the windows that can load have done so. Only windowControl
    // is indispensable; the status and the tabs may be absent, and the menu goes on without them.
    if (!WindowsReady()) return;
    if (IsAbsent(windowControl.get())) return DecideWithoutScreen();
    CreateWhenLoaded(windowControl.get());
    CreateWhenLoaded(characterTabStatus.get());
    // The condition of CreateWhenLoaded is repeated here because the steps inside belong to the
    // one update that builds the tabs. In later rounds IsCreateWindow is already true, so the tabs
    // are not attached a second time.
    if (characterTab && !characterTab->IsCreateWindow && characterTab->IsLoaded() && !characterTab->IsLoadFailed()) {
        characterTab->CreateStart();
        // The tabs ride on the panel, which slides them in and out; they rest where their own slide puts them.
        if (engine::Object* const parent = windowControl->CharacterTabLink(); parent && characterTab->windowInstance) {
            characterTab->windowInstance->SetParent(parent);
            if (characterTab->windowPrefabTag && !characterTab->windowPrefabTag->tweenList.empty())
                characterTab->MoveWindowImmediate(true);
        }
    }
    if (characterTabStatus) characterTabStatus->UpdateDisp();
    // Cleared at the start of the round, or the last round's decision would pass for this one's.
    IsDecideCommand = false;
    SetNextStatus(Status::Begin);
}

void BattleTopMenu_V2::BeginStep() {
    // Brings in either the monster team's window or the party's panels. While a window is not
    // ready the step returns and the status stays Begin, so the next update tries again; no slide
    // has started by then, so none is played twice.
    BattleMenuProcess* const process = Process();
    if (btl_monsterteam::IsMonsterTeamEnable()) {
        if (!battleLoadWindow || battleLoadWindow->IsLoadFailed()) {
            // Without the team's window its start button cannot be pressed: the team fights as it is.
            if (process) process->SetPartyMoves(BattleMenu::Battle);
            IsDecideCommand = true;
            return SetNextStatus(Status::End);
        }
        // A team called during the battle may find its window not yet loaded. The load is asked
        // for here, and the build then follows in this update or a later one.
        if (!battleLoadWindow->IsCreateWindow) {
            battleLoadWindow->Load();
            CreateWhenLoaded(battleLoadWindow.get());
            if (!battleLoadWindow->IsCreateWindow) return;
        }
        battleLoadWindow->UpdateWindow();
        battleLoadWindow->MoveAll(true);
        // Outside the arena the run button comes in too, captioned for the team's return. In the
        // arena it stays away, and PressRun and PressStartMonsterTeamBattle skip its slide by the
        // same test.
        if (!IsArenaBattle()) {
            windowControl->ChangeLabelRunButton(false);
            windowControl->MoveRunWindow(true);
        }
    } else {
        // An absent status or tab window counts as up, otherwise a failed load would hold the menu
        // in Begin. The main window has no such way round, since InitStep has already turned aside
        // when it is absent.
        const bool statusUp = IsAbsent(characterTabStatus.get()) || IsUp(characterTabStatus.get());
        const bool tabUp = IsAbsent(characterTab.get()) || IsUp(characterTab.get());
        if (!IsUp(windowControl.get()) || !statusUp || !tabUp) return;
        if (process) {
            const auto& labels = windowControl->ActionTexts();
            process->SetActionTextUILabel(Link<GUIWindow>(windowControl.get(), windowControl->lifeline()),
                                          std::vector<Link<engine::UILabel>>(labels.begin(), labels.end()));
        }
        windowControl->ChangeLabelRunButton(true);
        windowControl->MoveWindowDelay(true);
        windowControl->MoveRunWindow(true);
        windowControl->MoveSurpriseWindow(true);
        windowControl->UpdateDisp();
        if (IsUp(characterTabStatus.get())) characterTabStatus->MoveWindow(true);
        windowControl->MoveCharacterTab(true);
        if (IsUp(characterTab.get())) {
            const int members = GUIUtility::GetCurrentPartyPlayerNum();
            for (int order = 0; order < members; ++order) characterTab->UpdateLvHpMp(order);
        }
        if (const auto menu = BattleCommandMenu_V2::Get())
            for (int order = 0; order < BattleTopMenu_V2_Window::kMembers; ++order) menu->RestoreAttackHistory(order);
    }
    InitMonsterNameWindow();
    // No slide out is pending at the start of the input, so Run and Threaten have nothing left
    // over to wait for.
    isEndPlayMove = true;
    SetNextStatus(Status::WaitCommand);
}

void BattleTopMenu_V2::UpdateStatus() {
    switch (currentStatus) {
        case Status::Init: InitStep(); break;
        case Status::Begin: BeginStep(); break;
        case Status::WaitCommand:
            // Asks for the help line once the player has waited waitingTime without choosing.
            // While it shows, showMessage stops the request from being repeated, and a monster
            // team's fight gets no help line.
            if (!btl_monsterteam::IsMonsterTeamEnable() && !showMessage &&
                engine::clock::RealTime() - startWaiting >= waitingTime)
                reqShow = RequestShow::On;
            break;
        // The way back from the command menu: the panels slide in again, and the next status puts
        // one more update between this and WaitCommand, which is when presses count again.
        case Status::WaitingTopMenu1:
            isEndPlayMove = false;
            if (windowControl) {
                windowControl->MoveWindowDelay(true);
                windowControl->MoveRunWindow(true);
                windowControl->MoveSurpriseWindow(true);
                // The command menu took the members' levels, HP and MP away as it closed: the round's screen shows
                // them until the round's input ends.
                windowControl->MoveCharacterTab(true);
            }
            SetNextStatus(Status::WaitingTopMenu2);
            break;
        case Status::WaitingTopMenu2: SetNextStatus(Status::WaitCommand); break;
        case Status::WaitingStartBattle: SetNextStatus(Status::InBattle); break;
        // Does not wait for isEndPlayMove: PressStartBattle clears it and asks for no report from
        // its slide, so a wait here would not end.
        case Status::InBattle:
            SlideOutMonsterNames();
            IsDecideCommand = true;
            SetNextStatus(Status::End);
            break;
        case Status::WaitingStartRun: SetNextStatus(Status::Run); break;
        case Status::WaitingStartThreaten: SetNextStatus(Status::Threaten); break;
        case Status::Run:
        case Status::Threaten:
            // Holds the decision back until the panels have slid out, which the slide reports
            // through FinishPlayMove.
            if (!isEndPlayMove) break;
            SlideOutMonsterNames();
            if (const auto menu = BattleCommandMenu_V2::Get()) menu->ClearAttackHistory();
            IsDecideCommand = true;
            SetNextStatus(Status::End);
            break;
        case Status::Finish: SetNextStatus(Status::Exit); break;
        case Status::Exit:
            if (!isRunFinishDelegate) RunFinishDelegate();
            break;
        default: break;
    }
    // Must come before ChangeNextStatus: the help line compares the status being left with the one
    // about to start, and after the change that pair is gone.
    UpdateHelpMessage();
    ChangeNextStatus();
}

void BattleTopMenu_V2::UpdateHelpMessage() {
    // Entering WaitCommand restarts the waiting time and hides the line; leaving it hides the line
    // as well. Both replace a request to show it made earlier in the same update. With a
    // waitingTime of 5, a wait begun at 12 shows the line at 17, and a press at 15 means it does
    // not appear.
    if (nextStatus == Status::WaitCommand) {
        startWaiting = engine::clock::RealTime();
        reqShow = RequestShow::Off;
    } else if (nextStatus != noneStatus && currentStatus == Status::WaitCommand) {
        reqShow = RequestShow::Off;
    }
    if (reqShow == RequestShow::None) return;
    const bool show = reqShow == RequestShow::On;
    if (windowControl && IsUp(windowControl.get())) windowControl->DispHelpMessage(show);
    showMessage = show;
    reqShow = RequestShow::None;
}

// ---- The buttons ----

void BattleTopMenu_V2::SlideOutForEnd() {
    // Takes out what MoveOutWindowDelay does not move. PressChangeActionCommon does without this
    // method, since the status and the character tab stay in sight while the command menu is open.
    if (!windowControl) return;
    windowControl->MoveRunWindow(false);
    windowControl->MoveSurpriseWindow(false);
    if (IsUp(characterTabStatus.get())) characterTabStatus->MoveWindow(false);
    windowControl->MoveCharacterTab(false);
}

void BattleTopMenu_V2::PressStartBattle() {
    // Presses count only in WaitCommand, so a tap while the panels slide or the command menu is
    // open is dropped. The other Press methods begin with the same test.
    if (currentStatus != Status::WaitCommand) return;
    BattleMenuProcess* const process = Process();
    if (!process) return;
    process->SetPartyMoves(BattleMenu::Battle);
    // When this round calls the monster team, its window starts loading now, which shortens or
    // spares the wait in the next BeginStep.
    if (process->CheckCallMonsterTeam() && battleLoadWindow) battleLoadWindow->Load();
    process->FillNoInputMoves();
    process->CommitPrevCommandData();
    isEndPlayMove = false;
    if (windowControl) windowControl->MoveOutWindowDelay(nullptr, {});
    SlideOutForEnd();
    if (const auto menu = BattleCommandMenu_V2::Get()) menu->ClearAttackHistory();
    SetNextStatus(Status::WaitingStartBattle);
}

void BattleTopMenu_V2::PressRun() {
    if (currentStatus != Status::WaitCommand) return;
    BattleMenuProcess* const process = Process();
    if (!process) return;
    // One button serves two fights. With a team the choice is TeamBack and goes the way of a
    // started battle, which waits for no slide. For the party it is Escape, and Run then waits for
    // the panels. Neither commits the commands as PressStartBattle does.
    if (btl_monsterteam::IsMonsterTeamEnable()) {
        process->SetPartyMoves(BattleMenu::TeamBack);
        if (battleLoadWindow) battleLoadWindow->MoveAll(false);
        if (!IsArenaBattle() && windowControl) windowControl->MoveRunWindow(false);
        SetNextStatus(Status::WaitingStartBattle);
    } else {
        process->SetPartyMoves(BattleMenu::Escape);
        // Cleared before the slide starts, because MoveOutWindowDelay may send FinishPlayMove
        // before it returns. Cleared afterwards, that report would be lost and Run would not end.
        isEndPlayMove = false;
        if (windowControl) windowControl->MoveOutWindowDelay(&object(), "FinishPlayMove");
        SlideOutForEnd();
        SetNextStatus(Status::WaitingStartRun);
    }
    process->FillNoInputMoves();
}

void BattleTopMenu_V2::PressThreaten() {
    if (currentStatus != Status::WaitCommand) return;
    BattleMenuProcess* const process = Process();
    if (!process) return;
    process->SetPartyMoves(BattleMenu::Threaten);
    process->FillNoInputMoves();
    isEndPlayMove = false;
    if (windowControl) windowControl->MoveOutWindowDelay(&object(), "FinishPlayMove");
    SlideOutForEnd();
    SetNextStatus(Status::WaitingStartThreaten);
}

void BattleTopMenu_V2::PressStartMonsterTeamBattle() {
    if (currentStatus != Status::WaitCommand) return;
    // Only the party's choice is recorded. No open moves are filled in and no commands committed
    // here, as the party's members are not asked for orders in a team fight.
    if (BattleMenuProcess* const process = Process()) process->SetPartyMoves(BattleMenu::Battle);
    if (battleLoadWindow) battleLoadWindow->MoveAll(false);
    if (!IsArenaBattle() && windowControl) windowControl->MoveRunWindow(false);
    SetNextStatus(Status::WaitingStartBattle);
}

void BattleTopMenu_V2::PressChangeActionCommon(int order) {
    if (currentStatus != Status::WaitCommand) return;
    const auto menu = BattleCommandMenu_V2::Get();
    if (!menu) return;
    beginPlayer = order;
    // The command menu covers the chosen member and those after him: in a party of 4, order 1
    // gives beginPlayer 1 and playerNum 3. The range is handed over before StartMenu, so the menu
    // opens on the right member.
    playerNum = GUIUtility::GetCurrentPartyPlayerNum() - order;
    isEndPlayMove = false;
    if (windowControl) {
        windowControl->MoveOutWindowDelay(&object(), "FinishPlayMove");
        windowControl->MoveRunWindow(false);
        windowControl->MoveSurpriseWindow(false);
    }
    menu->SetPlayerIndex(beginPlayer, playerNum);
    menu->StartMenu();
    SetNextStatus(Status::BattleCommandMenu);
}

void BattleTopMenu_V2::EndPlayerBattleCommand() {
    Debug::Log("End! Battle Command!");
    // The tab is sent out here and brought back in by WaitingTopMenu1. UpdateStatus does nothing
    // in BattleCommandMenu, so without this call the flow would stay there.
    if (windowControl) windowControl->MoveCharacterTab(false);
    SetNextStatus(Status::WaitingTopMenu1);
}

void BattleTopMenu_V2::InitMonsterNameWindow() {
    // The names are set before the slide, so the window comes in showing the groups that live in
    // this round.
    BattleMonsterName::SetWindowMonsterName();
    BattleMonsterName::MoveWindow(true);
}

void BattleTopMenu_V2::OnDestroyInner() {
    // The links are dropped by hand only while memory is being measured, so that they keep nothing
    // in the count.
    if (UIDebug::IsMeasuresMemoryLeak()) {
        windowControl = nullptr;
        characterTabStatus = nullptr;
        characterTab = nullptr;
        battleLoadWindow = nullptr;
    }
    StateBattleFlowBase::OnDestroyInner();
}

}  // namespace kx
