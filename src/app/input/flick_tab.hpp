#pragma once

#include <array>

#include "app/input/flick_area.hpp"
#include "menu/field/button_panel_window.hpp"
#include "menu/field/field_controll_button_base.hpp"

namespace engine {
class UITweener;
}

namespace kx {

class PrefabChildTag;

/// The field's slide-out strip of shortcut buttons, opened and closed by a flick or by its button.
class FlickTab : public FieldControllButtonBase, public engine::Linkable {
public:
    /// While open, the number of shortcuts that are shown.
    enum FlickTabStatus { Close = 0, Open1 = 1, Open2 = 2, Open3 = 3, Open4 = 4, Open = Open1, OpenMax = Open4 };
    /// In order of priority.
    enum class FlickTabInput { Button = 0, Flick = 1 };
    /// Places in the lists of the tab's template.
    enum ListIndex {
        MoveTween1 = 0,
        MoveTween2 = 1,
        MoveTween3 = 2,
        MoveTween4 = 3,
        MoveOutTween = 4,
        MarkRotateTween = 5,
        MoveFPViewTween = 6,
        Pos1 = 0,
        Pos2 = 1,
        Pos3 = 2,
        Pos4 = 3,
        Pos5 = 4,
        TabBtnInvoke = 0,
        TabEdgeObj = 0,
    };
    using ButtonIndex = ButtonPanelWindow::BtnIndex;

    /// Needs the field's button panel to have been created.
    void Init();

    bool IsClosed() const { return tabStatus == Close; }
    bool IsOpened() const { return tabStatus > Close; }

    // Input is recorded, and acted on once a frame: a press of the button rather than a flick.
    void SendFlickTabMove();
    void SendFlickInputSuccess(UIFlickDir dir) { SetFlickInput(FlickTabInput::Flick, dir); }
    void SetFlickInput(FlickTabInput type, UIFlickDir dir) { engine::At(inputData, type) = {true, dir}; }
    void ClearInputData() { inputData = {}; }
    void UpdateFlickInputProcess();
    /// Makes the tab's area forget a touch that is under way.
    void ClearInputStatus();

    /// Leftward opens and rightward closes; the reverse when mirrored. `quick` does without the slide.
    void OnFlick(UIFlickDir dir, bool quick);
    void ForceOpenClose(bool open, bool quick) { OnFlick(DirectionTo(open), quick); }
    void MoveWindow(bool open, int buttonCount, bool quick);
    /// Lays the shortcuts out. False when the tab is open already, or has none to show.
    bool OpenAction(int& buttonCount);
    bool CloseAction() const { return IsOpened(); }
    /// Opens an open tab anew for another number of shortcuts.
    void UpdateFlickTabStatus(int buttonCount);
    void SetFirstPersonViewDispObjs(bool firstPerson);

    /// Puts the shortcuts that may be shown on the strip and parks the others. Returns how many are on it.
    int SetIconOnFlickTab();
    bool SetDispIcon(ButtonIndex button, int position);
    int GetDispIconNum() const;
    bool IsEnableDispIcon(ButtonIndex button) const;
    /// The button's place among the shortcuts, or -1.
    static int SearchEnumIndex(ButtonIndex button);
    Link<engine::Object> GetButtonPanelWindowBtn(ButtonIndex button) const;
    bool IsEnableVovav() const { return buttonPanel && buttonPanel->IsEnableDispVovavButton(); }
    bool IsEnableVezivuz() const { return buttonPanel && buttonPanel->IsEnableDispVezivuzButton(); }
    bool IsEnableVexcat() const { return buttonPanel && buttonPanel->IsEnableDispDrovakButton(); }

    int tabStatus = Close;

private:
    struct InputPriority {
        bool enable = false;
        UIFlickDir dir = UIFlickDir::None;
    };

    UIFlickDir DirectionTo(bool open) const;
    void Slide(int buttonCount, bool forward, bool quick);

    Link<PrefabChildTag> childTag;
    Link<ButtonPanelWindow> buttonPanel;
    Link<FlickTabArea> flickTabAreaObject;
    Link<engine::Object> flickTabObject;
    std::vector<Link<engine::UITweener>> flickTabTweenList;
    std::array<InputPriority, 2> inputData;
};

}  // namespace kx
