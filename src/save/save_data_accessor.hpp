#pragma once

#include <memory>

#include "save/save_slot.hpp"

namespace kx {

class CKxSaveData;
class CSystemSaveData;

/// The front of the save storage. All seven files always exist; one without data holds a record marked `Empty`.
/// A missing, broken or empty file are all the same to `load` and `exist`.
namespace SaveDataAccessor {

bool is_created();
/// Makes the missing files, empty. On failure it removes those it made.
bool create();

/// While the auto slot's record has `SPECIAL_AUTOSAVE_FLAG` set, a second root belongs to it: the backup.
namespace ForNormal {

/// Clears the roots' `Empty`. Fails without writing when the backup is needed and null.
bool save(eSaveCommonProcess slot, CKxSaveData& root, CKxSaveData* backup);
/// Changes nothing on failure. Makes the backup root when it is needed and missing.
bool load(eSaveCommonProcess slot, CKxSaveData& target, std::unique_ptr<CKxSaveData>& backup);
/// Marks the slot empty, and with the auto slot its companion.
bool delete_(eSaveCommonProcess slot);
bool exist(eSaveCommonProcess slot);

}  // namespace ForNormal

namespace ForSystem {

bool save(CSystemSaveData& record);
/// Resets the record first.
bool load(CSystemSaveData& record);
bool delete_();
bool exist();

}  // namespace ForSystem
}  // namespace SaveDataAccessor
}  // namespace kx
