#pragma once

/// Links out of the game: the maker's portal app, its store page and the web pages.
namespace kx::KXPortalUtility {

/// Starts the portal app; false when it is not installed.
bool CallApp();
/// Opens the portal app's page in the store.
void CallStore();

}  // namespace kx::KXPortalUtility
