#pragma once

#include "ui/framework/gui_delay_window.hpp"

namespace kx {

/// Holds the panel of the field's small prompt, which it creates by itself, hidden. Its parts can be asked for once the
/// panel exists.
class NavigationWindow : public GUIDelayWindow {
public:
    // Places in the tag's lists.
    static constexpr int TextField = 0, OKLabel = 1, ButtonCloseObject = 0, ButtonOKObject = 1;

    Link<engine::Object> GetPanelBase() const { return windowInstance; }
    Link<engine::UILabel> GetTextField() const { return engine::At(windowPrefabTag->textList, TextField); }
    Link<engine::UILabel> GetOKLabel() const { return engine::At(windowPrefabTag->textList, OKLabel); }
    Link<engine::Object> GetButtonClose() const {
        return engine::At(windowPrefabTag->otherGameObjectList, ButtonCloseObject);
    }
    Link<engine::Object> GetButtonButtonOK() const {
        return engine::At(windowPrefabTag->otherGameObjectList, ButtonOKObject);
    }

protected:
    engine::Routine Start() override;
};

}  // namespace kx
