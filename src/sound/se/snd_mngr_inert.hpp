/*
 * Accepts requests to the effect manager and does nothing with them, so that callers need no
 * special case. The calls without a result drop their arguments, and the others answer with a
 * constant, whatever the state of the sound. Arguments are still evaluated at the call, so their
 * side effects happen. Because the parameter packs fit nearly everything, the compiler will not
 * notice a wrong number or type of arguments.
 */
#pragma once

#include "sound/se/snd_def.hpp"

/// The operations of the effect manager that the native library has no counterpart for. They take any arguments.
namespace kx::snd_mngr {

inline void sndReloadSound(const auto&...) {}
inline void sndDeleteSound(const auto&...) {}
inline void AllocBankHDBD(const auto&...) {}
inline void FreePortInfo(const auto&...) {}
inline void sndWaitSema(const auto&...) {}
inline void sndSignalSema(const auto&...) {}
inline void CSndStepWait(const auto&...) {}
inline void sndPrintSndStatus(const auto&...) {}
inline void sndGetPortInfo(const auto&...) {}
// sndStep ends each step with this call.
inline void sndFlush(const auto&...) {}

inline void sndSePlayPrKr(const auto&...) {}
inline void sndSePlayPBPrKr(const auto&...) {}
inline void sndSePause(const auto&...) {}
inline void sndSetSePan(const auto&...) {}
inline void sndSetSePanf(const auto&...) {}
inline void sndSetSePitch(const auto&...) {}
inline void sndSetSeDefVol(const auto&...) {}
inline void sndSaveVolData(const auto&...) {}
inline void sndSetSeVolPrKr(const auto&...) {}
inline void sndSetSePanPrKr(const auto&...) {}
inline void sndSetSePitchPrKr(const auto&...) {}
inline void sndSetSeVolPBPrKr(const auto&...) {}
inline void sndSetSePanPBPrKr(const auto&...) {}
inline void sndSetSePitchPBPrKr(const auto&...) {}
inline void sndStopVoice(const auto&...) {}
inline void sndSetOutputMode(const auto&...) {}
inline void SetMasterVol(const auto&...) {}
inline void sndMasterVolFadeInOut(const auto&...) {}
inline void FadeMasterVol(const auto&...) {}

inline void sndSqPlay(const auto&...) {}
inline void sndSqStop(const auto&...) {}
inline void sndSqStopNoVoiceOff(const auto&...) {}
inline void sndSqPause(const auto&...) {}
inline void sndSqRePlay(const auto&...) {}
inline void sndSetSqVol(const auto&...) {}

// The result is a value-initialised SND_ID, whatever was asked for.
inline SND_ID sndLoadSoundFPL(const auto&...) { return {}; }
// Reports success at once, so a loop that waits for true ends on its first pass.
inline bool sndTransBdState(const auto&...) { return true; }
inline bool CSndStep() { return true; }
// A constant, so it cannot tell whether an effect is playing. Unlike the templates above, this and
// sndSeCheck take exactly an id and an effect number.
inline int sndGetSeStatus(SND_ID /*id*/, int /*se_no*/) { return 0; }
inline bool sndSeCheck(SND_ID /*id*/, int /*se_no*/) { return true; }

}  // namespace kx::snd_mngr
