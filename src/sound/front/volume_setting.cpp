/*
 * Reads the mix levels from the "Android" section of a table text and hands them out as factors.
 * LevelOf maps a line's key to the field it sets.
 */
#include "sound/front/volume_setting.hpp"

#include "sound/se/port_table.hpp"
#include "sound/se/snd_mngr.hpp"
#include "sound/sound_file.hpp"
#include "sound/table_text.hpp"

namespace kx {

void VolumeSetting::Init() {
    portVol.fill(1.0f);
    bgmVol = meVol = seVol = 1.0f;
}

void VolumeSetting::LoadTxt(const FileBytePtr& file) {
    // Resets first, so a level that the file does not name is 1 and not left over from an earlier
    // file.
    Init();
    LoadTxt(sound_file::Text(file));
}

void VolumeSetting::LoadTxt(std::string_view text) {
    bool inSection = false;
    for (int at = 0; at < engine::Count(text);) {
        std::array<std::string, 3> fields;
        at = kx_sound::GetLine(fields, text, at, engine::Count(text));
        if (!inSection) {
            // The section's heading line is consumed here; lines before it are ignored, and the
            // end mark finishes the reading.
            inSection = fields[0] == "Android";
        } else if (fields[0] == table_text::kEndMark) {
            return;
        } else if (float* level = LevelOf(fields[0])) {
            *level = GetVolume(table_text::ParseNumber<std::int16_t>(fields[1], snd_mngr::SND_MAX_VOL));
        }
    }
}

float* VolumeSetting::LevelOf(std::string_view key) {
    if (key == "BGM") return &bgmVol;
    if (key == "ME") return &meVol;
    if (key == "SE") return &seVol;
    const SND_PORT port = PortOfPrefix(key);
    // Only ports that have banks can be set; other prefixes give null.
    return TraitsOf(port) && TraitsOf(port)->banks > 0 ? &engine::At(portVol, port) : nullptr;
}

float VolumeSetting::GetPortVol(SND_PORT port) const {
    return engine::HasIndex(portVol, port) ? engine::At(portVol, port) : 0.0f;
}

float VolumeSetting::GetVolume(int level) { return snd_mngr::VolumeFactor(static_cast<std::int16_t>(level)); }

}  // namespace kx
