#pragma once

#include <string>

#include "app/game_delta_frame.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "engine/core/numbers.hpp"

// What the runners, impacts and starts share among themselves.
namespace kx::btl_playseqfunc::bps_run {

// Indexes of `def_name`.
inline constexpr int kMotBase = 0, kMotBaseInt = 1, kMotWin = 8, kMotWinL = 9, kMotLoop = 10, kMotWeakIn = 11,
                     kMotWeakOut = 12, kMotGuardAIn = 13, kMotGuardBIn = 15, kMotParalysisIn = 17,
                     kMotParalysisOut = 18, kMotSleepIn = 19, kMotSleepOut = 20;

/// The whole game frames of this frame: 1 at 30 frames a second, 2 at 15.
inline int FrameStep() { return engine::ToInt(GameDeltaFrame::MOTSPEED_ADJUSTRATE()); }

/// A value stored in a 16-bit parameter slot, clamped to what the slot holds.
int16_t ClampToParam(int value);

/// A string parameter of the slot; empty outside the slot's strings.
const std::string& SeqString(const BTL_PLAY_SEQ& seq, int index);

/// Shakes the battle camera by `amp` on every axis for `frames` game frames.
void ShakeBattleCamera(float amp, int frames);

/// Plays a sound of the battle's basic bank.
void PlayBasicSe(int no);

/// The target record or self reaction `i` of a visual command; null outside those in use.
BTL_ACTION_TARGETINFO* Target(const VIS_COMMAND_OBJ& vis, int i);
BTL_ACTION_TARGETINFO* Self(const VIS_COMMAND_OBJ& vis, int i);

}  // namespace kx::btl_playseqfunc::bps_run
