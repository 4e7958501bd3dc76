#pragma once

#include <memory>

#include "engine/core/delegate.hpp"
#include "ui/framework/gui_delay_window.hpp"

namespace kx {

class TeamInfomation;

/// The list of the monster team's stock, page by page, with its sort window.
class TeamMonsterWindow : public GUIDelayWindow {
public:
    /// A tapped stock entry: its monster id and its place on the page, 0 to 3.
    using StockMonsterListDelegate = engine::Delegate<void(int, int)>;
    /// The sort window was shown (true) or hidden.
    using SwitchedSortWindowDelegate = engine::Delegate<void(bool)>;

    void SetTeamInfomation(std::shared_ptr<TeamInfomation> info);
    /// Loads and sorts the stock list and binds its buttons.
    void BeginSetting();
    void SetStockMonsterListDelegate(StockMonsterListDelegate callback);
    void SetSwitchedSortWindowMethod(SwitchedSortWindowDelegate callback);
    /// The caption of the team's monsters.
    void SetListNameIsTeamMonster();
    void UpdateStockMonsterList(int pageStart, int keepPage, int reload);
    void SetCanSelectButtonAll(bool on);
    void ShowSortWindow(bool on);
};

}  // namespace kx
