#include <chrono>

#include "engine/host/files.hpp"
#include "engine/scene/object.hpp"
#include "online/cloud/cloud_wrapper.hpp"
#include "online/cloud/http_cloud_drive.hpp"
#include "save/save_data_accessor.hpp"
#include "support/cloud_drive_server.hpp"
#include "support/party_fixture.hpp"

namespace kx::test {
namespace {

namespace files = engine::files;
using eResult = CloudWrapper::eResult;

/// The backup component on the HTTP drive of the services settings, against the loopback server.
class CloudOverHttp : public PartyTest {
protected:
    CloudOverHttp() {
        EXPECT_TRUE(SaveDataAccessor::create());
        UseSettings(server.Settings());
    }

    void UseSettings(const std::string& settings) {
        test.WriteFile("System/services.json", settings);
        if (cloud) cloud->object().DestroyNow();
        cloud = engine::Object::Create("Cloud")->Add<CloudWrapper>();
        test.Step();
    }

    eResult Run(void (CloudWrapper::*request)(), int frames = 2000) {
        ((*cloud).*request)();
        for (int frame = 0; frame < frames && cloud->isBusy(); ++frame) {
            test.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_FALSE(cloud->isBusy());
        return cloud->result();
    }

    int Count(std::string_view request) {
        const auto log = server.Log();
        return static_cast<int>(std::ranges::count(log, request));
    }

    CloudDriveServer server;
    engine::Link<CloudWrapper> cloud;
};

TEST_F(CloudOverHttp, BacksUpAndRestoresTheNewerBackup) {
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Run(&CloudWrapper::SignIn), eResult::SUCCESS);
    root.SaveMapNo = 7;
    ASSERT_TRUE(root.Save(eSaveCommonProcess::Slot01));
    ASSERT_EQ(Run(&CloudWrapper::Save), eResult::SUCCESS);
    root.SaveMapNo = 8;
    ASSERT_TRUE(root.Save(eSaveCommonProcess::Slot01));
    const auto newer = files::Read(*CloudWrapper::Id2Name(CloudWrapper::eFileId::SAVEDATA0_BIN));
    ASSERT_EQ(Run(&CloudWrapper::Save), eResult::SUCCESS);
    root.SaveMapNo = 9;
    ASSERT_TRUE(root.Save(eSaveCommonProcess::Slot01));

    ASSERT_EQ(Run(&CloudWrapper::Load), eResult::SUCCESS);
    EXPECT_EQ(files::Read(*CloudWrapper::Id2Name(CloudWrapper::eFileId::SAVEDATA0_BIN)), newer);
    ASSERT_EQ(Run(&CloudWrapper::SignOut), eResult::SUCCESS);
    EXPECT_FALSE(cloud->authenticated());
    EXPECT_THAT(server.Log(),
                testing::ElementsAre("POST /token", "GET /appdata", "POST /files", "GET /appdata", "POST /files",
                                     "GET /appdata", "GET /files", "GET /files/f2", "POST /revoke"));
    RecordProperty(
        "milliseconds",
        static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count()));
}

TEST_F(CloudOverHttp, FailedRequestsAreTriedThriceAndUploadsOnce) {
    server.Fault("500");
    EXPECT_EQ(Run(&CloudWrapper::SignIn), eResult::ERROR);
    EXPECT_EQ(Count("POST /token"), 3);
    server.Fault("none");
    ASSERT_EQ(Run(&CloudWrapper::SignIn), eResult::SUCCESS);

    server.Fault("500", 2);
    EXPECT_EQ(Run(&CloudWrapper::Save), eResult::SUCCESS) << "the folder's third try answers";
    server.Fault("500");
    EXPECT_EQ(Run(&CloudWrapper::Load), eResult::ERROR);
    server.Fault("none");
    EXPECT_EQ(Count("GET /appdata"), 3 + 3);
    server.Fault("500", 3);  // the folder's tries
    EXPECT_EQ(Run(&CloudWrapper::Save), eResult::ERROR);
    EXPECT_EQ(Count("POST /files"), 1);
    server.Fault("none");
    ASSERT_EQ(Run(&CloudWrapper::Save), eResult::SUCCESS);
    server.Fault("500", 0, "/files");  // the listing
    EXPECT_EQ(Run(&CloudWrapper::Load), eResult::ERROR);
    EXPECT_EQ(Count("GET /files"), 3);
    server.Fault("500", 0, "/files/");  // the download
    EXPECT_EQ(Run(&CloudWrapper::Load), eResult::ERROR);
    server.Fault("none");
    const auto log = server.Log();
    EXPECT_EQ(std::ranges::count_if(log, [](const std::string& line) { return line.starts_with("GET /files/"); }), 3);
    ASSERT_EQ(Run(&CloudWrapper::SignOut), eResult::SUCCESS);
    server.Fault("refuse-token");
    EXPECT_EQ(Run(&CloudWrapper::SignIn), eResult::ERROR);
    EXPECT_EQ(Count("POST /token"), 3 + 1 + 1) << "a refusal is not tried again";
}

TEST_F(CloudOverHttp, ASilentServerEndsInAnErrorWithinTheBound) {
    UseSettings(server.Settings(1, 1, 1));
    server.Fault("silent");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Run(&CloudWrapper::SignIn, 100000), eResult::ERROR);
    const auto seconds = std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 3 * 1 + 2.0f) << "three tries of a second, and their pauses";
    EXPECT_EQ(Count("POST /token"), 3);
}

TEST_F(CloudOverHttp, ABodyCutShortWritesNothing) {
    ASSERT_EQ(Run(&CloudWrapper::SignIn), eResult::SUCCESS);
    ASSERT_EQ(Run(&CloudWrapper::Save), eResult::SUCCESS);
    root.SaveMapNo = 20;
    ASSERT_TRUE(root.Save(eSaveCommonProcess::Slot02));
    const auto before = files::Read(*CloudWrapper::Id2Name(CloudWrapper::eFileId::SAVEDATA1_BIN));
    server.Fault("cut");
    EXPECT_EQ(Run(&CloudWrapper::Load), eResult::ERROR);
    EXPECT_EQ(files::Read(*CloudWrapper::Id2Name(CloudWrapper::eFileId::SAVEDATA1_BIN)), before);
}

// The token is written into a header line of each later request, so a token that would break that line is none.
TEST(CloudDriveAnswers, ATokenIsTakenOnlyInVisibleCharacters) {
    const std::pair<std::string_view, bool> cases[] = {
        {R"({"token": "a1B2-c3._~+/="})", true}, {R"({"token": "abc\r\nX-Content-SHA256: 00"})", false},
        {R"({"token": "abc\ndef"})", false},     {R"({"token": "two words"})", false},
        {R"({"token": "caf\u00e9"})", false},    {R"({"token": "tab\tbed"})", false},
    };
    for (const auto& [body, taken] : cases) {
        engine::net::Response answer;
        answer.status = 200;
        answer.body.assign(body.begin(), body.end());
        EXPECT_EQ(HttpCloudDrive::ReadToken(answer).has_value(), taken) << body;
    }
}

TEST_F(CloudOverHttp, WithNoAddressSignInFailsAtOnce) {
    UseSettings("{}");
    EXPECT_EQ(Run(&CloudWrapper::SignIn, 5), eResult::ERROR);
    EXPECT_THAT(server.Log(), testing::IsEmpty());
}

}  // namespace
}  // namespace kx::test
