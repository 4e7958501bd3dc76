/*
 * Holds the main save record, an optional backup and the system record in one shared object, where
 * a root number picks the record that counts as active. The accessors look at that number on each
 * call, so a reference fetched before a switch still points at the old root.
 */
#include "app/field/kx_main_save.hpp"

namespace kx::kx_main {
namespace {

constexpr int kMainRoot = 0;
constexpr int kBackupRoot = 1;

// The roots are made on first use, not with the state: making one reads other modules.
struct SaveSlots {
    int FixSaveDataNo = kMainRoot;
    std::optional<CKxSaveData> FixSaveData;
    std::optional<CKxSaveData> FixSaveData_2;
    CSystemSaveData systemSaveData;
};

SaveSlots& slots() { return engine::Immortal<SaveSlots>(); }

CKxSaveData& Made(std::optional<CKxSaveData>& root) { return root ? *root : root.emplace(); }

// Number 1 alone is not enough: until a backup record exists, the main root goes on answering as
// the active one.
bool IsBackupActive() { return slots().FixSaveDataNo == kBackupRoot && slots().FixSaveData_2; }

}  // namespace

CKxSaveData& FixSaveData() { return Made(slots().FixSaveData); }

CKxSaveData& SaveData() { return IsBackupActive() ? *slots().FixSaveData_2 : FixSaveData(); }

CKxSaveData& PrvSaveData() {
    return !IsBackupActive() && slots().FixSaveData_2 ? *slots().FixSaveData_2 : FixSaveData();
}

CSystemSaveData& SystemSaveData() { return slots().systemSaveData; }

void ResetSaveData() {
    SelectMainSaveData();
    slots().FixSaveData.emplace();
}

void SelectMainSaveData() {
    slots().FixSaveDataNo = kMainRoot;
    slots().FixSaveData_2.reset();
}

void SaveDataChange(int no, bool copy) {
    if (no == kBackupRoot && copy) FixSaveData().CopyTo(Made(slots().FixSaveData_2));
    slots().FixSaveDataNo = no;
}

void SetBackupSaveData(const CKxSaveData& backup) {
    Made(slots().FixSaveData_2);
    // The backup must exist by now. With the main root active and no backup, PrvSaveData would
    // return the main root, and the copy would overwrite the game being played.
    backup.CopyTo(PrvSaveData());
}

void MakeBackupSaveData() { Made(slots().FixSaveData_2); }

void EndingSaveSet(int flg) {
    constexpr int kCopyAll = 0;
    constexpr int kCopyBattleRecord = 2;
    if (flg != kCopyAll && flg != kCopyBattleRecord) return;

    const CKxSaveData& active = SaveData();
    // Taken before Made, because making the backup while the number is already 1 would change the
    // answer.
    const bool toBackup = !IsBackupActive();
    CKxSaveData& other = toBackup ? Made(slots().FixSaveData_2) : FixSaveData();
    if (flg == kCopyAll) {
        active.CopyTo(other);
    } else {
        active.BattleData.CopyTo(other.BattleData);
    }
    slots().FixSaveDataNo = toBackup ? kBackupRoot : kMainRoot;
}

}  // namespace kx::kx_main
