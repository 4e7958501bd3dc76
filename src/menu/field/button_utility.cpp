/*
 * Finds the collider, image button, sprite and label of one button object and uses them to switch
 * its touch area, darken it and swap its picture. The constructor copies the two picture names
 * from the image button. The switching methods later write one of them into the normal sprite and
 * apply it, so the copies are what makes a swap reversible.
 */
#include "menu/field/button_utility.hpp"

#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_buttons.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "port/debug.hpp"
#include "ui/framework/color_changer.hpp"

namespace kx {

using engine::Search;

Link<engine::BoxCollider> ButtonUtility::ComponentCache::BoxCollider() {
    // The optional records that the search was made and the link inside it what was found, so a
    // part added after the first call goes unnoticed. Target must be set, and the methods below
    // test it first.
    if (!box) box = owner->Target->Get<engine::BoxCollider>();
    return *box;
}

Link<engine::UIImageButton> ButtonUtility::ComponentCache::ImageButton() {
    if (!imageButton) imageButton = owner->Target->Get<engine::UIImageButton>();
    return *imageButton;
}

Link<engine::UISprite> ButtonUtility::ComponentCache::BgSprite() {
    if (!sprite) sprite = owner->Target->GetInTree<engine::UISprite>(Search::InactiveToo);
    return *sprite;
}

Link<engine::UILabel> ButtonUtility::ComponentCache::Label() {
    if (!label) label = owner->Target->GetInTree<engine::UILabel>(Search::InactiveToo);
    return *label;
}

ButtonUtility::ButtonUtility(engine::Object* button) : Target(button) {
    Debug::Assert(button != nullptr);
    if (!button) return;
    if (const auto image = cache.ImageButton()) {
        _defaultSpriteName = image->normalSprite;
        _selectedSpriteName = image->pressedSprite;
    }
}

void ButtonUtility::SetEnable(bool enable, ColorChanger* colorChanger) {
    if (!Target) return;
    if (const auto box = cache.BoxCollider()) box->set_enabled(enable);
    if (colorChanger) {
        engine::UIWidget* const widgets[] = {cache.BgSprite().get(), cache.Label().get()};
        for (engine::UIWidget* widget : widgets) {
            if (!widget) continue;
            if (enable) {
                colorChanger->Revert(widget);
            } else {
                colorChanger->ChangeBrightness(widget, ColorChangerSettings::DEFAULT_DARKNESS_RATE(), false);
            }
        }
    }
    // Reached only with a target; without one the flag keeps its old value.
    IsEnabled = enable;
}

void ButtonUtility::SetDefaultSpriteName(std::string name) {
    _defaultSpriteName = std::move(name);
    if (const auto image = Target ? cache.ImageButton() : nullptr) image->normalSprite = _defaultSpriteName;
}

void ButtonUtility::SetSelectedSpriteName(std::string name) {
    _selectedSpriteName = std::move(name);
    if (const auto image = Target ? cache.ImageButton() : nullptr) image->pressedSprite = _selectedSpriteName;
}

void ButtonUtility::ChangeToDefaultSprite() {
    const auto image = Target ? cache.ImageButton() : nullptr;
    if (!image) return;
    image->normalSprite = _defaultSpriteName;
    image->SetNormalSprite();
}

void ButtonUtility::ChangeToSelectedSprite() {
    const auto image = Target ? cache.ImageButton() : nullptr;
    Debug::Assert(image);
    if (!image) return;
    // Overwrites the picture in the image button only; _defaultSpriteName keeps its value, and
    // ChangeToDefaultSprite restores the picture from it.
    image->normalSprite = _selectedSpriteName;
    image->SetNormalSprite();
}

}  // namespace kx
