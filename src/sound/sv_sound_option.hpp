#pragma once

#include <cstdint>

#include "save/savedata.hpp"

namespace kx {

/// The player's sound options, kept in the system save data. A switch is on at 1; volume steps run from 0 to 5.
struct SvSoundOption {
    int32_t BgmSw = 1;
    int32_t BgmVol = savedata::BGMVOL_INIT_ID;
    int32_t SeSw = 1;
    int32_t SeVol = savedata::SEVOL_INIT_ID;

    void Initialize() { *this = {}; }
    void CopyTo(SvSoundOption& other) const { other = *this; }

    /// The steps index tables, so those read from a file are brought into range.
    void Repair() {
        BgmVol = std::clamp(BgmVol, 0, savedata::BGMVOL_CONFIG_NUM - 1);
        SeVol = std::clamp(SeVol, 0, savedata::SEVOL_CONFIG_NUM - 1);
    }

    static void Stored(auto& c) {
        c.Name("SvSoundOption");
        c.Field("m_bgmSw", &SvSoundOption::BgmSw);
        c.Field("m_bgmVol", &SvSoundOption::BgmVol);
        c.Field("m_seSw", &SvSoundOption::SeSw);
        c.Field("m_seVol", &SvSoundOption::SeVol);
    }
};

}  // namespace kx
