#include "engine/asset/bundle.hpp"

#include <pthread.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/host/files.hpp"
#include "engine/render/image.hpp"
#include "engine/render/texture.hpp"
#include "support/test_engine.hpp"
#include "support/zip.hpp"

namespace engine {
namespace {

/// A bundle of one picture, written into the package.
void WritePictures(kx::test::TestEngine& test, const std::string& path) {
    const auto png = Image(4, 4, Pixel::From(Color{1, 0, 0, 1})).EncodePng();
    const char* const manifest = R"({"main": "picture", "objects": [
        {"name": "picture", "type": "texture", "file": "picture.png"}]})";
    test.WriteFile(path, kx::test::MakeZip({{"manifest.json", manifest}, {"picture.png", {png.begin(), png.end()}}}));
}

// Screens refer to a shared picture by its file while the game loads the same file on its own request: both are one
// load, whichever comes first, and the request's release leaves the picture to the screens.
TEST(Bundles, AResourceAndALoadOfItsFileAreOneBundle) {
    kx::test::TestEngine test;
    WritePictures(test, "Shared/first.stage3d");
    WritePictures(test, "Shared/second.stage3d");

    BundleRequest request(files::DataPath() + "!/assets/Data/Shared/first.stage3d");
    test.Step();
    const Ref<Bundle> requested = request.bundle();
    ASSERT_TRUE(requested);
    const Ref<Texture> picture = LoadResource<Texture>("Shared/first:picture");
    EXPECT_EQ(picture, requested->Find<Texture>("picture")) << "the resource took up the loaded bundle";
    requested->Unload(true);
    EXPECT_EQ(requested->Find<Texture>("picture"), picture) << "a resident bundle stays whole";
    EXPECT_EQ(LoadResource<Texture>("/Shared/first:picture"), picture);

    const Ref<Texture> resource = LoadResource<Texture>("Shared/second:picture");
    ASSERT_TRUE(resource);
    EXPECT_EQ(Bundle::Load("Shared/second.stage3d")->Find<Texture>("picture"), resource);
    BundleRequest later(files::DataPath() + "!/assets/Data/Shared/second.stage3d");
    test.Step();
    ASSERT_TRUE(later.bundle());
    EXPECT_EQ(later.bundle()->Find<Texture>("picture"), resource);

    // A file that no resource holds is loaded anew each time.
    WritePictures(test, "Shared/third.stage3d");
    EXPECT_NE(Bundle::Load("Shared/third.stage3d"), Bundle::Load("Shared/third.stage3d"));
}

/// The threads of the process now.
int ThreadCount() {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}));
}

// The leak check at exit stops every thread and reads its stack; a loader thread still at work then crashed it now
// and then. An exit hook registered before the loader threads start runs after they have stopped.
TEST(LoaderThreadsDeathTest, StopBeforeTheProcessEndsAndWhatIsPostedLaterRunsAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::atexit([] {
                bool ran = false;
                RunOnLoaderThread([&ran] { ran = true; });
                _exit(ThreadCount() == 1 && ran ? 0 : 1);
            });
            for (int i = 0; i < 8; ++i)
                RunOnLoaderThread([] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
            std::exit(2);
        },
        testing::ExitedWithCode(0), "");
}

/// Loads and reads a save with no thread to be had, being out of them or of memory for their stacks: 0 when the work
/// was done all the same, 2 when a thread could still be had.
int WorkWithNoThreadToBeHad() {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("kx-no-threads-{}", getpid());
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "slot") << "12";
    files::SetPersistentFolder(folder);
    // Every thread started from here on asks for a stack larger than any machine's memory.
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, std::size_t{1} << 46);
    pthread_setattr_default_np(&attributes);
    try {
        std::thread([] {}).join();
        return 2;
    } catch (const std::system_error&) {
    }
    bool ran = false;
    RunOnLoaderThread([&ran] { ran = true; });
    const bool read = files::Read(files::PersistentPath() + "/slot") == files::Bytes{'1', '2'};
    std::filesystem::remove_all(folder);
    return ran && read ? 0 : 1;
}

// What no thread can be had for is done where it is asked for.
TEST(LoaderThreadsDeathTest, WithNoThreadToBeHadTheWorkIsDoneWhereItIsAsked) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(_exit(WorkWithNoThreadToBeHad()), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine
