#pragma once

/// The game's settings for the stream library.
namespace kx::game_stream {

inline constexpr int STREAM_DEF_CHANNEL = 2;
inline constexpr int BGMSTREAM_BUFFSIZE = 4;  // seconds
inline constexpr int GAME_STRM_WORKBIT_FILLBUFF = 1;
inline constexpr float STREAM_READ_TIMING_MIN = 0.01f;
inline constexpr float STREAM_READ_TIMING_MAX = 0.9f;
inline constexpr float STREAM_READ_TIMING_DEF = 0.75f;
inline constexpr int STRM_HDL_ERR = -1;
inline constexpr float STRM_BASE_FPS = 60.0f;

void InitLibStream();
void SetStreamMasterVolume(float fvol);
/// Stream objects create streams only while the flag is on, as it is at first.
void SetGameStreamFlag(bool flag);
bool GetGameStreamFlag();
/// The bytes of a stream's buffer: a small one for mode 1.
int GetStreamSize(int channel, int mode);

}  // namespace kx::game_stream
