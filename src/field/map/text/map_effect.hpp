#pragma once

#include "port/byte_ptr.hpp"

namespace kx {

/// What a sky's configuration text says. Angles are radians. The sky itself comes from its bundle.
struct MAP_SKY_INFO {
    template <class T>
    using PerSky = std::array<T, 4>;
    template <class T>
    using PerAnime = std::array<T, 16>;

    bool mirror_off = false;
    PerSky<std::string> img, sky, sun, skyb;
    PerSky<float> sky_rot{}, skyb_rot{};
    std::string sky_bg;
    float sky_bg_height = 0.0f;
    PerAnime<int> anm_sky{}, anmb_sky{};
    PerAnime<std::string> anm_frame, anmb_frame;
    PerAnime<float> anm_rot{}, anmb_rot{};
};

namespace map_effect {

inline constexpr int SKY_NUM = 4;

constexpr bool CheckSkyID(int id) { return id >= 0 && id < SKY_NUM; }
void LoadSkyPack(MAP_SKY_INFO& info, const FileBytePtr& text, int size);

}  // namespace map_effect
}  // namespace kx
