#pragma once

namespace kx {

class ColorChanger;

/// What every screen uses to show a message.
namespace MessageWindowUtility {

/// Darkens every widget but the message window's, or with `fsw` brightens them. A null `cc` is the utility's own.
void FadeBg(bool fsw, ColorChanger* cc = nullptr);

/// Once after each finished pass of the loop.
void Update();

}  // namespace MessageWindowUtility
}  // namespace kx
