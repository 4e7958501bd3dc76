#include "debug/scenes/test_cloud.hpp"

#include "engine/scene/object.hpp"
#include "online/cloud/cloud_wrapper.hpp"
#include "save/save_data_accessor.hpp"
#include "support/memory_cloud_drive.hpp"
#include "support/party_fixture.hpp"

namespace kx::test {
namespace {

class CloudScreen : public PartyTest {
protected:
    CloudScreen() {
        EXPECT_TRUE(SaveDataAccessor::create());
        EXPECT_TRUE(root.Save(eSaveCommonProcess::Slot01));
        CloudWrapper::SetDriveFactory([drive = drive] { return std::make_unique<MemoryCloudDrive>(drive); });
        engine::RegisterClass<TestCloud>("TestCloud");
        screen = engine::Object::Create("Cloud")->Add<TestCloud>();
        test.Step(2);
    }
    ~CloudScreen() override {
        screen->object().DestroyNow();
        CloudWrapper::SetDriveFactory({});
    }

    /// Taps the button and waits for the request's outcome.
    std::string Press(std::string_view button) {
        test.TapOn(fmt::format("gui:{}", button));
        for (int frame = 0; frame < 100 && (screen->waiting() || screen->statusText().ends_with("...")); ++frame) {
            test.Step();
        }
        test.Step();
        return screen->statusText();
    }

    std::shared_ptr<MemoryDriveState> drive = std::make_shared<MemoryDriveState>();
    engine::Link<TestCloud> screen;
};

TEST_F(CloudScreen, EachRequestOfTheRoundEndsInSuccess) {
    EXPECT_EQ(screen->statusText(), "Ready.");
    EXPECT_EQ(Press("CLOUD"), "Ready.") << "adding the component asks nothing of the drive";
    EXPECT_EQ(Press("SIGN IN"), "Success");
    EXPECT_EQ(Press("CLOUD SAVE"), "Success");
    EXPECT_EQ(drive->files.size(), 1u);
    EXPECT_EQ(Press("CLOUD LOAD"), "Success");
    EXPECT_EQ(Press("SIGN OUT"), "Success");
    EXPECT_TRUE(engine::gui::FindButton("RETURN"));
    Press("RETURN");
    EXPECT_FALSE(screen->object().Get<CloudWrapper>());
    EXPECT_TRUE(engine::gui::FindButton("CLOUD"));
}

TEST_F(CloudScreen, AFailedSignInShowsError) {
    drive->failing = {"SignIn"};
    Press("CLOUD");
    EXPECT_EQ(Press("SIGN IN"), "Error");
    EXPECT_FALSE(engine::gui::FindButton("CLOUD SAVE")) << "still signed out";
}

}  // namespace
}  // namespace kx::test
