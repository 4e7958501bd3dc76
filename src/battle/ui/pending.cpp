#include "engine/core/pending.hpp"
#include "battle/ui/battle_ux.hpp"
#include "battle/ui/party_select.hpp"

namespace kx {

// clang-format off
void PartySelect::SetColorFromOutside(bool, float, const Ref<ColorChanger>&) { KX_PENDING(); }
void PartySelect::UnsetColorFromOutside() { KX_PENDING(); }
bool BattleUx::IsValid() { KX_PENDING(); return false; }
// clang-format on

}  // namespace kx
