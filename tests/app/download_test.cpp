/*
 * Plays the download screen that comes before the game when an expansion file is in use but not
 * yet there. A temporary folder serves as the source of the download: while it is empty the
 * connection fails, and Offer puts the file in. The tests wait for words on the screen, tap a
 * button and check whether the game starts or quits.
 */
#include "app/app.hpp"
#include "app/boot.hpp"
#include "engine/host/device.hpp"
#include "engine/host/expansion.hpp"
#include "engine/host/files.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_label.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

class DownloadScreen : public testing::Test {
protected:
    DownloadScreen() {
        engine::expansion::settings() = {.used = true, .source = source.path(), .storage = test.saveFolder()};
        BootGame();
    }
    // The device as it was before, for the cases that come after.
    ~DownloadScreen() override { engine::device::facts() = facts; }

    void Offer() {
        copy_file(test::BuildFolder() / "test-data/host/host/expansion.zip", source.path() / "main.1.kx.obb");
    }

    void Await(std::u16string_view words) {
        const auto shown = [&] {
            const auto label = engine::scene::Find("Common/Message");
            return label && engine::Contains(label->Get<engine::UILabel>()->text(), words);
        };
        ASSERT_TRUE(test.StepUntil(shown, 60)) << engine::ToUtf8(words);
        test.Step(3);
    }

    void Answer(std::u16string_view words, std::string_view button) {
        Await(words);
        test.TapOn(button);
    }

    // Declared first, so the facts are copied before the engine is set up and before a test
    // changes them.
    const engine::device::Facts facts = engine::device::facts();
    test::TestEngine test{"quit_dialog"};
    kxplay::TempFolder source;
};

TEST_F(DownloadScreen, RetriesUntilTheFileIsInAndThenStartsTheGame) {
    Await(u"Begin download?");
    test.Screenshot("download");
    test.TapOn("Yes");
    Answer(u"Unable to connect", "Yes");
    // Put in only once the first attempt has failed, so that the second one finds the file.
    Offer();
    Answer(u"Begin download?", "Yes");
    Answer(u"downloaded successfully", "OK");
    EXPECT_TRUE(test.StepUntil([] { return App::instance != nullptr; }, 30));
    EXPECT_EQ(engine::files::ReadText("host/word.txt"), "zipped");
    test.Step(5);
}

TEST_F(DownloadScreen, QuitsWhenThereIsNoRoom) {
    Offer();
    // Less than any file needs; the file itself is on offer, so only the room is lacking.
    engine::device::facts().freeStorageKb = -1;
    Answer(u"Begin download?", "Yes");
    Answer(u"Insufficient free space", "OK");
    test.Play("until quit == 1 30");
}

TEST_F(DownloadScreen, QuitsWithoutPermission) {
    engine::device::facts().storagePermitted = false;
    test.Play("wait 40\nanswer yes\nexpect quit == 1");
}

}  // namespace
}  // namespace kx
