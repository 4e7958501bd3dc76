#include "engine/core/pending.hpp"
#include "ui/message/entry/i_select3over_ui.hpp"
#include "ui/message/i_name_input_window.hpp"

namespace kx {

// clang-format off
void iSelect3overUI::SetSelectMode(int) { KX_PENDING(); }
void iSelect3overUI::SetSelectText(std::span<const std::u16string>) { KX_PENDING(); }
void iNameInputWindow::Describe(engine::Class<iNameInputWindow>& c) { c.Base<ShopDelayWindow>(); }
void iNameInputWindow::Init(eNameInputMode) { KX_PENDING(); }
bool iNameInputWindow::Open(int) { KX_PENDING(); return true; }
bool iNameInputWindow::Close(int) { KX_PENDING(); return true; }
void iNameInputWindow::SetButtonState() { KX_PENDING(); }
iNameInputWindow::eNameInputPressBtn iNameInputWindow::PressBtn() const { KX_PENDING(); return eNameInputPressBtn::DesideBtn; }
std::u16string iNameInputWindow::GetName() const { KX_PENDING(); return {}; }
bool iNameInputWindow::IsCheckProhibitWord(eProhibitType) const { KX_PENDING(); return false; }
void iNameInputWindow::SetDesideName() { KX_PENDING(); }
// clang-format on

}  // namespace kx
