#pragma once

#include <array>

#include "sound/se/snd_def.hpp"

namespace kx {

class FileBytePtr;

/// The platform's mix levels (docs/formats/sound-tables.md). All are 0 until a text has been read.
class VolumeSetting {
public:
    /// Sets every level to 1.
    void Init();
    /// Init, then the file's levels.
    void LoadTxt(const FileBytePtr& file);
    /// Changes only the levels that the text names.
    void LoadTxt(std::string_view text);

    float BgmVol() const { return bgmVol; }
    float MeVol() const { return meVol; }
    float SeVol() const { return seVol; }
    /// 0 for a number that is no port.
    float GetPortVol(SND_PORT port) const;
    /// A level of 0..127 as a factor.
    static float GetVolume(int level);

private:
    float* LevelOf(std::string_view key);

    std::array<float, kSndPortCount> portVol{};
    float bgmVol = 0.0f, meVol = 0.0f, seVol = 0.0f;
};

}  // namespace kx
