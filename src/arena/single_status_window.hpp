#pragma once

#include <memory>

#include "ui/framework/gui_delay_window.hpp"

namespace kx {

class PrefabChildTag;
class TeamInfomation;

/// The after-battle screen's single monsters: the one that offers to join, and beside it, when the stock is full, the
/// stocked one that the player means to let go. Each part shows the face, the names, the family and five values.
class SingleStatusWindow : public GUIDelayWindow {
public:
    enum ListIndex { ChildJoin = 0, ChildFareWell = 1, TweenFareWellBar = 0 };
    enum JoinIndex { TweenToCenterUpper = 0, TweenToTopUpper, TweenToCenter, TweenToTop };
    enum FareWellIndex { Tween1 = 0, Tween2, Tween3, Tween4 };
    enum PartIndex {
        SpriteFace = 0,
        LabelName = 0,
        LabelMonsterName,
        LabelSystem,
        LabelHp,
        LabelMp,
        LabelAttack,
        LabelDefense,
        LabelNimbleness,
    };

    static void Describe(engine::Class<SingleStatusWindow>& c) { c.Base<GUIDelayWindow>(); }

    void SetTeamInfomation(std::shared_ptr<TeamInfomation> info) { _teamInfo = std::move(info); }
    void SetJoinMonster(int monster_id);
    /// Slides the join part to the centre, or back out.
    void ShowJoinMonster(bool on);
    void MoveJoinMonsterToTop(bool on);
    void SetFareWellMonster(int monster_id);
    /// Shows or hides the farewell part with its bar.
    void ShowFareWellMonster(bool on);
    /// Moves the farewell part from the list's place `index` (0 to 3) to the centre, from the start every time.
    void MoveFareWellMonsterToCenter(int index, bool on);
    /// The monster last shown in the farewell part, -1 for none.
    int FareWellMonsterId() const { return _fareWellMonsterId; }
    void Dispose() override;

private:
    PrefabChildTag* Part(int child) const;
    void Fill(PrefabChildTag* part, int monster_id);

    std::shared_ptr<TeamInfomation> _teamInfo;
    int _fareWellMonsterId = -1;
};

}  // namespace kx
