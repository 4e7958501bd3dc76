#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "port/types.hpp"

namespace kx {

class UIAreaItemPanelRadioButton;
class UIButtonInvoke;

/// The base of a layout component that names the parts of a screen choosing a party member or the bag. It does
/// nothing itself.
class SelectTargetPartyWithBag : public engine::Component {
public:
    static void Describe(engine::Class<SelectTargetPartyWithBag>&) {}
};

/// The parts of a pass screen's layout, as the layout fills them in. Nothing reads them: the tools screen's pass
/// window finds its parts through its tag (FieldToolCharaSelectWindow).
class FieldToolPassCharacterSelect : public SelectTargetPartyWithBag {
public:
    static constexpr int ActionNum = 2;
    static constexpr int ItemNum = 12, LinkPointNum = 3, ArrowPosNum = 5, CompareLabelNum = 3;

    /// One action button: its object, its frame, its caption and what it calls.
    struct OneSelectButton {
        Link<engine::Object> button;
        Link<engine::UISprite> frame;
        Link<engine::UILabel> label;
        Link<UIButtonInvoke> invoke;
    };

    static void Describe(engine::Class<FieldToolPassCharacterSelect>& c);

    FieldToolPassCharacterSelect();

    Link<engine::UITweener> moveTween;
    std::vector<OneSelectButton> actionButtons;
    std::vector<Link<engine::Object>> actionLinkObjects;
    std::vector<Link<engine::Object>> linkPoints;
    Link<UIAreaItemPanelRadioButton> characterRadioPanel;
    Link<engine::UILabel> whoLabel;
    Link<engine::Object> characterArrow;
    std::vector<Link<engine::Object>> characterArrowPos;
    Link<engine::UILabel> nameLabel;
    std::vector<Link<engine::UISprite>> itemIcons;
    std::vector<Link<engine::UILabel>> itemLabels;
    Link<engine::UISprite> beforeIcon, afterIcon;
    std::vector<Link<engine::UILabel>> beforeLabels, afterLabels;
    Link<engine::UILabel> arrowMarkLabel;
    Color riseColor, fallColor;
    Link<engine::Object> bottomWindow, middleWindow;
    Link<engine::Object> bottomWindowPos, middleWindowPos;
};

}  // namespace kx
