/*
 * Drives the look, collider and calls of the pad's centre button. OnCreate gathers the three
 * objects and their sprites and hides the button; OnStart then sets the unlit look. Which objects
 * are active depends on the animation state, while visibility works on the sprites and the
 * collider, so hiding the button keeps its state.
 */
#include "app/input/virtual_pad_center_button.hpp"

#include "ui/framework/prefab_tag.hpp"

namespace kx {

void VirtualPadCenterButton::Describe(engine::Class<VirtualPadCenterButton>& c) {
    using Self = VirtualPadCenterButton;
    c.Field("pressTrueInf", &Self::pressTrueInf);
    c.Field("pressFalseInf", &Self::pressFalseInf);
    c.Field("clickInf", &Self::clickInf);
    c.Operation("OnPress", [](Self& self, bool pressed) {
        // Set before the call is played, so the code called already sees the new state.
        self.isHeld = pressed;
        UIButtonInvoke::PlayButtonInvokeInf(pressed ? self.pressTrueInf : self.pressFalseInf);
    });
    c.Operation("OnClick", [](Self& self) { UIButtonInvoke::PlayButtonInvokeInf(self.clickInf); });
}

void VirtualPadCenterButton::OnCreate() {
    for (const ListIndex index : {NormalSpr, BaseSpr, LightSpr}) {
        centerObj[index] = engine::At(object().Get<PrefabChildTag>()->otherGameObjectList, index);
        // Inactive objects are searched too, since a sprite may be switched off at this point.
        renderers[index] = centerObj[index]->GetInTree<engine::UISprite>(engine::Search::InactiveToo);
    }
    btnCollider = object().Get<engine::BoxCollider>();
    Visible(false);
}

void VirtualPadCenterButton::OnStart() {
    SetCenterButtonAnime(AnimeState::LightOut);
    IsCreateWindow = true;
}

void VirtualPadCenterButton::SetCenterButtonAnime(AnimeState state) {
    // None is recorded but leaves the look alone, and the state after it is applied even if it was
    // the last one shown. LightOut and Light show the same object.
    if (std::exchange(lastState, state) == state || state == AnimeState::None) return;
    const bool flashing = state == AnimeState::Flashing;
    centerObj[NormalSpr]->set_active(!flashing);
    centerObj[BaseSpr]->set_active(flashing);
    centerObj[LightSpr]->set_active(flashing);
}

void VirtualPadCenterButton::Visible(bool visible) {
    for (const auto& sprite : renderers) sprite->set_enabled(visible);
    btnCollider->set_enabled(visible);
}

void VirtualPadCenterButton::VisibleAtSelector(bool usable) {
    for (const auto& sprite : renderers) sprite->set_alpha(usable ? 1.0f : 0.5f);
    // Shares the collider with Visible, so the later call wins. Sprites hidden by Visible stay
    // hidden here, whatever their alpha.
    btnCollider->set_enabled(usable);
}

void VirtualPadCenterButton::SetCollider(Vec3 center, Vec3 size) {
    btnCollider->center = center;
    btnCollider->size = size;
}

}  // namespace kx
