/*
 * Runs the inn's top menu and its screen as a status machine stepped by UpdateStatus. An ordinary
 * visit loads the windows, greets, offers the menu, checks the purse and hands a stay or rest to
 * ctrlRest, after which the screen closes without a farewell. The wake-up mode enters the same
 * machine but leaves it at Load for the jingle, the fade-in and the thanks, with no windows
 * created. innMoneyAll is worked out once at the start and serves the greeting, the check and
 * ctrlRest alike. nxtInnStatus carries the menu's choice across TermTopMenu.
 */
#include "facility/i_inn_ui.hpp"

#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "engine/ui/ui_camera.hpp"
#include "event/scene_status.hpp"
#include "facility/delay_window_set.hpp"
#include "facility/facility_windows.hpp"
#include "facility/i_money_window.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "save/kx_save_data.hpp"
#include "save/user_param.hpp"
#include "sound/front/gui_sound.hpp"
#include "sound/stream/snd_strm.hpp"
#include "ui/framework/facility_button_windows.hpp"
#include "ui/framework/widget_fades.hpp"
#include "ui/message/message_window_utility.hpp"
#include "ui/message/talk_msg_manager.hpp"

namespace kx {
namespace {

using Style = MessageWindow::Style;
using Hide = FieldGUIManager::HideRequestPatturn;
using Pressed = iInnTopMenu::eInnPressBtn;

constexpr int kDaytimeBand = 0;
// The scene characters of the inn's room, put away for the night and shown again on waking.
constexpr int kRoomCharaFirst = 64, kRoomCharaLast = 95;

// The wake-up mode creates no windows yet still passes through InitFin and Close, so the screen
// asks this before it opens or closes a window.
bool Created(const GUIDelayWindow* window) { return window && window->IsCreateWindow && window->windowPrefabTag; }

}  // namespace

// The top menu.

void iInnTopMenu::Describe(engine::Class<iInnTopMenu>& c) {
    c.Base<ShopDelayWindow>();
    c.Operation("PressStayBtn", &iInnTopMenu::PressStayBtn);
    c.Operation("PressRestBtn", &iInnTopMenu::PressRestBtn);
}

// Forgets the last press, so that UpdateTopMenu cannot act on an old choice, and turns the rest
// button off outside the daytime band. When the base refuses to open, the buttons are left alone.
bool iInnTopMenu::Open(int timeBand) {
    pressBtn = eInnPressBtn::None;
    if (!ShopDelayWindow::Open(0)) return false;
    if (timeBand != kDaytimeBand) {
        if (const auto rest = engine::HasIndex(GetInvokeList(), RestBtn) ? GetInvoke(RestBtn) : nullptr)
            EnableObject(rest->object(), false);
    }
    return true;
}

// The press is lost here, so the screen must copy it to innMode and nxtInnStatus before it closes
// the menu.
bool iInnTopMenu::Close(int move_no) {
    pressBtn = eInnPressBtn::None;
    return ShopDelayWindow::Close(move_no);
}

void iInnTopMenu::BeforeSetLabelTextAuto() {
    if (!windowPrefabTag) return;
    const auto& labels = windowPrefabTag->textList;
    // Index and pointer are both tested, so a prefab with fewer labels keeps the ones it has.
    if (engine::HasIndex(labels, StayText) && labels[StayText]) labels[StayText]->messageId = kStayMessage;
    if (engine::HasIndex(labels, RestText) && labels[RestText]) labels[RestText]->messageId = kRestMessage;
}

// The screen.

void iInnUI::Describe(engine::Class<iInnUI>& c) {
    c.Base<StateFlowBase>();
    c.Field("topMenu", &iInnUI::topMenu);
    c.Field("closeBtn", &iInnUI::closeBtn);
    c.Field("moneyWindow", &iInnUI::moneyWindow);
    c.Operation("OnClickPhysicalBackButton", &iInnUI::OnClickPhysicalBackButton);
}

// Charges only for members with HP above zero. A party of four with one at 0 HP, at 10 gold a
// head, pays 3 * 10 = 30. Places in the order are turned into characters by GetPartyOrder before
// their HP is read.
int iInnUI::PartyPrice(int goldPerHead) {
    const CUserData& party = kx_main::SaveData().UserData;
    const int members = user_param::CheckNowPartyExistNum();
    int living = 0;
    for (int place = 0; place < members; ++place) {
        if (party.GetHpNowEasy(party.GetPartyOrder(place)) > 0) ++living;
    }
    return living * goldPerHead;
}

void iInnUI::OnClickPhysicalBackButton() { UIDebug::Log("Press Physical BackButton."); }

bool iInnUI::CanOpenQuitDialog() {
    if (closeBtn && (closeBtn->IsOpen() || closeBtn->IsMove())) return false;
    // Relies on the order of the enum: a status that should refuse the quit dialogue has to stand
    // at Close or after it.
    const bool beforeClose = static_cast<int>(currentStatus) < static_cast<int>(Status::Close);
    if (currentStatus == Status::UpdateStay || currentStatus == Status::UpdateRest)
        return ctrlRest.CanOpenQuitDialog() && beforeClose;
    return beforeClose;
}

void iInnUI::InitPhysicalButtonManager() { engine::UICamera::PushInterface(this); }
void iInnUI::TermPhysicalButtonManager() { engine::UICamera::PopInterface(this); }

void iInnUI::OnCreate() { InitInstance(this); }

void iInnUI::OnStart() {
    // The inn comes from the shared shop menu record, which has to be filled in before this screen
    // starts.
    innId = kx_shop::shop_menu_info().id;
    innData = kx_shop::GetInnData(innId);
    // A missing inn, or one whose price would pay the party, charges nothing: it only says goodbye.
    innMoneyAll = innData && innData->GetGold() >= 0 ? PartyPrice(innData->GetGold()) : 0;
    currentStatus = Status::Init;
    updateStatus = true;
    if (const auto hub = FieldGUIManager::Get()) hub->HideRequest(Hide::HideAll);
    pScene = kx_main::GetActiveScene().get();
    // Without an active scene the visit counts as daytime, which leaves the rest button usable.
    timeBand = pScene ? pScene->GetNowTimeBand() : kDaytimeBand;
    TalkMsgManager::Init(TalkMsgManager::PlaceID::Shop);
}

bool iInnUI::RunMessage(int endStyle) {
    // A line that ends waiting for a tap shows the page mark; one that stays over the menu does not.
    const auto end = static_cast<Style>(endStyle);
    return MessageWindowUtility::MessageBox(mMsgNo, false, Style::MessageClick, end, MessageWindow::Position::Upper,
                                            end == Style::None, true, true);
}

// The money window is left out on purpose of the flow: it stays up during a stay or rest, and
// InitFin closes it.
void iInnUI::CloseWindows() {
    if (Created(topMenu.get())) topMenu->Close();
    if (Created(closeBtn.get())) closeBtn->Close();
    charTab.Close();
}

void iInnUI::UpdateStatus() {
    const DelayWindowSet windows{topMenu.get(), moneyWindow.get(), closeBtn.get()};
    switch (currentStatus) {
        case Status::InitBegin:
            // The same test as in OnStart. UpdateCheckMoney speaks the goodbye and leads to Close,
            // so the menu is never offered.
            if (!innData || innData->GetGold() < 0) {
                mMsgNo = {BYE};
                Go(Status::UpdateCheckMoney);
                break;
            }
            // The greeting follows the menu record's people value, while the rest button follows
            // timeBand, taken from the scene.
            mMsgNo = kx_shop::shop_menu_info().people != kDaytimeBand ? std::vector<int>{INTRO_NIGHT1, INTRO_NIGHT2}
                                                                      : std::vector<int>{INTRO_DAY1, INTRO_DAY2};
            // Set before the box first runs, so the greeting can quote the price for the whole
            // party.
            MessageWindowUtility::SetTagValue(0, innMoneyAll);
            Go(Status::UpdateBegin);
            break;
        case Status::UpdateBegin: {
            // The box is polled first: before its first poll it still holds the answer of the box before it (the
            // door's talk), which would put the buttons up under a greeting not yet read.
            const bool ended = RunMessage(static_cast<int>(Style::Message));
            if (MessageWindowUtility::IsMessageClick(1)) {
                // The first tap holds for some frames; the purse is set up once.
                if (Created(moneyWindow.get()) && !moneyWindow->IsOpen()) moneyWindow->Open();
                if (Created(topMenu.get())) topMenu->Open(timeBand);
                charTab.Open();
            }
            if (ended) Go(Status::TermBegin);
            break;
        }
        case Status::TermBegin: Go(Status::InitTopMenu); break;
        // Opens what the greeting has not: if the box ended without the tap seen above, the purse,
        // menu and tabs come up here. An already open purse is not opened again.
        case Status::InitTopMenu:
            if (Created(moneyWindow.get())) {
                moneyWindow->SetAutoFlg(false);
                if (!moneyWindow->IsOpen()) moneyWindow->Open();
            }
            if (Created(topMenu.get())) topMenu->Open(timeBand);
            if (Created(closeBtn.get())) closeBtn->Open();
            charTab.Open();
            Go(Status::UpdateTopMenu);
            break;
        case Status::UpdateTopMenu: {
            const Pressed pressed = topMenu ? topMenu->PressBtn() : Pressed::None;
            // Closing wins over a menu button pressed in the same frame.
            if (closeBtn && closeBtn->IsPressCloseBtn()) {
                nxtInnStatus = Status::InitFin;
                finMode = eFinMode::Goodbye;
            } else if (pressed == Pressed::Stay || pressed == Pressed::Rest) {
                innMode = pressed == Pressed::Stay ? eInnMode::Stay : eInnMode::Rest;
                nxtInnStatus = Status::InitCheckMoney;
            } else {
                break;
            }
            // Held until the choice's windows have gone; closing the close button gives back one lock more.
            engine::UICamera::LockInput(object().name);
            Go(Status::TermTopMenu);
            break;
        }
        case Status::TermTopMenu:
            // Releases the lock taken in UpdateTopMenu, so the name must be the same in both
            // places.
            engine::UICamera::UnlockInput(object().name);
            CloseWindows();
            Go(nxtInnStatus);
            break;
        case Status::InitCheckMoney:
            // Having exactly the price is enough: 30 gold passes for a price of 30, and 29 is
            // turned away. Nothing is paid here; the price goes on to ctrlRest.
            if (user_param::GetPartyMoney() < innMoneyAll) {
                mMsgNo = {MONEY_SHORT, BYE};
                Go(Status::UpdateCheckMoney);
            } else {
                Go(innMode == eInnMode::Stay ? Status::InitStay : Status::InitRest);
            }
            break;
        // Also speaks the lone goodbye of an inn that cannot be used, so it must not assume that
        // money was short.
        case Status::UpdateCheckMoney:
            if (!RunMessage(static_cast<int>(Style::None))) break;
            Go(Status::TermCheckMoney);
            break;
        case Status::TermCheckMoney: Go(Status::Close); break;
        case Status::InitStay:
        case Status::InitRest:
            CloseWindows();
            // The mode is taken from the current status, so both statuses can share this case, and
            // each returns to its own Update and Term.
            ctrlRest.Init(currentStatus == Status::InitStay ? eInnMode::Stay : eInnMode::Rest, innMoneyAll);
            Go(currentStatus == Status::InitStay ? Status::UpdateStay : Status::UpdateRest);
            break;
        case Status::UpdateStay:
        case Status::UpdateRest:
            // False means that the stay or rest is still running.
            if (!ctrlRest.Update()) break;
            Go(currentStatus == Status::UpdateStay ? Status::TermStay : Status::TermRest);
            break;
        // Skips InitFin, so no goodbye follows; the thanks for a stay are spoken in the wake-up
        // mode.
        case Status::TermStay:
        case Status::TermRest: Go(Status::Close); break;
        case Status::InitMePlay:
            // Polled each frame, so the jingle does not start until the sound's fade-out wait is
            // over.
            if (!snd_strm::AfterFadeOutWait()) break;
            GUISound::PlayMe(kWakeJingle, true);
            Go(Status::UpdateMePlay);
            break;
        case Status::UpdateMePlay:
            // The fade-in waits for the jingle to finish.
            if (GUISound::MonitorMe()) break;
            Go(Status::TermMePlay);
            break;
        case Status::TermMePlay: Go(Status::InitFadeIn); break;
        case Status::InitFadeIn:
            if (pScene) {
                pScene->PlayBGM(0, -1);
                pScene->PlayEnvBGM(0, 1.0f);
                for (int id = kRoomCharaFirst; id <= kRoomCharaLast; ++id) {
                    // Only loaded characters are switched on; ids from 64 to 95, both included,
                    // may be unused in a given room.
                    if (HasAny(pScene->GetStatus(SCNID::CHARA, id), SCN_ST::LOAD)) pScene->SetActive(SCNID::CHARA, id);
                }
            }
            // The still behind the windows was taken while the room stood empty for the night: take it again now
            // that its people are back, or the keeper would say her thanks from an empty doorway.
            facility_windows::CaptureField();
            if (kxCScene* scene = kx_menu::GetCmdEnvInfo().GetScene()) scene->FadeIn(1);
            // Brightness climbs from 0 to 1 over FADE_TIME, alongside the scene's own fade-in.
            FadeBrightness::Start(0.0f, 1.0f, FADE_TIME, false);
            Go(Status::UpdateFadeIn);
            break;
        case Status::UpdateFadeIn:
            // Advanced here on every step; without this call the fade would not progress and the
            // status would never end.
            FadeBrightness::Update();
            if (FadeBrightness::IsFading()) break;
            Go(Status::TermFadeIn);
            break;
        case Status::TermFadeIn: Go(Status::InitFin); break;
        case Status::InitFin:
            if (Created(moneyWindow.get())) moneyWindow->Close();
            charTab.Close();
            // Anything but Goodbye gives the thanks, and only the close button's branch above sets
            // Goodbye in this code.
            mMsgNo = {finMode == eFinMode::Goodbye ? BYE : STAYED};
            Go(Status::UpdateFin);
            break;
        case Status::UpdateFin:
            if (!RunMessage(static_cast<int>(Style::None))) break;
            Go(Status::TermFin);
            break;
        case Status::TermFin: Go(Status::Close); break;
        case Status::Close:
            // Several paths arrive with their windows already closed or never created, which the
            // Created tests allow for.
            CloseWindows();
            Go(Status::Destroy);
            break;
        case Status::Load:
            // The wake-up mode loads no windows and goes on to the jingle.
            if (kx_shop::shop_menu_info().now_mode >= kWakeUpCounter) {
                // Leaving before SharedStep sees Load means that neither Load nor Create runs for
                // the windows.
                Go(Status::InitMePlay);
                break;
            }
            // An ordinary visit takes the shared Load step, which requests the windows and goes on
            // to Create.
            [[fallthrough]];
        default:
            // Init, Load, Create, Destroy and Term.
            if (const auto next = facility_windows::SharedStep(*this, currentStatus, windows, topMenu.get(),
                                                               moneyWindow.get(), closeBtn.get()))
                Go(*next);
            break;
    }
    // Called once after every case, so a case must leave by break, not by return.
    ChangeNextStatus();
}

}  // namespace kx
