#pragma once

#include "save/kx_save_data.hpp"
#include "save/system_save_data.hpp"

/// The save data that the field game owns: a main root, a backup made on first use, and the system record.
namespace kx::kx_main {

/// The game being played. Which root that is can change at the ending, so do not keep the reference.
CKxSaveData& SaveData();
/// The root that is not active; the main one while there is no backup.
CKxSaveData& PrvSaveData();
/// The main root, active or not.
CKxSaveData& FixSaveData();
CSystemSaveData& SystemSaveData();

/// Replaces the main root by a new record, drops the backup and makes the main root active. Keeps the system record.
void ResetSaveData();
/// Makes the main root active and drops the backup.
void SelectMainSaveData();
/// Makes root `no` active: 0 the main one, 1 the backup, into which `copy` first copies the main one.
void SaveDataChange(int no, bool copy);
/// Copies `backup` into the root that is not active.
void SetBackupSaveData(const CKxSaveData& backup);
/// Makes the backup root, a new record, when there is none yet.
void MakeBackupSaveData();
/// Makes the other root active after copying into it everything (0) or only the battle record (2).
void EndingSaveSet(int flg);

}  // namespace kx::kx_main
