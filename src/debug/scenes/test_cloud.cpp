#include "debug/scenes/test_cloud.hpp"

#include "app/asset/asset_accessor.hpp"
#include "app/asset/asset_manager.hpp"
#include "app/asset/path_manager.hpp"
#include "app/download/store_downloader.hpp"
#include "debug/dbgloop.hpp"
#include "engine/asset/bundle.hpp"
#include "engine/host/files.hpp"
#include "engine/host/input.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_tools.hpp"
#include "online/cloud/cloud_wrapper.hpp"
#include "port/debug.hpp"
#include "port/mgfs.hpp"

namespace kx {

void TestCloud::Describe(engine::Class<TestCloud>& /*c*/) {}

float TestCloud::W(float a, float b) { return a / b * static_cast<float>(engine::screen::Width()); }

float TestCloud::H(float a, float b) { return a / b * static_cast<float>(engine::screen::Height()); }

void TestCloud::Start(void (CloudWrapper::*request)(), const char* status) {
    mStatusText = status;
    ((*mCloudWrapper).*request)();
    mWait = true;
}

void TestCloud::OnGui() {
    const float w = static_cast<float>(engine::screen::Width()), h = static_cast<float>(engine::screen::Height());
    engine::gui::set_fontSize(engine::ToInt(h * FontSizeMult));
    engine::gui::Label({20.0f, 20.0f, w, h * 0.25f}, mStatusText);
    if (!mCloudWrapper) {
        if (engine::gui::Button({w / 8.0f, h / 3.0f, 3.0f * w / 4.0f, h / 3.0f}, "CLOUD")) {
            mCloudWrapper = object().Add<CloudWrapper>();
        }
        return;
    }
    if (mWait) {
        if (mCloudWrapper->isBusy()) return;
        mWait = false;
        if (mCloudWrapper->result() == CloudWrapper::eResult::ERROR) mStatusText = "Error";
        if (mCloudWrapper->result() == CloudWrapper::eResult::SUCCESS) mStatusText = "Success";
    }
    if (mCloudWrapper->authenticated()) {
        if (engine::gui::Button({w / 8.0f, h / 7.0f, 3.0f * w / 4.0f, h / 7.0f}, "CLOUD LOAD")) {
            Start(&CloudWrapper::Load, "Loading...");
        } else if (engine::gui::Button({w / 8.0f, 3.0f * h / 7.0f, 3.0f * w / 4.0f, h / 7.0f}, "CLOUD SAVE")) {
            Start(&CloudWrapper::Save, "Saveing...");
        } else if (engine::gui::Button({w / 8.0f, 5.0f * h / 7.0f, 3.0f * w / 4.0f, h / 7.0f}, "SIGN OUT")) {
            Start(&CloudWrapper::SignOut, "SignOut...");
        }
        return;
    }
    if (engine::gui::Button({w / 4.0f, h / 5.0f, w / 2.0f, h / 5.0f}, "SIGN IN")) {
        Start(&CloudWrapper::SignIn, "SignIn...");
    } else if (engine::gui::Button({w / 4.0f, 3.0f * h / 5.0f, w / 2.0f, h / 5.0f}, "RETURN")) {
        mCloudWrapper->Destroy();
        mCloudWrapper = nullptr;
    }
}

}  // namespace kx

namespace kx {

namespace {
constexpr float kLabelHeight = 20.0f;
}  // namespace

void TestGPDownload::Describe(engine::Class<TestGPDownload>& /*c*/) {}

void TestGPDownload::LoadMenu() {
    mLoading = true;
    engine::scene::Load(dbgloop::kSceneName);
}

void TestGPDownload::OnStart() {
    mUseObb = StoreDownloader::IsUseObb();
    if (!mUseObb) LoadMenu();
}

void TestGPDownload::OnGui() {
    const float width = static_cast<float>(engine::screen::Width()) - 10.0f;
    if (mLoading) {
        engine::gui::Label({10.0f, 10.0f, width, kLabelHeight}, "Loading...");
    } else if (!mUseObb || mGPDownloaded) {
        LoadMenu();
    } else {
        // The store's download service is the phone's alone.
        engine::gui::Label({10.0f, 10.0f, width, kLabelHeight}, "Use StoreDownloader only on Android device!");
    }
}

std::string TestObb::ExistsLine() {
    return std::string("EXISTS = ") + (engine::files::Exists(engine::files::DataPath()) ? "TRUE" : "FALSE");
}

void TestObb::OnGui() {
    const float width = static_cast<float>(engine::screen::Width()) - 10.0f;
    engine::gui::Label({10.0f, 20.0f, width, 20.0f}, engine::files::DataPath());
    engine::gui::Label({10.0f, 40.0f, width, 20.0f}, ExistsLine());
    if (engine::gui::Button({10.0f, 60.0f, 100.0f, 100.0f}, "Mount")) StoreDownloader::MountObb();
}

LoadAssetsC::LoadAssetsC() = default;
LoadAssetsC::~LoadAssetsC() = default;

void LoadAssetsC::OnStart() { manager = std::make_unique<AssetManager>(); }

void LoadAssetsC::OnUpdate() {
    if (manager) manager->Update();
    if (!accessor || !accessor->isLoaded()) return;
    engine::scene::Load(kScene, engine::scene::LoadMode::Additive);
    set_enabled(false);
}

namespace {

constexpr std::string_view kPackageScheme = "jar:file://";

/// A package address read as the engine reads it; the error text is empty when it was read.
std::pair<std::optional<std::vector<std::uint8_t>>, std::string> ReadAddress(const std::string& address) {
    auto bytes = engine::files::Read(address);
    if (bytes) return {std::move(bytes), {}};
    return {std::nullopt, "no file at " + address};
}

/// The first `count` bytes, or those there are, in upper-case hexadecimal, each followed by `between`.
std::string Hex(std::span<const std::uint8_t> bytes, std::size_t count, std::string_view between) {
    std::string text;
    for (std::size_t i = 0; i < std::min(count, bytes.size()); ++i) text += fmt::format("{:02X}{}", bytes[i], between);
    return text;
}

}  // namespace

void ApkTest::Describe(engine::Class<ApkTest>& c) {
    c.Field("m_textColor", &ApkTest::m_textColor);
    c.Field("m_fileName", &ApkTest::m_fileName);
}

void ApkTest::OnStart() {
    m_seq = 200;
    m_testMess = engine::files::DataPath();
    mgfs::InitFileSystem();
}

void ApkTest::OnUpdate() {
    const std::string path = PathManager::GetDataCommonPath() + m_fileName;
    switch (m_seq) {
        case 200:
            m_testMess = path;
            std::tie(m_www, m_wwwError) = ReadAddress(std::string(kPackageScheme) + path);
            m_testMess = path + "\nLoad Start!";
            m_seq = 210;
            return;
        case 210:
            // The read has finished by now: a package file is read at once.
            m_testMess = path + "\n" + m_wwwError;
            if (!m_www) {
                m_testMess += "\nData is Null!!";
                return;
            }
            m_testMess += "\nLoad Success!\n" + Hex(*m_www, 2, "");
            m_seq = 999;
            return;
        default: return;
    }
}

void ApkTest::OnGui() {
    engine::gui::set_color(m_textColor);
    engine::gui::Label({0.0f, 0.0f, 300.0f, 100.0f}, m_testMess);
}

void WwwTest::Describe(engine::Class<WwwTest>& c) { c.Field("m_fileName", &WwwTest::m_fileName); }

void WwwTest::OnStart() {
    m_prePath = kPackageScheme;
    m_assetPath = PathManager::GetDataCommonPath();
    m_testSeq = 0;
}

void WwwTest::OnUpdate() {
    if (m_testSeq != 0) return;
    const std::string address = m_prePath + m_assetPath + m_fileName;
    m_testMess = address + "\n";
    const auto [bytes, error] = ReadAddress(address);
    const std::size_t size = bytes ? bytes->size() : 0;
    m_testMess += fmt::format("----------\nFile Size = {}\n", size);
    if (size < 1) {
        m_testMess += error;
    } else {
        m_testMess += Hex(*bytes, 4, " ") + "\n----------\nFile Load Success!!\n";
    }
    m_testSeq = 999;
}

void WwwTest::OnGui() { engine::gui::Label({0.0f, 0.0f, 400.0f, 400.0f}, m_testMess); }

namespace {

std::string TypeName(const engine::Asset& asset) {
    if (dynamic_cast<const engine::StoredObject*>(&asset)) return "object";
    if (dynamic_cast<const engine::Material*>(&asset)) return "material";
    if (dynamic_cast<const engine::Texture*>(&asset)) return "texture";
    if (dynamic_cast<const engine::Mesh*>(&asset)) return "mesh";
    return "asset";
}

/// A file address ("file://" and a path of the engine's files) read at once; none when it names no file.
std::optional<std::vector<std::uint8_t>> ReadFileAddress(std::string_view address) {
    constexpr std::string_view kScheme = "file://";
    if (address.starts_with(kScheme)) address.remove_prefix(kScheme.size());
    return engine::files::Read(address);
}

}  // namespace

void AssetBundleDownloader::Describe(engine::Class<AssetBundleDownloader>& c) {
    c.Field("m_assetBundleURL", &AssetBundleDownloader::m_assetBundleURL);
}

void AssetBundleDownloader::OnEnable() {
    m_www.reset();
    m_requested = false;
    m_assetBundle = nullptr;
    m_assetBundleObjects.reset();
    m_assetBundleURL = "file://" + engine::files::DataPath() + "_Testing/SceneryAssetBuilder/pinetree4.stage3d";
    m_instantiatedObjects.clear();
}

void AssetBundleDownloader::Download() {
    m_www = ReadFileAddress(m_assetBundleURL);
    m_requested = true;
}

void AssetBundleDownloader::OnUpdate() {
    if (!m_requested) return;
    // A read of a file has finished by the frame after it was asked for.
    m_requested = false;
    m_assetBundle = m_www ? engine::Bundle::Load(m_assetBundleURL, *m_www) : nullptr;
    m_www.reset();
    if (m_assetBundle) m_assetBundleObjects = m_assetBundle->All();
}

void AssetBundleDownloader::ClearInstantiatedObjects() {
    for (const engine::Link<engine::Object>& copy : m_instantiatedObjects) {
        if (copy) copy->DestroyNow();
    }
    m_instantiatedObjects.clear();
}

void AssetBundleDownloader::Place(const engine::Ref<engine::Asset>& asset) {
    const auto stored = asset.As<engine::StoredObject>();
    if (!stored || !stored->root()) return;
    if (auto copy = engine::ui_tools::AddChild(nullptr, stored->root().get(), false))
        m_instantiatedObjects.insert(m_instantiatedObjects.begin(), std::move(copy));
}

void AssetBundleDownloader::OnGui() {
    engine::gui::Label({0.0f, 0.0f, 150.0f, 20.0f}, "Asset Download URL:");
    m_assetBundleURL = engine::gui::TextArea({155.0f, 0.0f, 600.0f, 20.0f}, m_assetBundleURL);
    if (!m_requested && engine::gui::Button({0.0f, 25.0f, 100.0f, 20.0f}, "Download")) {
        ClearInstantiatedObjects();
        Download();
    }
    if (m_assetBundleObjects) {
        if (engine::gui::Button({0.0f, 50.0f, 100.0f, 20.0f}, "All Assets")) {
            ClearInstantiatedObjects();
            for (const auto& asset : *m_assetBundleObjects) Place(asset);
        }
        float y = 50.0f;
        for (const auto& asset : *m_assetBundleObjects) {
            if (engine::gui::Button({155.0f, y, 400.0f, 20.0f},
                                    fmt::format("type: {} name: {}", TypeName(*asset), asset->name))) {
                ClearInstantiatedObjects();
                Place(asset);
            }
            y += 25.0f;
        }
    }
    if (m_assetBundle) {
        if (engine::gui::Button({0.0f, 75.0f, 100.0f, 20.0f}, "Main Asset")) {
            ClearInstantiatedObjects();
            Place(m_assetBundle->mainAsset());
        }
        const auto main = m_assetBundle->mainAsset();
        engine::gui::Label({155.0f, 25.0f, 400.0f, 20.0f},
                           main ? fmt::format("main asset type: {} name: {}", TypeName(*main), main->name)
                                : std::string("main asset type:  name: "));
    }
    if (engine::gui::Button({0.0f, 100.0f, 100.0f, 20.0f}, "Clear Assets")) ClearInstantiatedObjects();
}

void TouchMapLoad::OnStart() {
    bundleName = "A00_field.stage3d";
    m_assetBundleURL = "file://" + engine::files::DataPath() + "/StreamingAssetsStandalone/Map/" + bundleName;
    Debug::Log("test ", m_assetBundleURL);
    m_instantiatedObjects.clear();
    m_www = ReadFileAddress(m_assetBundleURL);
}

void TouchMapLoad::OnUpdate() {
    switch (loadStep) {
        case LOAD_STEP::GOAL: loadStep = LOAD_STEP::NONE; return;
        case LOAD_STEP::WAIT: {
            // The map object is had at once, so the wait ends in its first frame.
            Debug::Log("Progress 1");
            const auto stored = m_assetBundleObjects.As<engine::StoredObject>();
            if (stored && stored->root()) engine::ui_tools::AddChild(nullptr, stored->root().get(), false);
            Debug::Log("AssetBundle Load Clear");
            loadStep = LOAD_STEP::GOAL;
            return;
        }
        case LOAD_STEP::NONE: {
            if (!engine::input::IsAnyKeyHeld() && engine::input::TouchCount() == 0) return;
            // A bundle that is not there leaves nothing to load.
            if (m_www) m_bundle = engine::Bundle::Load(m_assetBundleURL, *std::exchange(m_www, std::nullopt));
            if (!m_bundle) return;
            if (m_bundle->Find(bundleName)) {
                Debug::Log("naindatte -> ", bundleName);
                return;
            }
            Debug::Log("Bundle Name -> ", bundleName);
            m_assetBundleObjects = m_bundle->Find<engine::StoredObject>(kMapObject);
            if (!m_assetBundleObjects) return;
            Debug::Log("Touch Success. AssetLoadStart 0");
            loadStep = LOAD_STEP::WAIT;
            return;
        }
        case LOAD_STEP::START: return;
    }
}

}  // namespace kx
