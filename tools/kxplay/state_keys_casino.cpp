#include "app/field/kx_main_save.hpp"
#include "casino/casino.hpp"
#include "casino/casino_common.hpp"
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

constexpr StateKey kKeys[] = {
    {"coins", [](Argument) { return Text(kx::kx_main::SaveData().CasinoData.Coin()); }},
    {"casino", [](Argument) { return Text(static_cast<int>(kx::casino::CasinoGame())); }},
    {"casino_coins", [](Argument) { return Text(kx::CasinoCommon::Coin()); }},
    {"casino_balance", [](Argument) { return Text(kx::casino::Balance()); }},
    {"text:", LabelText},
};

}  // namespace

std::span<const StateKey> CasinoKeys() { return kKeys; }

}  // namespace kxplay
