#pragma once

#include <string>

#include "engine/gui/gui.hpp"

namespace kx {

class CloudWrapper;

/// Drives the cloud backup by hand: a cloud component is added on request, then signed in, backed up, restored and
/// signed out by buttons, with the last request's outcome in a status line.
class TestCloud : public engine::gui::Drawer {
public:
    static void Describe(engine::Class<TestCloud>& c);

    static constexpr float FontSizeMult = 0.05f;  // of the screen's height

    const std::string& statusText() const { return mStatusText; }
    bool waiting() const { return mWait; }

private:
    void OnStart() override { mWait = false; }
    void OnGui() override;
    /// Starts a request with its status line; the buttons wait for its end.
    void Start(void (CloudWrapper::*request)(), const char* status);

    std::string mStatusText = "Ready.";
    engine::Link<CloudWrapper> mCloudWrapper;
    bool mWait = false;
};

}  // namespace kx
