/*
 * Works debug screens by tapping their drawn buttons or setting their fields, stepping frames and
 * reading the text and objects that result. The cloud tests put an in-memory drive behind
 * CloudWrapper and keep hold of its state, so that a test can look at the stored files or make a
 * request fail. The file and bundle tests write their input into the test engine before the
 * component under test is created.
 */
#include "debug/scenes/test_cloud.hpp"

#include "app/asset/path_manager.hpp"
#include "engine/host/screen.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "online/cloud/cloud_wrapper.hpp"
#include "save/save_data_accessor.hpp"
#include "support/memory_cloud_drive.hpp"
#include "support/party_fixture.hpp"
#include "support/zip.hpp"

namespace kx::test {
namespace {

// Each test starts with a saved slot, the in-memory drive in place and the screen already drawn,
// so that its buttons can be tapped at once.
class CloudScreen : public PartyTest {
protected:
    CloudScreen() {
        // These are EXPECT and not ASSERT because a fatal assertion returns from its function with
        // a value, which a constructor does not allow.
        EXPECT_TRUE(SaveDataAccessor::create());
        EXPECT_TRUE(root.Save(eSaveCommonProcess::Slot01));
        // Every drive made here is a new object over the same shared state. The lambda copies the
        // shared pointer, so the test and the drives see the same files and failures.
        CloudWrapper::SetDriveFactory([drive = drive] { return std::make_unique<MemoryCloudDrive>(drive); });
        engine::RegisterClass<TestCloud>("TestCloud");
        screen = engine::Object::Create("Cloud")->Add<TestCloud>();
        test.Step(2);
    }
    ~CloudScreen() override {
        screen->object().DestroyNow();
        // The factory is static and would outlast the test, keeping this drive's state alive and
        // handing it to later tests. The screen is destroyed before it is taken away.
        CloudWrapper::SetDriveFactory({});
    }

    /// Taps the button and waits for the request's outcome.
    std::string Press(std::string_view button) {
        test.TapOn(fmt::format("gui:{}", button));
        // A status ending in "..." counts as still under way. The limit of 100 frames makes a
        // request that never ends fail on its text instead of hanging the test.
        for (int frame = 0; frame < 100 && (screen->waiting() || screen->statusText().ends_with("...")); ++frame) {
            test.Step();
        }
        // One more frame draws the buttons for the new state, which the next tap or FindButton
        // looks for.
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
    // The state is shared with the drive, so naming the request here, before the sign-in is
    // pressed, is enough to make it fail.
    drive->failing = {"SignIn"};
    Press("CLOUD");
    EXPECT_EQ(Press("SIGN IN"), "Error");
    EXPECT_FALSE(engine::gui::FindButton("CLOUD SAVE")) << "still signed out";
}

TEST(TestCloud, ItsScreenSharesAreOfTheScreenAsItIsNow) {
    test::TestEngine test;
    engine::screen::SetSize(800, 480);
    // Three quarters of 800 is 600, and an eighth of 480 is 60.
    EXPECT_FLOAT_EQ(TestCloud::W(3.0f, 4.0f), 600.0f);
    EXPECT_FLOAT_EQ(TestCloud::H(1.0f, 8.0f), 60.0f);
    // The size is not tied to this test's engine object by anything here, so it is put back for
    // the tests that follow.
    engine::screen::SetSize(engine::screen::kDefaultWidth, engine::screen::kDefaultHeight);
}

TEST(PackageReads, ShowTheBytesThatTheFileHasAndSayWhenItIsMissing) {
    TestEngine test;
    engine::RegisterClass<ApkTest>("ApkTest");
    engine::RegisterClass<WwwTest>("WwwTest");
    const std::uint8_t bytes[] = {0xAB, 0x01, 0x02};
    test.WriteFile("chara/short.chr", std::span(bytes).first(1));
    test.WriteFile("event/text/empty.pac", std::span(bytes).first(0));
    test.WriteFile("event/text/three.pac", bytes);
    const std::string common = PathManager::GetDataCommonPath();
    struct Case {
        const char* file;
        const char* ending;
        int seq;
    };
    // A file that was read takes the sequence to 999, while a missing one leaves it at 210. The
    // one-byte file has its byte shown in hex at the very end of the message.
    for (const Case& c :
         {Case{"chara/short.chr", "\n\nLoad Success!\nAB", 999}, Case{"chara/none.chr", "\nData is Null!!", 210}}) {
        const auto read = engine::Object::Create("apk")->Add<ApkTest>();
        // The name is set before the first step, so the read made during the steps uses it.
        read->m_fileName = c.file;
        test.Step(3);
        EXPECT_EQ(read->m_seq, c.seq) << c.file;
        EXPECT_TRUE(read->m_testMess.starts_with(common + c.file)) << read->m_testMess;
        EXPECT_TRUE(read->m_testMess.ends_with(c.ending)) << read->m_testMess;
        read->object().DestroyNow();
    }
    // An empty file and a missing one both report a size of 0 and end at 999; only the missing one
    // adds "no file at". The path follows those words, so the text is looked for anywhere in the
    // message and not at its end.
    for (const Case& c :
         {Case{"event/text/three.pac", "File Size = 3\nAB 01 02 \n----------\nFile Load Success!!\n", 999},
          Case{"event/text/empty.pac", "File Size = 0\n", 999},
          Case{"event/text/none.pac", "File Size = 0\nno file at ", 999}}) {
        const auto read = engine::Object::Create("www")->Add<WwwTest>();
        read->m_fileName = c.file;
        test.Step(2);
        EXPECT_EQ(read->m_testSeq, 999);
        EXPECT_THAT(read->m_testMess, testing::HasSubstr(c.ending)) << c.file;
        EXPECT_TRUE(read->m_testMess.starts_with("jar:file://" + common)) << read->m_testMess;
        read->object().DestroyNow();
    }
}

TEST(AssetBundleDownloader, PlacesOneSetOfCopiesHoweverOftenAllAssetsIsPressed) {
    TestEngine test;
    engine::RegisterClass<AssetBundleDownloader>("AssetBundleDownloader");
    // The bundle is a zip with this manifest and one JSON file per object; "main" names the object
    // that the screen shows as the main asset.
    const std::string manifest =
        R"({"main": "Tree", "objects": [{"name": "Tree", "type": "object", "file": "Tree.json"},
                                     {"name": "Stone", "type": "object", "file": "Stone.json"}]})";
    test.WriteFile("_Testing/trees.stage3d", MakeZip({{"manifest.json", manifest},
                                                      {"Tree.json", R"({"name": "Tree"})"},
                                                      {"Stone.json", R"({"name": "Stone"})"}}));
    const auto screen = engine::Object::Create("downloader")->Add<AssetBundleDownloader>();
    test.Step();
    EXPECT_TRUE(screen->m_assetBundleURL.starts_with("file://"));
    EXPECT_TRUE(screen->m_assetBundleURL.ends_with("_Testing/SceneryAssetBuilder/pinetree4.stage3d"));
    screen->m_assetBundleURL = "file://_Testing/trees.stage3d";
    test.TapOn("gui:Download");
    test.Step(2);
    ASSERT_TRUE(screen->m_assetBundleObjects);
    EXPECT_EQ(screen->m_assetBundleObjects->size(), 2u);
    EXPECT_THAT(engine::gui::LastPass(),
                testing::Contains(testing::Field(&engine::gui::Control::text, "main asset type: object name: Tree")));
    // Two presses with two objects would leave four copies if the second press did not clear the
    // first pair.
    for (int press = 0; press < 2; ++press) {
        test.TapOn("gui:All Assets");
        test.Step();
    }
    ASSERT_EQ(screen->m_instantiatedObjects.size(), 2u) << "each press clears the copies before";
    EXPECT_EQ(screen->m_instantiatedObjects.front()->name, "Stone(Clone)") << "newest first";
    test.TapOn("gui:Clear Assets");
    EXPECT_TRUE(screen->m_instantiatedObjects.empty());
    // Clearing must take the copies out of the scene as well as out of the list.
    EXPECT_FALSE(engine::scene::Find("Tree(Clone)"));

    screen->m_assetBundleURL = "file://_Testing/none.stage3d";
    test.TapOn("gui:Download");
    test.Step(2);
    EXPECT_FALSE(screen->m_assetBundle) << "an address that names no file gives no bundle";
    screen->object().DestroyNow();
}

}  // namespace
}  // namespace kx::test
