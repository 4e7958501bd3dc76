#pragma once

#include "sound/sound_file.hpp"
#include "sound/table_text.hpp"

namespace kx::test {

/// How many effects the system's list has: its entry lines before END.
inline int SystemEffectCount() {
    const std::string text = sound_file::Text(sound_file::LoadTable("snd2/SY_000.snd"));
    int count = 0;
    for (int at = 0; at < engine::Count(text);) {
        std::array<std::string, 1> first;
        at = kx_sound::GetLine(first, text, at, engine::Count(text));
        if (first[0] == table_text::kEndMark) break;
        if (table_text::IsDataLine(first[0])) ++count;
    }
    return count;
}

}  // namespace kx::test
