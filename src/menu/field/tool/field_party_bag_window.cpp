/*
 * Runs the bag's button as a tab window of its own next to the members' tabs. PostCreate numbers
 * the radio buttons and routes their changes to the base class, which reports taps to the
 * listener. Selected and SelectClear change the button silently, whereas SetPartyStatus leaves the
 * handler free to run.
 */
#include "menu/field/tool/field_party_bag_window.hpp"

#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "ui/framework/color_changer.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ui_radio_button.hpp"

namespace kx {

void FieldPartyBagWindow::Describe(engine::Class<FieldPartyBagWindow>& c) { c.Base<CharacterTabWindowBase>(); }

void FieldPartyBagWindow::PostCreate() {
    CharacterTabWindowBase::PostCreate();
    // Only children with a radio button use up a number: with two of them they get 4 and 5, and
    // partyBagStatusImgBtn ends up as the last one found.
    int data = kBagData;
    if (windowInstance) {
        for (const Link<engine::Object>& child : windowInstance->Children()) {
            const Link<UIRadioButton> radio = child->Get<UIRadioButton>();
            if (!radio) continue;
            radio->set_Data(data++);
            radio->SetValueChangedDelegate(
                {static_cast<CharacterTabWindowBase*>(this), &CharacterTabWindowBase::ValueChangedDelegate});
            partyBagStatusImgBtn = radio;
        }
    }
    // Starts without a listener; the screen that wants the taps sets its own once the window has
    // been created.
    tapCharacterTabDelegate = {};
    colorChanger = MakeRef<ColorChanger>();
}

void FieldPartyBagWindow::Dispose() {
    CharacterTabWindowBase::Dispose();
    colorChanger = nullptr;
}

void FieldPartyBagWindow::InputEnabled(bool on) {
    if (!windowInstance) return;
    for (const Link<engine::Object>& child : windowInstance->Children()) {
        // Inactive objects are searched too, so that a touch area on a hidden object can still be
        // opened or closed.
        if (const Link<engine::BoxCollider> box = child->GetInTree<engine::BoxCollider>(engine::Search::InactiveToo)) {
            box->set_enabled(on);
            return;
        }
    }
}

void FieldPartyBagWindow::Enabled(bool on) {
    if (!colorChanger || !windowInstance) return;
    const auto widgets = windowInstance->GetAllInTree<engine::UIWidget>(engine::Search::InactiveToo);
    if (on) {
        // The same ColorChanger object darkens and restores, so it has to live as long as the
        // window's widgets are in use.
        colorChanger->Revert(widgets);
    } else {
        colorChanger->ChangeBrightness(widgets, ColorChangerSettings::DEFAULT_DARKNESS_RATE(), false);
    }
}

void FieldPartyBagWindow::LightBagBtn(bool on) {
    if (!windowPrefabTag || windowPrefabTag->prefabChildList.empty()) return;
    const Link<PrefabChildTag> button = windowPrefabTag->prefabChildList.front();
    if (!button) return;
    if (!button->spriteList.empty() && button->spriteList.front() && partyBagStatusImgBtn) {
        // Only the picture is exchanged, with the radio button's own two sprites; its value stays
        // as it is.
        button->spriteList.front()->spriteName =
            on ? partyBagStatusImgBtn->trueSprite : partyBagStatusImgBtn->falseSprite;
    }
    if (!button->tweenList.empty() && button->tweenList.front()) button->tweenList.front()->Play(on);
}

void FieldPartyBagWindow::SetPartyStatus(int /*index*/, bool value) {
    if (partyBagStatusImgBtn) partyBagStatusImgBtn->SetValue(value);
}

void FieldPartyBagWindow::SetBlocked(bool value) {
    if (!partyBagStatusImgBtn) return;
    // The earlier state is put back afterwards instead of false, so a block that was already in
    // force outlasts this call.
    const bool was = std::exchange(blockDelegate, true);
    partyBagStatusImgBtn->SetValue(value);
    blockDelegate = was;
}

void FieldPartyBagWindow::Selected(int /*index*/) { SetBlocked(true); }

void FieldPartyBagWindow::SelectClear() { SetBlocked(false); }

}  // namespace kx
