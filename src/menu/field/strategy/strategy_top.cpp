/*
 * Runs the hub page of the field menu as a small status machine. StartMenu picks the buttons and
 * the layout and loads the window; UpdateStatus creates it once loaded, and BeginProc binds the
 * buttons and lets input through. The page then waits in WaitCommand, where a Press method may
 * hand control to another screen, and BringInBack returns the page to that status. The button
 * choice is kept in useButtonNum and addButton, so it has to be made before BeginProc reads them.
 */
#include "menu/field/strategy/strategy_top.hpp"

#include "alchemy/field_alchemy_pot.hpp"
#include "arena/team_organization.hpp"
#include "arena/user_monsteam.hpp"
#include "menu/field/equip/strategy_equip.hpp"
#include "menu/field/equip/strategy_hp_full.hpp"
#include "menu/field/field_suspend.hpp"
#include "menu/field/field_top_menu.hpp"
#include "menu/field/setting_virtual_pad.hpp"
#include "menu/field/strategy/menu_parts.hpp"
#include "menu/field/strategy/strategy_change.hpp"
#include "menu/field/strategy/strategy_rearrangement.hpp"
#include "menu/field/strategy_skill_divide_up.hpp"
#include "menu/legacy/normal_cmd.hpp"
#include "record/field_record_of_battle.hpp"
#include "save/savedata.hpp"
#include "ui/framework/tween_players.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

using Status = StrategyTopStatus;
using Main = FieldMenuCommand::Main;
using namespace menu_parts;

// The screens that come back with these reset the tabs: the record of battle, the alchemy pot, the pad's settings.
constexpr bool ResetsTabs(int type) { return type == 8 || type == 10 || type == 13; }

std::vector<Link<engine::UIWidget>> SuspendButton() {
    const auto top = FieldTopMenu::Get();
    return top && top->windowControl && top->windowControl->IsCreateWindow
               ? top->windowControl->GetSuspendSaveButtonWidget()
               : std::vector<Link<engine::UIWidget>>{};
}

void SetMenuCommand(Main command) {
    if (const Link<FieldGUIMenu> menu = Host()) menu->SetMenuCommand(command);
}

}  // namespace

// The window.

void StrategyTopMenuWindow::Describe(engine::Class<StrategyTopMenuWindow>& c) {
    c.Base<GUIDelayWindow>();
    c.Field("buttonNameMsgId", &StrategyTopMenuWindow::buttonNameMsgId);
}

void StrategyTopMenuWindow::BindSlot(int slot, int entry) {
    // An index outside either list leaves the slot with the binding it already had, so a layout
    // with fewer slots is no error.
    if (!windowPrefabTag || !engine::HasIndex(windowPrefabTag->setInvokeList, slot) ||
        !engine::HasIndex(invokeInf, entry))
        return;
    SetInvokeButton(windowPrefabTag->setInvokeList[static_cast<size_t>(slot)].get(),
                    invokeInf[static_cast<size_t>(entry)]);
}

// Slots 0 to 4 keep their own bindings; the added ones start at NumMin. With buttonNum 7 and
// addButtons {Skill, TeamOrganization, Skill}, the loop runs twice: slot 5 gets entry 5 and
// caption 61023, slot 6 gets entry 7 and caption 61024. The third element is left over and is not
// read.
void StrategyTopMenuWindow::SetUpAddButton(int buttonNum, std::span<const Button> addButtons) {
    if (!windowPrefabTag) return;
    const int first = static_cast<int>(Button::NumMin);
    for (int i = 0; i < buttonNum - first && i < engine::Count(addButtons); ++i) {
        const int slot = first + i;
        // The enum value serves as the index into both invokeInf and buttonNameMsgId, so the order
        // of Button, of the bindings and of the captions must stay the same.
        const int button = static_cast<int>(addButtons[static_cast<size_t>(i)]);
        BindSlot(slot, button);
        if (engine::HasIndex(windowPrefabTag->textList, slot) && engine::HasIndex(buttonNameMsgId, button))
            SetLabelText(windowPrefabTag->textList[static_cast<size_t>(slot)].get(),
                         buttonNameMsgId[static_cast<size_t>(button)]);
    }
    // An even count of buttons has the layout's second arrangement.
    if (engine::HasIndex(windowPrefabTag->tweenSpecialPlayList, DelayPlay)) {
        if (TweenPlayBase* layout = windowPrefabTag->tweenSpecialPlayList[DelayPlay].get()) {
            buttonNum % 2 == 0 ? layout->PlayForwardImmediate() : layout->PlayReverseImmediate();
        }
    }
}

// Counted from the end, so it fits layouts of different lengths: with 10 slots this is slot 8,
// with 8 slots it is slot 6.
void StrategyTopMenuWindow::SetUpReturnToTitleButton(int index) {
    if (windowPrefabTag) BindSlot(engine::Count(windowPrefabTag->setInvokeList) - 2, index);
}

void StrategyTopMenuWindow::SetUpSettingButton(int index) {
    if (windowPrefabTag) BindSlot(engine::Count(windowPrefabTag->setInvokeList) - 1, index);
}

// The flow.

void StrategyTop::Describe(engine::Class<StrategyTop>& c) {
    c.Base<StateFieldFlowBase>();
    c.Field("windowControl", &StrategyTop::windowControl);
    c.Field("menuFilenameTBL", &StrategyTop::menuFilenameTBL);
    c.Operation("PressChange", &StrategyTop::PressChange);
    c.Operation("PressRearrangement", &StrategyTop::PressRearrangement);
    c.Operation("PressEquip", &StrategyTop::PressEquip);
    c.Operation("PressHPFull", &StrategyTop::PressHPFull);
    c.Operation("PressRecord", &StrategyTop::PressRecord);
    c.Operation("PressSkill", &StrategyTop::PressSkill);
    c.Operation("PressAlchemyPot", &StrategyTop::PressAlchemyPot);
    c.Operation("PressTeamOrganization", &StrategyTop::PressTeamOrganization);
    c.Operation("PressReturnToTitle", &StrategyTop::PressReturnToTitle);
    c.Operation("PressSettingVirtualPad", &StrategyTop::PressSettingVirtualPad);
}

// DecideStrategyTopMenu has to come before Begin, which starts loading the window under whatever
// file name it then holds. The choice is made again at each start, so story progress since the
// last visit shows up.
void StrategyTop::StartMenu() {
    RegisterFlow(*this, object().name);
    DecideStrategyTopMenu();
    Begin();
}

void StrategyTop::Begin() {
    StateFieldFlowBase::Begin();
    LockInputFieldFlow();
    LoadWindows(*this, {windowControl.get()});
    StartStatusFromInit();
    EnableUIPanel(true);
}

void StrategyTop::End() { StateFieldFlowBase::End(); }

bool StrategyTop::IsEnableAlchemyPot() { return savedata::CheckRenkinLevel() > 0; }

bool StrategyTop::IsEnableTeamOrganization() {
    return user_monsteam::CheckMonsterTeamProgress() == user_monsteam::MONS_STORY_PROG::TEAM1;
}

// Fills addButton from the front, so the added buttons have no gap between them. Skill alone gives
// 6 buttons and layout 0; Skill with the pot or the team gives 7 and layout 1; with both, 8 and
// layout 1. Entries past the count keep old values, which is why readers must stop at
// useButtonNum.
int StrategyTop::GetUseStrategyTopMenuIndex() {
    int added = 0;
    addButton[added++] = Button::Skill;  // whatever IsEnableSkill says
    if (IsEnableAlchemyPot()) addButton[added++] = Button::AlchemyPot;
    if (IsEnableTeamOrganization()) addButton[added++] = Button::TeamOrganization;
    useButtonNum = static_cast<int>(Button::NumMin) + added;
    return added == 1 ? 0 : 1;
}

void StrategyTop::DecideStrategyTopMenu() {
    useMenuIndex = GetUseStrategyTopMenuIndex();
    if (!windowControl) return;
    const std::string& wanted = menuFilenameTBL[static_cast<size_t>(useMenuIndex)];
    if (windowControl->windowPrefabFilename == wanted) return;
    windowControl->DestroyImmediateWindow();
    windowControl->windowPrefabFilename = wanted;
    windowControl->UpdateRealWindowPrefabFilename();
}

// The last two slots are bound again because their numbers match their entries only in a layout of
// ten slots: in one of 8 slots, slot 6 would call entry 6, the alchemy pot, instead of entry 8.
void StrategyTop::SetUpAddButton() {
    windowControl->SetUpAddButton(useButtonNum, addButton);
    windowControl->SetUpReturnToTitleButton(InvokeInfIndexReturnToTitle);
    windowControl->SetUpSettingButton(InvokeInfIndexSetting);
}

// Runs when the window exists. Captions and bindings are set before the window slides in, and
// input is unlocked near the end, undoing the lock taken in Begin.
void StrategyTop::BeginProc() {
    windowControl->Init();
    SetUpAddButton();
    windowControl->MoveWindow(true);
    TitleBar(kTitleMessage);
    UnlockInputFieldFlow();
    SetNextStatus(Status::WaitCommand);
}

void StrategyTop::SlideOut() { Slide(windowControl.get(), false); }

void StrategyTop::BackButton() {
    if (windowControl && windowControl->IsCreateWindow) windowControl->MoveWindowAndDisablePanel(false);
    if (const Link<FieldGUIMenu> menu = Host()) menu->BackStateFlow(StateMenu::BACKSTATE_CONFIRM, false);
}

// At step 0 the refusal has not been opened, so there is neither a message to close nor brightness
// to give back.
void StrategyTop::Quit() {
    // The pot's refusal still on show goes with the page, and the brightness it took is given back: nothing would
    // read its tap once the menu has closed.
    if (currentStatus == Status::InterruptAlchemy && interruptAlchemyStep > 0) {
        MessageWindowUtility::Close(false);
        MessageWindowUtility::FadeBg(true, SuspendButton());
        interruptAlchemyStep = 0;
        currentStatus = Status::WaitCommand;  // at once: a pass still in the refusal would open it again
    }
    if (windowControl && windowControl->IsCreateWindow) windowControl->MoveWindowAndDestroy();
}

void StrategyTop::CloseButton() { CallQuit(); }

// currentStatus still names the screen that a Press method started, which is how the flow to end
// is found. The type matters for the tabs alone.
void StrategyTop::BringInBack(int type) {
    if (currentStatus == Status::Skill) {
        if (const auto skill = StrategySkillDivideUp::Get()) skill->End();
    } else if (currentStatus == Status::Equip) {
        if (const auto equip = StrategyEquip::Get()) equip->End();
    } else if (currentStatus == Status::Change) {
        if (const auto change = StrategyChange::Get()) change->End();
    }
    // An empty delegate takes off the tap handler a child screen may have hung on the tabs; the
    // skill screen, for one, sets its own.
    if (FieldCharacterTabWindow* tab = TabWindow()) tab->SetTapCharacterTabDelegate({});
    Slide(windowControl.get(), true);
    if (FieldCharacterTab* tabs = Tabs()) tabs->SetOutCloseInBackClose();
    TitleBar(kTitleMessage);
    if (ResetsTabs(type)) {
        if (FieldCharacterTabWindow* tab = TabWindow()) tab->ChangeTabKind(false, false);
    }
    SetNextStatus(Status::WaitCommand);
}

// The buttons. Each acts only while the page waits for one, and a screen that is not in the interface leaves the
// press unheard, so that nothing is left without a way back.

void StrategyTop::PressChange() {
    const auto change = StrategyChange::Get();
    if (!IsWaiting() || !change) return;
    SlideOut();
    StartFlow(change.get());
    // This status does two jobs: it stops further presses through IsWaiting, and it tells
    // BringInBack which flow to end.
    SetNextStatus(Status::Change);
}

void StrategyTop::PressRearrangement() {
    const auto order = StrategyRearrangement::Get();
    if (!IsWaiting() || !order) return;
    SlideOut();
    StartFlow(order.get());
    SetNextStatus(Status::Rearrangement);
}

void StrategyTop::PressEquip() {
    const auto equip = StrategyEquip::Get();
    if (!IsWaiting() || !equip) return;
    SlideOut();
    if (FieldCharacterTab* tabs = Tabs()) tabs->SetOutCloseInBackClose();
    StartFlow(equip.get());
    SetNextStatus(Status::Equip);
}

// The page stays in view and in WaitCommand: the heal is started without a slide or a status of
// its own.
void StrategyTop::PressHPFull() {
    const auto heal = StrategyHPFull::Get();
    if (!IsWaiting() || !heal) return;
    StartFlow(heal.get());
}

void StrategyTop::PressRecord() {
    const auto record = FieldRecordOfBattle::Get();
    if (!IsWaiting() || !record) return;
    SlideOut();
    if (FieldCharacterTab* tabs = Tabs()) tabs->SetOutCloseOutBackClose();
    ShowCorner(false);
    SetMenuCommand(Main::Record);
    StartFlow(record.get());
}

void StrategyTop::PressSkill() {
    const auto skill = StrategySkillDivideUp::Get();
    if (!IsWaiting() || !skill) return;
    SlideOut();
    StartFlow(skill.get());
    SetNextStatus(Status::Skill);
}

void StrategyTop::PressAlchemyPot() {
    FieldAlchemyPot* pot = FieldAlchemyPot::Get();
    if (!IsWaiting() || !pot) return;
    // Asked before the page slides out, so a refusal is told with the buttons still in place.
    if (normal_cmd::IsDisableRenkin()) {
        interruptAlchemyStep = 0;
        SetNextStatus(Status::InterruptAlchemy);
        return;
    }
    SlideOut();
    if (FieldCharacterTab* tabs = Tabs()) tabs->SetOutCloseOutBackClose();
    ShowCorner(false);
    SetMenuCommand(Main::AlchemyPot);
    StartFlow(pot);
}

void StrategyTop::PressTeamOrganization() {
    TeamOrganization* team = TeamOrganization::Get();
    if (!IsWaiting() || !team) return;
    SlideOut();
    ShowCorner(false);
    StartFlow(team);
}

void StrategyTop::PressReturnToTitle() {
    const auto title = FieldReturnTitle::Get();
    if (!IsWaiting() || !title) return;
    StartFlow(title.get());
    SetNextStatus(Status::ReturnToTitle);
}

void StrategyTop::PressSettingVirtualPad() {
    const auto pad = SettingVirtualPad::Get();
    if (!IsWaiting() || !pad) return;
    SlideOut();
    if (FieldCharacterTab* tabs = Tabs()) tabs->SetOutCloseInBackClose();
    ShowCorner(false);
    SetMenuCommand(Main::Record);  // as the record of battle does
    StartFlow(pad.get());
    SetNextStatus(Status::SettingVirtualPad);
}

// Moves at most one step a pass. Step 0 opens the message and darkens the background, step 1 waits
// for a tap on the window, and step 2 gives back the brightness and the tab mode and returns to
// WaitCommand.
void StrategyTop::InterruptAlchemyStep() {
    switch (interruptAlchemyStep) {
        case 0: {
            MessageWindowUtility::Open(kAlchemyRefusedMessage, MessageWindowUtility::Style::MessageClick,
                                       MessageWindowUtility::Position::Upper, false, true);
            MessageWindowUtility::FadeBg(false, SuspendButton());
            if (FieldCharacterTab* tabs = Tabs()) tabs->SetOutCloseOutBackClose();
            interruptAlchemyStep = 1;
            break;
        }
        case 1:
            if (MessageWindowUtility::GetInputResult() == MessageWindowUtility::InputResult::Window)
                interruptAlchemyStep = 2;
            break;
        default:
            MessageWindowUtility::FadeBg(true, SuspendButton());
            if (FieldCharacterTab* tabs = Tabs()) tabs->SetOutCloseInBackClose();
            SetNextStatus(Status::WaitCommand);
            interruptAlchemyStep = 0;
            break;
    }
}

// Init and Begin repeat until the window is loaded and then created. A status set during a pass is
// taken up by ChangeNextStatus at its end, so its own case runs on a later pass.
void StrategyTop::UpdateStatus() {
    switch (currentStatus) {
        case Status::Init: CreateWindowsOnceLoaded({windowControl.get()}); break;
        case Status::Begin:
            if (WindowsCreated({windowControl.get()})) BeginProc();
            break;
        case Status::InterruptAlchemy: InterruptAlchemyStep(); break;
        default: UpdateFinishAndExit(); break;
    }
    ChangeNextStatus();
}

}  // namespace kx
