#pragma once

#include "ui/framework/ui_radio_button.hpp"

namespace kx {

class DescriptionTag;

/// The touch logic of one page of a list.
class UIAreaItemPanelRadioButtonBase : public engine::Component {
public:
    std::vector<Link<UIRadioButton>> listItems;
    Link<DescriptionTag> descriptionTag;
};

class UIAreaItemPanelRadioButton : public UIAreaItemPanelRadioButtonBase {};

}  // namespace kx
