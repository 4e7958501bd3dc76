#pragma once

#include "ui/framework/color_changer.hpp"

/// The program's one fade of widgets' brightness. Its owner calls Update once a frame.
namespace kx::FadeBrightness {

/// With `isSpecification` it fades the widgets given to SetUIWidget, else every active widget.
void Start(float startBrightness, float endBrightness, float time, bool isSpecification);
void SetUIWidget(ColorChanger::Widgets widgets);
void Update();
/// Jumps to the end of a running fade.
void End();
bool IsFading();
void Revert();
ColorChanger& colorChanger();

}  // namespace kx::FadeBrightness

/// Fades of widgets' colours, by colour tweens that are added for the purpose.
namespace kx::FadeTweenColor {

void SetUIWidget(ColorChanger::Widgets widgets);
/// Nothing for a widget that SetUIWidget has not seen.
void StartFade(const engine::UIWidget* widget, Color start, Color end, float time);
void FadeSpecifiedColor(ColorChanger::Widgets widgets, Color start, Color end, float time);
/// From black to the present colour, and the reverse.
void FadeToBright(ColorChanger::Widgets widgets, float time);
void FadeToDark(ColorChanger::Widgets widgets, float time);
/// To be called once a frame: keeps IsFading true to the tweens, and removes them when all have ended.
void CheckNonUsedObject();
bool IsFading();

}  // namespace kx::FadeTweenColor
