/*
 * Runs the shop as events of the command menu's driver. KXShopInit2 enters the event table and
 * starts the load event, which prepares the shop's record, opens the screen and hands over to the
 * main event. KXShopKey2 then steps the driver until the main event finds the screen gone. The
 * casino exchange shares this key function.
 */
#include "facility/shop_cmd.hpp"

#include "app/app.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/main_draw_info.hpp"
#include "app/scene/kx_scene.hpp"
#include "facility/i_shop_ui.hpp"
#include "facility/kx_shop.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_draw_info.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "menu/legacy/parts/menu_parts_group_manager.hpp"
#include "port/mglib.hpp"
#include "text/legacy/kx_mes_window.hpp"
#include "text/message.hpp"
#include "ui/framework/state_flow_base.hpp"

namespace kx::shop_cmd {
namespace {

enum ShopEvent : int { kMainDrive = 1, kLoadDrive = 2, kEnd = 3 };

// The row with MENUEVID_NONE and a null handler closes the table, so new events go above it.
constexpr MEVENT_DRIVEN_TBL menu_shop_event[] = {
    {kMainDrive, _EVM_SHOP_MAIN_DRIVE},
    {kLoadDrive, _EVM_SHOP_LOAD_DRIVE},
    {kEnd, _EVM_SHOP_END},
    {MENUEVID_NONE, nullptr},
};

// The console shop's closing sequence, in frames.
constexpr int kEndFadeFrames = 20;
constexpr int kEndLoadingFrames = 270;

struct State {
    int EVM_SHOP_END_prog = 0;
};
State& state() { return engine::Immortal<State>(); }

CMenuEventDriven& Driver() { return *kx_menu::GetMenuDriver(); }

}  // namespace

void KXShopInit2() {
    // The table goes in before Drive, which picks its event by a number from this table.
    Driver().EntryEvent(menu_shop_event);
    Driver().Drive(kLoadDrive, true);
}

int KXShopKey2(int /*skey*/, int /*pkey*/) { return Driver().Step() != 0 ? 1 : 0; }

int CasinoCoinExchngKey2(int skey, int pkey) { return KXShopKey2(skey, pkey); }

int _EVM_SHOP_LOAD_DRIVE(MEVENT_DRIVEN_ARG /*env*/, bool /*first*/) {
    // The goods and message block are found before the screen opens, since the screen serves
    // whatever shop the shared record describes.
    shop_cmd_func::ShopSettingModeInit();
    if (const auto hub = FieldGUIManager::Get()) hub->OpenShop();
    Driver().Drive(kMainDrive, false);
    return 0;
}

int _EVM_SHOP_MAIN_DRIVE(MEVENT_DRIVEN_ARG /*env*/, bool /*first*/) {
    // The test is only whether the screen's flow exists. If OpenShop produced none, or there was
    // no hub, this gives 1 at once and the shop ends instead of waiting.
    return StateFlowBaseTemplate<iShopUI, eShopUIStatus>::Get() ? 0 : 1;
}

int _EVM_SHOP_END(MEVENT_DRIVEN_ARG /*env*/, bool first) {
    int& prog = state().EVM_SHOP_END_prog;
    // The step counter outlives the event, so a new run must set it back to 0.
    if (first) prog = 0;
    kxCScene* const scene = kx_menu::GetCmdEnvInfo().GetScene();
    switch (prog) {
        case 0: {
            const CKXMes* talk = kx_shop::shop_menu_info().pMiseMes;
            if (!talk || talk->State() != CMessage::kFinished) return 0;
            if (scene) scene->FadeOut(kEndFadeFrames, 0.0f, 0.0f, 0.0f, false);
            prog = 1;
            return 0;
        }
        case 1: {
            // The clean-up waits for the end of the fade-out, so that releasing the layer and
            // changing the draw bits stay hidden. Without a scene there is no fade to wait for,
            // and the steps go straight on.
            if (scene && !scene->FadeCheck()) return 0;
            kx_main::BeginLoadingThread(kEndLoadingFrames);
            mglib::mgGetDrawManager().SetFrameRate60(App::FrameRate60);
            menu_draw_info::ChangeDefalutMenuDrawInfo();
            kx_menu::state().MenuCtrlIF.SetActiveKeyForce({});
            CMenuPartsGroupManager* const parts = menu_base::GetMenuPartsMan();
            if (parts) parts->ReleaseGroupLayer(MPTS_LAYER_EXT, RELEASE_LAYER_OVER);
            kx_main::GetMainDrawInfo().SetBit(MAIN_DRAW_INFO::MAIN_ALLDRAWOFF, false);
            kx_main::GetMainDrawInfo().SetBit(MAIN_DRAW_INFO::MAIN_CHARASTEPOFF, false);
            if (parts) parts->Disable();
            if (scene) scene->FadeIn(kEndFadeFrames);
            kx_main::EndLoadingThread();
            prog = 2;
            return 0;
        }
        default: return !scene || scene->FadeCheck() ? 1 : 0;
    }
}

}  // namespace kx::shop_cmd
