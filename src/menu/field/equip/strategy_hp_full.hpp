#pragma once

#include "menu/field/field_menu_flow.hpp"
#include "menu/field/field_small_types.hpp"

namespace kx {

using StrategyHPFullStatus = FieldMenuPartStatus;

/// The strategy page's full heal. It has no window: it hands the request to the command menu, which casts the
/// members' healing spells and tells of them in the battle message windows, and waits until that menu is back on
/// its main key. The strategy page stays on screen meanwhile.
class StrategyHPFull : public FieldMenuFlow<StrategyHPFull, StrategyHPFullStatus> {
public:
    static constexpr std::string_view kMainKey = "k_fld_main";
    /// The main key's entry of the full heal.
    static constexpr int kFullHealEntry = 5;

    static void Describe(engine::Class<StrategyHPFull>& c) { c.Base<StateFieldFlowBase>(); }

    void StartMenu() override;
    void Begin() override;
    void End() override;
    /// Points the main key's cursor at an entry.
    static void SetConsoleSelectMainMenu(int command);

protected:
    void UpdateStatus() override;
};

}  // namespace kx
