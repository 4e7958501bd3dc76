#pragma once

#include <cstdint>

namespace kx {

/// The slot files. A list position converts with `eSaveCommonProcess{n}`.
enum class eSaveCommonProcess : int32_t {
    Slot01 = 0,  // the three adventure logs
    Slot02 = 1,
    Slot03 = 2,
    SuspendSlot = 3,
    AutoSlot = 4,
    ClearDataBackupSlot = 5,  // companion of the auto slot, never used alone
    SlotNum = 3,
    AllSlotNum = 6,
};

}  // namespace kx
