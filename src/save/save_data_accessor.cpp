/*
 * Lays two rules over the raw storage: a record marked `Empty` is no game, and a flagged auto save
 * is complete only with its companion in the backup slot. Loading reads everything needed first
 * and copies it out afterwards, while saving and emptying treat the two slots as a pair.
 */
#include "save/save_data_accessor.hpp"

#include "port/debug.hpp"
#include "save/kx_save_data.hpp"
#include "save/storage_accessor.hpp"
#include "save/system_save_data.hpp"

namespace kx::SaveDataAccessor {
namespace {

using enum eSaveCommonProcess;

constexpr std::array kAllSlots = {Slot01, Slot02, Slot03, SuspendSlot, AutoSlot, ClearDataBackupSlot};

template <class Record>
std::unique_ptr<Record> MakeEmpty() {
    auto record = std::make_unique<Record>();
    record->Empty = true;
    return record;
}

bool EmptySlot(eSaveCommonProcess slot) { return StorageAccessor::saveEmpty(slot); }

// Null unless the slot holds a game.
std::unique_ptr<CKxSaveData> ReadSlot(eSaveCommonProcess slot) {
    auto root = std::make_unique<CKxSaveData>();
    if (!StorageAccessor::load(slot, *root) || root->Empty) return nullptr;
    return root;
}

bool have_backup(eSaveCommonProcess slot, const CKxSaveData& root) {
    return slot == AutoSlot && root.Scenario.GetBitFlag(save_def::SPECIAL_AUTOSAVE_FLAG);
}

}  // namespace

bool is_created() {
    return StorageAccessor::exist() &&
           std::ranges::all_of(kAllSlots, [](auto slot) { return StorageAccessor::exist(slot); });
}

bool create() {
    // The system file is that of a new record, as ForSystem::delete_ writes it; all are written at once.
    const bool makesSystemFile = !StorageAccessor::exist();
    // Files that exist are left out and so keep their data. If only Slot02 and the auto slot are
    // missing, those two are written, and a failure removes those two again.
    std::vector<eSaveCommonProcess> missing;
    for (const eSaveCommonProcess slot : kAllSlots) {
        if (!StorageAccessor::exist(slot)) missing.push_back(slot);
    }
    if (StorageAccessor::saveEmpty(missing, makesSystemFile)) return true;
    if (makesSystemFile) StorageAccessor::delete_();
    for (const eSaveCommonProcess slot : missing) StorageAccessor::delete_(slot);
    return false;
}

bool ForNormal::save(eSaveCommonProcess slot, CKxSaveData& root, CKxSaveData* backup) {
    root.Empty = false;
    // Outside the auto slot, or without the flag, `backup` is ignored. Whatever the companion slot
    // still holds is then not read, because `load` and `exist` ask the flag first.
    if (!have_backup(slot, root)) return StorageAccessor::save(slot, root);
    Debug::AssertMsg(backup != nullptr, "It does not exist though it needs to be backed up");
    if (!backup) return false;
    backup->Empty = false;
    return StorageAccessor::saveWithBackup(root, *backup);
}

bool ForNormal::load(eSaveCommonProcess slot, CKxSaveData& target, std::unique_ptr<CKxSaveData>& backup) {
    const auto root = ReadSlot(slot);
    if (!root) return false;
    if (have_backup(slot, *root)) {
        // Both roots are read before either is copied out, so a lost companion leaves the caller's
        // data untouched. When the flag is clear, `backup` keeps what it held.
        const auto companion = ReadSlot(ClearDataBackupSlot);
        if (!companion) return false;
        if (!backup) backup = std::make_unique<CKxSaveData>();
        companion->CopyTo(*backup);
    }
    root->CopyTo(target);
    return true;
}

bool ForNormal::delete_(eSaveCommonProcess slot) {
    const bool emptied = EmptySlot(slot);
    // Tried even when the first slot could not be emptied, so a failure there does not keep the
    // companion alive.
    const bool companionEmptied = slot != AutoSlot || EmptySlot(ClearDataBackupSlot);
    return emptied && companionEmptied;
}

bool ForNormal::exist(eSaveCommonProcess slot) {
    const auto root = ReadSlot(slot);
    // An auto save that has lost a companion it needs counts as no save, in line with `load`.
    return root && (!have_backup(slot, *root) || ReadSlot(ClearDataBackupSlot));
}

bool ForSystem::save(CSystemSaveData& record) {
    record.Empty = false;
    return StorageAccessor::save(record);
}

bool ForSystem::load(CSystemSaveData& record) { return StorageAccessor::load(record) && !record.Empty; }

bool ForSystem::delete_() { return StorageAccessor::save(*MakeEmpty<CSystemSaveData>()); }

bool ForSystem::exist() { return load(*std::make_unique<CSystemSaveData>()); }

}  // namespace kx::SaveDataAccessor
