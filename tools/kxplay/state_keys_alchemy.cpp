#include "alchemy/alchemy_pot_ui.hpp"
#include "alchemy/renkin_data.hpp"
#include "app/field/kx_main_save.hpp"
#include "kxplay/state_keys.hpp"
#include "kxplay/state_values.hpp"
#include "save/kx_save_data.hpp"

namespace kxplay {
namespace {

using namespace kx;

/// 1 when the recipe is known, plus 2 when it has been made.
std::string Recipe(std::string_view no) {
    const CRenkinData& record = kx_main::SaveData().RenkinData;
    const int recipe = Number(no);
    return Text((record.CheckKnowRecipe(recipe) ? 1 : 0) + (record.IsCompleteRenkin(recipe) ? 2 : 0));
}

/// The pot screen's status, -1 while there is none.
std::string Alchemy(std::string_view) {
    const Link<AlchemyPotUI> pot = AlchemyPotUI::Get();
    return Text(pot ? static_cast<int>(pot->CurrentStatus()) : -1);
}

constexpr StateKey kKeys[] = {
    {"alchemy", Alchemy},
    {"short:", [](std::string_view no) { return Text(kx_main::SaveData().GetShortFlag(Number(no))); }},
    {"recipe:", Recipe},
};

}  // namespace

std::span<const StateKey> AlchemyKeys() { return kKeys; }

}  // namespace kxplay
