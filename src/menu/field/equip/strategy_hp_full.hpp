#pragma once

#include "ui/framework/state_field_flow_base.hpp"

namespace kx {

enum class StrategyHPFullStatus {
    None = 0,
    Idling = 1,
    Init = 2,
    Begin = 3,
    WaitCommand = 4,
    End = 5,
    Finish = 6,
    Exit = 7,
};

/// The strategy page's full heal. It has no window: it hands the request to the command menu, which casts the
/// members' healing spells and tells of them in the battle message windows, and waits until that menu is back on
/// its main key. The strategy page stays on screen meanwhile.
class StrategyHPFull : public StateFieldFlowBase<StrategyHPFull, StrategyHPFullStatus> {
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

    StrategyHPFullStatus Status() const { return currentStatus; }

protected:
    void OnCreate() override;
    void UpdateStatus() override;
};

}  // namespace kx
