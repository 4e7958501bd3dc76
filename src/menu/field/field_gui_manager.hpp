#pragma once

#include <span>
#include <string>

#include "engine/scene/component.hpp"

namespace kx {

class AnyTouchInput;
class FieldController;
class VirtualPadDir8;

/// The hub through which the field game talks to its display.
class FieldGUIManager : public engine::Component {
public:
    /// Reasons to hide parts of the display. The highest one that is raised rules.
    enum class HideRequestPatturn {
        None,
        Vezivuz,
        Fennik,
        PadTouchVezivuz,
        PadTouchShip,
        PadTouchFennik,
        PadTouch,
        FirstPersonView,
        AutoRunFennik,
        AutoRun,
        LadderMode,
        PadTouchOnHold,
        HideAll,
        HideTopPanel,
        FieldMenu,
        TalkNPC,
        Talk,
        PadOnly
    };

    /// These are null while the display is not loaded.
    static engine::Link<FieldGUIManager> Get();
    static engine::Link<VirtualPadDir8> GUIPad();
    static engine::Link<FieldController> Controller();
    static engine::Link<AnyTouchInput> GUIAnyTouch();

    bool IsInitControl() const;
    /// The display is set up and takes the player's input.
    bool IsControl() const;
    void HideRequest(HideRequestPatturn pattern);
    void RestoreRequest(HideRequestPatturn pattern);
    /// Applies the requests now.
    void FlushRequest();
    /// Whether the ruling request lets the parts with these display bits show.
    bool IsShowEnabled(int bits) const;
    /// Creates the many-choice screen, with an iSelect3overWindow::eSelectMode and the answers.
    void OpenSelect3over(int selectMode, std::span<const std::u16string> texts);

    /// Release the input locks of the shortcuts: Recall, the ride creature and the divine bird.
    void AfterPressRecall();
    void AfterPressDrovak();
    void AfterPressVezivuz();
};

}  // namespace kx
