#pragma once

/// When and with whom a battle starts.
namespace kx::kx_encounter {

/// The countdown, in metres, when no encounter tables are loaded.
inline constexpr float encount_alpha = 50.0f;
/// Groups in one monster party.
inline constexpr int ENC_MAX_GROUP_C = 4;

// The party's field actions that change the countdown.
inline constexpr int ENC_ACTION_REPEL = 1;          // repel spell
inline constexpr int ENC_ACTION_SHINOBI = 2;        // stealth walk
inline constexpr int ENC_ACTION_RIDEOBJ = 4;        // riding
inline constexpr int ENC_ACTION_SEISUI = 8;         // holy water
inline constexpr int ENC_ACTION_SEISUI_SUPER = 16;  // strong holy water

/// Whether a monster party this wide fits the battlefield: 180 units, 160 in area 35.
bool IsInRangeOfMonstersWidth1(float total_width, int area_code);
/// Whether the monster side, as wide as it stands now, can take `add_width` more (320 units in all).
bool IsInRangeOfMonstersWidth2(float add_width, int area_code);
/// Whether the sea dragon comes on its own tile: once story map counter 32 is set, or while the party holds none of
/// item 351.
bool CheckKairyuEncount();

}  // namespace kx::kx_encounter
