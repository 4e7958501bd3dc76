#pragma once

/// The native sound library: banks and the sounds made from them, played on the main mixer.
///
/// Times are milliseconds and volumes linear gains. Bank ids and sound ids are never reused. Every call is
/// harmless with bank 0, sound -1, an id that is gone, and before Initialize or after Terminate.
extern "C" {

/// 0 on success. No sound device is needed. There are no settings, so `strConfig` is not read.
int SdSoundSystem_Initialize(const char* strConfig);
/// Ends every sound and forgets every bank.
void SdSoundSystem_Terminate();
/// The mixer keeps time by the sample, so the two timers have nothing to drive.
void SdSoundSystem_StartTimerMSEC(int intervalTimeMSec, int priority);
void SdSoundSystem_StartTimerVSYNC(int intervalTimeMSec, int priority);
/// Silences and freezes all sound until Resume. Both return 0.
int SdSoundSystem_Suspend();
int SdSoundSystem_Resume();

/// Registers a bank file and returns its id, or 0 when it is refused. The length is taken from the bank's
/// header: check it first with `engine::SoundBank::IsComplete`.
int SdSoundSystem_AddData(const void* scdBin);
/// Ends every sound of the bank and forgets it. 0 on success, -1 for an unknown bank.
int SdSoundSystem_RemoveData(int bankID);

/// A new sound that is not started yet, or -1. It exists until it is stopped or has played to its end,
/// and loops when the bank's entry says so.
int SdSoundSystem_CreateSound(int bankID, int soundIndex);
void SdSoundSystem_StopAllSounds(int transTimeMSec);

/// Starts a sound that was never started, and does nothing to any other. 0 when the sound exists, else -1.
int SdSoundSystem_SoundCtrl_Start(int soundID, int offsetTimeMSec);
int SdSoundSystem_SoundCtrl_StartFadeIn(int soundID, int transTimeMSec, float initVolume, float targetVolume,
                                        int offsetTimeMSec);
/// With a time of 0 the sound ceases to exist at once.
void SdSoundSystem_SoundCtrl_Stop(int soundID, int transTimeMSec);
/// Ignored for a sound that was never started.
void SdSoundSystem_SoundCtrl_SetPause(int soundID, int pauseOn, int transTimeMSec);
/// A volume that is not finite counts as 0.
void SdSoundSystem_SoundCtrl_SetVolume(int soundID, float volume, int transTimeMSec);
/// Shifts the pitch by a random amount between the two bounds, in semitones.
void SdSoundSystem_SoundCtrl_SetRandomPitch(int soundID, float higherPitch, float lowerPitch, int transTimeMSec);

/// The getters give 0 for a sound that does not exist.
float SdSoundSystem_SoundCtrl_GetVolume(int soundID);
int SdSoundSystem_SoundCtrl_IsExist(int soundID);
int SdSoundSystem_SoundCtrl_IsPaused(int soundID);
/// The position in the sound, which wraps at a loop.
int SdSoundSystem_SoundCtrl_GetPlayTime(int soundID);
/// The time spent playing, pauses left out.
int SdSoundSystem_SoundCtrl_GetElapsedPlaybackTime(int soundID);
}
