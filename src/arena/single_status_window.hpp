#pragma once

#include <memory>

#include "ui/framework/gui_delay_window.hpp"

namespace kx {

class TeamInfomation;

/// One monster's status, and beside it the monster to let go when the stock is full.
class SingleStatusWindow : public GUIDelayWindow {
public:
    void SetTeamInfomation(std::shared_ptr<TeamInfomation> info);
    void SetJoinMonster(int monster_id);
    void ShowJoinMonster(bool on);
    void MoveJoinMonsterToTop(bool on);
    void SetFareWellMonster(int monster_id);
    void ShowFareWellMonster(bool on);
    void MoveFareWellMonsterToCenter(int index, bool on);
    /// The monster to let go, -1 for none.
    int FareWellMonsterId() const;
};

}  // namespace kx
