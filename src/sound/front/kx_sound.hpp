#pragma once

#include <string>

#include "port/byte_ptr.hpp"
#include "sound/front/snd_file.hpp"
#include "sound/front/system_se_call.hpp"
#include "sound/se/snd_def.hpp"
#include "sound/stream/stream_codes.hpp"
#include "sound/table_text.hpp"

namespace kx {

class kxCScene;
class SdSoundSystem;
class sndCSndControl;
class StationedSeBank;
class VolumeSetting;
struct AudioCfgInfo;

/// The groups of ports that the player's two volume steps reach.
enum class KXSND_MCRPORT { BGM, SE, NUM };

/// ON turns the number of a piece with an intro into that of the plain piece; OFF is the reverse.
enum class INTRO_CHK { INTRO_CHK_ON, INTRO_CHK_OFF };

/// The game's front to sound: tables, system effects, jingles, the player's volumes and each map's music.
/// Every table and list is read into a buffer of its own size, so no caller lends one.
namespace kx_sound {

inline constexpr int SND_FILE_INFO = 576;
inline constexpr int SND_FILE_OBNUM = 8;
inline constexpr int NOT_LOAD = 9999;
inline constexpr int BGM_BUFF = 2;

// Start-up.

/// Puts the native sound system on the application's sound object.
void SoundPluginInit();
/// Begins to load the effects that stay for the whole run.
void StationedSeInit();
/// Both are null before their Init.
Link<SdSoundSystem> soundSystem();
Link<StationedSeBank> stationedSeBank();

/// Stops every effect and loads the system bank.
void InitAllSound();
/// Frees the banks of every port but the system's.
void AllInitPortSound();
void LoadSystemSe();
/// The error id until the system bank is loaded.
SND_ID GetSystemSndID();
void SystemSePlay(int se_no);

// Tables.

inline constexpr std::string_view kMusicTable = "snd2/BG_ALL.cfg", kJingleTable = "snd2/ME_ALL.cfg";

/// Reads the map sound index, the music, jingle and movie tables and the mix levels. A missing index leaves no sets;
/// any other missing table stays as it was.
void LoadSndFileInfo();
void LoadSndFileInfo(const FileBytePtr& index, std::vector<SND_FILE_DBG>* debug = nullptr);
/// Forgets the sets.
void AllocSndFileSet();
std::optional<SND_FILE> SearchSndDataID(int id);
/// -1 when there is no such set.
int GetSoundSetBgmNo(int id);
/// By the file name up to its first '.'; null when neither table has it.
Ref<AudioCfgInfo> SearchBgmMeData(std::string_view file_name, bool& is_me);
Ref<AudioCfgInfo> GetMovieSoundInfo(std::string_view file_name);

// Loading a bank. It is done within the call, so there is never anything to wait for.

inline void InitSoundTranslateThread() {}
void LoadSoundStart(SND_PORT port, const FileBytePtr& pack);
/// What the last LoadSoundStart gave.
SND_ID GetLoadSoundID();
void SetSndReturnVal(SND_ID id);
inline int LoadSoundSync(bool /*block*/) { return 0; }
inline bool IsSoundThreadExecuting() { return false; }
inline void DeleteLoadSoundThread() {}
inline void AllocSoundThreadStack(const auto& /*stack*/) {}

// Effect numbers have no offset, and there is no debug table and no reverb.
inline void InitSndNoOffset() {}
inline void SetSndNoOffset(int /*offset*/) {}
inline int GetSndNoOffset() { return 0; }
inline void InitSoundDebugInfo() {}
inline void LoadSoundDebugInfo(const auto&...) {}
inline void ActiveReverbSet() {}

// Jingles, one at a time: open, play, poll IsNowPlayingStreamingMe once a frame until it is false, close.

void OpenStreamingMe(int me_no, bool loop);
/// Delays whatever is asked of the jingle next. False without a stream.
bool WaitMe(float seconds);
/// With `block_input` the touch screen is locked while the jingle sounds.
void PlayStreamingMe(bool block_input);
void CloseStreamingMe();
/// True while the jingle loads or plays, and for `grace` other calls since it was opened (10 when negative).
bool IsNowPlayingStreamingMe(int grace = -1);
/// Nothing is open.
bool IsEnableStreamingMe();
/// The jingle is open and ready.
bool IsOpenStreamingMe();
bool SyncStreamingMe(eSTRM_SYNC_MODE mode);
void FadeStreaminMe(float target, float seconds);
void SetTimingStreaminMe(float ratio);

/// Fades the music out and plays the curse jingle; CurseMeEnd brings the music back.
void CurseMePlay(kxCScene& scene);
void CurseMeEnd(kxCScene& scene);
void CurseMeInit();
inline void CurseMeStep(kxCScene& /*scene*/) {}
bool CurseSePlaying();
bool CurseSePlayNow(kxCScene& scene);
/// Two values that the caller keeps for after the jingle. Any index but 0 and 1 is ignored and reads 0.
void SetCurseMeValue(int index, int value);
int GetCurseMeValue(int index);

// Volumes: the platform's mix levels, then the player's options.

VolumeSetting& volumeInfo();
float GetBGMVolume();
float GetMEVolume();
float GetSEPortVolume(SND_PORT port);

/// Applies the saved options to the ports and the stream slots.
void SoundPortVolUpdate();
/// Nothing happens for a step outside 0..5.
void SoundPortVolUpdate(KXSND_MCRPORT macro_port, int step);
void SoundPortVoiceVolUpdate();
float GetSoundVolumeBGM();
/// Always 1: voices do not follow the options.
float GetSoundVolumeVoice();
/// The factor of the saved step, whether or not its switch is on.
float GetSystemConfigVolume(KXSND_MCRPORT macro_port);
void SoundPortVolDefCtrlInit();
void SoundPortVolDefCtrlSet(SND_PORT port, float volf);
void SoundDefVolUpdate(sndCSndControl& control);

// The music of maps.

/// Changes the music and the effect sets for a map that is being entered. Music that stays the same plays on. Gives 0.
int KxSoundLoad(kxCScene& scene, int map_no, int old_map_no);
/// The same, once the map's sound data set is known.
void LoadMapSound(kxCScene& scene, int map_no, int old_map_no, int set);
/// The music that the map would play at that hour. Clears `restart` when the save data overrides it.
int GetActiveBgmNo(kxCScene& scene, int map_no, float hour, bool& restart);
/// The set of the scene's map, or for `when` 1 of the one before.
int GetMapSoundSetDataID(kxCScene& scene, int when);

/// The world field's music at this point of the story.
int GetFieldBGMNo();
int ConvertFieldBGMNo(int bgm_no);
/// Whether the music is one of a pair for day and night.
bool CheckBgmNoTime(int bgm_no);
int ConvBgmNoTimeBand(int bgm_no, float hour);
/// Whether the map's name fixes its music, which is then put into `bgm_no`.
bool ConvBgmNoMap(int map_no, float hour, int& bgm_no);
int ConvertIntroBGM(int bgm_no, INTRO_CHK direction);
bool CheckBGMVolTimeFade(int map_no);
float CheckBGMVolTimeFadeMin(int map_no);
constexpr float time_bgmvolume(float /*hour*/) { return 1.0f; }

/// Music and jingles share one numbering.
std::string GetStreamBGMFile(int bgm_no);
inline std::string GetStreamMeFile(int me_no) { return GetStreamBGMFile(me_no); }

}  // namespace kx_sound
}  // namespace kx
