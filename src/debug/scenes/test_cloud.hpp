#pragma once

#include <memory>
#include <string>

#include "engine/gui/gui.hpp"

namespace kx {

class AssetAccessor;
class AssetManager;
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

/// The app's data path, whether a file lies there, and a button that mounts the expansion file.
class TestObb : public engine::gui::Drawer {
public:
    static void Describe(engine::Class<TestObb>&) {}
    /// "EXISTS = TRUE" or "EXISTS = FALSE".
    static std::string ExistsLine();

private:
    void OnGui() override;
};

/// Steps an asset manager of its own, and loads the scene "d09test" on top once its asset has arrived; nothing gives it
/// an asset to wait for.
class LoadAssetsC : public engine::Component {
public:
    static void Describe(engine::Class<LoadAssetsC>&) {}
    static constexpr const char* kScene = "d09test";
    LoadAssetsC();
    ~LoadAssetsC() override;

    engine::Ref<AssetAccessor> accessor;

private:
    void OnStart() override;
    void OnUpdate() override;

    std::unique_ptr<AssetManager> manager;
};

}  // namespace kx
