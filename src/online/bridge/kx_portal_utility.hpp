#pragma once

#include "engine/scene/class.hpp"
#include "engine/scene/component.hpp"

/// Links out of the game: the maker's portal app, its store page and the web pages. The addresses are those of the
/// services settings; the pages shipped with the game stand in for the maker's.
namespace kx::KXPortalUtility {

/// Starts the portal app; false when it is not installed, which on the desktop it never is.
bool CallApp();
/// Opens the portal app's page in the store. Always true.
bool CallStore();

}  // namespace kx::KXPortalUtility

namespace kx {

/// A button of a screen that carries it opens the privacy policy.
class PrivacyPolicy : public engine::Component {
public:
    static void Describe(engine::Class<PrivacyPolicy>& c);
    void PressButton();
};

/// Kept for another platform's links; it does nothing.
class iOSURLSchemeTool {
public:
    iOSURLSchemeTool() = default;
};

}  // namespace kx
