#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "save/save_slot.hpp"

namespace kx {

enum class eAutoSaveType : int32_t { None, MapJump, MapJumpFromShip };

/// The way by which every game in progress is saved. A save finishes inside `StartSave`.
namespace SaveCommonProcess {

/// Allows suspend saves and map-jump auto saves.
void Initialize();
void EnableSuspendSave(bool allow);
/// Skips the next map-jump auto save; the one who skips it clears this.
inline bool SkipMapJumpAutoSave = false;
inline bool DisableMapJumpAutoSave = false;

/// True for the six slots that exist.
constexpr bool IsIegalSlot(eSaveCommonProcess slot) {
    return slot >= eSaveCommonProcess::Slot01 && slot < eSaveCommonProcess::AllSlotNum;
}

/// Saves a copy of the active root, completed for the kind of slot; true when it is written. A save to any other slot
/// than the auto slot empties that one.
///
/// For the auto slot, `autoSaveNo` 0 or more names a fixed place of FieldSaveInfo (`reverse` turns the player round);
/// otherwise the player's own place is saved, on `mapName` if given, to resume with `eventNo` if that is 0 or more.
/// `create` marks the first save of a new adventure log.
bool StartSave(eSaveCommonProcess slot, eAutoSaveType autoSaveType, int autoSaveNo, bool reverse, bool create,
               int eventNo, const std::optional<std::string>& mapName);
bool StartSave(eSaveCommonProcess slot, int autoSaveNo, bool reverse, bool create, int eventNo);
/// 0: the save has finished.
inline int UpdateSave() { return 0; }
inline void EndSave() {}
/// Whether the last `StartSave` failed.
bool HasAnySaveError();
inline int GetLastSaveError() { return 0; }

bool IsThisPlaceCanSuspendSave();
/// Asks the field menu to end by going to the title.
void ReturnTitleScene();

}  // namespace SaveCommonProcess
}  // namespace kx
