/*
 * Runs the church screen as a state machine: UpdateStatus handles one status a frame, and most
 * stages pass through an Init, a Command and a Term step. The top menu, prayer and treatment
 * controllers each return None while they go on, or the status to enter next, which waits in
 * nextNextStatus until the Term step has put the windows away. On-screen buttons and the device's
 * back key both write pressCmnBtn, which lasts until the end of the next UpdateStatus. The windows
 * are loaded and created before the greeting, and the ways out meet in Close, Destroy and Term,
 * which give back what Init and OnStart took.
 */
#include "facility/church_ui.hpp"

#include "app/app.hpp"
#include "app/field/kx_main.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "engine/ui/ui_camera.hpp"
#include "facility/church_ctrl_pray.hpp"
#include "facility/church_ctrl_treat.hpp"
#include "facility/church_pray_window.hpp"
#include "facility/church_windows.hpp"
#include "facility/delay_window_set.hpp"
#include "facility/facility_windows.hpp"
#include "menu/field/field_character_tab.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "save/save_common_process.hpp"
#include "save/save_data_accessor.hpp"
#include "sound/stream/snd_strm.hpp"
#include "ui/framework/captured_bg_ux.hpp"
#include "ui/framework/ui_button_invoke.hpp"
#include "ui/framework/ux_ui_panel_manager.hpp"
#include "ui/framework/widget_fades.hpp"
#include "ui/message/message_window_utility.hpp"
#include "ui/message/talk_msg_manager.hpp"

namespace kx {
namespace {

using Status = eChurchUIStatus;
using Style = MessageWindow::Style;
using Result = MessageWindowUtility::InputResult;
using Hide = FieldGUIManager::HideRequestPatturn;
using TopPressed = ChurchTopMenuWindow::TopMenuPressBtnc;

// The greeting step compares the time band with this; any other band gets the night greeting.
constexpr int kDaytimeBand = 0;
/// The environment sound's fall each frame of the fade to the title.
constexpr float kEnvVolumeStep = 0.025f;

// A missing window counts as standing still, so it cannot hold up Status::Destroy.
bool Moving(const auto& window) { return window && window->IsMove(); }

// Points one button of a window at a method of the target, found by its name. A window without a
// prefab tag, or an index with no button, is passed over silently, so this has to run after the
// windows have been created.
void BindButton(GUIWindow* window, int index, engine::Component* target, std::string_view method) {
    if (!window || !window->windowPrefabTag) return;
    const auto& buttons = window->windowPrefabTag->setInvokeList;
    if (engine::HasIndex(buttons, index) && buttons[index])
        UIButtonInvoke::SetInvokeParameter(buttons[index].get(), target, method, 0.0f);
}

// Only a created window with its prefab tag is moved. Status::Close depends on this, because it
// can be reached after a failed creation.
void Slide(GUIDelayWindow* window, bool in) {
    if (window && window->IsCreateWindow && window->windowPrefabTag) window->MoveWindow(in);
}

}  // namespace

// The top menu's step.

ChurchCtrlTopMenu::ChurchCtrlTopMenu(ChurchUI& church, ChurchTopMenuWindow* topMenu,
                                     FieldCloseButtonWindow* /*closeBtn*/)
    : pChurchUI(&church), pTopMenuWindow(topMenu) {}

// The close button is asked first, so it wins over a service chosen in the same frame. The result
// is not entered at once: UpdateStatus keeps it in nextNextStatus, and TermTopMenu goes there
// after shutting the menu.
eChurchUIStatus ChurchCtrlTopMenu::UpdateCommand() {
    if (pChurchUI->GetPressCmnBtn() == ChurchUI::PressCmnBtn::Close) return Status::InitLeaveChurchMessage;
    switch (pTopMenuWindow ? pTopMenuWindow->PressBtn() : TopPressed::None) {
        case TopPressed::Pray: return Status::InitPray;
        case TopPressed::Poison: return Status::InitTreatPoison;
        case TopPressed::Death: return Status::InitTreatDeath;
        case TopPressed::Curse: return Status::InitTreatCurse;
        case TopPressed::None: break;
    }
    // None leaves the screen in CommandTopMenu, and the question is put again next frame.
    return Status::None;
}

// The screen.

void ChurchUI::Describe(engine::Class<ChurchUI>& c) {
    c.Base<StateFlowBase>();
    c.Field("topMenuWindow", &ChurchUI::topMenuWindow);
    c.Field("topExpWindow", &ChurchUI::topExpWindow);
    c.Field("moneyWindow", &ChurchUI::moneyWindow);
    c.Field("titleWindow", &ChurchUI::titleWindow);
    c.Field("prayWindow", &ChurchUI::prayWindow);
    c.Field("treatWindow", &ChurchUI::treatWindow);
    // BindButton passes PressBackBtn and PressCloseBtn as strings in the Create step, so a rename
    // has to be made in both places.
    c.Operation("PressBackBtn", &ChurchUI::PressBackBtn);
    c.Operation("PressCloseBtn", &ChurchUI::PressCloseBtn);
    c.Operation("OnClickPhysicalBackButton", &ChurchUI::OnClickPhysicalBackButton);
}

// Defined here and not in the header because the unique_ptr members hold controllers that the
// header only forward-declares; destroying them needs the full types.
ChurchUI::ChurchUI() = default;
ChurchUI::~ChurchUI() = default;

// The check keeps msgPriestID on one of the blocks 1000, 1100, 1200 and 1300. A start value of 4
// or -1 ends up at 1100.
int ChurchUI::PriestTypeOf(int startValue) {
    return startValue >= 0 && startValue < kPriestTypes ? startValue : kDefaultPriest;
}

// The controllers receive plain pointers, the priest type and the message base by value, so the
// buttons and both numbers must be settled before they are built. Without a character tab the two
// borrowed buttons stay null.
void ChurchUI::OnCreate() {
    InitInstance(this);
    if (const auto tab = FieldCharacterTab::Get()) {
        ctrlCharTab = tab;
        closeBtn = tab->closeBtn;
        backCloseBtn = tab->backCloseBtn;
    }
    priestType = PriestTypeOf(kx_menu::GetCmdArgInfo().initvol[0]);
    // Priest 2 gives 1000 + 100 * 2 = 1200, so his daytime greeting is message 1201.
    msgPriestID = MSG_ID_BASE + MSG_ID_PRIEST_BASE * priestType;
    ctrlTopMenu = std::make_unique<ChurchCtrlTopMenu>(*this, topMenuWindow.get(), closeBtn.get());
    ctrlPray = std::make_unique<ChurchCtrlPray>(*this, prayWindow.get(), titleWindow.get(), backCloseBtn.get(),
                                                priestType, msgPriestID, &colorChanger);
    ctrlTreat = std::make_unique<ChurchCtrlTreat>(*this, treatWindow.get(), topExpWindow.get(), titleWindow.get(),
                                                  moneyWindow.get(), backCloseBtn.get(), priestType, msgPriestID,
                                                  &colorChanger);
}

// TalkMsgManager::Init is answered by Exit in Status::Close, and PushInterface by PopInterface in
// Status::Term.
void ChurchUI::OnStart() {
    TalkMsgManager::Init(TalkMsgManager::PlaceID::Church);
    currentStatus = Status::Init;
    sceneEnvVol = 0.0f;
    updateStatus = true;
    engine::UICamera::PushInterface(this);
}

// The device's back key is turned into the press the current step understands: Close in the top
// menu, which leaves the church, and Back in prayer and the treatments. In every other status it
// is ignored, so it cannot skip a message or a fade. Prayer's controller is also told directly,
// before the press is recorded.
void ChurchUI::OnClickPhysicalBackButton() {
    switch (currentStatus) {
        case Status::CommandTopMenu: pressCmnBtn = PressCmnBtn::Close; break;
        case Status::CommandPray:
            ctrlPray->OnClickPhysicalBackButton();
            pressCmnBtn = PressCmnBtn::Back;
            break;
        case Status::CommandTreatDeath:
        case Status::CommandTreatPoison:
        case Status::CommandTreatCurse: pressCmnBtn = PressCmnBtn::Back; break;
        default: break;
    }
}

// charTabFlg pairs each BeginNoBtn with one End and CallQuit. It is set even when there is no tab,
// so the result tells of the flag and not of the tab itself.
bool ChurchUI::OpenCharTab() {
    if (charTabFlg) return false;
    if (ctrlCharTab) ctrlCharTab->BeginNoBtn();
    charTabFlg = true;
    return true;
}

// A second call does nothing, which Status::Close relies on when BrightenScreenHideUI or the start
// of a service has already shut the tab.
bool ChurchUI::CloseCharTab() {
    if (!charTabFlg) return false;
    if (ctrlCharTab) {
        ctrlCharTab->End();
        ctrlCharTab->CallQuit();
    }
    charTabFlg = false;
    return true;
}

// Used before the farewell and with the end-of-adventure message. The treatments' list and the
// close button are not handled here; Status::Close puts both away.
void ChurchUI::BrightenScreenHideUI() {
    colorChanger.ChangeBrightnessAutoSearch(1.0f, false);
    if (prayWindow) prayWindow->Close(ChurchPrayWindow::PRAY_SPECIAL_OPEN_CLOSE);
    if (titleWindow) titleWindow->Close();
    if (moneyWindow) moneyWindow->Close();
    if (topMenuWindow) {
        topMenuWindow->SetPressBtn(TopPressed::None);
        topMenuWindow->Close();
    }
    if (topExpWindow) topExpWindow->Close();
    Slide(backCloseBtn.get(), false);
    CloseCharTab();
}

// The offset is added to the priest's block: priest 2 with kLeave gives 1200 + 3 = 1203.
void ChurchUI::OpenMessage(int offset) {
    // Each of these lines waits for a tap, and shows the page mark for it.
    MessageWindowUtility::Open(msgPriestID + offset, Style::MessageClick, MessageWindow::Position::Upper, true, true);
}

// Polled once a frame by the Command steps. Only a tap reported as Result::Window moves the talk
// on.
bool ChurchUI::MessageTapped() const { return MessageWindowUtility::GetInputResult() == Result::Window; }

// Asks the church's own six windows. The two buttons borrowed from the field menu are not waited
// for.
bool ChurchUI::AnyWindowMoving() const {
    return Moving(prayWindow) || Moving(titleWindow) || Moving(moneyWindow) || Moving(topExpWindow) ||
           Moving(treatWindow) || Moving(topMenuWindow);
}

// For each button true slides it in and false slides it out: the top menu asks for (true, false),
// Status::Close for (false, false).
void ChurchUI::SlideButtons(bool close, bool backClose) {
    Slide(closeBtn.get(), close);
    Slide(backCloseBtn.get(), backClose);
}

// While the controller returns None the Command step repeats. Any other status is stored, and the
// Term step enters it through endTreat.
void ChurchUI::StepTreat(Status command, Status term) {
    (void)command;
    nextNextStatus = ctrlTreat->Update();
    if (nextNextStatus != Status::None) Go(term);
}

// Go only names the next status; the change is left to the single ChangeNextStatus call at the
// end, so a case must still break after Go. nextNextStatus is different: it carries a controller's
// answer across the Term step in between, and must not be overwritten there.
void ChurchUI::UpdateStatus() {
    using Kind = ChurchTreatWindow::eTreatKind;
    // The set is built anew for each call, so Load, CreateWhenLoaded and FinishCreated work on the
    // same eight windows, and nothing is kept in the set between frames.
    const auto windows = [&] {
        return DelayWindowSet{topMenuWindow.get(), topExpWindow.get(), moneyWindow.get(),  titleWindow.get(),
                              prayWindow.get(),    treatWindow.get(),  backCloseBtn.get(), closeBtn.get()};
    };
    // The common start of the three treatments. The title window is still open from the top menu,
    // so Open only changes its text, and CloseCharTab answers the OpenCharTab of InitTopMenu.
    const auto beginTreat = [&](int title, Kind kind, Status command) {
        if (titleWindow) titleWindow->Open(title);
        if (kind != Kind::Poison) Slide(backCloseBtn.get(), true);
        CloseCharTab();
        ctrlTreat->Init(kind);
        Go(command);
    };
    // Term answers the Init made in beginTreat and comes before the move to the status that
    // StepTreat stored.
    const auto endTreat = [&] {
        Slide(backCloseBtn.get(), false);
        if (treatWindow) {
            treatWindow->SetPressBtn(ChurchTreatWindow::TreatPressBtn::None);
            treatWindow->Close();
        }
        ctrlTreat->Term();
        Go(nextNextStatus);
    };
    switch (currentStatus) {
        case Status::Init:
            // Hiding the field's interface, the captured background and the field panel begin here
            // and are undone in Status::Term.
            if (const auto hub = FieldGUIManager::Get()) hub->HideRequest(Hide::HideAll);
            if (App::captureUx) App::captureUx->Enable();
            // The borrowed buttons stand on the field menu's panel, which is off while the menu is shut.
            if (const auto panels = FieldUIPanelManager::Get())
                panels->EnableFieldPanel(FieldUIPanelManager::FieldPanelIndex::Panel_BackClose, true);
            Go(Status::Load);
            break;
        case Status::Load:
            windows().Load();
            Go(Status::Create);
            break;
        case Status::Create: {
            // There are three outcomes: no value means loading is still going on and the step
            // repeats next frame, false means creation failed, and true lets the screen go on. A
            // failure goes through Close so that what Init switched on is still given back.
            const std::optional<bool> made = windows().CreateWhenLoaded();
            if (!made) break;
            if (!*made) {
                Go(Status::Close);
                break;
            }
            // These buttons belong to the field menu, so their presses are pointed at this screen.
            // It waits until now because BindButton needs the prefab tags.
            BindButton(backCloseBtn.get(), FieldBackCloseButtonWindow::INVOKEINF_BACK, this, "PressBackBtn");
            BindButton(backCloseBtn.get(), FieldBackCloseButtonWindow::INVOKEINF_CLOSE, this, "PressCloseBtn");
            BindButton(closeBtn.get(), FieldCloseButtonWindow::INVOKEINF_CLOSE, this, "PressCloseBtn");
            Go(Status::InitPreMessage);
            break;
        }
        case Status::InitPreMessage:
            // Band 0 picks offset 1 and any other band offset 4, so priest 1 greets with 1101 by
            // day and 1104 otherwise.
            OpenMessage(mloop::GetMainScene().GetNowTimeBand() == kDaytimeBand ? kGreetingDay : kGreetingNight);
            Go(Status::CommandPreMessage);
            break;
        case Status::CommandPreMessage:
            if (MessageTapped()) Go(Status::TermPreMessage);
            break;
        case Status::TermPreMessage: Go(Status::InitTopMenu); break;
        case Status::InitTopMenu:
            OpenCharTab();
            if (topMenuWindow) {
                topMenuWindow->SetPressBtn(TopPressed::None);
                topMenuWindow->Open();
            }
            if (topExpWindow) topExpWindow->Open();
            if (moneyWindow) moneyWindow->Open();
            // The title's Open takes a message number, not a tween index. It writes the text even
            // if the window is already open, so a service's title is replaced on a return to this
            // menu.
            if (titleWindow) titleWindow->Open(MSG_ID_TITLE);
            if (prayWindow) prayWindow->Close(ChurchPrayWindow::PRAY_SPECIAL_OPEN_CLOSE);
            if (treatWindow) {
                treatWindow->SetPressBtn(ChurchTreatWindow::TreatPressBtn::None);
                treatWindow->Close();
            }
            SlideButtons(true, false);
            // This must follow topExpWindow->Open: SetText writes nothing while the panel's
            // openFlg is false.
            if (topExpWindow) {
                topExpWindow->SetTextMessage();
                topExpWindow->SetFontColor();
            }
            Go(Status::CommandTopMenu);
            break;
        case Status::CommandTopMenu:
            // The answer must outlive this frame, since TermTopMenu is the step that uses it.
            nextNextStatus = ctrlTopMenu->UpdateCommand();
            if (nextNextStatus != Status::None) Go(Status::TermTopMenu);
            break;
        case Status::TermTopMenu:
            Slide(closeBtn.get(), false);
            if (topMenuWindow) {
                topMenuWindow->SetPressBtn(TopPressed::None);
                topMenuWindow->Close();
            }
            Go(nextNextStatus);
            break;
        case Status::InitPray:
            if (prayWindow) prayWindow->Close(ChurchPrayWindow::PRAY_SPECIAL_OPEN_CLOSE);
            // Subtitles run from 65000: prayer 65000, death 65001, poison 65002, curse 65003.
            if (titleWindow) titleWindow->Open(MSG_ID_SUB_TITLE_BASE);
            Slide(backCloseBtn.get(), false);
            // Prayer puts the experience panel away; beginTreat leaves it open, and ctrlTreat
            // holds a pointer to it.
            if (topExpWindow) topExpWindow->Close();
            if (topMenuWindow) {
                topMenuWindow->SetPressBtn(TopPressed::None);
                topMenuWindow->Close();
            }
            CloseCharTab();
            ctrlPray->Init();
            Go(Status::CommandPray);
            break;
        case Status::CommandPray:
            // As with the treatments, None means prayer is still going on.
            nextNextStatus = ctrlPray->Update();
            if (nextNextStatus != Status::None) Go(Status::TermPray);
            break;
        case Status::TermPray:
            Slide(backCloseBtn.get(), false);
            if (prayWindow) prayWindow->Close(ChurchPrayWindow::PRAY_SPECIAL_OPEN_CLOSE);
            Go(nextNextStatus);
            break;
        case Status::InitTreatDeath:
            beginTreat(MSG_ID_SUB_TITLE_BASE + 1, Kind::Death, Status::CommandTreatDeath);
            break;
        case Status::InitTreatPoison:
            beginTreat(MSG_ID_SUB_TITLE_BASE + 2, Kind::Poison, Status::CommandTreatPoison);
            break;
        case Status::InitTreatCurse:
            beginTreat(MSG_ID_SUB_TITLE_BASE + 3, Kind::Curse, Status::CommandTreatCurse);
            break;
        case Status::CommandTreatDeath: StepTreat(currentStatus, Status::TermTreatDeath); break;
        case Status::CommandTreatPoison: StepTreat(currentStatus, Status::TermTreatPoison); break;
        case Status::CommandTreatCurse: StepTreat(currentStatus, Status::TermTreatCurse); break;
        case Status::TermTreatDeath:
        case Status::TermTreatPoison:
        case Status::TermTreatCurse: endTreat(); break;
        // Within this switch the way in is Go(nextNextStatus), with a status returned by a
        // controller. This talk ends in Close and does not come back to the top menu.
        case Status::InitRetLoadMessage:
            OpenMessage(kRetLoad);
            Go(Status::CommandRetLoadMessage);
            break;
        case Status::CommandRetLoadMessage:
            if (MessageTapped()) Go(Status::TermRetLoadMessage);
            break;
        case Status::TermRetLoadMessage:
            if (MessageTapped()) Go(Status::InitRetAnnihilationMessage);
            break;
        case Status::InitRetAnnihilationMessage:
            OpenMessage(kRetAnnihilation);
            Go(Status::CommandRetAnnihilationMessage);
            break;
        case Status::CommandRetAnnihilationMessage:
            if (MessageTapped()) Go(Status::TermRetAnnihilationMessage);
            break;
        case Status::TermRetAnnihilationMessage: Go(Status::Close); break;
        // Reached from the top menu's close button by way of TermTopMenu. The windows are sent
        // away first, and the farewell is then shown alone.
        case Status::InitLeaveChurchMessage:
            BrightenScreenHideUI();
            OpenMessage(kLeave);
            Go(Status::CommandLeaveChurchMessage);
            break;
        case Status::CommandLeaveChurchMessage:
            if (MessageTapped()) Go(Status::TermLeaveChurchMessage);
            break;
        case Status::TermLeaveChurchMessage: Go(Status::Close); break;
        case Status::InitExitMessage:
            OpenMessage(kEndAdventure);
            BrightenScreenHideUI();
            Go(Status::CommandExitMessage);
            break;
        case Status::CommandExitMessage:
            if (MessageTapped()) Go(Status::TermExitMessage);
            break;
        case Status::TermExitMessage: Go(Status::InitToTitle); break;
        case Status::InitToTitle:
            // The environment sound is lowered by frames while the picture and the music follow
            // BLACK_FADE_TIME. From 1.0 in steps of 0.025 it takes about 40 frames to fall silent.
            sceneEnvVol = 1.0f;
            FadeBrightness::Start(BLACK_FADE_START, BLACK_FADE_END, BLACK_FADE_TIME, false);
            snd_strm::VolFadeOut(mloop::GetMainScene(), BLACK_FADE_TIME);
            Go(Status::CommandToTitle);
            break;
        case Status::CommandToTitle:
            FadeBrightness::Update();
            // The floor of 0 matters because the picture's fade can outlast the sound's, and the
            // subtraction goes on until it ends.
            sceneEnvVol = std::max(sceneEnvVol - kEnvVolumeStep, 0.0f);
            mloop::GetMainScene().SetEnvBGMVol(sceneEnvVol);
            // The return to the title waits for the fade to end, and the Go after it makes sure it
            // is asked for only once.
            if (FadeBrightness::IsFading()) break;
            SaveCommonProcess::ReturnTitleScene();
            Go(Status::TermToTitle);
            break;
        // The delete names the auto slot alone, and comes after the return to the title has been
        // requested.
        case Status::TermToTitle:
            // Ending the adventure gives up the journey saved on the road.
            SaveDataAccessor::ForNormal::delete_(eSaveCommonProcess::AutoSlot);
            Go(Status::InitReturnTitleMessage);
            break;
        case Status::InitReturnTitleMessage:
            MessageWindowUtility::Revert(&colorChanger);
            Go(Status::CommandReturnTitleMessage);
            break;
        case Status::CommandReturnTitleMessage:
            // The same call shows the message and polls it: it runs each frame until it gives
            // true. Priest 2 speaks message 1200 + 81 = 1281.
            if (!MessageWindowUtility::MessageBox(msgPriestID + kAfterReturnTitle, false, Style::MessageClick,
                                                  Style::None, MessageWindow::Position::Upper, true, true, true))
                break;
            mloop::GetMainScene().FadeOut(0, 0.0f, 0.0f, 0.0f, true);
            Go(Status::TermReturnTitleMessage);
            break;
        case Status::TermReturnTitleMessage:
            // Takes back the fade started in InitToTitle before the common way out.
            FadeBrightness::Revert();
            Go(Status::Close);
            break;
        // The common way out, also after a failed creation, so it cannot assume that a window
        // exists, was created or is open. ChurchDelayWindow::Close does nothing to a window that
        // is already shut.
        case Status::Close:
            SlideButtons(false, false);
            if (treatWindow) {
                treatWindow->SetPressBtn(ChurchTreatWindow::TreatPressBtn::None);
                treatWindow->Close();
            }
            if (prayWindow) prayWindow->Close(ChurchPrayWindow::PRAY_SPECIAL_OPEN_CLOSE);
            if (titleWindow) titleWindow->Close();
            if (moneyWindow) moneyWindow->Close();
            if (topExpWindow) topExpWindow->Close();
            if (topMenuWindow) {
                topMenuWindow->SetPressBtn(TopPressed::None);
                topMenuWindow->Close();
            }
            CloseCharTab();
            MessageWindowUtility::Close(true);
            TalkMsgManager::Exit();
            Go(Status::Destroy);
            break;
        case Status::Destroy:
            // The windows are kept until their closing slides are over. One with no tween to play
            // clears its moveFlg at once, so it does not block this wait.
            if (AnyWindowMoving()) break;
            windows().FinishCreated();
            Go(Status::Term);
            break;
        case Status::Term:
            // Gives back what Init and OnStart took, stops the updates, and asks for the object's
            // destruction last.
            facility_windows::RestoreField();
            if (App::captureUx) App::captureUx->Disable();
            if (const auto panels = FieldUIPanelManager::Get())
                panels->EnableFieldPanel(FieldUIPanelManager::FieldPanelIndex::Panel_BackClose, false);
            engine::UICamera::PopInterface(this);
            updateStatus = false;
            object().Destroy();
            break;
        case Status::None: break;
    }
    // Cleared after the switch, so that this frame's step can still read a press made since the
    // last one. A press that the step had no use for is dropped here and does not carry over to
    // the next step.
    pressCmnBtn = PressCmnBtn::None;
    ChangeNextStatus();
}

}  // namespace kx
