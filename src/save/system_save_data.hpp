#pragma once

#include <cstdint>
#include <string>

#include "online/present_code.hpp"
#include "sound/sv_sound_option.hpp"

namespace kx {

/// What belongs to the device rather than to one adventure. `kx_main::SystemSaveData()` is the one in use.
class CSystemSaveData {
public:
    /// Neither touches the numeric user id.
    void Initialize();
    void CopyTo(CSystemSaveData& other) const;

    bool Save();
    /// False for a missing, broken or empty file; the record then holds the defaults.
    bool Load();

    static void Stored(auto& c) {
        c.Name("CSystemSaveData");
        c.Field("m_userID", &CSystemSaveData::m_userID);
        c.Field("m_strUserID", &CSystemSaveData::UserID);
        c.Field("m_soundOption", &CSystemSaveData::SoundOption);
        c.Field("m_presentCode", &CSystemSaveData::PresentCode);
        c.Field("m_empty", &CSystemSaveData::Empty);
    }

    std::string UserID;
    SvSoundOption SoundOption;
    CPresentCode PresentCode;
    bool Empty = false;  // marks a file that holds no settings

private:
    uint64_t m_userID = 0;
};

}  // namespace kx
