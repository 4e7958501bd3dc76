#include "app/field/kx_main_save.hpp"
#include "casino/bingo_machine.hpp"
#include "casino/casino.hpp"
#include "casino/casino_common.hpp"
#include "casino/roulette_table.hpp"
#include "casino/slot_controller.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_label.hpp"
#include "kxplay/state_keys.hpp"
#include "kxplay/state_values.hpp"
#include "save/kx_save_data.hpp"

namespace kxplay {
namespace {

using Argument = std::string_view;

// What the label of that name or path shows, as it is drawn; empty when there is none.
std::string LabelText(Argument name) {
    const auto object = engine::scene::Find(name);
    const auto label = object ? object->Get<engine::UILabel>() : nullptr;
    return label ? engine::ToUtf8(label->processedText()) : std::string();
}

// The state of the running game's machine, -1 when none runs.
std::string MachineState(Argument) {
    if (const auto slot = kx::SlotController::Instance()) return Text(static_cast<int>(slot->GetState()));
    if (const auto bingo = kx::BingoMachine::Instance()) return Text(static_cast<int>(bingo->GetState()));
    if (const auto table = kx::RouletteTable::Instance()) return Text(static_cast<int>(table->GetState()));
    return Text(-1);
}

// The coins on the table of the running game: the slot's lines bet, the roulette's total, the bingo's bet.
std::string TableBet(Argument) {
    if (const auto slot = kx::SlotController::Instance()) return Text(slot->GetBetCoin());
    if (const auto bingo = kx::BingoMachine::Instance()) return Text(bingo->bet());
    if (const auto table = kx::RouletteTable::Instance()) return Text(table->total_bet());
    return Text(0);
}

constexpr StateKey kKeys[] = {
    {"coins", [](Argument) { return Text(kx::kx_main::SaveData().CasinoData.Coin()); }},
    {"casino", [](Argument) { return Text(static_cast<int>(kx::casino::CasinoGame())); }},
    {"casino_coins", [](Argument) { return Text(kx::CasinoCommon::Coin()); }},
    {"casino_state", MachineState},
    {"casino_bet", TableBet},
    {"casino_balance", [](Argument) { return Text(kx::casino::Balance()); }},
    {"text:", LabelText},
};

}  // namespace

std::span<const StateKey> CasinoKeys() { return kKeys; }

}  // namespace kxplay
