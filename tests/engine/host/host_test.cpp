#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/asset/bundle.hpp"
#include "engine/core/warnings.hpp"
#include "engine/host/desktop_host.hpp"
#include "engine/host/device.hpp"
#include "engine/host/expansion.hpp"
#include "engine/host/files.hpp"
#include "engine/host/headless_host.hpp"
#include "engine/host/input.hpp"
#include "engine/host/launch.hpp"
#include "support/errors.hpp"
#include "support/test_engine.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using kx::test::TestEngine;
using namespace std::chrono_literals;

fs::path ExpansionZip() { return kx::test::BuildFolder() / "test-data/host/host/expansion.zip"; }

TEST(Files, PathsReachOnlyThePackageAndThePersistentFolder) {
    TestEngine test{"host"};
    for (const std::string& path :
         {std::string("host/word.txt"), "jar:file://" + files::DataPath() + "!/assets/Data/host/word.txt",
          files::DataPath() + "!/assets/x/../host//word.txt"}) {
        EXPECT_EQ(files::ReadText(path), "loose") << path;
    }
    for (const char* path : {"host", "../host/host/word.txt", "/etc/passwd", "/persistent/../../../etc/passwd", ""}) {
        EXPECT_FALSE(files::Read(path)) << path;
    }
    EXPECT_FALSE(files::Replace("host/word.txt", {}));
    EXPECT_FALSE(files::Replace(files::PersistentPath() + "/../escaped", {}));
}

// A report names a file where it lies on the machine, whatever address the game gave it, so that a player can find
// it: in the folder or archive that holds it, where the data would hold one that is missing, in the save folder.
// Other places, and a file's name where it is only a word of the report's text, stand as they were given.
TEST(Files, AReportNamesTheFileWhereItLiesOnTheMachine) {
    TestEngine test{"host"};
    const std::string loose = (kx::test::BuildFolder() / "test-data/host/host/word.txt").string();
    const std::string missing = (kx::test::BuildFolder() / "data/Ux/Common/none.stage3d").string();
    const std::string nobody = (kx::test::BuildFolder() / "data/chara/nobody.stage3d").string();
    const std::string address = "jar:file://" + files::DataPath() + "!/assets/Data/";
    struct Case {
        std::string where, what, reported;
    };
    for (const Case& c : {
             Case{address + "host/word.txt", "it is damaged", loose + ": it is damaged"},
             Case{files::DataPath() + "!/assets/host/word.txt", "it is damaged", loose + ": it is damaged"},
             Case{"host/word.txt", "it is damaged", loose + ": it is damaged"},
             Case{address + "Ux/Common/none.stage3d", "the bundle is missing", missing + ": the bundle is missing"},
             Case{files::PersistentPath() + "/slot", "it is cut short",
                  (test.saveFolder() / "slot").string() + ": it is cut short"},
             Case{"settings", "names '" + address + "host/word.txt', which is cut short",
                  "settings: names '" + loose + "', which is cut short"},
             Case{"settings", "names host/word.txt: it is cut short", "settings: names host/word.txt: it is cut short"},
             Case{"GUIRoot/FieldMenu", "no such part", "GUIRoot/FieldMenu: no such part"},
             Case{"chara/nobody.stage3d", "the bundle is missing", nobody + ": the bundle is missing"},
             Case{"Ux/Map/GUIMap", "no such object", "Ux/Map/GUIMap: no such object"},
         }) {
        ReportError(c.where, c.what);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(c.reported)) << c.where;
    }
    ASSERT_TRUE(files::MountExpansion(ExpansionZip()));
    ReportError(address + "host/word.txt", "it is damaged");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("host/word.txt in " + ExpansionZip().string() + ": it is damaged"));
    files::UnmountExpansions();
}

TEST(Files, AnOpenFileReadsAnyPartOfAPackageFile) {
    TestEngine test{"host"};
    const auto file = files::OpenFile::Open("host/word.txt");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->size(), 5u);
    std::array<std::uint8_t, 4> bytes{};
    for (const auto& [offset, read, text] :
         {std::tuple{1, 4, "oose"}, {3, 2, "se"}, {0, 4, "loos"}, {5, 0, ""}, {9, 0, ""}}) {
        EXPECT_EQ(file->ReadAt(offset, bytes), read) << offset;
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + read), text) << offset;
    }
    EXPECT_FALSE(files::OpenFile::Open("host/nothing.txt"));
    EXPECT_FALSE(files::OpenFile::Open("../host/host/word.txt"));
}

TEST(Files, AFailedReplaceKeepsTheOldBytes) {
    TestEngine test;
    const std::string path = files::PersistentPath() + "/slot";
    ASSERT_TRUE(files::Replace(path, files::Bytes{1, 2}));
    fs::create_symlink("/dev/full", test.saveFolder() / "slot.partial");
    EXPECT_FALSE(files::Replace(path, files::Bytes{3}));
    EXPECT_EQ(files::Read(path), (files::Bytes{1, 2}));
    EXPECT_THAT(files::List(files::PersistentPath()), testing::ElementsAre("slot"));
}

// Each file stands alone: one that cannot be written keeps its old bytes, and the others are replaced all the same.
TEST(Files, ReplacingEachFileLeavesOneThatFailsAsItWas) {
    TestEngine test;
    const std::string folder = files::PersistentPath();
    ASSERT_TRUE(files::Replace(folder + "/b", files::Bytes{1}));
    fs::create_symlink("/dev/full", test.saveFolder() / "b.partial");
    const files::Bytes bytes{7, 8, 9};
    // A replacement only views its path: the names must outlive it.
    const std::string a = folder + "/a", b = folder + "/b", c = folder + "/c", d = folder + "/d";
    const std::vector<files::Replacement> all = {{a, bytes}, {b, bytes}, {c, bytes}};
    EXPECT_FALSE(files::ReplaceEach(all));
    EXPECT_EQ(files::Read(folder + "/a"), bytes);
    EXPECT_EQ(files::Read(folder + "/b"), files::Bytes{1});
    EXPECT_EQ(files::Read(folder + "/c"), bytes);
    EXPECT_THAT(files::List(folder), testing::ElementsAre("a", "b", "c"));

    fs::remove(test.saveFolder() / "b.partial");
    EXPECT_TRUE(files::ReplaceEach(all));
    EXPECT_EQ(files::Read(folder + "/b"), bytes);
    EXPECT_FALSE(files::ReplaceEach(std::vector<files::Replacement>{{d, bytes}, {"host/word.txt", bytes}}));
    EXPECT_FALSE(files::Exists(folder + "/d")) << "nothing is written when one path lies outside the folder";
}

// Runs `body` in a child process: true when it ended within a few seconds and returned true. What can wait for ever
// is tried there, so that a case that waits fails instead of holding the run.
bool EndsInTime(const std::function<bool()>& body) {
    const pid_t child = fork();
    if (child == 0) _exit(body() ? 0 : 1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            ADD_FAILURE() << "it was still waiting";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool Warned(std::string_view where, std::string_view what) {
    const auto warnings = TakeWarnings();
    const bool found = std::ranges::any_of(warnings, [&](const std::string& warning) {
        return warning.starts_with(where) && warning.find(what) != std::string::npos;
    });
    if (!found) fmt::print(stderr, "no warning at {} that {}, among {}\n", where, what, fmt::join(warnings, " | "));
    return found;
}

// What stands in the save folder under a file's name is outside input: a folder, a FIFO or a device is refused
// before a byte of it is read, and named with what it is; a read is bounded as it is made, whatever the size was.
TEST(Files, WhatIsNoFileInTheSaveFolderIsRefusedUnreadAndNamed) {
    TestEngine test;
    const fs::path folder = test.saveFolder();
    const std::string slot = files::PersistentPath() + "/slot";
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* warned;
    };
    for (const Case& c : {
             Case{"a FIFO", [](const fs::path& at) { mkfifo(at.c_str(), 0644); }, "it is not a regular file"},
             Case{"a folder", [](const fs::path& at) { fs::create_directory(at); }, "it is a folder, not a file"},
             Case{"a device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
                  "it is not a regular file"},
             Case{"a file past the bound", [](const fs::path& at) { std::ofstream(at) << "12345"; },
                  "it holds more than the 4 bytes"},
         }) {
        c.make(folder / "slot");
        EXPECT_TRUE(EndsInTime([&] { return !files::Read(slot, 4) && Warned((folder / "slot").string(), c.warned); }))
            << c.what;
        fs::remove_all(folder / "slot");
    }
    std::ofstream(folder / "slot") << "1234";
    EXPECT_EQ(files::Read(slot, 4), (files::Bytes{'1', '2', '3', '4'}));
}

// Nothing that stands in the way of a save makes it wait: a FIFO where its file is written out, or in place of the
// journal of a replacement, fails it at once under the name of what was refused. A FIFO that a start finds in the
// way is cleared like a stray partial; a journal that cannot be read is kept, for the files that it lists may be
// half replaced, and every write that it may concern is refused while it stands.
TEST(Files, NothingInTheSaveFolderMakesASaveWait) {
    TestEngine test;
    const fs::path folder = test.saveFolder();
    const std::string slot = files::PersistentPath() + "/slot";
    const files::Bytes bytes{1, 2, 3};

    mkfifo((folder / "slot.partial").c_str(), 0644);
    EXPECT_TRUE(EndsInTime(
        [&] { return !files::Replace(slot, bytes) && Warned((folder / "slot").string(), "it is not replaced"); }));
    mkfifo((folder / "slot.partial").c_str(), 0644);
    EXPECT_TRUE(EndsInTime([&] {
        return files::SetPersistentFolder(folder) && !fs::exists(fs::symlink_status(folder / "slot.partial"));
    })) << "cleared at the start";
    ASSERT_TRUE(EndsInTime([&] { return files::Replace(slot, bytes); }));
    ASSERT_TRUE(files::Replace(slot, bytes));

    // What lies deeper than the game writes is left as it is, whatever its name.
    fs::create_directories(folder / "pictures/kept");
    for (const char* stray : {"pictures/shot.png.partial", "pictures/kept/notes.partial"})
        std::ofstream(folder / stray);
    files::SetPersistentFolder(folder);
    EXPECT_FALSE(fs::exists(folder / "pictures/shot.png.partial"));
    EXPECT_TRUE(fs::exists(folder / "pictures/kept/notes.partial"));

    mkfifo((folder / "replace.journal").c_str(), 0644);
    EXPECT_TRUE(EndsInTime([&] {
        return files::SetPersistentFolder(folder) &&
               Warned((folder / "replace.journal").string(), "not a regular file") &&
               !files::Replace(slot, files::Bytes{4}) && files::Read(slot) == bytes;
    }));
    fs::remove(folder / "replace.journal");
    TakeWarnings();
}

// A journal that cannot be read refuses every write that it may concern: it is told of once while it stands, and
// again when another stands later.
TEST(Files, AJournalThatCannotBeReadIsToldOfOnceWhileItStands) {
    TestEngine test;
    const fs::path folder = test.saveFolder();
    const fs::path journal = folder / "replace.journal";
    const std::string slot = files::PersistentPath() + "/slot";
    const auto toldOfJournal = [&] {
        return std::ranges::count_if(
            TakeWarnings(), [&](const std::string& warning) { return warning.starts_with(journal.string() + ": "); });
    };
    EXPECT_TRUE(EndsInTime([&] {
        bool once = true;
        for (int standing = 0; standing < 2; ++standing) {
            mkfifo(journal.c_str(), 0644);
            files::SetPersistentFolder(folder);
            for (int write = 0; write < 3; ++write) once = !files::Replace(slot, files::Bytes{4}) && once;
            once = toldOfJournal() == 1 && once;
            fs::remove(journal);
            once = files::Replace(slot, files::Bytes{5}) && once;
        }
        return once;
    }));
}

// A save folder on a drive that stops answering: the read's open waits there until the test lets it go.
TEST(Files, AReadThatTheDiskDoesNotAnswerIsGivenUpInTimeAndNamed) {
    TestEngine test;
    const fs::path folder = test.saveFolder();
    std::ofstream(folder / "slot") << "1234";
    const std::string slot = files::PersistentPath() + "/slot";
    files::SetReadPatience(std::chrono::milliseconds(200));
    std::atomic<bool> answering = false;
    files::SetFaultHook([&](files::Operation operation) {
        while (operation == files::Operation::Open && !answering) std::this_thread::sleep_for(5ms);
        return false;
    });
    EXPECT_TRUE(EndsInTime([&] {
        const bool givenUp = !files::Read(slot) && Warned((folder / "slot").string(), "did not answer within 200 ms");
        answering = true;
        files::SetFaultHook({});
        return givenUp && files::Read(slot) == files::Bytes{'1', '2', '3', '4'};  // once it answers again
    }));
    // The child let its drive answer; the hook stands here still, and would hold whatever this process opens next.
    answering = true;
    files::SetFaultHook({});
}

TEST(Input, EventsWithinOneFrameAreSpreadSoThatNoneIsLost) {
    input::PressTouch(0, {1, 1});
    input::MoveTouch(0, {2, 1});
    input::MoveTouch(0, {5, 1});
    input::ReleaseTouch(0);
    input::PressTouch(0, {9, 9});
    input::SetKey(input::Key::Escape, true);
    input::SetKey(input::Key::Escape, false);

    using enum input::TouchPhase;
    int frame = 0;
    for (const input::TouchPhase phase : {Began, Moved, Ended, Began, Stationary}) {
        input::BeginFrame();
        ASSERT_EQ(input::TouchCount(), 1);
        EXPECT_EQ(input::Touches()[0].phase, phase);
        EXPECT_EQ(input::Touches()[0].delta.x, phase == Moved ? 4.0f : 0.0f);
        EXPECT_EQ(input::WasKeyReleased(input::Key::Escape), frame++ == 1);
    }
}

// The primary button is the mouse's touch; the other two come from the host alone.
TEST(Input, MouseButtonsFollowTheirTouchOrTheHost) {
    input::Restart();
    input::PressTouch(0, {3, 3});
    input::SetMouseButton(1, true);
    input::SetMouseButton(5, true);
    input::BeginFrame();
    EXPECT_TRUE(input::WasMouseButtonPressed(0) && input::IsMouseButtonHeld(0));
    EXPECT_TRUE(input::WasMouseButtonPressed(1) && input::IsMouseButtonHeld(1));
    EXPECT_FALSE(input::IsMouseButtonHeld(2) || input::IsMouseButtonHeld(5));
    input::ReleaseTouch(0);
    input::SetMouseButton(1, false);
    input::BeginFrame();
    EXPECT_TRUE(input::WasMouseButtonReleased(0) && input::WasMouseButtonReleased(1));
    EXPECT_FALSE(input::IsMouseButtonHeld(0) || input::IsMouseButtonHeld(1));
    EXPECT_TRUE(input::IsAnyKeyHeld()) << "the ending touch is still on the screen in its last frame";
    input::BeginFrame();
    EXPECT_FALSE(input::IsAnyKeyHeld());
    input::PressTouch(1, {3, 3});
    input::BeginFrame();
    EXPECT_FALSE(input::IsMouseButtonHeld(0)) << "a second finger is no mouse";
    EXPECT_TRUE(input::IsAnyKeyHeld());
    input::Restart();
}

// With no browser to start, a page button must say so rather than do nothing.
TEST(Browser, APageThatNoBrowserOpensIsReportedWithItsAddress) {
    TestEngine test{"host"};
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", "/nonexistent", 1);
    for (const std::string& address : {"host/word.txt", "host/missing.html", "file:///nonexistent/page.html"}) {
        engine::TakeErrors();
        EXPECT_FALSE(OpenInBrowser(address)) << address;
        EXPECT_THAT(kx::test::TakeErrorText(), testing::HasSubstr(address + ": ")) << address;
    }
    ::setenv("PATH", path.c_str(), 1);
}

// A question asked of a platform that has no dialogs would wait for ever: it is reported and cancelled at once.
TEST(Device, AQuestionWithNoDialogToAskItInIsReportedAndCancelled) {
    TestEngine test;
    device::facts().platformDialogs = false;
    std::optional<device::Answer> answer;
    device::Ask({.title = "Storage", .message = "Allow it", .positive = "OK", .onAnswer = [&](auto a) { answer = a; }});
    device::facts().platformDialogs = true;
    EXPECT_EQ(answer, device::Answer::Cancel);
    EXPECT_FALSE(device::OpenQuestion());
    EXPECT_THAT(kx::test::TakeErrorText(), testing::HasSubstr("Storage: the platform has no dialog"));
}

// A display exactly the screen's size once gave a window a tenth smaller than the screen.
TEST(DesktopHost, TheWindowIsTheScreensSizeWhereItFitsElseTheLargestOfItsShape) {
    for (const auto& [screen, room, window] : {
             std::tuple{Vec2(720, 1280), Vec2(720, 1280), Vec2(720, 1280)},
             {Vec2(640, 960), Vec2(1280, 1280), Vec2(640, 960)},
             {Vec2(1280, 720), Vec2(1280, 1280), Vec2(1280, 720)},
             {Vec2(720, 1280), Vec2(1280, 1000), Vec2(562, 1000)},
             {Vec2(1280, 720), Vec2(1000, 1280), Vec2(1000, 562)},
             {Vec2(720, 1280), Vec2(360, 1280), Vec2(360, 640)},
         }) {
        EXPECT_EQ(FittedWindowSize(screen, room), window)
            << screen.x << "x" << screen.y << " in " << room.x << "x" << room.y;
    }
}

TEST(HeadlessHost, ASecondOneStartsItsRunAfresh) {
    {
        HeadlessHost first;
        clock::SetTimeScale(0.5f);
        input::PressTouch(0, {10, 10});
        input::SetKey(input::Key::Escape, true);
        first.StepFrame();
        device::Ask({});
        device::Quit();
        expansion::settings().used = true;
        first.Shutdown();
    }
    HeadlessHost second;
    EXPECT_EQ(clock::FrameCount(), 0);
    EXPECT_EQ(clock::Time(), 0.0f);
    EXPECT_EQ(clock::TimeScale(), 1.0f);
    EXPECT_FALSE(device::IsQuitting());
    EXPECT_FALSE(device::OpenQuestion());
    EXPECT_FALSE(expansion::settings().used);
    second.StepFrame();
    EXPECT_EQ(input::TouchCount(), 0);
    EXPECT_FALSE(input::IsKeyHeld(input::Key::Escape));
    EXPECT_EQ(clock::FrameCount(), 1);
}

TEST(Launch, ALanguageWithoutTextsBecomesEnglish) {
    TestEngine test;
    test.WriteFile("languages.txt", "en\nzh\n");
    LaunchOptions options{.data = kx::test::BuildFolder() / "data", .saveDir = test.saveFolder()};
    for (const auto& [asked, given] : {std::pair{"zh_TW.UTF-8", "zh_TW"}, {"fr_FR", "en_US"}, {"C", "en_US"}}) {
        options.language = asked;
        options.Apply();
        EXPECT_EQ(device::facts().locale, given);
    }
}

// What the command line and the environment name is checked before it is used: data that is no folder or file is
// refused before it is opened (a FIFO would hold the open for ever), and a data folder of the user's that is not
// named from the root is passed over.
TEST(Launch, HostileFoldersAreRefusedByNameWithoutWaiting) {
    TestEngine test;
    const fs::path fifo = test.saveFolder() / "data.fifo";
    mkfifo(fifo.c_str(), 0644);
    for (const fs::path& data : {fifo, fs::path("/dev/zero"), test.saveFolder() / "none"}) {
        EXPECT_TRUE(EndsInTime([&] {
            try {
                LaunchOptions{.data = data, .saveDir = test.saveFolder()}.Apply();
            } catch (const Error& error) {
                return std::string_view(error.what()).starts_with("no game data in " + data.string() + ": ");
            }
            return false;
        })) << data;
    }

    const fs::path home = test.saveFolder() / "home";
    const auto launchWith = [&](const char* dataHome, const char* homeFolder) {
        setenv("XDG_DATA_HOME", dataHome, 1);
        homeFolder ? setenv("HOME", homeFolder, 1) : unsetenv("HOME");
        LaunchOptions{.data = kx::test::BuildFolder() / "data"}.Apply();
    };
    const char* const savedHome = std::getenv("HOME");
    const std::string homeBefore = savedHome ? savedHome : "";
    const fs::path workedIn = fs::current_path();
    fs::current_path(test.saveFolder());
    launchWith("relative/data", home.c_str());
    EXPECT_EQ(files::PersistentFolder(), home / ".local/share/kx");
    launchWith((home / "xdg").c_str(), home.c_str());
    EXPECT_EQ(files::PersistentFolder(), home / "xdg/kx");
    EXPECT_THROW(launchWith("", nullptr), Error);
    EXPECT_THROW(launchWith("", "relative"), Error);
    unsetenv("XDG_DATA_HOME");
    savedHome ? setenv("HOME", homeBefore.c_str(), 1) : unsetenv("HOME");
    EXPECT_FALSE(fs::exists("relative")) << "nothing is made in the working folder";
    fs::current_path(workedIn);
}

// The package's small settings files are read within a bound of their own: one far larger is refused unread, by name.
TEST(Launch, FilesLargerThanTheirBoundAreRefusedUnreadByName) {
    TestEngine test;
    const std::string padding(70'000, '\n');
    test.WriteFile("languages.txt", "en\nzh\n" + padding);
    test.WriteFile("expansion.json", R"({"package": "main.1.kx.obb", "version": 1})" + padding);
    LaunchOptions options{.data = kx::test::BuildFolder() / "data", .saveDir = test.saveFolder(), .language = "zh_TW"};
    options.Apply();
    EXPECT_EQ(device::facts().locale, "en_US");
    EXPECT_FALSE(expansion::settings().used);
    const std::string refusals = kx::test::TakeErrorText();
    for (const char* file : {"languages.txt", "expansion.json"}) {
        EXPECT_THAT(refusals, testing::HasSubstr(std::string(file) + ": it holds 70")) << file;
    }

    // Any file read whole stops at its bound, which a damaged archive may claim to pass for any of its files; here a
    // sparse file, that holds nothing on the disk.
    test.WriteFile("bin/huge.stage3d", "");
    fs::resize_file(*files::RealPath("bin/huge.stage3d"), files::kLargestRead + 1);
    EXPECT_EQ(files::Read("bin/huge.stage3d"), std::nullopt);
    EXPECT_EQ(Bundle::Load("bin/huge.stage3d"), nullptr);
    const std::string unread = kx::test::TakeErrorText();
    EXPECT_THAT(unread, testing::HasSubstr("huge.stage3d: it holds 134217729 bytes, more than the"));
    EXPECT_THAT(unread, testing::HasSubstr("huge.stage3d: the bundle cannot be read")) << "it is there";
}

TEST(Expansion, OnlyASoundArchiveIsKeptAndMounted) {
    TestEngine test{"host"};
    const kxplay::TempFolder source;
    const fs::path offered = source.path() / "main.1.kx.obb";
    expansion::settings() = {.used = true, .source = source.path(), .storage = test.saveFolder()};
    const auto fetch = [&] {
        expansion::StartFetch();
        test.StepUntil([] { return expansion::status().ended; });
        return expansion::status().result;
    };

    EXPECT_EQ(fetch(), expansion::Result::NoSource);
    std::ofstream(offered) << "not an archive";
    EXPECT_EQ(fetch(), expansion::Result::Damaged);
    EXPECT_FALSE(expansion::Mount());

    fs::copy_file(ExpansionZip(), offered, fs::copy_options::overwrite_existing);
    EXPECT_EQ(fetch(), expansion::Result::Success);
    EXPECT_EQ(expansion::status().fetched, expansion::status().total);
    ASSERT_TRUE(expansion::Mount());
    EXPECT_EQ(files::ReadText("host/word.txt"), "zipped");
    EXPECT_THAT(files::DataPath(), testing::EndsWith(".obb"));
}

}  // namespace
}  // namespace engine
