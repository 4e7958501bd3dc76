/*
 * Enters the classes of the alchemy pot's screen, from its windows and tabs to the pot, camera,
 * steam effects and field pot, into the engine's class registry, each under a text name. It keeps
 * no state of its own and only makes the registration calls.
 */
#include "alchemy/register.hpp"

#include "alchemy/alchemy_pot_candidate_window.hpp"
#include "alchemy/alchemy_pot_free_window.hpp"
#include "alchemy/alchemy_pot_list_window_base.hpp"
#include "alchemy/alchemy_pot_pieces.hpp"
#include "alchemy/alchemy_pot_recipe_window.hpp"
#include "alchemy/alchemy_pot_ui.hpp"
#include "alchemy/alchemy_window_base.hpp"
#include "alchemy/field_alchemy_pot.hpp"
#include "engine/scene/class.hpp"

namespace kx {

void RegisterAlchemyClasses() {
    using engine::RegisterClass;
    // Each string spells its class's name exactly. The compiler does not tie the two together, so
    // renaming a class leaves its registered name as it was, and a new class needs its own line
    // here.
    RegisterClass<AlchemyPotUI>("AlchemyPotUI");
    RegisterClass<AlchemyPotTopWindow>("AlchemyPotTopWindow");
    RegisterClass<AlchemyPotRecipeWindow>("AlchemyPotRecipeWindow");
    RegisterClass<AlchemyPotFreePartyBagWindow>("AlchemyPotFreePartyBagWindow");
    RegisterClass<AlchemyPotFreeWindow>("AlchemyPotFreeWindow");
    RegisterClass<AlchemyPotListWindowBase>("AlchemyPotListWindowBase");
    RegisterClass<AlchemyPotCharTabWindow>("AlchemyPotCharTabWindow");
    RegisterClass<AlchemyPotHierarchy>("AlchemyPotHierarchy");
    RegisterClass<AlchemyPotCandidateWindow>("AlchemyPotCandidateWindow");
    RegisterClass<AlchemyPotCandidateCollision>("AlchemyPotCandidateCollision");
    RegisterClass<AlchemyPotPiece>("AlchemyPotPiece");
    RegisterClass<AlchemyPot>("AlchemyPot");
    RegisterClass<AlchemyPot3dCamera>("AlchemyPot3dCamera");
    RegisterClass<AlchemyPotEffectOpenSteam>("AlchemyPotEffectOpenSteam");
    RegisterClass<AlchemyPotEffectRapSteam>("AlchemyPotEffectRapSteam");
    RegisterClass<AlchemyPotBackGround>("AlchemyPotBackGround");
    RegisterClass<AlchemyPotItem>("AlchemyPotItem");
    RegisterClass<FieldAlchemyPot>("FieldAlchemyPot");
}

}  // namespace kx
