#pragma once

#include "engine/ui/box_collider.hpp"
#include "ui/framework/color_changer.hpp"
#include "ui/framework/inc_dec_parts.hpp"

namespace kx {

/// Picks a quantity of one item and shows its price. The opener fills five entries of `invokeInf` (up, up held, down,
/// down held, decide), creates the window and calls SetParam. It does not slide.
class IncDecWindow : public GUIDelayWindow {
public:
    /// Places in the lists of the window's tag.
    enum ListIndex {
        MoveTween = 0,
        BackButtonInvoke = 0,
        ForwardButtonInvoke = 1,
        DecideButtonInvoke = 2,
        BtnBackObject = 0,
        BtnForwardObject = 1,
        LabelChild = 0,
        IconChild = 1,
    };
    enum LabelChildIndex { NameLabel, NumberPointLabel, GoldPointLabel };

    static void Describe(engine::Class<IncDecWindow>& c);

    void SetParam(int id, int valuePerOne, int startCount, int countMin, int countMax);
    void PressForward() { incDecButton.PressIncrease(); }
    void PressBack() { incDecButton.PressDecrease(); }
    void PressForwardLong() { incDecButton.PressIncreaseLong(); }
    void PressBackLong() { incDecButton.PressDecreaseLong(); }

    void ChangeUpDownButtonStyle(int index, bool sw);
    void DisplayIncDecWindow(const IncDecDisplayValueParam& param);

    void SetInvoke(PrefabTag&) override {}
    void MoveWindow(bool) override {}

protected:
    void PostCreate() override;

private:
    struct ArrowButtonInf {
        Link<engine::Object> button;
        std::vector<Link<engine::UIWidget>> widgets;
        Link<engine::BoxCollider> boxCollider;
    };

    void BindArrow(int arrow, ListIndex place);
    void SetUpParts();

    Link<PrefabChildTag> textLabelTag, iconTag;
    ColorChanger colorChanger;
    std::array<ArrowButtonInf, 2> arrowButtonInf;
    IncDecDisplayValue incDecDisplayValue;
    IncDecButton incDecButton;
};

}  // namespace kx
