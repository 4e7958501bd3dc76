#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/gui/gui.hpp"

namespace engine {
class Asset;
class Bundle;
}  // namespace engine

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
    /// The share a / b of the screen's width, or of its height.
    static float W(float a, float b);
    static float H(float a, float b);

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

/// Reads a character pack out of the package in steps, showing its path, the outcome and its first two bytes.
class ApkTest : public engine::gui::Drawer {
public:
    static void Describe(engine::Class<ApkTest>& c);
    engine::Color m_textColor = engine::kWhite;
    std::string m_testMess;
    int m_seq = 200;
    std::string m_fileName = "chara/a_ku.chr";

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnGui() override;

    std::optional<std::vector<std::uint8_t>> m_www;  // the finished read
    std::string m_wwwError;
};

/// Reads an event text pack out of the package within one frame, and shows its size and first four bytes.
class WwwTest : public engine::gui::Drawer {
public:
    static void Describe(engine::Class<WwwTest>& c);
    int m_testSeq = 0;
    std::string m_fileName = "event/text/vtalk_2.pac";
    std::string m_prePath;
    std::string m_assetPath;
    std::string m_testMess;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnGui() override;
};

/// Reads a bundle from an address typed on screen, and places copies of the stored objects that it holds.
class AssetBundleDownloader : public engine::gui::Drawer {
public:
    static void Describe(engine::Class<AssetBundleDownloader>& c);
    // Its buttons cover the test screens' back button, which is therefore drawn, and answers, first.
    AssetBundleDownloader() { depth = -1; }
    std::string m_assetBundleURL;
    engine::Ref<engine::Bundle> m_assetBundle;
    std::optional<std::vector<engine::Ref<engine::Asset>>> m_assetBundleObjects;
    std::vector<engine::Link<engine::Object>> m_instantiatedObjects;  // newest first

    /// Starts reading the bundle at `m_assetBundleURL`.
    void Download();
    void ClearInstantiatedObjects();
    /// A copy of a stored object, at the front of the copies; nothing for another kind of asset.
    void Place(const engine::Ref<engine::Asset>& asset);

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnGui() override;

    std::optional<std::vector<std::uint8_t>> m_www;  // a finished read, until it is taken
    bool m_requested = false;
};

/// Loads the object "Map" of a field map's bundle, and places it, at a key held or a touch.
class TouchMapLoad : public engine::Component {
public:
    enum class LOAD_STEP { NONE = 0, START = 1, WAIT = 2, GOAL = 3 };
    static void Describe(engine::Class<TouchMapLoad>&) {}
    static constexpr const char* kMapObject = "Map";

    std::string m_assetBundleURL;
    std::string bundleName = "A00_field.stage3d";
    LOAD_STEP loadStep = LOAD_STEP::NONE;
    engine::Ref<engine::Asset> m_assetBundleObjects;
    std::vector<engine::Link<engine::Object>> m_instantiatedObjects;  // not filled

private:
    void OnStart() override;
    void OnUpdate() override;

    std::optional<std::vector<std::uint8_t>> m_www;
    engine::Ref<engine::Bundle> m_bundle;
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
