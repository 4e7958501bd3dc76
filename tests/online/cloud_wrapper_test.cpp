/*
 * Drives cloud backup and restore of the save files against a drive held in memory. The fixture
 * installs a factory whose drives share one state object with the test, so a test can plant files
 * or name failing steps beforehand and count calls or look at uploads afterwards. A request only
 * starts when its method is called and ends over later engine frames, so Run steps the engine
 * until the wrapper is idle again. SignIn has to succeed before Save or Load; a request refused by
 * the current state leaves the former result standing.
 */
#include "online/cloud/cloud_wrapper.hpp"
#include "engine/host/files.hpp"
#include "engine/scene/object.hpp"
#include "save/save_data_accessor.hpp"
#include "support/memory_cloud_drive.hpp"
#include "support/party_fixture.hpp"

namespace kx::test {
namespace {

namespace files = engine::files;
using eResult = CloudWrapper::eResult;
using eState = CloudWrapper::eState;

class Cloud : public PartyTest {
protected:
    Cloud() {
        EXPECT_TRUE(SaveDataAccessor::create());
        // The lambda holds its own shared pointer to the state, which the member initializer has
        // made before this body runs. The factory has to be set before a request can need a drive.
        CloudWrapper::SetDriveFactory([drive = drive] { return std::make_unique<MemoryCloudDrive>(drive); });
        cloud = engine::Object::Create("Cloud")->Add<CloudWrapper>();
        test.Step();
    }
    // The factory is static and outlives the fixture, so it is emptied here; left in place, it
    // would hand this test's drive state to later tests.
    ~Cloud() override { CloudWrapper::SetDriveFactory({}); }

    /// Runs the request to its end and gives its result.
    eResult Run(void (CloudWrapper::*request)()) {
        ((*cloud).*request)();
        // The bound of 100 frames turns a request that never ends into a failed check instead of a
        // hanging test.
        for (int frame = 0; frame < 100 && cloud->isBusy(); ++frame) test.Step();
        EXPECT_FALSE(cloud->isBusy());
        return cloud->result();
    }

    // The map number only makes the saved bytes differ, so that one backup can be told from
    // another.
    void SaveLog1AtMap(int map) {
        root.SaveMapNo = map;
        ASSERT_TRUE(root.Save(eSaveCommonProcess::Slot01));
    }

    std::shared_ptr<MemoryDriveState> drive = std::make_shared<MemoryDriveState>();
    engine::Link<CloudWrapper> cloud;
};

TEST_F(Cloud, ABackupIsUploadedIntoTheAppFolderAndTheNewestIsRestored) {
    EXPECT_FALSE(drive->clientId.empty()) << "the settings' client id is handed over";
    EXPECT_EQ(Run(&CloudWrapper::SignIn), eResult::SUCCESS);
    EXPECT_TRUE(cloud->authenticated());
    SaveLog1AtMap(3);
    EXPECT_EQ(Run(&CloudWrapper::Save), eResult::SUCCESS);
    SaveLog1AtMap(4);
    // Read after map 4 is saved and before map 5 overwrites the file, so the restore can be
    // compared with the second backup.
    const auto newer = files::Read(*CloudWrapper::Id2Name(CloudWrapper::eFileId::SAVEDATA0_BIN));
    EXPECT_EQ(Run(&CloudWrapper::Save), eResult::SUCCESS);
    // A second backup adds a file and does not replace the first, which is why Load has to choose.
    ASSERT_EQ(drive->files.size(), 2u);
    EXPECT_EQ(drive->files[0].title, "backup.bin");
    EXPECT_EQ(drive->files[0].contentType, "application/octet-stream");
    EXPECT_EQ(drive->files[0].folder, "appdata");

    SaveLog1AtMap(5);
    EXPECT_EQ(Run(&CloudWrapper::Load), eResult::SUCCESS);
    EXPECT_EQ(files::Read(*CloudWrapper::Id2Name(CloudWrapper::eFileId::SAVEDATA0_BIN)), newer);
    EXPECT_EQ(Run(&CloudWrapper::SignOut), eResult::SUCCESS);
    EXPECT_FALSE(cloud->authenticated());
}

TEST_F(Cloud, ARequestThatTheStateRefusesLeavesTheResult) {
    drive->failing = {"SignIn"};
    EXPECT_EQ(Run(&CloudWrapper::SignIn), eResult::ERROR);
    // No frame is stepped here: each request is refused at once, so the state stays IDLE and the
    // ERROR still comes from the failed sign-in.
    for (const auto request : {&CloudWrapper::Save, &CloudWrapper::Load, &CloudWrapper::SignOut}) {
        ((*cloud).*request)();
        EXPECT_EQ(cloud->state(), eState::IDLE);
        EXPECT_EQ(cloud->result(), eResult::ERROR);
    }
    // The assignment replaces the whole set, so SignIn works again and only Upload fails.
    drive->failing = {"Upload"};
    EXPECT_EQ(Run(&CloudWrapper::SignIn), eResult::SUCCESS);
    EXPECT_EQ(Run(&CloudWrapper::Save), eResult::ERROR);
    cloud->SignIn();
    EXPECT_FALSE(cloud->isBusy()) << "already signed in";
    EXPECT_EQ(cloud->result(), eResult::ERROR);

    cloud->Save();
    EXPECT_EQ(cloud->state(), eState::SAVE);
    cloud->Load();
    EXPECT_EQ(cloud->state(), eState::SAVE) << "one request at a time";
    // Neither the finished Save nor the refused Load has asked for a listing.
    EXPECT_EQ(drive->calls["List"], 0);
}

TEST_F(Cloud, ABrokenLocalFileUploadsNothing) {
    const std::string slot2 = *CloudWrapper::Id2Name(CloudWrapper::eFileId::SAVEDATA1_BIN);
    auto bytes = files::Read(slot2).value();
    // XOR with 0xFF changes the byte whatever its value was.
    bytes[20] ^= 0xFF;  // in the digest
    ASSERT_TRUE(files::Replace(slot2, bytes));
    EXPECT_EQ(Run(&CloudWrapper::SignIn), eResult::SUCCESS);
    EXPECT_EQ(Run(&CloudWrapper::Save), eResult::ERROR_SAVE_BROKE);
    // Both counts must be zero for the sum to be, so the local files are checked before the drive
    // is asked for a folder.
    EXPECT_EQ(drive->calls["Upload"] + drive->calls["AppDataFolder"], 0);
}

TEST_F(Cloud, ARestoreFindsNothingToTakeAndChangesNothing) {
    EXPECT_EQ(Run(&CloudWrapper::SignIn), eResult::SUCCESS);
    EXPECT_EQ(Run(&CloudWrapper::Load), eResult::ERROR) << "an empty folder";
    drive->files.push_back({"Backup.bin", "application/octet-stream", "appdata", *CloudWrapper::MakeSaveArray()});
    EXPECT_EQ(Run(&CloudWrapper::Load), eResult::ERROR) << "the title is matched exactly";
    drive->files.push_back({"backup.bin", "application/octet-stream", "appdata", {}});
    EXPECT_EQ(Run(&CloudWrapper::Load), eResult::ERROR) << "no bytes";
    // From here a complete backup is in place, so each error below comes from the one failing
    // step.
    drive->files.back().bytes = *CloudWrapper::MakeSaveArray();
    for (const char* failing : {"AppDataFolder", "List", "Download"}) {
        drive->failing = {failing};
        EXPECT_EQ(Run(&CloudWrapper::Load), eResult::ERROR) << failing;
    }
    drive->failing.clear();
    // With no step failing, the number written into the backup is all that keeps Load from
    // succeeding.
    CloudWrapper::SetArray(1001, drive->files.back().bytes, 0);
    EXPECT_EQ(Run(&CloudWrapper::Load), eResult::ERROR_VERSION);
}

}  // namespace
}  // namespace kx::test
