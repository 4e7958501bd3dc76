/*
 * Takes a group of delay-loaded windows through load, creation and finish, skipping null entries.
 * A screen calls Load once, then polls CreateWhenLoaded until it gives an answer.
 */
#include "facility/delay_window_set.hpp"

#include "ui/framework/gui_delay_window.hpp"

namespace kx {

void DelayWindowSet::Load() const {
    for (GUIDelayWindow* window : m_windows)
        if (window) window->Load();
}

bool DelayWindowSet::AllLoaded() const {
    return std::ranges::all_of(m_windows,
                               [](const GUIDelayWindow* window) { return !window || window->IsLoadSettled(); });
}

bool DelayWindowSet::AnyLoadFailed() const {
    return std::ranges::any_of(m_windows,
                               [](const GUIDelayWindow* window) { return window && window->IsLoadFailed(); });
}

void DelayWindowSet::CreateLoaded() const {
    // The IsCreateWindow test keeps a repeated call from starting a window twice.
    for (GUIDelayWindow* window : m_windows)
        if (window && window->IsLoaded() && !window->IsCreateWindow) window->CreateStart();
}

std::optional<bool> DelayWindowSet::CreateWhenLoaded() const {
    // Failure is looked at only once every window has settled, so a false answer never leaves a
    // load still running.
    if (!AllLoaded()) return std::nullopt;
    if (AnyLoadFailed()) return false;
    CreateLoaded();
    return true;
}

void DelayWindowSet::FinishCreated() const {
    for (GUIDelayWindow* window : m_windows)
        if (window && window->IsCreateWindow) window->TweenFinished();
}

}  // namespace kx
