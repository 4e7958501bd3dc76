#pragma once

#include <array>

#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "port/types.hpp"
#include "ui/framework/ui_button_invoke.hpp"

namespace kx {

/// The look and the collider of the button in the middle of the on-screen pad.
class VirtualPadCenterButton : public engine::Component {
public:
    enum class AnimeState { None = 0, LightOut = 1, Light = 2, Flashing = 3 };
    /// Places among the other objects of its PrefabChildTag.
    enum ListIndex { NormalSpr = 0, BaseSpr = 1, LightSpr = 2 };

    static void Describe(engine::Class<VirtualPadCenterButton>& c);

    void SetCenterButtonAnime(AnimeState state);
    void Visible(bool visible);
    /// Dims it and takes its collider away, or gives both back.
    void VisibleAtSelector(bool usable);
    void SetCollider(Vec3 center, Vec3 size);
    Link<engine::BoxCollider> GetCollider() const { return btnCollider; }

    ButtonInvokeInf pressTrueInf, pressFalseInf, clickInf;
    /// It has started.
    bool IsCreateWindow = false;
    AnimeState lastState = AnimeState::None;
    /// A finger is on it now; the pad hears of the press and of the release a frame later.
    bool isHeld = false;

private:
    void OnCreate() override;
    void OnStart() override;

    std::array<Link<engine::Object>, 3> centerObj;
    std::array<Link<engine::UISprite>, 3> renderers;
    Link<engine::BoxCollider> btnCollider;
};

}  // namespace kx
