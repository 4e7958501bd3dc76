#pragma once

#include "ui/framework/gui_window.hpp"

namespace kx {

class PrefabChildTag;

/// The buttons of the field's display.
class ButtonPanelWindow : public GUIWindow {
public:
    enum class BtnIndex {
        Menu,
        Map,
        Mirror,
        VezivuzShadow,
        Landing,
        BgMain,
        Vezivuz,
        Drovak,
        Eye,
        Help,
        CanNotLanding,
        Full,
        Vovav,
        DirectMap,
        FlickTab,
        OnePersonViewPoint
    };

    Link<engine::Object> GetButtonObject(BtnIndex button) const;
    Link<PrefabChildTag> GetFlickTabPrefabChildTag() const;
    /// Whether the shortcuts to Recall, the divine bird and the ride creature may show.
    bool IsEnableDispVovavButton() const;
    bool IsEnableDispVezivuzButton() const;
    bool IsEnableDispVexcatButton() const;
};

}  // namespace kx
