#include "engine/core/pending.hpp"
#include "ui/message/another_message_control.hpp"
#include "ui/message/money_message_control.hpp"

namespace kx {

// clang-format off
void AnotherMessageControl::Open(engine::Link<CMessage>) { KX_PENDING(); }
void AnotherMessageControl::set_Text(std::u16string_view) { KX_PENDING(); }
engine::Link<MoneyMessageControl> MoneyMessageControl::Instance() { KX_PENDING(); return {}; }
void MoneyMessageControl::Open() { KX_PENDING(); }
void MoneyMessageControl::SetAutoAnimation(bool) { KX_PENDING(); }
engine::Link<AnotherMessageControl> AnotherMessageControl::OpeningInstance() { KX_PENDING(); return {}; }
bool AnotherMessageControl::IsDrawFinished() const { KX_PENDING(); return true; }
// clang-format on

}  // namespace kx
