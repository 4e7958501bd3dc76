#include "engine/core/pending.hpp"
#include "ui/message/another_message_control.hpp"
#include "ui/message/message_window_control.hpp"
#include "ui/message/message_window_manager.hpp"
#include "ui/message/message_window_utility.hpp"
#include "ui/message/money_message_control.hpp"
#include "ui/message/selector_message_control.hpp"
#include "ui/message/sp_selector_message_control.hpp"

namespace kx {

// clang-format off
void MessageWindowUtility::FadeBg(bool, ColorChanger*) { KX_PENDING(); }
void MessageWindowControl::ForceExit() { KX_PENDING(); }
void MessageWindowControl::SetEnableInput(bool) { KX_PENDING(); }
void MessageWindow::UpdateFontSize(bool) { KX_PENDING(); }
void MessageWindow::SetSendingCursorDisp(bool) { KX_PENDING(); }
void MessageWindowControl::Open(std::span<const std::u16string>, MessageWindow::Style, engine::Link<CMessage>) { KX_PENDING(); }
void MessageWindowControl::BalloonOpen(std::span<const std::u16string>, MessageWindow::Style, engine::Link<CMessage>) { KX_PENDING(); }
MessageWindowControl::OpenType MessageWindowControl::GetOpenType() const { KX_PENDING(); return OpenType::None; }
void MessageWindowControl::SetBalloonStartPos(engine::Vec3) { KX_PENDING(); }
void MessageWindowControl::SetBalloonEndPos(engine::Vec3) { KX_PENDING(); }
void MessageWindowControl::SetNameTabText(std::u16string_view) { KX_PENDING(); }
engine::Link<MessageWindow> MessageWindowControl::WindowControl() const { KX_PENDING(); return {}; }
SelectorMessageControl::SelectorMessageControl(SelectorType, MessageControlHandle) { KX_PENDING(); }
void SPSelectorMessageControl::Open(std::span<const std::u16string>, engine::Link<CMessage>) { KX_PENDING(); }
void AnotherMessageControl::Open(engine::Link<CMessage>) { KX_PENDING(); }
void AnotherMessageControl::set_Text(std::u16string_view) { KX_PENDING(); }
engine::Link<MoneyMessageControl> MoneyMessageControl::Instance() { KX_PENDING(); return {}; }
void MoneyMessageControl::Open() { KX_PENDING(); }
void MoneyMessageControl::SetAutoAnimation(bool) { KX_PENDING(); }
void MessageWindowUtility::Update() { KX_PENDING(); }
engine::Link<MessageWindowManager> MessageWindowManager::Instance() { KX_PENDING(); return {}; }
engine::Link<MessageWindowControl> MessageWindowManager::Controller() const { KX_PENDING(); return {}; }
bool MessageWindow::CanPageSkip() const { KX_PENDING(); return false; }
MessageWindow::InputStyle MessageWindowControl::GetInputStyle() const { KX_PENDING(); return {}; }
engine::Link<AnotherMessageControl> AnotherMessageControl::OpeningInstance() { KX_PENDING(); return {}; }
bool AnotherMessageControl::IsDrawFinished() const { KX_PENDING(); return true; }
// clang-format on

}  // namespace kx
