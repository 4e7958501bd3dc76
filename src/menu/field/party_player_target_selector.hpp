#pragma once

#include <array>
#include <string>

#include "port/types.hpp"

namespace engine {
class Component;
}  // namespace engine

namespace kx {

class PrefabChildTag;
class UIAreaItemPanelRadioButton;

/// The small row of member faces inside the member, bag and spell list windows: one face per member at the member's
/// party order, with the chosen member's name. Faces are named by their place in the child part's invoke list.
class PartyPlayerTargetSelector {
public:
    enum ChildIndex {
        Corin = 0,
        Tansy = 1,
        Orvel = 2,
        Brumo = 3,
        TargetName = 0,
        MoveTween = 0,
        Title = 0,
        Pos1 = 0,
        Pos2 = 1,
        Pos3 = 2,
        Pos4 = 3,
    };
    static constexpr std::array<int, 4> unitID2faceTBL{0, 3, 1, 2};
    static constexpr std::array<int, 4> face2unitIDTBL{0, 2, 3, 1};

    /// Places the faces of the members present and has the face panel call `callTarget`'s "ActivateTargetPlayerInvoke"
    /// and "TwiceTapTargetPlayerInvoke", which the window forwards here. A double tap then runs `invokeMethodName` on
    /// `invokeTarget`.
    void SetUseTargetButton(PrefabChildTag* childTag, engine::Component* callTarget, engine::Component* invokeTarget,
                            std::string_view invokeMethodName);
    /// Writes the selected face's name, or nothing when none is selected.
    void ActivateTargetPlayerInvoke();
    /// The selected face, or -1.
    int GetSelectedPlayer() const;
    void TwiceTapTargetPlayerInvoke() { PressTargetPlayerOK(); }
    void PressTargetPlayerOK();
    /// Slides the row in or out; nothing before SetUseTargetButton.
    void ShowCharacterWindow(bool show);

    Link<PrefabChildTag> childTag;
    Link<UIAreaItemPanelRadioButton> areaTargetParty;
    Link<engine::Component> callTarget, invokeTarget;
    std::string invokeMethodName;

private:
    void SetFaceButton();
};

}  // namespace kx
