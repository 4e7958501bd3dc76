#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/host/files.hpp"
#include "online/cloud/cloud_wrapper.hpp"
#include "save/save_data_accessor.hpp"
#include "save/storage_accessor.hpp"
#include "support/party_fixture.hpp"

namespace kx::test {
namespace {

namespace files = engine::files;
using eResult = CloudWrapper::eResult;
using eFileId = CloudWrapper::eFileId;
using Bytes = files::Bytes;
using Snapshot = std::array<Bytes, 7>;

std::string NameOf(int id) { return *CloudWrapper::Id2Name(eFileId{id}); }

Snapshot Files() {
    Snapshot files;
    for (int id = 0; id < 7; ++id) files[id] = files::Read(NameOf(id)).value_or(Bytes{});
    return files;
}

std::int32_t IntAt(const Bytes& bytes, std::size_t offset) { return CloudWrapper::GetInt(bytes, offset); }

class BackupFile : public PartyTest {
protected:
    BackupFile() {
        EXPECT_TRUE(SaveDataAccessor::create());
        fresh = Files();
    }

    /// A backup of log 1 holding a game at this map, the rest as they are.
    Bytes BackupWithMap(int map) {
        root.SaveMapNo = map;
        EXPECT_TRUE(root.Save(eSaveCommonProcess::Slot02));
        return CloudWrapper::MakeSaveArray().value();
    }

    Snapshot fresh;
};

TEST_F(BackupFile, AFreshStorageBacksUpAsSevenEntriesInIdOrderAndRestoresByteForByte) {
    const Bytes backup = CloudWrapper::MakeSaveArray().value();
    EXPECT_THAT(std::span(backup).first(8), testing::ElementsAre(0xE8, 0x03, 0, 0, 7, 0, 0, 0)) << "version 1000";
    std::size_t offset = 8, sum = 0;
    for (int id = 0; id < 7; ++id) {
        EXPECT_EQ(IntAt(backup, offset), id);
        ASSERT_EQ(IntAt(backup, offset + 4), std::ssize(fresh[id]));
        EXPECT_TRUE(std::equal(fresh[id].begin(), fresh[id].end(), backup.begin() + offset + 8));
        sum += fresh[id].size();
        offset += 8 + fresh[id].size();
    }
    EXPECT_EQ(backup.size(), 64 + sum);

    root.SaveMapNo = 12;
    ASSERT_TRUE(root.Save(eSaveCommonProcess::Slot01));
    ASSERT_FALSE(Files() == fresh);
    EXPECT_EQ(CloudWrapper::MakeLoadArray(backup), eResult::SUCCESS);
    EXPECT_TRUE(Files() == fresh);
    EXPECT_THAT(files::List(files::PersistentPath()), testing::SizeIs(7)) << "no journal or partial stays";
}

TEST_F(BackupFile, VersionNamesCountEachPartInThousands) {
    const std::pair<std::string_view, std::optional<std::int32_t>> cases[] = {
        {"0.1.0", 1000}, {"2.1.3", 2001003},    {"1.0.2", 1000002}, {"7", 7},     {"2.147.483.647", INT32_MAX},
        {"3.0.0.0", {}}, {"2.147.483.648", {}}, {"1.x.0", {}},      {"1..2", {}}, {"", {}},
        {"1.0.", {}},    {" 1.0", {}},
    };
    for (const auto& [name, version] : cases) EXPECT_EQ(CloudWrapper::GetVersion(name), version) << name;

    Bytes header(4);
    CloudWrapper::SetArray(*CloudWrapper::GetVersion("1.0.2"), header, 0);
    EXPECT_THAT(header, testing::ElementsAre(0x42, 0x42, 0x0F, 0x00));
}

TEST_F(BackupFile, ARefusedRestoreWritesNothing) {
    const Bytes good = BackupWithMap(30);
    ASSERT_TRUE(root.Save(eSaveCommonProcess::Slot02));  // a change that a refused restore must leave
    root.SaveMapNo = 31;
    ASSERT_TRUE(root.Save(eSaveCommonProcess::Slot02));
    const Snapshot before = Files();

    const auto with = [&](auto change) {
        Bytes bytes = good;
        change(bytes);
        return bytes;
    };
    const std::size_t secondEntry = 8 + 8 + fresh[0].size();
    const std::pair<const char*, Bytes> cases[] = {
        {"newer version", with([](Bytes& b) { CloudWrapper::SetArray(1001, b, 0); })},
        {"newer version, cut inside the count", with([](Bytes& b) {
             CloudWrapper::SetArray(1001, b, 0);
             b.resize(6);
         })},
        {"negative length", with([](Bytes& b) { CloudWrapper::SetArray(-8, b, 12); })},
        {"length past the end", with([&](Bytes& b) { CloudWrapper::SetArray(int(b.size()), b, secondEntry + 4); })},
        {"six entries", with([](Bytes& b) { CloudWrapper::SetArray(6, b, 4); })},
        {"a count past the entries", with([](Bytes& b) { CloudWrapper::SetArray(8, b, 4); })},
        {"huge count", with([](Bytes& b) { CloudWrapper::SetArray(INT32_MAX, b, 4); })},
        {"negative count", with([](Bytes& b) { CloudWrapper::SetArray(-1, b, 4); })},
        {"a broken digest", with([&](Bytes& b) {
             b[secondEntry + 8 + 20] ^= 0xFF; /* in the digest */
         })},
        {"a second id 0 for id 1", with([&](Bytes& b) { CloudWrapper::SetArray(0, b, secondEntry); })},
    };
    const eResult expected[] = {eResult::ERROR_VERSION,   eResult::ERROR_VERSION,    eResult::ERROR,
                                eResult::ERROR,           eResult::ERROR_LOAD_BROKE, eResult::ERROR,
                                eResult::ERROR,           eResult::ERROR_LOAD_BROKE, eResult::ERROR_LOAD_BROKE,
                                eResult::ERROR_LOAD_BROKE};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(CloudWrapper::MakeLoadArray(cases[i].second), expected[i]) << cases[i].first;
        EXPECT_TRUE(Files() == before) << cases[i].first;
    }
    for (std::size_t cut = 0; cut < good.size(); ++cut) {
        const eResult result = CloudWrapper::MakeLoadArray(std::span(good).first(cut));
        ASSERT_TRUE(result == eResult::ERROR || result == eResult::ERROR_LOAD_BROKE) << "cut at " << cut;
    }
    EXPECT_TRUE(Files() == before);
    EXPECT_THAT(files::List(files::PersistentPath()), testing::SizeIs(7));
}

TEST_F(BackupFile, EqualAndOlderVersionsAndUnknownIdsAreAccepted) {
    const Bytes good = BackupWithMap(40);
    const Snapshot saved = Files();
    // An entry of id 9 before the others, stepped over.
    Bytes extra = {9, 0, 0, 0, 3, 0, 0, 0, 1, 2, 3};
    Bytes withUnknown(good.begin(), good.begin() + 8);
    withUnknown.insert(withUnknown.end(), extra.begin(), extra.end());
    withUnknown.insert(withUnknown.end(), good.begin() + 8, good.end());
    CloudWrapper::SetArray(8, withUnknown, 4);

    for (const std::int32_t version : {1000, 999, 0, -5}) {
        BackupWithMap(41);
        Bytes bytes = withUnknown;
        CloudWrapper::SetArray(version, bytes, 0);
        EXPECT_EQ(CloudWrapper::MakeLoadArray(bytes), eResult::SUCCESS) << version;
        EXPECT_TRUE(Files() == saved) << version;
    }
}

TEST_F(BackupFile, ABrokenLocalFileBlocksTheBackupCheck) {
    EXPECT_TRUE(CloudWrapper::CheckFile());
    Bytes slot = fresh[2];
    slot[20] ^= 0x01;
    ASSERT_TRUE(files::Replace(NameOf(2), slot));
    EXPECT_FALSE(CloudWrapper::CheckFile());
    ASSERT_TRUE(files::Remove(NameOf(2)));
    EXPECT_FALSE(CloudWrapper::CheckFile());
}

TEST_F(BackupFile, AWriteThatFailsOnTheFourthFileLeavesAllSevenOld) {
    const Bytes backup = BackupWithMap(50);
    BackupWithMap(51);
    const Snapshot before = Files();
    // A folder in the way of the fourth file's partial.
    const auto blocker = test.saveFolder() / (std::filesystem::path(NameOf(3)).filename().string() + ".partial");
    std::filesystem::create_directories(blocker);
    EXPECT_EQ(CloudWrapper::MakeLoadArray(backup), eResult::ERROR);
    EXPECT_TRUE(Files() == before);

    std::filesystem::remove(blocker);
    EXPECT_EQ(CloudWrapper::MakeLoadArray(backup), eResult::SUCCESS);
    EXPECT_FALSE(Files() == before);
}

// A file that cannot be put in place, in the restore and again at the next start, keeps the journal and its part
// until a start can put it there: forgetting them would leave the other six new beside an old one.
TEST_F(BackupFile, AFileThatCannotBePutInPlaceWaitsForALaterStart) {
    const Bytes backup = BackupWithMap(70);
    const Snapshot backedUp = Files();
    BackupWithMap(71);
    const std::filesystem::path blocked = test.saveFolder() / "savedata2.bin";
    ASSERT_TRUE(std::filesystem::remove(blocked));
    ASSERT_TRUE(std::filesystem::create_directory(blocked));  // no file can be renamed onto a folder

    EXPECT_EQ(CloudWrapper::MakeLoadArray(backup), eResult::ERROR);
    files::SetPersistentFolder(test.saveFolder());  // a start while the folder is still in the way
    EXPECT_TRUE(std::filesystem::exists(test.saveFolder() / "replace.journal"));
    EXPECT_TRUE(std::filesystem::exists(test.saveFolder() / "savedata2.bin.partial"));

    ASSERT_TRUE(std::filesystem::remove(blocked));
    files::SetPersistentFolder(test.saveFolder());
    EXPECT_TRUE(Files() == backedUp);
    EXPECT_THAT(files::List(files::PersistentPath()), testing::SizeIs(7)) << "no journal or partial stays";
}

TEST_F(BackupFile, ARestoreKilledAtAnyMomentLeavesSevenOldOrSevenNewFiles) {
    const Bytes first = BackupWithMap(60);
    const Snapshot firstFiles = Files();
    // Every file differs between the two.
    root.SaveMapNo = 61;
    for (int slot = 0; slot < 6; ++slot) ASSERT_TRUE(root.Save(eSaveCommonProcess{slot}));
    kx_main::SystemSaveData().Initialize();
    ASSERT_TRUE(StorageAccessor::save(kx_main::SystemSaveData()));
    const Bytes second = CloudWrapper::MakeSaveArray().value();
    const Snapshot secondFiles = Files();
    for (int id = 1; id < 7; ++id) ASSERT_FALSE(firstFiles[id] == secondFiles[id]) << id;

    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(CloudWrapper::MakeLoadArray(first), eResult::SUCCESS);
    const auto window = (std::chrono::steady_clock::now() - start) * 2;

    const pid_t tester = getpid();
    std::mt19937 random(11);
    int torn = 0;
    for (int round = 0; round < 200; ++round) {
        const pid_t restorer = fork();
        ASSERT_GE(restorer, 0);
        for (int turn = round; restorer == 0 && getppid() == tester; ++turn) {
            CloudWrapper::MakeLoadArray(turn % 2 ? first : second);
        }
        if (restorer == 0) _exit(0);
        std::this_thread::sleep_for(window * std::uniform_real_distribution()(random));
        kill(restorer, SIGKILL);
        waitpid(restorer, nullptr, 0);

        if (std::filesystem::exists(test.saveFolder() / "replace.journal")) ++torn;
        files::SetPersistentFolder(test.saveFolder());  // the next start
        const Snapshot now = Files();
        ASSERT_TRUE(now == firstFiles || now == secondFiles) << "round " << round;
        ASSERT_THAT(files::List(files::PersistentPath()), testing::SizeIs(7)) << "round " << round;
    }
    RecordProperty("kills_inside_the_journal", torn);
    // Some 60 to 70 of the 200 kills fall while the journal stands; a run whose kills all missed it shows nothing of
    // the next start's part.
    EXPECT_GT(torn, 0);
}

}  // namespace
}  // namespace kx::test
