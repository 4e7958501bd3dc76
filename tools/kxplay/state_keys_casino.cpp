#include "app/field/kx_main_save.hpp"
#include "casino/casino.hpp"
#include "casino/casino_common.hpp"
#include "kxplay/state_keys.hpp"
#include "kxplay/state_values.hpp"
#include "save/kx_save_data.hpp"

namespace kxplay {
namespace {

using Argument = std::string_view;

constexpr StateKey kKeys[] = {
    {"coins", [](Argument) { return Text(kx::kx_main::SaveData().CasinoData.Coin()); }},
    {"casino", [](Argument) { return Text(static_cast<int>(kx::casino::CasinoGame())); }},
    {"casino_coins", [](Argument) { return Text(kx::CasinoCommon::Coin()); }},
    {"casino_balance", [](Argument) { return Text(kx::casino::Balance()); }},
};

}  // namespace

std::span<const StateKey> CasinoKeys() { return kKeys; }

}  // namespace kxplay
