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
#include "port/mgfs.hpp"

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

}  // namespace kx
