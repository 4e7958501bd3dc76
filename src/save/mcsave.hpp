#pragma once

/// The jingle that precedes a save at the church or after the ending. Call `MCSoundPlay`; then `MCSoundStep` followed
/// by `MCSoundEndCheck` each frame until that is true; then `MCSoundEnd`. The waits are in real time.
namespace kx::mcsave {

constexpr float SAVE_SP_WAIT_SEC = 3.03f;  // the least time that the jingle is given
constexpr const char* MC_DATA_PACK = "menu/mcard2.pak";

/// Fades the music out and pauses it. The number is not used.
void MCSoundPlay(int number);
/// Always 0.
int MCSoundStep();
/// True also when no jingle was started.
bool MCSoundEndCheck();
/// Brings the music back.
void MCSoundEnd();
/// One frame of a save's wait on its jingle: the jingle steps until it has played out, `after` seconds more pass,
/// and it is ended; true on that frame. `first` is set as the wait begins; the other three are the wait's times.
bool MCSoundWait(bool& first, float& wait, float& begin, float& now, float after);

}  // namespace kx::mcsave
