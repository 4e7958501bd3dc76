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

namespace kx {

/// The expansion file's download, then the debug menu. A build that uses no expansion file, as the desktop's, goes
/// straight on to the menu; the download itself needs the device's store, which only the phone has.
class TestGPDownload : public engine::gui::Drawer {
public:
    static void Describe(engine::Class<TestGPDownload>& c);
    bool mUseObb = false;
    bool mLoading = false;
    bool mGPDownloading = false;
    bool mGPDownloaded = false;

private:
    void OnStart() override;
    void OnGui() override;
    void LoadMenu();
};

}  // namespace kx
