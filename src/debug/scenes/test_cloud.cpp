#include "debug/scenes/test_cloud.hpp"

#include "app/asset/asset_accessor.hpp"
#include "app/asset/asset_manager.hpp"
#include "app/asset/path_manager.hpp"
#include "app/download/store_downloader.hpp"
#include "debug/dbgloop.hpp"
#include "engine/host/files.hpp"
#include "engine/host/screen.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "online/cloud/cloud_wrapper.hpp"

namespace kx {

void TestCloud::Describe(engine::Class<TestCloud>& /*c*/) {}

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

}  // namespace kx
