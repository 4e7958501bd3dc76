/*
 * Runs the strength screen as a state machine: UpdateStatus does the work of the current status,
 * and the handlers ask for the next one through SetNextStatus. Opening passes through Init and
 * Begin to Single, with the single view and the button window loaded up front. The all view is
 * loaded only when it is first asked for, by way of AllLoad, AllCreate and AllStart. Input is
 * locked in Begin and ToAll and must be unlocked on each path out of the loading that follows.
 * selectedTab carries the chosen member between the tab, the single view and the return from the
 * skill point screen.
 */
#include "menu/field/strength/field_strength.hpp"

#include "menu/field/strategy/menu_parts.hpp"
#include "menu/field/strategy_skill_divide_up.hpp"
#include "text/lang/lang_func.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/ui_radio_button.hpp"

namespace kx {
namespace {

using Status = FieldStrengthStatus;
using namespace menu_parts;

}  // namespace

void FieldStrengthButtonAll::Describe(engine::Class<FieldStrengthButtonAll>& c) {
    c.Base<GUIDelayWindow>();
    c.Operation("PressAll", &FieldStrengthButtonAll::PressAll);
}

void FieldStrengthButtonAll::PressAll() {
    // The status check sits in ToAll, so a press at any time other than Single has no effect.
    if (const auto flow = FieldStrength::Get()) flow->ToAll();
}

void FieldStrength::Describe(engine::Class<FieldStrength>& c) {
    c.Base<StateFieldFlowBase>();
    c.Field("singleCharcterWindow", &FieldStrength::singleCharcterWindow);
    c.Field("partyAllWindow", &FieldStrength::partyAllWindow);
    c.Field("buttonAllWindow", &FieldStrength::buttonAllWindow);
    c.Operation("ToAll", &FieldStrength::ToAll);
    // Operation names count from 1 and party orders from 0: PressChangePersonalToP1 calls
    // PressChangePersonalTo(0). The lambda copies i, since it is called long after the loop has
    // ended.
    for (int i = 0; i < kCharaCount; ++i)
        c.Operation("PressChangePersonalToP" + std::to_string(i + 1),
                    [i](FieldStrength& flow) { flow.PressChangePersonalTo(i); });
}

void FieldStrength::StartMenu() {
    RegisterFlow(*this, "kx::FieldStrength");
    Begin();
}

void FieldStrength::Begin() {
    StateFieldFlowBase::Begin();
    // Held until BeginProc unlocks it, so nothing is pressed while the windows are still loading.
    LockInputFieldFlow();
    const eKX_LANG_CODE lang = lang_func::GetLanguageCode();
    // The comparison with kSingleLocalised makes the swap happen once; a later opening finds the
    // name already set and keeps the window.
    if (singleCharcterWindow && (lang == LANG_USA || lang == LANG_FRA) &&
        singleCharcterWindow->windowPrefabFilename != kSingleLocalised) {
        // The window of the former layout goes first, then the name changes, then the real file
        // name is derived from it. All of this has to precede LoadWindows, which would otherwise
        // load the former layout.
        singleCharcterWindow->DestroyImmediateWindow();
        singleCharcterWindow->windowPrefabFilename = std::string(kSingleLocalised);
        singleCharcterWindow->UpdateRealWindowPrefabFilename();
    }
    LoadWindows(*this, {singleCharcterWindow.get(), buttonAllWindow.get()});
    StartStatusFromInit();
    EnableUIPanel(true);
}

void FieldStrength::End() { StateFieldFlowBase::End(); }

void FieldStrength::Quit() {
    // The all view may never have been created in this visit, so each window is checked before it
    // is moved out.
    for (GUIDelayWindow* window :
         {static_cast<GUIDelayWindow*>(singleCharcterWindow.get()), static_cast<GUIDelayWindow*>(partyAllWindow.get()),
          static_cast<GUIDelayWindow*>(buttonAllWindow.get())})
        if (window && window->IsCreateWindow) window->MoveWindowAndDestroy();
}

void FieldStrength::BringInBack(int) {
    Slide(singleCharcterWindow.get(), true);
    BackFromStrategySkillDivideUp();
}

void FieldStrength::BackFromStrategySkillDivideUp() {
    FieldCharacterTabWindow* tab = TabWindow();
    if (tab) {
        // Takes the tab back after the skill point screen: the tap delegate is set again, and the
        // tab's own index replaces the remembered one, so a member chosen there is the one shown
        // here.
        tab->InputEnabled(true);
        tab->SetTapCharacterTabDelegate({this, &FieldStrength::TapCharacterTab});
        selectedTab = tab->GetSelectedIndex();
    }
    SettingSingle();
    if (singleCharcterWindow && singleCharcterWindow->IsCreateWindow) singleCharcterWindow->ChangeList(selectedTab);
}

void FieldStrength::TapCharacterTab(UIRadioButton& button) {
    // Taps count only in the single view; during AllLoad, for example, selectedTab stays as it
    // was.
    if (currentStatus != Status::Single) return;
    selectedTab = button.Data();
    if (GUIUtility::IsPlayerIndex(selectedTab) && singleCharcterWindow) singleCharcterWindow->ChangeList(selectedTab);
}

// Arranges the windows only and leaves the status alone. Callers coming from All must also request
// Single; the return from the skill point screen need not, as the status never left it.
void FieldStrength::SettingSingle() {
    Slide(partyAllWindow.get(), false);
    Slide(singleCharcterWindow.get(), true);
    Slide(buttonAllWindow.get(), true);
    if (FieldCharacterTabWindow* tab = TabWindow()) {
        tab->InputEnabled(true);
        tab->ShowChar(true);
    }
    TitleBar(kSingleTitle);
}

void FieldStrength::ToAll() {
    if (currentStatus != Status::Single) return;
    LockInputFieldFlow();
    // From the second request on the window exists, so loading and creation are skipped.
    if (partyAllWindow && partyAllWindow->IsCreateWindow) {
        SetNextStatus(Status::AllStart);
        return;
    }
    if (partyAllWindow) {
        // Begin does not pass this window to LoadWindows, so its flow is set here, before the load
        // starts.
        partyAllWindow->stateFlowBase = this;
        partyAllWindow->Load();
    }
    // Also reached without a window: AllLoad then unlocks the input and goes back to Single.
    SetNextStatus(Status::AllLoad);
}

void FieldStrength::PressChangePersonalTo(int order) {
    if (currentStatus != Status::All) return;
    selectedTab = order;
    if (FieldCharacterTabWindow* tab = TabWindow()) {
        // Keeps the tab from reporting this selection as if the player had tapped it.
        tab->blockDelegate = true;
        tab->Selected(order);
        tab->blockDelegate = false;
    }
    SettingSingle();
    if (singleCharcterWindow) singleCharcterWindow->ChangeList(order);
    SetNextStatus(Status::Single);
}

void FieldStrength::ToStrategySkillDivideUp() {
    Slide(singleCharcterWindow.get(), false);
    Slide(buttonAllWindow.get(), false);
    Slide(partyAllWindow.get(), false);
    if (const auto skill = StrategySkillDivideUp::Get()) {
        // Set before StartFlow, so that the other flow finds the mark from its first step.
        skill->mIsFromStrength = true;
        StartFlow(skill.get());
    }
}

void FieldStrength::BackButton() {
    // Back leads from All to Single and from Single out of the screen. In the loading statuses
    // neither branch applies and the press is dropped.
    if (currentStatus == Status::All) {
        SettingSingle();
        SetNextStatus(Status::Single);
    } else if (currentStatus == Status::Single) {
        Quit();
        if (FieldCharacterTabWindow* tab = TabWindow()) {
            tab->ChangeTabKind(false, false);
            tab->ShowChar(true);
        }
        if (const Link<FieldGUIMenu> menu = Host()) menu->BackStateFlow(StateMenu::BACKSTATE_CONFIRM, false);
        SetNextStatus(Status::End);
    }
}

void FieldStrength::InitProc() {
    selectedTab = 0;
    if (FieldCharacterTabWindow* tab = TabWindow()) {
        tab->ChangeTabKind(false, true);
        tab->Selected(0);
    }
    if (FieldCharacterTab* tabs = Tabs(); tabs && tabs->partyBag && tabs->partyBag->IsCreateWindow)
        tabs->partyBag->MoveWindow(false);
    if (FieldCharacterTabWindow* tab = TabWindow()) tab->ShowChar(true);
}

void FieldStrength::BeginProc() {
    // Both windows fill their contents before they slide in.
    singleCharcterWindow->Init();
    buttonAllWindow->Init();
    if (FieldCharacterTabWindow* tab = TabWindow()) {
        tab->InputEnabled(true);
        tab->SetTapCharacterTabDelegate({this, &FieldStrength::TapCharacterTab});
    }
    TitleBar(kSingleTitle);
    singleCharcterWindow->MoveWindow(true);
    buttonAllWindow->MoveWindow(true);
    UnlockInputFieldFlow();
    SetNextStatus(Status::Single);
}

// Shared by the first visit, after AllCreate, and later ones, straight from ToAll. It releases the
// lock that ToAll took.
void FieldStrength::AllStartProc() {
    Slide(singleCharcterWindow.get(), false);
    Slide(buttonAllWindow.get(), false);
    Slide(partyAllWindow.get(), true);
    if (FieldCharacterTabWindow* tab = TabWindow()) {
        tab->InputEnabled(false);
        tab->ShowChar(false);
    }
    TitleBar(kAllTitle);
    UnlockInputFieldFlow();
    SetNextStatus(Status::All);
}

void FieldStrength::UpdateStatus() {
    switch (currentStatus) {
        case Status::Init:
            if (CreateWindowsOnceLoaded({singleCharcterWindow.get(), buttonAllWindow.get()})) InitProc();
            break;
        case Status::Begin:
            if (WindowsCreated({singleCharcterWindow.get(), buttonAllWindow.get()})) BeginProc();
            break;
        case Status::Single:
            // The window's button only raises the flag; exchange reads and clears it in one step,
            // so one press opens the skill point screen once although this runs at every update.
            if (singleCharcterWindow && std::exchange(singleCharcterWindow->mIsPressSkill, false))
                ToStrategySkillDivideUp();
            break;
        case Status::AllLoad:
            if (!partyAllWindow || partyAllWindow->IsLoadFailed()) {
                // The all view cannot be shown: the single view stays.
                UnlockInputFieldFlow();
                SetNextStatus(Status::Single);
            } else if (partyAllWindow->IsLoaded()) {
                if (!partyAllWindow->IsCreateWindow) partyAllWindow->CreateStart();
                SetNextStatus(Status::AllCreate);
            }
            break;
        case Status::AllCreate:
            if (WindowsCreated({partyAllWindow.get()})) {
                partyAllWindow->Init();
                SetNextStatus(Status::AllStart);
            }
            break;
        case Status::AllStart: AllStartProc(); break;
        // All lands here as well as the closing statuses, since the all view needs no work of its
        // own between presses.
        default: UpdateFinishAndExit(); break;
    }
    ChangeNextStatus();
}

}  // namespace kx
