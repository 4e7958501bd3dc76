/*
 * Checks the save files themselves: their layout and checksum, what is refused as damaged, and
 * what is left after a full disk, a failing one or a killed process. Tests write through Save,
 * look at or replace the raw bytes with BytesOf and Overwrite, and read back through Load, often
 * into `other` so that the root stays as the reference. The auto slot and its companion are two
 * files that count as one save. The last two tests repeat a save many times and break it at a
 * different point each time.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/warnings.hpp"
#include "engine/host/files.hpp"
#include "engine/host/md5.hpp"
#include "save/save_data_accessor.hpp"
#include "save/save_payload.hpp"
#include "save/storage_accessor.hpp"
#include "support/full_save.hpp"
#include "support/party_fixture.hpp"

namespace kx::test {
namespace {

namespace files = engine::files;
using namespace SaveDataAccessor;
using enum eSaveCommonProcess;

constexpr std::array kGameSlots = {Slot01, Slot02, Slot03, SuspendSlot, AutoSlot};

files::Bytes BytesOf(eSaveCommonProcess slot) {
    return files::Read(StorageAccessor::getBinaryFilenameFromSlot(slot)).value();
}

void Overwrite(eSaveCommonProcess slot, std::span<const uint8_t> bytes) {
    // ASSERT leaves only this helper: the test that called it goes on, with the failure recorded.
    ASSERT_TRUE(files::Replace(StorageAccessor::getBinaryFilenameFromSlot(slot), bytes));
}

class Storage : public PartyTest {
protected:
    /// Writes to that file fail from now on: a folder is in the way of its temporary file.
    void Block(const std::string& name) {
        std::filesystem::create_directories(test.saveFolder() / (name + ".partial"));
    }

    CKxSaveData other;
};

TEST_F(Storage, CreatingMakesSevenSoundEmptyFiles) {
    EXPECT_FALSE(is_created());
    ASSERT_TRUE(create());
    EXPECT_TRUE(is_created());

    const auto names = files::List(files::PersistentPath());
    // One file for the system record, without a number, and one for each of the six slots.
    EXPECT_THAT(names, testing::ElementsAre("savedata.bin", "savedata0.bin", "savedata1.bin", "savedata2.bin",
                                            "savedata3.bin", "savedata4.bin", "savedata5.bin"));
    for (const std::string& name : names) {
        BytePtr file(*files::Read(files::PersistentPath() + "/" + name));
        const int size = file.remain();
        EXPECT_EQ(file.GetString(4), "Zt4e");
        EXPECT_EQ(file.GetInt32(), size);
        EXPECT_EQ(file.GetUInt16(), 100);
        // The three reads above moved the pointer to byte 10. The digest therefore lies at 16 to
        // 31 and covers the payload, which starts at 32 and runs to the end; bytes 10 to 15 belong
        // to neither.
        EXPECT_THAT(engine::Md5((file + 22).Span(size - 32)), testing::ElementsAreArray((file + 6).Span(16)));
    }
    // The files are there and in order, but an empty one does not count as a saved game.
    for (int slot = 0; slot < 6; ++slot) EXPECT_FALSE(ForNormal::exist(eSaveCommonProcess{slot}));
    EXPECT_FALSE(ForSystem::exist());
    EXPECT_EQ(engine::Md5({})[0], 0xD4) << "the known digest of nothing";

    party.set_Money(12);
    ASSERT_TRUE(root.Save(Slot02));
    ASSERT_TRUE(ForNormal::delete_(Slot02));
    EXPECT_FALSE(ForNormal::exist(Slot02));
    EXPECT_EQ(BytesOf(Slot02), BytesOf(Slot01)) << "a slot emptied after a game holds what a new empty one holds";
}

TEST_F(Storage, AFailedCreationRemovesOnlyWhatItMade) {
    ASSERT_TRUE(root.Save(Slot02));
    Block("savedata4.bin");
    EXPECT_FALSE(create());
    // savedata1.bin was there before the call and stays, while the files made before the failure
    // at savedata4.bin are gone again. The other name is the folder that Block put in the way.
    EXPECT_THAT(files::List(files::PersistentPath()), testing::ElementsAre("savedata1.bin", "savedata4.bin.partial"));
    EXPECT_TRUE(ForNormal::exist(Slot02));
}

TEST_F(Storage, ADamagedFileIsRefusedAndLeavesTheTargetAlone) {
    ASSERT_TRUE(root.Save(Slot01));
    const files::Bytes sound = BytesOf(Slot01);
    // In turn: a changed payload byte, a missing last byte, a different format number at byte 8, a
    // file shorter than the header, an empty file and a header of zeros. The last must not pass as
    // a payload without a header, which is a form that Load accepts.
    const std::function<void(files::Bytes&)> damages[] = {
        [](auto& file) { file[file.size() / 2] ^= 1; },
        [](auto& file) { file.pop_back(); },
        [](auto& file) { file[8] = 101; },
        [](auto& file) { file.resize(20); },
        [](auto& file) { file.clear(); },
        [](auto& file) { std::fill_n(file.begin(), 32, 0); },
    };
    // The 77 shows after each refused load that the target was not touched, not even in part.
    other.UserData.set_Money(77);
    for (const auto& damage : damages) {
        SCOPED_TRACE(&damage - damages);
        files::Bytes file = sound;
        damage(file);
        Overwrite(Slot01, file);
        EXPECT_FALSE(StorageAccessor::CheckFile(StorageAccessor::getBinaryFilenameFromSlot(Slot01)));
        EXPECT_FALSE(other.Load(Slot01));
        EXPECT_EQ(other.UserData.Money(), 77);
    }
}

// The title and the prayer read the same logs again and again; each read gives what the file holds then, whatever
// was read or changed before.
TEST_F(Storage, ALogReadAgainGivesWhatItsFileHoldsNow) {
    party.set_Money(12);
    ASSERT_TRUE(root.Save(Slot01));
    ASSERT_TRUE(other.Load(Slot01));
    other.UserData.set_Money(99);
    ASSERT_TRUE(other.Load(Slot01));
    EXPECT_EQ(other.UserData.Money(), 12) << "a change to what was read stays out of the next read";

    // The same bytes under another slot's name; they must still load as Slot02 after Slot01
    // changes below.
    Overwrite(Slot02, BytesOf(Slot01));
    ASSERT_TRUE(other.Load(Slot02));
    EXPECT_EQ(other.UserData.Money(), 12);

    party.set_Money(30);
    ASSERT_TRUE(root.Save(Slot01));
    ASSERT_TRUE(other.Load(Slot01));
    EXPECT_EQ(other.UserData.Money(), 30);
    files::Bytes damaged = BytesOf(Slot01);
    damaged[damaged.size() / 2] ^= 1;
    Overwrite(Slot01, damaged);
    EXPECT_FALSE(other.Load(Slot01)) << "refused although its sound bytes were read just before";
    ASSERT_TRUE(other.Load(Slot02));
    EXPECT_EQ(other.UserData.Money(), 12);
}

TEST_F(Storage, ABarePayloadIsReadAndTheUnusedHeaderBytesAreNotChecked) {
    party.set_Money(12);
    ASSERT_TRUE(root.Save(Slot01));
    files::Bytes file = BytesOf(Slot01);
    // Byte 12 lies between the format number and the digest, where nothing is checked.
    file[12] = 0xFF;
    EXPECT_TRUE(StorageAccessor::CheckFile(file));

    // Dropping the 32 bytes of the header leaves the payload alone.
    Overwrite(Slot01, std::span(file).subspan(32));
    ASSERT_TRUE(other.Load(Slot01));
    EXPECT_EQ(other.UserData.Money(), 12);
}

/// The payload of this root with unknown keys of this many bytes each added at its top, as a bare file.
files::Bytes PaddedWith(const CKxSaveData& root, int keys, std::size_t size) {
    // Unknown keys are skipped when a record is decoded, so a padded file can be refused only for
    // its size or its number of keys. Without a header there is no size or digest to bring up to
    // date.
    files::Bytes payload;
    EXPECT_TRUE(save_payload::Encode(root, payload));
    nlohmann::json padded = nlohmann::json::from_cbor(payload);
    for (int key = 0; key < keys; ++key) padded["later" + std::to_string(key)] = std::string(size, 'x');
    return nlohmann::json::to_cbor(padded);
}

// Whatever the game can save it reads back, a full root with long histories of its suspended map among them; a file
// larger than any that it writes, or one that holds far more keys, is damaged and refused before it is parsed.
TEST_F(Storage, AFullRootLoadsAndAFileBeyondWhatTheGameWritesIsRefusedUnread) {
    // Has to come first: the three lists below are optional, and pushing into them needs them to
    // exist.
    FillSaveData(root);
    CSuspendData& snapshot = root.SuspendData;
    for (int part = 0; part < 256; ++part) {
        const std::string name = "a_long_name_of_a_placed_part_" + std::to_string(part);
        snapshot.ResumeMapObj->push_back({.m_id = part, .m_name0 = name, .m_name1 = name, .m_type = 15});
        snapshot.ResumeFuncPoint->push_back({part, name, name, true, true});
        snapshot.ResumeTaruDestroy->push_back(name);
    }
    ASSERT_TRUE(root.Save(Slot01));
    ASSERT_TRUE(other.Load(Slot01));
    EXPECT_EQ(other.SuspendData.ResumeTaruDestroy->back(), snapshot.ResumeTaruDestroy->back());

    // 48,000 values of 80 bytes are far beyond the limit in bytes. The 12,000 short ones take
    // about 13 bytes each and stay below it, so together with the root's own keys they are refused
    // for their number.
    const std::tuple<const char*, files::Bytes, const char*> cases[] = {
        {"a 4 MB record", PaddedWith(root, 48'000, 80), "the file passes 524320 bytes"},
        {"one of many keys", PaddedWith(root, 12'000, 1), "it holds more than 16384 keys"},
    };
    for (const auto& [name, file, why] : cases) {
        StorageAccessor::CheckedFile checked(file);
        EXPECT_FALSE(checked.LoadsAsSlotFile()) << name;
        EXPECT_EQ(checked.why(), why) << name;
        Overwrite(Slot02, file);
        EXPECT_FALSE(other.Load(Slot02)) << name;
    }
}

TEST_F(Storage, TheSystemRecordHasAFileOfItsOwn) {
    CSystemSaveData saved, loaded;
    saved.SoundOption.BgmVol = 2;
    EXPECT_EQ(saved.PresentCode.Set("A", "{item:5}"), 0);
    // The same code again replaces its entry instead of adding one, so Id[0] holds the second
    // text.
    EXPECT_EQ(saved.PresentCode.Set("A", "{item:6}"), 0);
    ASSERT_TRUE(saved.Save());
    ASSERT_TRUE(loaded.Load());
    EXPECT_EQ(loaded.SoundOption.BgmVol, 2);
    EXPECT_EQ(loaded.PresentCode.Id[0], "{item:5}");

    // Size and digest are right here, so only the class named in the payload can give the file
    // away.
    Overwrite(Slot01, *files::Read(StorageAccessor::getBinaryFilename()));
    EXPECT_FALSE(other.Load(Slot01)) << "a sound file of the wrong class";
    ASSERT_TRUE(ForSystem::delete_());
    EXPECT_FALSE(loaded.Load());
    // Unlike a slot's record, the system record does not keep its old values when loading fails:
    // the 2 gives way to the default 4.
    EXPECT_EQ(loaded.SoundOption.BgmVol, 4);
}

TEST_F(Storage, TheAutoSlotAndItsCompanionChangeTogetherOrNotAtAll) {
    // With this flag set, the auto slot cannot be saved without a companion, as the call without
    // one below shows.
    root.Scenario.SetBitFlag(save_def::SPECIAL_AUTOSAVE_FLAG, true);
    other.SaveMapNo = 1;
    ASSERT_TRUE(root.Save(AutoSlot, &other));
    const auto before = std::pair(BytesOf(AutoSlot), BytesOf(ClearDataBackupSlot));

    // Both records now differ from what is on disk, so a write to either file would show in the
    // comparison with `before`.
    root.SaveMapNo = other.SaveMapNo = 2;
    EXPECT_FALSE(root.Save(AutoSlot));
    for (const std::string name : {"savedata4.bin", "savedata5.bin"}) {
        Block(name);
        EXPECT_FALSE(root.Save(AutoSlot, &other));
        // Clears the way again, so that the second round fails at savedata5.bin alone, when the
        // first file of the pair may already be prepared.
        std::filesystem::remove(test.saveFolder() / (name + ".partial"));
    }
    EXPECT_EQ(std::pair(BytesOf(AutoSlot), BytesOf(ClearDataBackupSlot)), before);

    std::unique_ptr<CKxSaveData> backup;
    ASSERT_TRUE(other.Load(AutoSlot, backup));
    EXPECT_EQ(backup->SaveMapNo, 1);
    // Without its companion the auto slot neither loads nor counts as existing, though its own
    // file is untouched.
    ASSERT_TRUE(ForNormal::delete_(ClearDataBackupSlot));
    EXPECT_FALSE(other.Load(AutoSlot));
    EXPECT_FALSE(ForNormal::exist(AutoSlot));
}

// The disk refuses the k-th rename, sync, unlink, open or write of a log's save, once or from then on: the save says
// true only with the new game in the log and false only with the old one, and the log loads either way.
TEST_F(Storage, ALogSavedOnAFailingDiskHoldsTheOldGameOrTheNewWhole) {
    using files::Operation;
    party.set_Money(1);
    ASSERT_TRUE(root.Save(Slot01));
    std::map<Operation, int> made;
    // A count never falls below 0, so this hook lets everything through and only counts how often
    // one save makes each call. The counts are the bounds of the loop over `nth`.
    files::SetFaultHook([&](Operation called) { return ++made[called] < 0; });
    party.set_Money(2);
    ASSERT_TRUE(root.Save(Slot01));
    files::SetFaultHook({});

    std::map<bool, int> outcomes;
    for (const Operation operation :
         {Operation::Rename, Operation::Sync, Operation::Unlink, Operation::Open, Operation::Write}) {
        for (const bool onward : {false, true}) {
            for (int nth = 1; nth <= made[operation]; ++nth) {
                const std::string trace =
                    fmt::format("operation {} call {}{}", static_cast<int>(operation), nth, onward ? " onward" : "");
                party.set_Money(1);
                // Each round starts with the old game, 1, written whole while no fault is set.
                ASSERT_TRUE(root.Save(Slot01)) << trace;
                int calls = 0;
                files::SetFaultHook([&, operation](Operation called) {
                    // The && keeps other operations out of the count. With nth = 2, the second
                    // call alone fails, or with `onward` the second and all after it.
                    return called == operation && (onward ? ++calls >= nth : ++calls == nth);
                });
                party.set_Money(2);
                const bool saved = root.Save(Slot01);
                // Removed before loading, so that the check reads the disk without faults.
                files::SetFaultHook({});
                ++outcomes[saved];
                ASSERT_TRUE(other.Load(Slot01)) << trace;
                EXPECT_EQ(other.UserData.Money(), saved ? 2 : 1) << trace;
                files::SetPersistentFolder(test.saveFolder());
                // Once the folder has been set again, no temporary file of a broken save may be
                // left beside the log.
                EXPECT_THAT(files::List(files::PersistentPath()), testing::ElementsAre("savedata0.bin")) << trace;
            }
        }
    }
    // Both results have to occur, or the loop has tested only one side of the promise.
    EXPECT_GT(outcomes[true], 0);
    EXPECT_GT(outcomes[false], 0);
    engine::TakeWarnings();
}

TEST_F(Storage, EverySlotSurvivesAKillAtAnyMoment) {
    root.Scenario.SetBitFlag(save_def::SPECIAL_AUTOSAVE_FLAG, true);
    const auto start = std::chrono::steady_clock::now();
    // Gives every slot a sound file before the first kill, and its duration measures this machine
    // for the window below.
    for (const auto slot : kGameSlots) ASSERT_TRUE(root.Save(slot, &other));
    // Long enough for the pair of files, on a machine of any speed.
    const auto window = (std::chrono::steady_clock::now() - start) / 2;

    const pid_t tester = getpid();
    std::mt19937 random(7);
    // Contents already seen are not loaded again, which keeps 200 rounds over five slots short.
    std::set<files::Bytes> loadedBefore;
    for (int round = 0; round < 200; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // Only the child, where fork gave 0, enters the loop. It saves until it is killed, or
        // until its parent is gone, so a test that stops early leaves no process writing. Starting
        // at `round` varies which slot comes first.
        for (int turn = round; saver == 0 && getppid() == tester; ++turn) {
            // The number of the round makes its files differ from those of other rounds, so a new
            // write is noticed as changed.
            root.SaveMapNo = other.SaveMapNo = round;
            root.Save(kGameSlots[turn % kGameSlots.size()], &other);
        }
        // Leaves without the fixture's destructors, which belong to the parent.
        if (saver == 0) _exit(0);
        // The distribution gives 0 up to 1, so the kill falls anywhere in the window.
        std::this_thread::sleep_for(window * std::uniform_real_distribution()(random));
        kill(saver, SIGKILL);
        // Waits until the child is really gone: before that it might still be writing the files
        // read below.
        waitpid(saver, nullptr, 0);

        for (const auto slot : kGameSlots) {
            const bool changed = loadedBefore.insert(BytesOf(slot)).second;
            // The auto slot depends on two files, so a change in either one calls for a new check.
            const bool companionChanged = slot == AutoSlot && loadedBefore.insert(BytesOf(ClearDataBackupSlot)).second;
            ASSERT_TRUE(!(changed || companionChanged) || ForNormal::exist(slot)) << "round " << round;
        }
    }
}

}  // namespace
}  // namespace kx::test
