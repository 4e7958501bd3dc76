#include "alchemy/register.hpp"

#include "alchemy/alchemy_pot_ui.hpp"
#include "alchemy/alchemy_window_base.hpp"
#include "alchemy/field_alchemy_pot.hpp"
#include "engine/scene/class.hpp"

namespace kx {

void RegisterAlchemyClasses() {
    using engine::RegisterClass;
    RegisterClass<AlchemyPotUI>("AlchemyPotUI");
    RegisterClass<AlchemyPotTopWindow>("AlchemyPotTopWindow");
    RegisterClass<FieldAlchemyPot>("FieldAlchemyPot");
}

}  // namespace kx
