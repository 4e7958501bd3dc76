/*
 * Resets and copies the device's settings, leaving nested records to their own methods, and passes
 * the file work to SaveDataAccessor::ForSystem.
 */
#include "save/system_save_data.hpp"

#include "save/save_data_accessor.hpp"

namespace kx {

void CSystemSaveData::Initialize() {
    Empty = false;
    UserID.clear();
    SoundOption.Initialize();
    PresentCode.Initialize();
}

void CSystemSaveData::CopyTo(CSystemSaveData& other) const {
    // Member by member, since a whole assignment would carry m_userID over too.
    other.UserID = UserID;
    other.Empty = Empty;
    SoundOption.CopyTo(other.SoundOption);
    PresentCode.CopyTo(other.PresentCode);
}

bool CSystemSaveData::Save() { return SaveDataAccessor::ForSystem::save(*this); }

bool CSystemSaveData::Load() { return SaveDataAccessor::ForSystem::load(*this); }

}  // namespace kx
