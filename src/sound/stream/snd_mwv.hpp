/*
 * Gives the stream code its buffer sizes, sample rate and format names, and models the headers of
 * a chunked sound file. The headers derive from Chunk and so begin with an id and a size, and
 * MWVHeader holds the others by value. Because one of them contains vectors, MWVHeader is no byte
 * image of a file and must not be filled by a raw memory copy.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "sound/se/snd_mngr.hpp"

/// The chunks of a ".mwv" stream file. No such file is ever read: its name only selects a bank.
namespace kx::snd_mwv {

inline constexpr int SPU_DMA_CH = 1;
inline constexpr int LOAD_DATA_SIZE = 2048;
inline constexpr int iopPCM_BUFFER_NUM = 3;
inline constexpr int CONSOLE_PCM_FREQUENCY = 48000;
inline constexpr int PCM_OUT_BUFF_SIZE = 4096;
inline constexpr int PCM_LR_BLOCK = 512;
inline constexpr int PCM_LR_BLOCK_SAMPLE = 256;
inline constexpr int PCM_CHANNEL = 2;
// 2176 is 34 times 64, a multiple of the alignment that StreamBlockDecoder uses to lay out its
// buffers.
inline constexpr int DECODE_BUFF_SIZE = 2176;
inline constexpr int DECODE_WORK_SIZE = 256;
inline constexpr int PITCH_RATE = 4096;
inline constexpr int FILTER_NUM = 32;
inline constexpr int MWV_FIX_DECI_BIT = 12;

struct ADPCM_BLOCK {
    static constexpr int SAMPLE = 32;
    static constexpr int SIZE = 18;
};

// StreamBlockDecoder decodes only ADPCM blocks; with WAVE it just counts them.
enum class FORMAT { WAVE, ADPCM };

struct Chunk {
    std::array<std::uint8_t, 4> chunkID{};
    std::uint32_t chunkSize = 0;
};

struct FMTHeader : Chunk {
    std::uint16_t waveFmtType = 0, channel = 0;
    std::uint32_t samplesPerSec = 0, bytesPerSec = 0;
    std::uint16_t blockSize = 0, bitsPerSample = 0;
};

struct PreFilterHeader : Chunk {
    std::uint32_t FilterType = 0, UseNum = 0;
    // Up to 32 lists, each with a length of its own; one without values stays empty.
    std::array<std::vector<int>, FILTER_NUM> idata;
};

struct FilterHeader : Chunk {
    std::uint32_t FilterType = 0;
    std::array<float, 9> data{};
};

struct ControlHeader : Chunk {
    std::uint8_t loop_flag = 0;
    std::array<std::uint8_t, 3> algnc{};
    int loop_pos = 0;
    float def_vol = 0.0f;
    int loop_epos = 0;
};

struct AlignHeader : Chunk {
    std::array<int, 3> algn{};
};

struct DATAHeader : Chunk {};

struct MWVHeader : Chunk {
    std::array<std::uint8_t, 4> formType{};
    FMTHeader fmtHdr;
    PreFilterHeader pfltHdr;
    FilterHeader fltrHdr;
    ControlHeader ctrlHdr;
    AlignHeader algnHdr;
    DATAHeader dataHdr;
};

using snd_mngr::bound;

}  // namespace kx::snd_mwv
