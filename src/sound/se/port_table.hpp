#pragma once

#include <array>
#include <string_view>

#include "sound/se/snd_def.hpp"

namespace kx {

/// What is fixed about a port.
struct SndPortTraits {
    std::string_view name;
    std::string_view prefix;  // of the names of its effect lists
    std::string_view folder;  // of those lists, under "snd2/"
    int banks;                // 0 for a port without a record
    int driverPort;
    int sequencePort;
    int reverbCore;  // -1 for none
};

/// By port number. Higher ports have no driver port.
inline constexpr std::array<SndPortTraits, 12> kSndPorts{{
    {"BGM", "", "", 0, 0, 0, 0},
    {"OB", "OB", "ob/", 0, 12, -1, -1},
    {"ENV", "SR", "env/", 0, 1, 1, -1},
    {"BASE", "BS", "bs/", 1, 6, -1, -1},
    {"EVENT", "EV", "event/", 4, 11, 2, -1},
    {"ENEMY", "EN", "mon/", 7, 10, -1, -1},
    {"SYS", "SY", "", 1, 9, -1, -1},
    {"CHARA", "CH", "chara/", 1, 5, -1, -1},
    {"SP", "SP", "sp/", 4, 8, 13, 0},
    {"FG", "FG", "fg/", 1, 4, -1, -1},
    {"RV", "", "", 0, 7, -1, 1},
    {"BGM2", "", "", 0, 3, 3, 0},
}};

/// Null above the table.
constexpr const SndPortTraits* TraitsOf(SND_PORT port) {
    return engine::HasIndex(kSndPorts, port) ? &kSndPorts[static_cast<int>(port)] : nullptr;
}

/// The port whose effect lists begin with `prefix`, or NONE.
constexpr SND_PORT PortOfPrefix(std::string_view prefix) {
    for (int port = 0; port < engine::Count(kSndPorts) && !prefix.empty(); ++port) {
        if (kSndPorts[port].prefix == prefix) return SND_PORT{port};
    }
    return SND_PORT::NONE;
}

}  // namespace kx
