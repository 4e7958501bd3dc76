#pragma once

#include <cstdint>
#include <string>

namespace kx {

/// One port for each kind of sound. Only BASE to FG hold banks; an id that names another port addresses nothing.
enum class SND_PORT {
    BGM = 0,
    OB,
    ENV,
    BASE,
    EVENT,
    ENEMY,
    SYS,
    CHARA,
    SP,
    FG,
    RV,
    BGM2,
    ENV2,
    END = 12,
    NUM = 16,
    NONE = -1,
    ALL = -100,
};

/// A loaded bank: the port in bits 24 to 31 and the bank in bits 16 to 23. Bits 0 to 15 may carry an effect number.
struct SND_ID {
    std::uint32_t val = 0;

    constexpr SND_ID() = default;
    constexpr SND_ID(std::uint32_t value) : val(value) {}
    constexpr explicit SND_ID(std::int32_t value) : val(static_cast<std::uint32_t>(value)) {}
    constexpr operator std::uint32_t() const { return val; }
    constexpr explicit operator std::int32_t() const { return static_cast<std::int32_t>(val); }

    constexpr int GetHashCode() const { return static_cast<int>(val); }
    std::string ToString() const { return std::to_string(val); }
};

namespace snd_def {

inline constexpr SND_ID SND_ERROR{0xFFFFFFFFu};
inline constexpr SND_ID SND_NULL = SND_ERROR;

/// Every id with the top bit set is an error.
constexpr bool SND_CHK_ERR(SND_ID id) { return static_cast<std::int32_t>(id) < 0; }

// Voice ids. Callers pass them with each request, but they take no part in playback.
inline constexpr int SND_DEFAULT_VID = 0;
inline constexpr int SND_USER_VID_START = 1;
inline constexpr int SND_USER_VID_NUM = 31;
inline constexpr int SND_FIX_VID = 32;
inline constexpr int SND_LOOPSE_DEF_VID = 32;
inline constexpr int SND_SESQVID_START = 52;
inline constexpr int SND_SESQVID_NUM = 25;
inline constexpr int SND_LOOPVID_START = 77;
inline constexpr int SND_LOOPVID_NUM = 25;
inline constexpr int SND_VID_START = 102;
inline constexpr int SND_VID_NUM = 25;
inline constexpr int SND_AUTOASSIGN_ID = -1;

constexpr int SND_GET_USER_VID(int n) { return n % SND_USER_VID_NUM + SND_USER_VID_START; }

enum ReverbMode {
    MODE_OFF,
    MODE_ROOM,
    MODE_STUDIO_A,
    MODE_STUDIO_B,
    MODE_STUDIO_C,
    MODE_HALL,
    MODE_SPACE,
    MODE_ECHO,
    MODE_DELAY,
    MODE_PIPE,
    MODE_MAX
};

}  // namespace snd_def

inline constexpr int kSndPortCount = static_cast<int>(SND_PORT::NUM);

}  // namespace kx
