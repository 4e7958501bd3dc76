#include "engine/core/pending.hpp"
#include "alchemy/field_alchemy_pot.hpp"

namespace kx {

// clang-format off
FieldAlchemyPot* FieldAlchemyPot::Get() { KX_PENDING(); return nullptr; }
void FieldAlchemyPot::StartMenu() { KX_PENDING(); }
// clang-format on

}  // namespace kx
