/*
 * These church functions carry the KX_PENDING mark and give fixed results, so a caller of
 * ChurchPrayWindow gets true from Open and Close although no slide starts and the base's open and
 * move flags stay as they were.
 */
#include "engine/core/pending.hpp"
#include "facility/church_pray_window.hpp"
#include "facility/kx_church.hpp"
#include "facility/kx_shop.hpp"
#include "facility/shop_cmd.hpp"

namespace kx {

// clang-format off
void kx_church::ChurchMenuInit(const CHURCH_MENU_ARG&) { KX_PENDING(); }
int kx_church::ChurchMenuKey(int, int) { KX_PENDING(); return 1; }
// The base call still runs, so the instance ends and the calls of finishedInvoke are made.
void ChurchDelayWindow::Destroy() { KX_PENDING(); ShopDelayWindow::Destroy(); }
void ChurchPrayWindow::Describe(engine::Class<ChurchPrayWindow>& c) { c.Base<ShopDelayWindow>(); }
void ChurchPrayWindow::SetWritingOfAdventure() { KX_PENDING(); }
void ChurchPrayWindow::SetSaveDataToColumn(int, bool, bool) { KX_PENDING(); }
void ChurchPrayWindow::SetSaveButtonEnabled(bool) { KX_PENDING(); }
ChurchPrayWindow::PrayPressBtn ChurchPrayWindow::GetPressBtn() const { KX_PENDING(); return PrayPressBtn::None; }
void ChurchPrayWindow::PlaySpecialTween(int, bool) { KX_PENDING(); }
bool ChurchPrayWindow::Open(int) { KX_PENDING(); return true; }
bool ChurchPrayWindow::Close(int) { KX_PENDING(); return true; }
void kx_church::StaticInit() { KX_PENDING(); }
// clang-format on

}  // namespace kx
