/*
 * Runs the shop and prize exchange screen as a state machine in which UpdateStatus handles one
 * state per pass. Each branch loads its windows, waits for them, creates them, then polls a
 * controller until it names the state to go to. That answer waits in nextNextStatus while the Term
 * state closes the branch's windows. Field input is locked while a branch loads and released once
 * it can be used, so every path that takes the lock must also reach a release. All endings meet in
 * Close, Destroy and Term, which wait for the slides before taking the windows down.
 */
#include "facility/i_shop_ui.hpp"

#include "app/app.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/main_draw_info.hpp"
#include "engine/ui/ui_camera.hpp"
#include "facility/ctrl_buy.hpp"
#include "facility/ctrl_sell.hpp"
#include "facility/facility_windows.hpp"
#include "facility/i_money_window.hpp"
#include "facility/item_buy_sell_windows.hpp"
#include "facility/kx_shop.hpp"
#include "facility/shop_small_windows.hpp"
#include "facility/shop_steps.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "ui/framework/captured_bg_ux.hpp"
#include "ui/framework/facility_button_windows.hpp"
#include "ui/message/message_window_utility.hpp"
#include "ui/message/talk_msg_manager.hpp"

namespace kx {
namespace {

using shop_steps::CloseIf;

using Status = eShopUIStatus;
using Style = MessageWindow::Style;
using Position = MessageWindow::Position;
using Hide = FieldGUIManager::HideRequestPatturn;

enum class Mode { Shop, Casino, Other };

// The mode is read from the menu state on each call and not kept. Both shop commands count as
// Shop, and whatever is neither shop nor casino becomes Other, which the Create state turns away.
Mode CurrentMode() {
    switch (kx_menu::state().menu_info.mode) {
        case KX_CMD_SHOP:
        case KX_CMD_SHOP2: return Mode::Shop;
        case KX_CMD_CASINO_SHOP: return Mode::Casino;
        default: return Mode::Other;
    }
}

// A window that is not linked counts as ready, so a missing link never holds up a waiting state.
// Made treats it the same way.
bool Ready(GUIDelayWindow* window) { return !window || window->IsLoadSettled(); }
// A failed load also counts as made, since such a window will never be created and waiting for it
// would never end.
bool Made(GUIDelayWindow* window) { return !window || window->IsLoadFailed() || window->IsCreateWindow; }

template <class... Windows>
bool AllReady(Windows*... windows) {
    return (Ready(windows) && ...);
}
template <class... Windows>
bool AllMade(Windows*... windows) {
    return (Made(windows) && ...);
}
// The void() arm gives both sides of the conditional the same type, which lets the fold skip a
// null window.
template <class... Windows>
void LoadAll(Windows*... windows) {
    ((windows ? windows->Load() : void()), ...);
}
template <class... Windows>
void CreateAll(Windows*... windows) {
    (iShopUI::SafeCreateStart(windows), ...);
}

}  // namespace

// All twelve linked windows are registered here. A further one also needs its place in AllWindows,
// in CloseAll and in the movement test of the Destroy state.
void iShopUI::Describe(engine::Class<iShopUI>& c) {
    c.Base<StateFieldFlowBase>();
    c.Field("topMenu", &iShopUI::topMenu);
    c.Field("moneyWindow", &iShopUI::moneyWindow);
    c.Field("titleWindow", &iShopUI::titleWindow);
    c.Field("partyItemStatus", &iShopUI::partyItemStatus);
    c.Field("charaSelectWindow", &iShopUI::charaSelectWindow);
    c.Field("buyWindow", &iShopUI::buyWindow);
    c.Field("sellWindow", &iShopUI::sellWindow);
    c.Field("sellBagWindow", &iShopUI::sellBagWindow);
    c.Field("closeBtn", &iShopUI::closeBtn);
    c.Field("backBtn", &iShopUI::backBtn);
    c.Field("backCloseBtn", &iShopUI::backCloseBtn);
    c.Field("incDecWindow", &iShopUI::incDecWindow);
}

iShopUI::iShopUI() = default;
// The header only forward-declares the controllers, and unique_ptr needs the complete types to
// delete them, so the destructor has to be defined here.
iShopUI::~iShopUI() = default;

// Refuses a window that is null, not loaded or already created. This lets CreateAll run again each
// time the player enters a branch, without creating a window twice.
bool iShopUI::SafeCreateStart(GUIDelayWindow* window) {
    if (!window || !window->IsLoaded() || window->IsCreateWindow) return false;
    window->CreateStart();
    return true;
}

void iShopUI::OnClickPhysicalBackButton() { UIDebug::Log("Press Physical BackButton."); }

// While one of the three buttons is open or sliding, the quit dialog is refused. After that the
// controller of the running command state decides, and otherwise the state's number does. LoadBuy
// (7) lies below Close (21) and allows it, while Destroy (22) and UpdateCasinoBegin (25) lie above
// and refuse, so the numbering of the states matters here.
bool iShopUI::CanOpenQuitDialog() {
    for (const FacilityButtonWindow* button :
         std::initializer_list<const FacilityButtonWindow*>{closeBtn.get(), backBtn.get(), backCloseBtn.get()}) {
        if (button && (button->IsOpen() || button->IsMove())) return false;
    }
    if (currentStatus == Status::CommandBuy) return ctrlBuy->CanOpenQuitDialog();
    if (currentStatus == Status::CommandSell) return ctrlSell->CanOpenQuitDialog();
    if (currentStatus == Status::CommandCasinoExchange) return ctrlBuy->CanOpenQuitDialog();
    return static_cast<int>(currentStatus) < static_cast<int>(Status::Close);
}

// Pushed in the Init state and popped in Term, so each run of the screen must pass through both to
// keep the calls paired.
void iShopUI::InitPhysicalButtonManager() { engine::UICamera::PushInterface(this); }
void iShopUI::TermPhysicalButtonManager() { engine::UICamera::PopInterface(this); }

// The controllers receive plain pointers to the linked windows, so the links have to be set before
// this runs. UpdateStatus uses the controllers without a null test and relies on this having run
// first. The buying and selling controllers share the money, quantity and back button windows.
void iShopUI::OnCreate() {
    InitInstance(this);
    ctrlTopMenu = std::make_unique<CtrlTopMenu>(topMenu.get(), closeBtn.get());
    ctrlBuy = std::make_unique<CtrlBuy>(buyWindow.get(), incDecWindow.get(), moneyWindow.get(), charaSelectWindow.get(),
                                        partyItemStatus.get(), backBtn.get(), closeBtn.get(), backCloseBtn.get());
    ctrlSell = std::make_unique<CtrlSell>(sellWindow.get(), sellBagWindow.get(), incDecWindow.get(), moneyWindow.get(),
                                          backBtn.get(), backCloseBtn.get());
}

void iShopUI::OnStart() {
    currentStatus = Status::Init;
    updateStatus = true;
    if (App::captureUx) App::captureUx->Enable();
    TalkMsgManager::Init(TalkMsgManager::PlaceID::Shop);
}

// The list may hold null pointers, because a link can be empty, and whoever walks it has to test
// each entry.
std::vector<GUIDelayWindow*> iShopUI::AllWindows() const {
    return {topMenu.get(),           moneyWindow.get(), titleWindow.get(),  partyItemStatus.get(),
            charaSelectWindow.get(), buyWindow.get(),   sellWindow.get(),   sellBagWindow.get(),
            closeBtn.get(),          backBtn.get(),     backCloseBtn.get(), incDecWindow.get()};
}

// Runs in InitFin and again in Close, since the error paths reach Close without passing InitFin.
void iShopUI::CloseAll() {
    CloseIf(closeBtn);
    CloseIf(backBtn);
    CloseIf(backCloseBtn);
    CloseIf(topMenu);
    CloseIf(titleWindow);
    CloseIf(moneyWindow);
    CloseIf(partyItemStatus);
    CloseIf(charaSelectWindow);
    CloseIf(buyWindow);
    CloseIf(sellWindow);
    CloseIf(sellBagWindow);
    CloseIf(incDecWindow);
}

void iShopUI::CloseShortOfAWindow() {
    // A shop short of a window cannot be used, and its windows could never open: it closes, and its mode ends, rather
    // than stand there with the field hidden. The lock that its branch took is released, as the greeting or the branch
    // would have done.
    UnlockInputFieldFlow();
    SetNextStatus(Status::Close);
}

// A shop whose block starts at 2000 greets with 2010 for INTRO, while the exchange's
// INTRO_EXCHANGE gives 13006. Every mode other than Shop takes the exchange's numbers.
int iShopUI::Message(int shopOffset, int casinoOffset) const {
    return CurrentMode() == Mode::Shop ? kx_shop::shop_menu_info().mes_offset + shopOffset
                                       : kCasinoMessages + casinoOffset;
}

void iShopUI::UpdateStatus() {
    const auto go = [&](Status next) { SetNextStatus(next); };
    const Mode mode = CurrentMode();
    switch (currentStatus) {
        case Status::Init:
            InitPhysicalButtonManager();
            Begin();
            // This lock covers the loading of the first windows. The greeting states InitBegin and
            // InitCasinoBegin release it, as do the error exits of Create.
            LockInputFieldFlow();
            if (const auto hub = FieldGUIManager::Get()) hub->HideRequest(Hide::HideAll);
            kx_main::GetMainDrawInfo().SetBit(MAIN_DRAW_INFO::MAIN_CHARASTEPOFF, true);
            go(Status::Load);
            break;
        case Status::Load:
            // More windows are requested than Create waits for. The buying and selling windows go
            // on loading behind the greeting and are waited for in CreateBuy or CreateSell.
            LoadAll(topMenu.get(), titleWindow.get(), moneyWindow.get(), partyItemStatus.get(), charaSelectWindow.get(),
                    closeBtn.get(), backBtn.get(), backCloseBtn.get(), incDecWindow.get(), buyWindow.get());
            if (mode == Mode::Shop) LoadAll(sellWindow.get(), sellBagWindow.get());
            go(Status::Create);
            break;
        case Status::Create:
            if (!AllReady(topMenu.get(), moneyWindow.get(), partyItemStatus.get(), closeBtn.get(), backBtn.get(),
                          backCloseBtn.get()))
                break;
            // The failure test follows the wait, so it judges loads that have settled. The same
            // order is kept in CreateBuy and CreateSell.
            if (AnyLoadFailed(topMenu.get(), moneyWindow.get(), partyItemStatus.get(), closeBtn.get(), backBtn.get(),
                              backCloseBtn.get())) {
                CloseShortOfAWindow();
                break;
            }
            CreateAll(topMenu.get(), moneyWindow.get(), partyItemStatus.get(), closeBtn.get(), backBtn.get(),
                      backCloseBtn.get());
            if (mode == Mode::Shop) {
                go(Status::InitBegin);
            } else if (mode == Mode::Casino) {
                go(Status::InitCasinoBegin);
            } else {
                Debug::AssertMsg(false, "kx_menu.menu_info.mode setting error!");
                UnlockInputFieldFlow();  // no greeting will release the opening lock
                go(Status::Close);
            }
            break;
        case Status::InitBegin: {
            const auto shop = kx_shop::shop_menu_info().pShop_list;
            const int type = shop ? shop->Type() : 0;
            const int talk = shop ? shop->TalkType() : 0;
            // Talk types 2 and 3 take the second row of names: shop type 1 gives 106 with talk
            // type 2 and 101 with talk type 0. Without shop data both values are 0 and the name is
            // number 100.
            MessageWindowUtility::SetTagItem(0, (talk == 2 || talk == 3 ? kShopKindNameTalking : kShopKindName) + type);
            MessageWindowUtility::Open(Message(INTRO, FIRST_INTRO), Style::Message, Position::Upper, false, true);
            UnlockInputFieldFlow();
            go(Status::InitTopMenu);
            break;
        }
        case Status::InitTopMenu:
            charTab.Open();
            if (topMenu) topMenu->Open();
            if (closeBtn) closeBtn->Open();
            if (moneyWindow) moneyWindow->Open();
            // On the first visit the title window has not been created yet, since Create leaves it
            // out. It is there to be closed only after a return from buying or selling.
            if (titleWindow && titleWindow->IsCreateWindow) titleWindow->Close();
            // From here the shown amount no longer follows the stored one by itself, so it changes
            // only when set or counted explicitly.
            if (moneyWindow) moneyWindow->SetAutoFlg(false);
            ctrlTopMenu->InitCommand();
            go(Status::CommandTopMenu);
            break;
        case Status::CommandTopMenu: {
            const int next = ctrlTopMenu->UpdateCommand();
            // A negative answer means the player has not chosen yet. Any other is the number of an
            // eShopUIStatus, so the controllers and the enum must agree on the values. The buying
            // and selling commands follow the same rule.
            if (next < 0) break;
            nextNextStatus = static_cast<Status>(next);
            // The buying and selling branches release this lock in their Init states. The goodbye
            // has no such release and waits for a click, so it must not be locked.
            if (nextNextStatus != Status::InitFin) LockInputFieldFlow();
            go(Status::TermTopMenu);
            break;
        }
        case Status::TermTopMenu:
            if (closeBtn) closeBtn->Close();
            if (topMenu) topMenu->Close();
            // Closes the greeting, or the message of MsgElse, which was left open beside the top
            // menu.
            MessageWindowUtility::Close(false);
            ctrlTopMenu->TermCommand();
            go(nextNextStatus);
            break;
        case Status::LoadBuy:
        case Status::LoadCasinoExchange:
            LoadAll(buyWindow.get(), charaSelectWindow.get(), titleWindow.get(), incDecWindow.get());
            // Shop and exchange share the buying steps, and currentStatus keeps them apart: 7
            // leads to 8, and 28 leads to 29.
            go(currentStatus == Status::LoadBuy ? Status::CreateBuy : Status::CreateCasinoExchange);
            break;
        case Status::CreateBuy:
        case Status::CreateCasinoExchange:
            if (!AllReady(buyWindow.get(), charaSelectWindow.get(), titleWindow.get(), incDecWindow.get())) break;
            if (AnyLoadFailed(buyWindow.get(), charaSelectWindow.get(), titleWindow.get(), incDecWindow.get())) {
                CloseShortOfAWindow();
                break;
            }
            CreateAll(buyWindow.get(), charaSelectWindow.get(), titleWindow.get(), incDecWindow.get());
            go(currentStatus == Status::CreateBuy ? Status::InitBuy : Status::InitCasinoExchange);
            break;
        case Status::InitBuy:
        case Status::InitCasinoExchange: {
            // CreateAll only starts the creation, so this waits until each window is created or
            // has failed to load before the controller uses them.
            if (!AllMade(buyWindow.get(), charaSelectWindow.get(), titleWindow.get(), incDecWindow.get())) break;
            const bool casino = currentStatus == Status::InitCasinoExchange;
            ctrlBuy->Init(kx_shop::shop_menu_info().id);
            charTab.Close();
            // The casino's greeting leads here without passing InitTopMenu, which opens the money
            // window for a shop.
            if (casino && moneyWindow) moneyWindow->Open();
            if (titleWindow) titleWindow->OpenTitle(casino ? kExchangeTitle : kBuyTitle);
            UnlockInputFieldFlow();
            go(casino ? Status::CommandCasinoExchange : Status::CommandBuy);
            break;
        }
        case Status::CommandBuy:
        case Status::CommandCasinoExchange: {
            const int next = ctrlBuy->Update();
            if (next < 0) break;
            nextNextStatus = static_cast<Status>(next);
            go(currentStatus == Status::CommandBuy ? Status::TermBuy : Status::TermCasinoExchange);
            break;
        }
        case Status::TermBuy:
        case Status::TermCasinoExchange:
            CloseIf(backCloseBtn);
            CloseIf(partyItemStatus);
            CloseIf(buyWindow);
            CloseIf(titleWindow);
            // The controller ends before the next state begins, and that state is the one its last
            // Update named.
            ctrlBuy->Term();
            go(nextNextStatus);
            break;
        case Status::LoadSell:
            LoadAll(sellWindow.get(), sellBagWindow.get(), charaSelectWindow.get(), titleWindow.get(),
                    incDecWindow.get());
            go(Status::CreateSell);
            break;
        case Status::CreateSell:
            if (!AllReady(sellWindow.get(), sellBagWindow.get(), charaSelectWindow.get(), titleWindow.get(),
                          incDecWindow.get()))
                break;
            if (AnyLoadFailed(sellWindow.get(), sellBagWindow.get(), charaSelectWindow.get(), titleWindow.get(),
                              incDecWindow.get())) {
                CloseShortOfAWindow();
                break;
            }
            CreateAll(sellWindow.get(), sellBagWindow.get(), charaSelectWindow.get(), titleWindow.get(),
                      incDecWindow.get());
            go(Status::InitSell);
            break;
        case Status::InitSell:
            if (!AllMade(sellWindow.get(), sellBagWindow.get(), charaSelectWindow.get(), titleWindow.get(),
                         incDecWindow.get()))
                break;
            // The controller is set up only after all five windows are made. The character tab,
            // closed for buying, is opened again for selling.
            ctrlSell->Init();
            charTab.Open();
            if (titleWindow) titleWindow->OpenTitle(kSellTitle);
            UnlockInputFieldFlow();
            go(Status::CommandSell);
            break;
        case Status::CommandSell: {
            const int next = ctrlSell->Update();
            if (next < 0) break;
            nextNextStatus = static_cast<Status>(next);
            go(Status::TermSell);
            break;
        }
        case Status::TermSell:
            CloseIf(backCloseBtn);
            CloseIf(sellWindow);
            CloseIf(sellBagWindow);
            CloseIf(titleWindow);
            ctrlSell->Term();
            go(nextNextStatus);
            break;
        case Status::MsgElse:
            MessageWindowUtility::Open(Message(HOKANI_GOYO, INTRO_EXCHANGE), Style::Message, Position::Upper, false,
                                       true);
            // The message stays open while the top menu returns, and TermTopMenu closes it.
            go(Status::InitTopMenu);
            break;
        case Status::InitFin:
            CloseAll();
            go(Status::UpdateFin);
            break;
        case Status::UpdateFin:
            // MessageBox is called again on each pass until it gives true, so the state holds
            // until the goodbye is done.
            if (!MessageWindowUtility::MessageBox(Message(QUIT, C_QUIT), false, Style::MessageClick, Style::None,
                                                  Position::Upper, true, true, true))
                break;
            go(Status::TermFin);
            break;
        case Status::TermFin: go(Status::Close); break;
        case Status::Close:
            CloseAll();
            charTab.Close();
            go(Status::Destroy);
            break;
        case Status::Destroy: {
            const std::vector<GUIDelayWindow*> windows = AllWindows();
            // Close only starts the slides, so the windows are kept until none of them is moving.
            // Finishing them earlier would cut a slide short.
            const bool moving =
                (topMenu && topMenu->IsMove()) || (moneyWindow && moneyWindow->IsMove()) ||
                (titleWindow && titleWindow->IsMove()) || (partyItemStatus && partyItemStatus->IsMove()) ||
                (charaSelectWindow && charaSelectWindow->IsMove()) || (buyWindow && buyWindow->IsMove()) ||
                (sellWindow && sellWindow->IsMove()) || (sellBagWindow && sellBagWindow->IsMove()) ||
                (closeBtn && closeBtn->IsMove()) || (backBtn && backBtn->IsMove()) ||
                (backCloseBtn && backCloseBtn->IsMove()) || (incDecWindow && incDecWindow->IsMove());
            if (moving) break;
            for (GUIDelayWindow* window : windows) {
                // Windows that were never created, such as those of a branch the player did not
                // enter, are passed over.
                if (window && window->IsCreateWindow) window->TweenFinished();
            }
            go(Status::Term);
            break;
        }
        case Status::Term:
            // Clears the bit that Init set, and End and the button release likewise answer their
            // counterparts there.
            kx_main::GetMainDrawInfo().SetBit(MAIN_DRAW_INFO::MAIN_CHARASTEPOFF, false);
            facility_windows::CloseTalkScreen(*this);
            End();
            TermPhysicalButtonManager();
            break;
        case Status::InitCasinoBegin:
            // The greeting waits for a click, so the opening lock is released before it is shown.
            UnlockInputFieldFlow();
            go(Status::UpdateCasinoBegin);
            break;
        case Status::UpdateCasinoBegin:
            if (!MessageWindowUtility::MessageBox(kCasinoMessages + FIRST_INTRO, false, Style::MessageClick,
                                                  Style::Message, Position::Upper, true, true, false))
                break;
            // Locked again while the exchange's windows load, until InitCasinoExchange releases
            // it.
            LockInputFieldFlow();
            go(Status::TermCasinoBegin);
            break;
        case Status::UpdateCasinoBeginSecond: break;
        case Status::TermCasinoBegin: go(Status::LoadCasinoExchange); break;
        case Status::None: break;
    }
    // Called once after the switch, so a pass handles a single state even when its branch has
    // already chosen the next.
    ChangeNextStatus();
}

}  // namespace kx
