#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

namespace kx {

class GUIDelayWindow;

/// The windows that a facility screen loads, creates and finishes together, in the order given. Null ones are
/// skipped. The windows must outlive the set, which is made for the length of one step.
class DelayWindowSet {
public:
    DelayWindowSet(std::initializer_list<GUIDelayWindow*> windows) : m_windows(windows) {}

    void Load() const;
    /// Each window has loaded or failed to.
    bool AllLoaded() const;
    bool AnyLoadFailed() const;
    /// Creates each window that has loaded and is not yet created.
    void CreateLoaded() const;
    /// Nothing while a window is still loading; then true once the loaded ones are created, or false, creating none,
    /// when one failed to load: a screen short of a window cannot be used, and closes rather than wait for ever.
    std::optional<bool> CreateWhenLoaded() const;
    /// Ends each created window's closing slide.
    void FinishCreated() const;

private:
    std::vector<GUIDelayWindow*> m_windows;
};

}  // namespace kx
