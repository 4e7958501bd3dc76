#include "engine/core/pending.hpp"
#include "facility/church_pray_window.hpp"
#include "facility/item_info.hpp"
#include "facility/kx_church.hpp"
#include "facility/kx_shop.hpp"
#include "facility/shop_cmd.hpp"

namespace kx {

// clang-format off
void kx_church::ChurchMenuInit(const CHURCH_MENU_ARG&) { KX_PENDING(); }
int kx_church::ChurchMenuKey(int, int) { KX_PENDING(); return 1; }
int kx_shop::KXCommandINNKey(int, int) { KX_PENDING(); return 1; }
void kx_shop::KXBankInit() { KX_PENDING(); }
int kx_shop::KXBankKey(int, int) { KX_PENDING(); return 1; }
void kx_shop::CasinoCoinSellInit() { KX_PENDING(); }
int kx_shop::CasinoCoinSellKey(int, int) { KX_PENDING(); return 1; }
void kx_shop::InitMedalExchangeQueen() { KX_PENDING(); }
int kx_shop::KeyMedalExchangeQueen(int, int) { KX_PENDING(); return 1; }
void kx_shop::InitFusionItemSellSystem() { KX_PENDING(); }
int kx_shop::KeyFusionItemSellSystem(int, int) { KX_PENDING(); return 1; }
void shop_cmd::KXShopInit2() { KX_PENDING(); }
int shop_cmd::KXShopKey2(int, int) { KX_PENDING(); return 1; }
int shop_cmd::CasinoCoinExchngKey2(int, int) { KX_PENDING(); return 1; }
void nameShop::sItemInfo::Init() { KX_PENDING(); }
void nameShop::sItemInfo::Term() { KX_PENDING(); }
void ChurchDelayWindow::Destroy() { KX_PENDING(); ShopDelayWindow::Destroy(); }
void ChurchPrayWindow::Describe(engine::Class<ChurchPrayWindow>& c) { c.Base<ShopDelayWindow>(); }
void ChurchPrayWindow::SetWritingOfAdventure() { KX_PENDING(); }
void ChurchPrayWindow::SetSaveDataToColumn(int, bool, bool) { KX_PENDING(); }
void ChurchPrayWindow::SetSaveButtonEnabled(bool) { KX_PENDING(); }
ChurchPrayWindow::PrayPressBtn ChurchPrayWindow::GetPressBtn() const { KX_PENDING(); return PrayPressBtn::None; }
void ChurchPrayWindow::PlaySpecialTween(int, bool) { KX_PENDING(); }
bool ChurchPrayWindow::Open(int) { KX_PENDING(); return true; }
bool ChurchPrayWindow::Close(int) { KX_PENDING(); return true; }
void kx_shop::LoadShopDataFile(const FileBytePtr&) { KX_PENDING(); }
void kx_church::StaticInit() { KX_PENDING(); }
// clang-format on

}  // namespace kx
