#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <time.h>

#include <chrono>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/host/files.hpp"
#include "online/cloud/cloud_wrapper.hpp"
#include "save/save_data_accessor.hpp"
#include "save/save_payload.hpp"
#include "save/storage_accessor.hpp"
#include "support/full_save.hpp"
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

/// A backup of these seven files, as the writer lays it out.
Bytes BackupOf(const Snapshot& entries, std::int32_t version = 1000) {
    Bytes backup(8);
    CloudWrapper::SetArray(version, backup, 0);
    CloudWrapper::SetArray(7, backup, 4);
    for (int id = 0; id < 7; ++id) {
        Bytes header(8);
        CloudWrapper::SetArray(id, header, 0);
        CloudWrapper::SetArray(std::int32_t(entries[id].size()), header, 4);
        backup.insert(backup.end(), header.begin(), header.end());
        backup.insert(backup.end(), entries[id].begin(), entries[id].end());
    }
    return backup;
}

/// A save file with a sound header and digest over these bytes.
Bytes SoundFileOf(const Bytes& payload) {
    Bytes file = StorageAccessor::SaveFileHeader::SaveBegin();
    file.insert(file.end(), payload.begin(), payload.end());
    StorageAccessor::SaveFileHeader::SaveEnd(file);
    return file;
}

// Whatever is refused, nothing is written. Bytes that are no backup at all are a damaged backup, whatever version
// their first four bytes claim; the version is told only of a backup, before its records are read.
TEST_F(BackupFile, ARefusedRestoreWritesNothing) {
    const Bytes good = BackupWithMap(30);
    ASSERT_TRUE(root.Save(eSaveCommonProcess::Slot02));  // a change that a refused restore must leave
    root.SaveMapNo = 31;
    ASSERT_TRUE(root.Save(eSaveCommonProcess::Slot02));
    const Snapshot before = Files();
    const CloudWrapper::Entries entries = CloudWrapper::ReadEntries(good).value();
    Snapshot backedUp;
    for (int id = 0; id < 7; ++id) backedUp[id].assign(entries[id]->begin(), entries[id]->end());

    const auto with = [&](auto change) {
        Bytes bytes = good;
        change(bytes);
        return bytes;
    };
    const auto withEntry = [&](int id, Bytes file, std::int32_t version = 1000) {
        Snapshot entries = backedUp;
        entries[id] = std::move(file);
        return BackupOf(entries, version);
    };
    std::mt19937 random(5);
    Bytes junk(1 << 16);
    for (std::uint8_t& byte : junk) byte = static_cast<std::uint8_t>(random());
    CloudWrapper::SetArray(0x40000000, junk, 0);
    Snapshot junkFiles;
    for (Bytes& file : junkFiles) file.assign(junk.begin() + 8, junk.begin() + 8 + 300);
    const Bytes junkEntries = BackupOf(junkFiles, 0x40000000);
    const Bytes gzipStream = {0x1F, 0x8B, 0x08, 0x00, 0, 0, 0, 0, 0x02, 0x03, 0xED, 0xC1, 0x01, 0x0D, 0, 0, 0};

    const std::size_t secondEntry = 8 + 8 + fresh[0].size();
    const std::tuple<const char*, Bytes, eResult> cases[] = {
        {"newer version", with([](Bytes& b) { CloudWrapper::SetArray(1001, b, 0); }), eResult::ERROR_VERSION},
        {"newer version, cut inside the count", with([](Bytes& b) {
             CloudWrapper::SetArray(1001, b, 0);
             b.resize(6);
         }),
         eResult::ERROR},
        {"newer version over a broken digest", with([&](Bytes& b) {
             CloudWrapper::SetArray(1001, b, 0);
             b[secondEntry + 8 + 20] ^= 0xFF;
         }),
         eResult::ERROR_LOAD_BROKE},
        // Bytes whose shape runs past their end are no backup, whatever they claim, and may come whole next time.
        {"random bytes claiming a newer version", junk, eResult::ERROR},
        {"negative length", with([](Bytes& b) { CloudWrapper::SetArray(-8, b, 12); }), eResult::ERROR},
        {"length past the end", with([&](Bytes& b) { CloudWrapper::SetArray(int(b.size()), b, secondEntry + 4); }),
         eResult::ERROR},
        {"a count past the entries", with([](Bytes& b) { CloudWrapper::SetArray(8, b, 4); }), eResult::ERROR},
        {"huge count", with([](Bytes& b) { CloudWrapper::SetArray(INT32_MAX, b, 4); }), eResult::ERROR},
        // Entries that lie within the bytes but do not read are a damaged backup, whatever version they claim.
        {"seven entries of random bytes claiming a newer version", junkEntries, eResult::ERROR_LOAD_BROKE},
        {"six entries", with([](Bytes& b) { CloudWrapper::SetArray(6, b, 4); }), eResult::ERROR_LOAD_BROKE},
        // Its time field, where a backup's count stands, is zero: no entries, which lie within any bytes.
        {"a gzip stream", gzipStream, eResult::ERROR_LOAD_BROKE},
        {"negative count", with([](Bytes& b) { CloudWrapper::SetArray(-1, b, 4); }), eResult::ERROR_LOAD_BROKE},
        {"a broken digest", with([&](Bytes& b) {
             b[secondEntry + 8 + 20] ^= 0xFF; /* in the digest */
         }),
         eResult::ERROR_LOAD_BROKE},
        {"a second id 0 for id 1", with([&](Bytes& b) { CloudWrapper::SetArray(0, b, secondEntry); }),
         eResult::ERROR_LOAD_BROKE},
        // A sound header and digest over bytes that do not load as the file's record.
        {"log 1 holding no record", withEntry(2, SoundFileOf({0xDE, 0xAD, 0xBE, 0xEF})), eResult::ERROR_LOAD_BROKE},
        {"log 1 holding a number", withEntry(2, SoundFileOf({0x01})), eResult::ERROR_LOAD_BROKE},
        {"log 1 holding the system record", withEntry(2, backedUp[0]), eResult::ERROR_LOAD_BROKE},
        {"the system file holding a log", withEntry(0, backedUp[2]), eResult::ERROR_LOAD_BROKE},
        {"newer, with log 1 holding no record", withEntry(2, SoundFileOf({0xDE, 0xAD}), 1001), eResult::ERROR_VERSION},
    };
    for (const auto& [name, bytes, expected] : cases) {
        EXPECT_EQ(CloudWrapper::MakeLoadArray(bytes), expected) << name;
        EXPECT_TRUE(Files() == before) << name;
    }
    // A backup cut short anywhere, in its header, an entry's header or an entry's bytes, is not brought back.
    for (std::size_t cut = 0; cut < good.size(); ++cut) {
        ASSERT_EQ(CloudWrapper::MakeLoadArray(std::span(good).first(cut)), eResult::ERROR) << "cut at " << cut;
    }
    EXPECT_TRUE(Files() == before);
    EXPECT_THAT(files::List(files::PersistentPath()), testing::SizeIs(7));
    EXPECT_EQ(CloudWrapper::MakeLoadArray(BackupOf(backedUp)), eResult::SUCCESS) << "the fixture's own backup";
}

float ThreadMs() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<float>(now.tv_sec) * 1000.0f + static_cast<float>(now.tv_nsec) / 1e6f;
}

// The frame's budget in processor time, in the optimised build; the unoptimised one takes some ten times as long.
#ifdef NDEBUG
constexpr float kFrameMs = 25.0f;
#else
constexpr float kFrameMs = 250.0f;
#endif

// A backup of three logs in the older format, each some 4 MB of sound record padded with unknown keys, is refused as
// damaged before any is parsed, within a frame; a backup of seven full files, as large as the game writes, is taken.
TEST_F(BackupFile, ABackupLargerThanTheGameWritesIsRefusedWithinAFrame) {
    FillSaveData(root);
    for (int slot = 0; slot < 6; ++slot) ASSERT_TRUE(root.Save(eSaveCommonProcess{slot}));
    const Bytes full = CloudWrapper::MakeSaveArray().value();
    const Snapshot before = Files();

    Bytes payload;
    ASSERT_TRUE(save_payload::Encode(root, payload));
    nlohmann::json padded = nlohmann::json::from_cbor(payload);
    for (int key = 0; key < 48'000; ++key) padded["later" + std::to_string(key)] = std::string(70, 'x');
    Snapshot entries = fresh;
    for (int id = 1; id <= 3; ++id) entries[id] = nlohmann::json::to_cbor(padded);
    const Bytes hostile = BackupOf(entries);
    ASSERT_GT(hostile.size(), 12'500'000u);

    const float start = ThreadMs();
    EXPECT_EQ(CloudWrapper::MakeLoadArray(hostile), eResult::ERROR_LOAD_BROKE);
    const float refusal = ThreadMs() - start;
    EXPECT_LT(refusal, kFrameMs);
    RecordProperty("refusal_microseconds", static_cast<int>(refusal * 1000));
    EXPECT_TRUE(Files() == before);

    ASSERT_TRUE(files::Replace(NameOf(2), fresh[2]));
    EXPECT_EQ(CloudWrapper::MakeLoadArray(full), eResult::SUCCESS);
    EXPECT_TRUE(Files() == before);
}

// A log's file that has grown far past what the game writes (here a gigabyte with nothing on the disk) is refused by
// its size, unread, before a backup is checked or made of it.
TEST_F(BackupFile, ALocalFileFarLargerThanTheGameWritesIsRefusedUnread) {
    std::filesystem::resize_file(files::PersistentFolder() / "savedata1.bin", std::uintmax_t{1} << 30);
    const float start = ThreadMs();
    EXPECT_FALSE(CloudWrapper::CheckFile());
    EXPECT_FALSE(CloudWrapper::MakeSaveArray());
    EXPECT_LT(ThreadMs() - start, kFrameMs);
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

// A backup is made only of files that a restore of it would take.
TEST_F(BackupFile, ABrokenLocalFileBlocksTheBackupCheck) {
    EXPECT_TRUE(CloudWrapper::CheckFile());
    Bytes slot = fresh[2];
    slot[20] ^= 0x01;
    const std::pair<const char*, Bytes> cases[] = {
        {"a broken digest", slot},
        {"a sound file holding no record", SoundFileOf({0xDE, 0xAD, 0xBE, 0xEF})},
        {"the system record in a log's file", fresh[0]},
    };
    for (const auto& [name, file] : cases) {
        ASSERT_TRUE(files::Replace(NameOf(2), file));
        EXPECT_FALSE(CloudWrapper::CheckFile()) << name;
    }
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
// until a start can put it there: forgetting them would leave the other six new beside an old one. Meanwhile the
// game reads the backup's seven.
TEST_F(BackupFile, AFileThatCannotBePutInPlaceWaitsForALaterStart) {
    const Bytes backup = BackupWithMap(70);
    const Snapshot backedUp = Files();
    BackupWithMap(71);
    const std::filesystem::path blocked = test.saveFolder() / "savedata2.bin";
    ASSERT_TRUE(std::filesystem::remove(blocked));
    ASSERT_TRUE(std::filesystem::create_directory(blocked));  // no file can be renamed onto a folder

    EXPECT_EQ(CloudWrapper::MakeLoadArray(backup), eResult::SUCCESS);
    EXPECT_TRUE(Files() == backedUp);
    files::SetPersistentFolder(test.saveFolder());  // a start while the folder is still in the way
    EXPECT_TRUE(std::filesystem::exists(test.saveFolder() / "replace.journal"));
    EXPECT_TRUE(std::filesystem::exists(test.saveFolder() / "savedata2.bin.partial"));
    EXPECT_TRUE(Files() == backedUp);

    ASSERT_TRUE(std::filesystem::remove(blocked));
    files::SetPersistentFolder(test.saveFolder());
    EXPECT_TRUE(Files() == backedUp);
    EXPECT_THAT(files::List(files::PersistentPath()), testing::SizeIs(7)) << "no journal or partial stays";
}

// A journal far larger than the game writes (a gigabyte with nothing on the disk) is not read at all: it stands as one
// that cannot be read, whose partial is what its file holds and which no write passes, rather than as the list of its
// first names.
TEST_F(BackupFile, AJournalFarLargerThanTheGameWritesIsNotRead) {
    const auto folder = test.saveFolder();
    const Bytes partial = SoundFileOf({0xAB});
    std::ofstream(folder / "savedata1.bin.partial", std::ios::binary)
        .write(reinterpret_cast<const char*>(partial.data()), static_cast<std::streamsize>(partial.size()));
    std::ofstream(folder / "replace.journal") << "savedata1.bin\n";
    std::filesystem::resize_file(folder / "replace.journal", std::uintmax_t{1} << 30);

    const float start = ThreadMs();
    files::SetPersistentFolder(folder);
    EXPECT_EQ(files::Read(NameOf(2)), partial);
    EXPECT_LT(ThreadMs() - start, kFrameMs);
    EXPECT_TRUE(std::filesystem::exists(folder / "replace.journal"));
    EXPECT_FALSE(files::Replace(NameOf(3), fresh[3]));
}

// The disk refuses the k-th rename, sync, unlink, open or write from the restore's start, once or from then on.
// Whatever it refuses, the restore says SUCCESS only with all seven files the backup's and ERROR only with all seven
// as they were, a save on the road made afterwards before the game is closed either lands on that or fails, and a start
// on the same failing disk and the next one after it keep to it.
TEST_F(BackupFile, ARestoreOnAFailingDiskSaysWhetherAllSevenAreOldOrNew) {
    const Bytes backup = BackupWithMap(80);
    const Snapshot backedUp = Files();
    root.SaveMapNo = 81;
    for (int slot = 0; slot < 6; ++slot) ASSERT_TRUE(root.Save(eSaveCommonProcess{slot}));
    kx_main::SystemSaveData().Initialize();
    ASSERT_TRUE(StorageAccessor::save(kx_main::SystemSaveData()));
    const Snapshot old = Files();
    for (int id = 1; id < 7; ++id) ASSERT_FALSE(old[id] == backedUp[id]) << id;
    root.SaveMapNo = 82;
    const CKxSaveData& road = root;

    using files::Operation;
    const std::pair<Operation, const char*> operations[] = {{Operation::Rename, "rename"},
                                                            {Operation::Sync, "sync"},
                                                            {Operation::Unlink, "unlink"},
                                                            {Operation::Open, "open"},
                                                            {Operation::Write, "write"}};
    std::vector<std::string> names;
    for (int id = 0; id < 7; ++id) names.push_back(NameOf(id));
    std::vector<files::Replacement> restart;
    for (int id = 0; id < 7; ++id) restart.push_back({names[id], old[id]});
    // How many calls of each a restore makes when none fails.
    std::map<Operation, int> made;
    files::SetFaultHook([&](Operation called) { return ++made[called] < 0; });
    ASSERT_EQ(CloudWrapper::MakeLoadArray(backup), eResult::SUCCESS);
    files::SetFaultHook({});
    EXPECT_GE(made[Operation::Rename], 8) << "the journal's and the seven files'";

    std::map<eResult, int> outcomes;
    for (const auto& [operation, name] : operations) {
        for (const bool onward : {false, true}) {
            for (int nth = 1; nth <= made[operation]; ++nth) {
                const std::string trace = std::string(name) + " " + std::to_string(nth) + (onward ? " onward" : "");
                ASSERT_TRUE(files::ReplaceEach(restart)) << trace;
                ASSERT_TRUE(Files() == old);

                // The disk fails only while armed: the test's own reads of what stands are not the game's.
                bool armed = false;
                int calls = 0;
                files::SetFaultHook([&, operation](Operation called) {
                    return armed && called == operation && (onward ? ++calls >= nth : ++calls == nth);
                });
                armed = true;
                const eResult result = CloudWrapper::MakeLoadArray(backup);
                armed = false;
                ++outcomes[result];
                ASSERT_TRUE(result == eResult::SUCCESS || result == eResult::ERROR) << trace;
                Snapshot expected = result == eResult::SUCCESS ? backedUp : old;
                EXPECT_TRUE(Files() == expected) << trace;

                armed = true;
                const bool saved = StorageAccessor::saveWithBackup(road, road);
                armed = false;
                if (saved) {
                    expected[5] = files::Read(NameOf(5)).value();
                    expected[6] = files::Read(NameOf(6)).value();
                    EXPECT_FALSE(expected[5] == backedUp[5] || expected[5] == old[5]) << trace;
                }
                armed = true;
                files::SetPersistentFolder(test.saveFolder());  // a start on the same disk
                armed = false;
                EXPECT_TRUE(Files() == expected) << trace;
                files::SetFaultHook({});
                files::SetPersistentFolder(test.saveFolder());  // the next start
                EXPECT_TRUE(Files() == expected) << trace;
                EXPECT_THAT(files::List(files::PersistentPath()), testing::SizeIs(7)) << trace;
            }
        }
    }
    EXPECT_GT(outcomes[eResult::SUCCESS], 0);
    EXPECT_GT(outcomes[eResult::ERROR], 0);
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
    // On a loaded machine the first kills may all come before the restorer has begun: it plays on, within a bound,
    // until one has fallen inside the journal.
    for (int round = 0; round < 200 || (torn == 0 && round < 1000); ++round) {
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
