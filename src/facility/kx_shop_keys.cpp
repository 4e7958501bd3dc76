#include "casino/i_coin_ui.hpp"
#include "engine/core/errors.hpp"
#include "facility/i_bank_ui.hpp"
#include "facility/i_inn_ui.hpp"
#include "facility/kx_shop.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "ui/framework/state_flow_base.hpp"

// The facility modes of the command menu open their screen and end in the first frame after it has gone.
namespace kx::kx_shop {
namespace {

constexpr int kInnWakeUpFirst = 52;  // the wake-up mode counts 52, 53, 54 where the others count 0, 1, 2

/// One step of a facility that opens `open` and waits while `alive`. A screen that was never created, for want of its
/// stored object or its entry in the sub-window table, ends the mode with a report rather than waiting for ever.
int FacilityKey(std::int16_t& now_mode, int first, void (FieldGUIManager::*open)(), bool alive,
                std::string_view screen) {
    const int step = now_mode - first;
    if (step == 0) {
        if (const auto hub = FieldGUIManager::Get()) (hub.get()->*open)();
        ++now_mode;
        return 0;
    }
    if (step == 1) {
        if (alive) {
            ++now_mode;
            return 0;
        }
        engine::ReportError(screen, "the screen could not be opened; the facility ends");
        return 1;
    }
    return step == 2 && !alive ? 1 : 0;
}

}  // namespace

int KXCommandINNKey(int /*skey*/, int /*pkey*/) {
    std::int16_t& now_mode = shop_menu_info().now_mode;
    const int first = now_mode >= kInnWakeUpFirst ? kInnWakeUpFirst : 0;
    if (now_mode - first > 2) return 0;
    return FacilityKey(now_mode, first, &FieldGUIManager::OpenInn,
                       bool(StateFlowBaseTemplate<iInnUI, eInnUIStatus>::Get()), "Ux/Field/Inn/iInnUI");
}

void KXBankInit() {}

int KXBankKey(int /*skey*/, int /*pkey*/) {
    std::int16_t& now_mode = shop_menu_info().now_mode;
    if (now_mode < 0 || now_mode > 2) return 0;
    return FacilityKey(now_mode, 0, &FieldGUIManager::OpenBank,
                       bool(StateFlowBaseTemplate<iBankUI, eBankUIStatus>::Get()), "Ux/BankCoin/iBankUI");
}

void CasinoCoinSellInit() {}

int CasinoCoinSellKey(int /*skey*/, int /*pkey*/) {
    std::int16_t& now_mode = shop_menu_info().now_mode;
    if (now_mode < 0 || now_mode > 2) return 0;
    return FacilityKey(now_mode, 0, &FieldGUIManager::OpenCoin,
                       bool(StateFlowBaseTemplate<iCoinUI, eCoinUIStatus>::Get()), "Ux/BankCoin/iCoinUI");
}

// The medal exchange and the fusion shop have no screen: an event that starts one gets it ended at once.
void InitMedalExchangeQueen() {}
int KeyMedalExchangeQueen(int /*skey*/, int /*pkey*/) {
    engine::ReportError("medal exchange", "no screen serves this facility; it ends");
    return 1;
}

void InitFusionItemSellSystem() {}
int KeyFusionItemSellSystem(int /*skey*/, int /*pkey*/) {
    engine::ReportError("fusion item shop", "no screen serves this facility; it ends");
    return 1;
}

}  // namespace kx::kx_shop
