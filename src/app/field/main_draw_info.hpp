/*
 * Keeps the field loop's work textures and script buffer, along with one mask of off bits that
 * switch parts of drawing and stepping off.
 */
#pragma once

#include <array>

#include "port/byte_ptr.hpp"

namespace kx {

struct mgCTexture;

/// What the field loop leaves undrawn or unstepped.
struct MAIN_DRAW_INFO {
    // Each constant is a separate power of two, so they can be combined in one SetBit call.
    static constexpr int MAIN_MAPDRAWOFF = 1, MAIN_CHARADRAWOFF = 2, MAIN_ALLDRAWOFF = 4, MAIN_NPCDRAWOFF = 8;
    static constexpr int MAIN_COMPAS_DRAWOFF = 64;
    static constexpr int MAIN_MAPSTEPOFF = 128, MAIN_CHARASTEPOFF = 256, MAIN_CAMERASTEPOFF = 512;
    static constexpr int MAIN_MAINCHARASTEPOFF = 1024, MAIN_THROWOBJSTEP_OFF = 2048, MAIN_NPCCHARASTEPOFF = 4096;
    static constexpr int MAIN_CHECKCOLOFF = 65536, MAIN_MAINCHR_DARK_LGTOFF = 131072;

    Ref<mgCTexture> work_main;
    std::array<Ref<mgCTexture>, 2> work_glare;
    BytePtr effect_script_work_buff;
    int MainOffBit = 0;
    int m_weather_flag = 0;

    void Init() {}

    /// Returns all the bits as they are now.
    int SetBit(int bits, bool on) { return MainOffBit = on ? MainOffBit | bits : MainOffBit & ~bits; }
    // True if at least one of the given bits is set: asking for 5 while MainOffBit is 4 gives
    // true.
    bool CheckBit(int bits) const { return (MainOffBit & bits) != 0; }
};

}  // namespace kx
